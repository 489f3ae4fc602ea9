// The report and the choice box show, to the byte, what they showed before their building was
// made faster: texts compared with fixtures captured from the earlier build, and every refresh
// compared with a report window built afresh.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <cmath>
#include <functional>

#include "bilan/bilan_fixture.h"
#include "etat/rafraichissement.h"
#include "plateforme/imprimante.h"
#include "plateforme/texte_qt.h"
#include "saisie/saisie.h"

namespace {

// NUTRIGON_SOURCES has to be a string literal, since it is joined to the path at compile time. The
// fixtures are thus found whatever the working directory.
QString Donnee(const char *nom) {
    return QStringLiteral(NUTRIGON_SOURCES "/tests/bilan/donnees/") + QString::fromLatin1(nom);
}

// A file that cannot be opened and an empty file both give an empty string; CompareAuTemoin
// refuses either as a fixture.
QString Lit(const QString &chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Compares with a fixture; on a difference the text found is left beside the test for review.
void CompareAuTemoin(const QString &trouve, const char *nom) {
    const QString attendu = Lit(Donnee(nom));
    if (trouve != attendu) {
        QFile f(QStringLiteral("trouve_") + QString::fromLatin1(nom));
        if (f.open(QIODevice::WriteOnly))
            f.write(trouve.toUtf8());
    }
    // Without this check a missing fixture would equal an empty text found, such as MotsPdf
    // returns when pdftotext fails, and the test would pass having compared nothing.
    EXPECT_FALSE(attendu.isEmpty()) << nom;
    EXPECT_TRUE(trouve == attendu) << nom << ": see trouve_" << nom;
}

// A table of every group: accented names, tiny and large quantities, the reference.
TTableau_aliments TableDeTousLesGroupes() {
    // Values come from the food's number alone, so each run builds the same table and the fixtures
    // stay valid. "Pomme 7" has g = 5 and i = 7, hence x = 67: 489.1 modulo 60 gives about 9.1 for
    // the first value. Changing a factor, a root or the count of 12 changes the fixtures' text.
    TTableau_aliments t;
    const char *const racines[] = {"Viande", "Lait",  "Pain",     "Huile",
                                   "Sucre",  "Pomme", "L\xE9gume"};
    for (int g = 0; g < 7; ++g)
        for (int i = 0; i < 12; ++i) {
            const float x = static_cast<float>(g * 12 + i);
            std::string nom = std::string(racines[g]) + ' ' + std::to_string(i);
            t[nom] =
                TAliment_contenu(std::fmod(x * 7.3f, 60), std::fmod(x * 3.1f, 25),
                                 std::fmod(x * 1.7f, 15), 100, static_cast<groupe_d_aliment>(g));
        }
    // The literal is cut after \xEE because a hexadecimal escape takes every hex digit that
    // follows: the c of "che" would be read as part of it. Names are held in single bytes, not in
    // UTF-8.
    t["Cr\xE8me fra\xEE"
      "che"] = TAliment_contenu(3, 2.4f, 30, 100, laitages);
    t["\x8C"
      "uf dur"] = TAliment_contenu(0.7f, 12.5f, 10.6f, 100, aliments_protidiques);
    t["\xC9"
      "pinards"] = TAliment_contenu(1.4f, 2.9f, 0.4f, 100, crudites);
    InsereEquilibre(t, EquilibreAffiche, EquilibreReference);
    return t;
}

// Takes its foods from TableauDisponibles with at(), which throws on an unknown name, so the table
// of all groups must be in place before the call.
void RepasDeTousLesGroupes() {
    const TTableau_aliments &t = TableauDisponibles;
    const char *const mange[] = {"Viande 1",
                                 "Lait 3",
                                 "Pain 0",
                                 "Huile 2",
                                 "Sucre 5",
                                 "Pomme 7",
                                 "L\xE9gume 11",
                                 "Cr\xE8me fra\xEE"
                                 "che"};
    // Each quantity is 2.3 times the one before: 12.5, 28.75, 66.1 and so on up to about 4256 for
    // the eighth food. The order of the names therefore decides the quantities.
    float q = 12.5f;
    for (const char *nom : mange) {
        // A copy, so that the quantity eaten does not alter the available food.
        TAliment_contenu c = t.at(nom);
        c.quantite = q;
        TableauRepas[nom] = c;
        q *= 2.3f;
    }
    TableauRepas["Pain 1"] = t.at("Pain 1");
    TableauRepas["Pain 1"].quantite = 0.1f; // held but not listed
    TableauRepas["Viande 2"] = t.at("Viande 2");
    TableauRepas["Viande 2"].quantite = 1500; // four digits
}

QString Etiquettes() {
    QString s;
    // The object name in front of each text tells in a fixture difference which label changed.
    for (const TEtiquette *e : {Bilan->Titres, Bilan->LMasses, Bilan->Total, Bilan->Lpourcent,
                                Bilan->Pourcentages, Bilan->Pourcentde})
        s += e->objectName() + QStringLiteral(": ") + e->text() + u'\n';
    return s + QStringLiteral("titre: ") + Bilan->windowTitle() + u'\n';
}

QString Rapport() {
    // Pending events are handled first, so that the cursor and scroll values read below are those
    // of a window that has settled. A refresh that kept the words but moved the list would still
    // change this text.
    QCoreApplication::processEvents();
    return Etiquettes() +
           QStringLiteral("curseur: %1, defilement: %2\n")
               .arg(Bilan->ListeAliments->textCursor().position())
               .arg(Bilan->ListeAliments->verticalScrollBar()->value()) +
           QStringLiteral("liste:\n") + Bilan->ListeAliments->toPlainText() + u'\n';
}

QString ElementsDeLaBoite() {
    QString s;
    for (int i = 0; i < Form1->BoitChoixAlim->count(); ++i)
        s += Form1->BoitChoixAlim->itemText(i) + u'\n';
    return s;
}

// The words of a PDF with their boxes, page by page (pdftotext -bbox, without the header).
QString MotsPdf(const QString &pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    QString s;
    // Page lines are kept along with the words, so a word that moves to another page changes the
    // result even if its box stays the same.
    static const QRegularExpression utile(QStringLiteral(R"(^\s*<(page|word)\b)"));
    for (const QString &ligne : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (utile.match(ligne).hasMatch())
            s += ligne.trimmed() + u'\n';
    return s;
}

} // namespace

class IdentiqueTest : public BilanTest {
protected:
    // The order matters: the meal is copied from the table set just before it, and "Pomme 7"
    // exists only in that table.
    void SetUp() override {
        BilanTest::SetUp();
        FixeAliments(TableDeTousLesGroupes());
        RepasDeTousLesGroupes();
        Choisit("Pomme 7");
    }
    // The printing test leaves a PDF path set; it is emptied before the base class takes the rest
    // down.
    void TearDown() override {
        ImprimeVersPdf(QString());
        BilanTest::TearDown();
    }
};

TEST_F(IdentiqueTest, ReportAndChoiceBoxTextsAreThoseOfBefore) {
    QString s;
    // Two languages by two units make four rounds, each adding the choice box and five reports.
    // The rounds share one window and one text, so changing the order of the steps changes the
    // fixture.
    for (const langues langue : {francais, anglais})
        for (const std::string *unite : {&kUniteKcal, &kUniteKJ}) {
            // UniteEnergie() gives a reference to the unit itself. It is set before the language
            // is applied and the report opened, so that the round's texts are built with it.
            TAliment::UniteEnergie() = *unite;
            AppliqueLangue(Form1, langue);
            s += QStringLiteral("==== %1 %2\n")
                     .arg(QLatin1String(langue == francais ? "fr" : "en"), VersQString(*unite));
            s += QStringLiteral("-- boite\n") + ElementsDeLaBoite();
            Form1->AlimentsDisponibles->trigger();
            s += QStringLiteral("-- disponibles\n") + Rapport();
            // A refresh that lists the same foods, with the list scrolled down.
            QScrollBar *defilement = Bilan->ListeAliments->verticalScrollBar();
            // At the bottom of the list, the scroll value written by Rapport shows whether a
            // refresh keeps the user's place.
            defilement->setValue(defilement->maximum());
            RafraichitBilan(Bilan, Form1);
            s += QStringLiteral("-- disponibles, rafraichi\n") + Rapport();
            ChoisitGroupe(crudites);
            s += QStringLiteral("-- disponibles, groupe 6\n") + Rapport();
            Form1->BilanRepas->trigger();
            s += QStringLiteral("-- repas\n") + Rapport();
            ChoisitGroupe(feculents);
            s += QStringLiteral("-- repas, groupe 2\n") + Rapport();
            // The action is checkable: this second trigger unchecks it, and the next round opens
            // the available foods with the meal report switched off.
            Form1->BilanRepas->trigger();
        }
    CompareAuTemoin(s, "identique.txt");
}

TEST_F(IdentiqueTest, PrintedPagesAreThoseOfBefore) {
    for (const langues langue : {francais, anglais}) {
        AppliqueLangue(Form1, langue);
        Form1->AlimentsDisponibles->trigger();
        // Taken before printing, to show that printing leaves the list on the screen as it was.
        const QString liste = Bilan->ListeAliments->toPlainText();
        const QString pdf = Chemin(QStringLiteral("rapport.pdf"));
        ImprimeVersPdf(pdf);
        QTest::mouseClick(Bilan->Imprime, Qt::LeftButton);
        // MotsPdf gives coordinates as well as words, so a change of spacing or font fails here
        // even when the text is the same.
        CompareAuTemoin(MotsPdf(pdf),
                        langue == francais ? "impression_fr.txt" : "impression_en.txt");
        EXPECT_EQ(Bilan->ListeAliments->toPlainText(), liste);
        // Unchecks the action, so that the trigger in the second round opens the report again
        // instead of closing it.
        Form1->AlimentsDisponibles->trigger();
    }
}

// ---- No refresh leaves stale text -------------------------------------------------------------

namespace {

// One way of causing a refresh. The name also becomes the end of the test's name, so it must be
// unique in the list and hold only letters, digits or underscores.
struct Rafraichi {
    const char *nom;
    bool repas; // the meal report, otherwise the available foods
    std::function<void()> faire;
};
// GoogleTest finds this by the argument's type and prints the name on a failure; without it the
// parameter would be shown as raw bytes.
void PrintTo(const Rafraichi &r, std::ostream *os) {
    *os << r.nom;
}

// Leaves out the cursor and scroll position that Rapport records, as a window never shown or
// scrolled need not share them. The group's name is included, so both windows must agree on the
// group chosen too.
QString RapportDe(TBilan *b) {
    QString s;
    for (const TEtiquette *e :
         {b->Titres, b->LMasses, b->Total, b->Lpourcent, b->Pourcentages, b->Pourcentde})
        s += e->text() + u'\n';
    return s + b->windowTitle() + u'\n' + b->NomGroupe->currentText() + u'\n' +
           b->ListeAliments->toPlainText();
}

// The editor's fields typed into as the user does.
void TapeDansEditeur(const char *nom, const char *g) {
    // Points the editor at the available foods before its fields are filled, since the buttons
    // used afterwards act on the table it holds.
    Form2->FixeTableauSaisie(&TableauDisponibles);
    Form2->FenNomAlim->setText(QString::fromUtf8(nom));
    Form2->GEdit->setText(QString::fromUtf8(g));
}

} // namespace

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// beside the one inherited through IdentiqueTest.
class SansResteTest : public IdentiqueTest, public ::testing::WithParamInterface<Rafraichi> {};

TEST_P(SansResteTest, ReportAndBoxShowWhatAFreshBuildShows) {
    const Rafraichi &r = GetParam();
    (r.repas ? Form1->BilanRepas : Form1->AlimentsDisponibles)->trigger();
    // A group other than "all" is chosen first, so that a refresh which lost the filter would
    // differ from the fresh window.
    ChoisitGroupe(corps_gras);
    r.faire();
    // Built after the change, so it can hold no earlier text: whatever the open window failed to
    // update shows up as a difference.
    TBilan frais;
    RafraichitBilan(&frais, Form1);
    EXPECT_EQ(RapportDe(Bilan).toStdString(), RapportDe(&frais).toStdString());
    // The box is expected in the table's own iteration order, so a food added out of place fails
    // as well as one missing or left behind.
    QStringList attendus;
    for (const auto &entree : TableauDisponibles)
        attendus << VersQString(entree.first);
    QStringList elements;
    for (int i = 0; i < Form1->BoitChoixAlim->count(); ++i)
        elements << Form1->BoitChoixAlim->itemText(i);
    EXPECT_EQ(elements, attendus);
}

INSTANTIATE_TEST_SUITE_P(
    Rafraichissements, SansResteTest,
    ::testing::Values(
        Rafraichi{"Langue", false, [] { Form1->Anglais->trigger(); }},
        Rafraichi{"LangueRepas", true, [] { Form1->Anglais->trigger(); }},
        Rafraichi{"Unite", false, [] { Form1->EnergieEn->trigger(); }},
        Rafraichi{"Base", true, [] { Form1->PourcentEn->trigger(); }},
        Rafraichi{"Purge", true, [] { QTest::mouseClick(Form1->Purge, Qt::LeftButton); }},
        Rafraichi{"PurgeDisponibles", false,
                  [] { QTest::mouseClick(Form1->Purge, Qt::LeftButton); }},
        Rafraichi{"Ajuste", true,
                  [] {
                      Form1->AjusteValEn->setText(QStringLiteral("1234"));
                      QTest::mouseClick(Form1->Ajuste, Qt::LeftButton);
                  }},
        Rafraichi{"Plus", true,
                  [] {
                      QTest::mouseClick(Form1->Modif, Qt::LeftButton);
                      QTest::mouseClick(Form1->Boutplus, Qt::LeftButton);
                  }},
        Rafraichi{"EditeurAjoute", false,
                  [] {
                      // "Abricot" is not in the table, so this adds an entry; "Pain 3" and "Lait
                      // 4" below are there already, to be changed and removed.
                      TapeDansEditeur("Abricot", "10");
                      Form2->AjouteAlExecute(Form2->Ajoute);
                  }},
        Rafraichi{"EditeurModifie", false,
                  [] {
                      TapeDansEditeur("Pain 3", "42");
                      Form2->ModifieAlExecute(Form2->Modifie);
                  }},
        Rafraichi{"EditeurSupprime", false,
                  [] {
                      TapeDansEditeur("Lait 4", "1");
                      Form2->SupprimeAlExecute(Form2->Supprime);
                  }},
        Rafraichi{"ChargeUnAutreFichier", false,
                  [] {
                      // The process number keeps test runs going on at the same time from sharing
                      // the file. Nothing is expected at that path when loading starts, and
                      // whatever is left there afterwards is removed.
                      Form1->NomFichier = QDir::temp().filePath(
                          QStringLiteral("absent-%1.ngon").arg(QCoreApplication::applicationPid()));
                      Form1->ChargeExecute(Form1);
                      QFile::remove(Form1->NomFichier);
                  }}),
    [](const auto &info) { return std::string(info.param.nom); });
