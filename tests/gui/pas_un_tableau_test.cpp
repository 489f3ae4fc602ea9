// A file that cannot be a food table (a CSV renamed ".ngon") is not loaded unasked: the question
// says why, Cancel is the default, and opened anyway it never becomes the current food file. A
// real table with a few odd records opens as before.
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "plateforme/dialogue_fichier.h"
#include "support/enregistrements.h"
#include "support/fenetres_fixture.h"

namespace {

class PasUnTableauTest : public AlimentsTest {
protected:
    void SetUp() override {
        AlimentsTest::SetUp();
        csv = Chemin(QStringLiteral("aliments.ngon"));
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(NUTRIGON_SOURCES "/data/aliments-courants.csv"), csv));
        octetsCsv = LitFichier(csv);
    }
    // The Open command on `chemin`; the question it asked (its text, and the name of its default
    // button), answered by the button named `bouton`, or by Enter.
    struct Question {
        QString texte, parDefaut;
    };
    static Question Ouvre(const QString &chemin, const QString &bouton = {}) {
        Question vue;
        SurProchainDialogue([&](QWidget *q) {
            auto *boite = qobject_cast<QMessageBox *>(q);
            ASSERT_NE(boite, nullptr);
            vue = {boite->text(), boite->defaultButton()->objectName()};
            if (bouton.isEmpty())
                QTest::keyClick(boite, Qt::Key_Return);
            else
                boite->findChild<QPushButton *>(bouton)->click();
        });
        Form1->DialogueOuvrir->FileName = chemin;
        Form1->ChargeExecute(Form1->FileOpen1);
        ArreteAttentes();
        return vue;
    }
    QString csv;
    QByteArray octetsCsv;
};

TEST_F(PasUnTableauTest, ACsvRenamedIsAskedAboutAndEnterKeepsTheTable) {
    const QString avant = Form1->NomFichier;
    const std::size_t aliments = TableauDisponibles.size();
    const Question q = Ouvre(csv);
    EXPECT_TRUE(q.texte.contains(QString::fromUtf8("ne peut pas être un fichier d'aliments")))
        << q.texte.toStdString();
    EXPECT_TRUE(q.texte.contains(QString::fromUtf8("caractères de contrôle")));
    EXPECT_TRUE(q.texte.contains(QString::fromUtf8("de plus de 100 g pour 100 g")));
    EXPECT_EQ(q.parDefaut, QStringLiteral("Annuler"));
    EXPECT_EQ(Form1->NomFichier, avant);
    EXPECT_EQ(TableauDisponibles.size(), aliments);
    EXPECT_TRUE(TableauDisponibles.contains("Pain"));
}

TEST_F(PasUnTableauTest, OpenedAnywayItIsNeverTheCurrentFile) {
    Ouvre(csv, QStringLiteral("QuandMeme"));
    EXPECT_FALSE(TableauDisponibles.contains("Pain"));
    EXPECT_TRUE(Form1->NomFichier.isEmpty()) << Form1->NomFichier.toStdString();
    // Ctrl+S asks for a name; the CSV is never written over with records.
    const QString ailleurs = Chemin(QStringLiteral("sauve.ngon"));
    bool dialogue = false;
    SurProchainDialogue([&](QWidget *w) {
        dialogue = qobject_cast<QFileDialog *>(w) != nullptr;
        TapeNomDeFichier(w, ailleurs);
        QTest::keyClick(w->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
    });
    Form1->Enregistre->trigger();
    ArreteAttentes();
    EXPECT_TRUE(dialogue);
    EXPECT_EQ(LitFichier(csv), octetsCsv);
    EXPECT_FALSE(QFile::exists(csv + QLatin1Char('~')));
    EXPECT_TRUE(QFile::exists(ailleurs));
    EXPECT_EQ(Form1->NomFichier, ailleurs);
}

TEST_F(PasUnTableauTest, ARealTableWithAFewOddRecordsOpensWithoutAQuestion) {
    const QString table = Chemin(QStringLiteral("bizarre.ngon"));
    QByteArray octets;
    for (int i = 0; i < 8; ++i)
        octets += Enregistrement(("Aliment " + std::to_string(i)).c_str(), 10, 5, 2, 100, 2);
    octets += Enregistrement("Tab\tulation", 1, 1, 1, 100, 4);
    octets += Enregistrement("Pas un nombre", std::nanf(""), 1, 1, 100, 4);
    octets += Enregistrement("Vide", 0, 0, 0, 0, 7);
    ASSERT_TRUE(EcritFichier(table, octets));
    const QStringList questions = Questions(
        [&] {
            Form1->DialogueOuvrir->FileName = table;
            Form1->ChargeExecute(Form1->FileOpen1);
        },
        {});
    EXPECT_TRUE(questions.isEmpty()) << questions.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Form1->NomFichier, table);
    EXPECT_TRUE(TableauDisponibles.contains("Tab\tulation"));
    EXPECT_EQ(TableauDisponibles.size(), 12u); // with the balanced reference
}

} // namespace
