// Fibre through the real windows: the common foods' fibre, installed beside the tables, in the
// meal window, the Day window and its CSV and PDF; a food of unknown fibre shown as unknown; the
// goals' fibre target judged by the day; the fibre of a Ciqual extract imported.
#include <QAction>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QToolBar>

#include "etat/etat_module.h"
#include "etat/objectifs_courants.h"
#include "fenetre_importation/commandes_importation.h"
#include "fenetre_journee/FenetreJournee.h"
#include "fenetre_journee/commandes_journee.h"
#include "fenetre_repas/FenetreRepas.h"
#include "plateforme/dialogue_fichier.h"
#include "support/fenetres_fixture.h"

namespace {

const QString kInconnu = QStringLiteral("\u2014");

class FibresFenetresTest : public FenetresTest {
protected:
    // A fresh start in French, the common foods and their fibre beside the program, the common
    // table open, the meal window open.
    void SetUp() override {
        FenetresTest::SetUp();
        RedemarreAvecLocale("fran\xE7"
                            "ais",
                            ',');
        for (const char *donnee : {"aliments-courants-fr.ngon", "fibres-courantes.csv"})
            ASSERT_TRUE(
                QFile::copy(QStringLiteral(NUTRIGON_SOURCES "/data/") + QString::fromLatin1(donnee),
                            Chemin(QString::fromLatin1(donnee))));
        Form1->show();
        Form1->DialogueOuvrir->FileName = Chemin(QStringLiteral("aliments-courants-fr.ngon"));
        Form1->ChargeExecute(Form1->FileOpen1);
        ASSERT_GT(TableauDisponibles.size(), 400u);
        Form1->EnergieEnExecute(Form1); // kcal
        auto *bouton = Form1->ActionToolBar1->widgetForAction(
            Form1->findChild<QAction *>(QStringLiteral("Repas")));
        ASSERT_NE(bouton, nullptr);
        QTest::mouseClick(bouton, Qt::LeftButton);
        ASSERT_NE(FenetreRepas, nullptr);
    }
    // A line typed into the meal window's field, then Enter.
    static void Ajoute(const QString &texte) {
        QLineEdit *champ = FenetreRepas->AlimentAjoute;
        champ->setFocus();
        champ->clear();
        champ->insert(texte); // as typed, accents included
        QTest::keyClick(champ, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // The meal window's fibre cell of the row whose first cell starts with `nom`.
    static QString FibresRepas(const QString &nom) {
        const QAbstractItemModel *m = FenetreRepas->TableRepas->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toString().startsWith(nom))
                return m->index(r, 6).data().toString();
        ADD_FAILURE() << nom.toStdString();
        return {};
    }
    static QString Jour(int r, int c) {
        return FenetreJournee->TableJournee->model()->index(r, c).data().toString();
    }
    static int LignesJour() { return FenetreJournee->TableJournee->model()->rowCount(); }
    static void OuvreJour() {
        Form1->findChild<QAction *>(QStringLiteral("Journee"))->trigger();
        ASSERT_NE(FenetreJournee, nullptr);
        FenetreJournee->Rafraichit();
    }
    static QString TextePdf(const QString &pdf) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(20000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(FibresFenetresTest, TheMealWindowShowsTheCommonFoodsFibre) {
    // USDA: white bread 2.7 g, whole-wheat 6.8 g, unsalted butter 0 g in 100 g.
    Ajoute(QStringLiteral("Pain blanc 100"));
    Ajoute(QStringLiteral("Pain complet 50"));
    Ajoute(QStringLiteral("Beurre doux 10"));
    const QAbstractItemModel *m = FenetreRepas->TableRepas->model();
    ASSERT_EQ(m->rowCount(), 4);
    EXPECT_EQ(m->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Fibres g"));
    EXPECT_EQ(FibresRepas(QStringLiteral("Pain blanc")), QStringLiteral("2,7"));
    EXPECT_EQ(FibresRepas(QStringLiteral("Pain complet")), QStringLiteral("3,4"));
    EXPECT_EQ(FibresRepas(QStringLiteral("Beurre doux")), QStringLiteral("0,0"));
    EXPECT_EQ(FibresRepas(QStringLiteral("Total")), QStringLiteral("6,1"));

    // A food of the user's own, whose fibre nobody knows: unknown, and so is the total's.
    TTableau_aliments aliments = TableauDisponibles;
    aliments["G\xE2teau maison"] = {50, 5, 20, 100, sucres};
    FixeAliments(aliments);
    Ajoute(QStringLiteral("Gâteau maison 80"));
    EXPECT_EQ(FibresRepas(QStringLiteral("Gâteau maison")), kInconnu);
    EXPECT_EQ(FibresRepas(QStringLiteral("Total")), kInconnu);
}

TEST_F(FibresFenetresTest, TheDayWindowAndItsExportsShowTheFibreAndJudgeIt) {
    Ajoute(QStringLiteral("Pain blanc 100"));
    Ajoute(QStringLiteral("Beurre doux 10"));
    OuvreJour();
    const QAbstractItemModel *m = FenetreJournee->TableJournee->model();
    EXPECT_EQ(m->headerData(12, Qt::Horizontal).toString(), QStringLiteral("Fibres g"));
    const int jour = LignesJour() - 1;
    EXPECT_EQ(Jour(0, 12), QStringLiteral("2,7"));
    EXPECT_EQ(Jour(1, 12), QStringLiteral("0,0")); // an empty meal holds none
    EXPECT_EQ(Jour(jour, 12), QStringLiteral("2,7"));
    // 2.7 g, every food's known, for a target of 25 g.
    EXPECT_TRUE(Jour(jour, 11).endsWith(QStringLiteral(", peu de fibres")))
        << Jour(jour, 11).toStdString();
    EXPECT_FALSE(Jour(0, 11).contains(QStringLiteral("fibres")));

    const QString csv = Chemin(QStringLiteral("jour.csv"));
    ASSERT_TRUE(ExporteJournee(csv));
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lignes = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_GT(lignes.size(), 3);
    EXPECT_TRUE(lignes[0].endsWith(QStringLiteral(";Verdict;Fibres (g)")))
        << lignes[0].toStdString();
    EXPECT_TRUE(lignes.contains(QStringLiteral("Pain blanc;100;251;46,4;9,1;3,2;;;;;;;2,7")))
        << lignes.join(u'\n').toStdString();
    const QString pdf = Chemin(QStringLiteral("jour.pdf"));
    ASSERT_TRUE(ExporteJournee(pdf));
    const QString lu = TextePdf(pdf);
    EXPECT_TRUE(lu.contains(QStringLiteral("Fibres (g)"))) << lu.toStdString();
    // The verdict may wrap in its column.
    EXPECT_TRUE(lu.contains(QRegularExpression(QStringLiteral("peu\\s+de\\s+fibres"))))
        << lu.toStdString();
    EXPECT_TRUE(lu.contains(QRegularExpression(QStringLiteral("Pain blanc .* 2,7\\s*\\n"))))
        << lu.toStdString();

    // A target of 2 g set in the goals: 2.7 g are no longer little.
    SurDialogueDe("Objectifs", "DialogueObjectifs", [](QWidget *d) {
        auto *fibres = Dans<QDoubleSpinBox>(d, "FibresJour");
        EXPECT_DOUBLE_EQ(fibres->value(), 25);
        fibres->setValue(2);
        QTest::mouseClick(Dans<QPushButton>(d, "Appliquer"), Qt::LeftButton);
    });
    EXPECT_FLOAT_EQ(FibresJourCible(), 2);
    FenetreJournee->Rafraichit();
    EXPECT_FALSE(Jour(jour, 11).contains(QStringLiteral("fibres"))) << Jour(jour, 11).toStdString();
}

TEST_F(FibresFenetresTest, TheGoalsKeepTheFibreTargetAppliedAndCancelChangesNothing) {
    EXPECT_FLOAT_EQ(FibresJourCible(), 25);
    SurDialogueDe("Objectifs", "DialogueObjectifs", [](QWidget *d) {
        Dans<QDoubleSpinBox>(d, "FibresJour")->setValue(32);
        QTest::mouseClick(Dans<QPushButton>(d, "Appliquer"), Qt::LeftButton);
    });
    EXPECT_FLOAT_EQ(FibresJourCible(), 32);
    SurDialogueDe("Objectifs", "DialogueObjectifs", [](QWidget *d) {
        auto *fibres = Dans<QDoubleSpinBox>(d, "FibresJour");
        EXPECT_DOUBLE_EQ(fibres->value(), 32); // reopened as applied
        fibres->setValue(40);
        QTest::mouseClick(Dans<QPushButton>(d, "Annuler"), Qt::LeftButton);
    });
    EXPECT_FLOAT_EQ(FibresJourCible(), 32);
}

TEST_F(FibresFenetresTest, AnImportedCiqualExtractCarriesItsFibre) {
    // Ciqual's columns; the apple replaces nothing (the common one is "Pomme crue").
    QFile f(Chemin(QStringLiteral("ciqual.csv")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("alim_code;alim_nom_fr;Glucides (g/100 g);Fibres alimentaires (g/100 g);"
            "Prot\xC3\xA9ines, N x facteur de Jones (g/100 g);Lipides (g/100 g)\r\n"
            "13039;Pomme Golden;11,3;2,05;0,3;0,2\r\n"
            "16400;Beurre demi-sel;traces;-;0,7;80\r\n");
    f.close();
    int dialogues = 0;
    SurProchainDialogue([&](QWidget *d) {
        ++dialogues;
        auto *ok = d->findChild<QPushButton *>(QStringLiteral("BoutonImporter"));
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
        SurProchainDialogue([&](QWidget *) { ++dialogues; }); // the summary
    });
    ImporteAliments(Form1, Chemin(QStringLiteral("ciqual.csv")));
    ArreteAttentes();
    ASSERT_EQ(dialogues, 2);
    ASSERT_TRUE(TableauDisponibles.contains("Pomme Golden"));
    Ajoute(QStringLiteral("Pomme Golden 200"));
    Ajoute(QStringLiteral("Beurre demi-sel 10"));
    EXPECT_EQ(FibresRepas(QStringLiteral("Pomme Golden")), QStringLiteral("4,1"));
    // "-": no data in the table, so unknown.
    EXPECT_EQ(FibresRepas(QStringLiteral("Beurre demi-sel")), kInconnu);
}

} // namespace
