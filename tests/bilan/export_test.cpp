// Exporting the report: CSV read back field by field in both locales' conventions, PDF through
// pdftotext, the file type chosen by the name, and the report's keys (Ctrl+P, Escape).
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QProcess>
#include <QPushButton>

#include "bilan_fixture.h"
#include "plateforme/imprimante.h"
#include "plateforme/locale.h"

namespace {

// A small CSV reader: fields split on the separator, quoted fields with doubled quotes.
QList<QStringList> LitCsv(const QString &chemin, QChar separateur) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString texte = QString::fromUtf8(f.readAll());
    QList<QStringList> lignes;
    QStringList champs;
    QString champ;
    bool entreGuillemets = false;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (entreGuillemets) {
            // The doubled quote has to be tested before the single one: in "a""b" the first of the
            // pair would otherwise close the field. Here ++i steps over the pair and one quote is
            // kept, giving a"b.
            if (c == u'"' && i + 1 < texte.size() && texte[i + 1] == u'"')
                champ += texte[++i];
            else if (c == u'"')
                entreGuillemets = false;
            else
                champ += c;
        } else if (c == u'"') {
            entreGuillemets = true;
        } else if (c == separateur) {
            champs << champ;
            champ.clear();
        } else if (c == u'\r' && i + 1 < texte.size() && texte[i + 1] == u'\n') {
            // A line enters the result only at CR LF, so a file whose last line lacked it would
            // come back one line short and fail the comparison. ++i skips the LF, which would
            // otherwise start the next field.
            champs << champ;
            lignes << champs;
            champs.clear();
            champ.clear();
            ++i;
        } else {
            champ += c;
        }
    }
    return lignes;
}

// Gives the whole text as one line, since simplified() folds line ends and column gaps to single
// blanks. It is empty when pdftotext cannot be run, takes over 30 seconds or fails, so a check on
// its contents then fails too.
QString TextePdf(const QString &fichier) {
    QProcess processus;
    processus.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                     fichier, QStringLiteral("-")});
    if (!processus.waitForFinished(30000) || processus.exitCode() != 0)
        return QString();
    return QString::fromUtf8(processus.readAllStandardOutput()).simplified();
}

class ExportTest : public BilanTest {
protected:
    // The path given to ImprimeVersPdf belongs to no window or fixture; it is emptied here so that
    // the next test in the process does not print to this one's file.
    void TearDown() override {
        ImprimeVersPdf(QString());
        BilanTest::TearDown();
    }
};

TEST_F(ExportTest, CsvHoldsTheLinesShownOneColumnPerValueInFrench) {
    RepasExemple();
    // The totals expected below include this food: 0,6 + 55,0 + 40 gives 95,6 in the first column,
    // against 55,6 without it.
    Mets(TableauRepas, "Pain; complet", 40, 9, 2, 0.05f, feculents); // not listed, counted
    MontreRepas();
    const QString chemin = Chemin(QStringLiteral("bilan.csv"));
    ASSERT_TRUE(Bilan->ExporteCsv(chemin));
    const QList<QStringList> lignes = LitCsv(chemin, u';');
    // The window's numbers ("031,3") with their leading zeros left out, as the CSV has them.
    const QStringList pourcent = Bilan->Pourcentages->text().split(u'\t');
    const auto SansZeros = [](QString x) {
        return QString::number(x.replace(u',', u'.').toDouble(), 'f', 1).replace(u'.', u',');
    };
    // Units take a sixth field of their own. For the energy, section() keeps what stands before
    // the first blank, so a unit in the same label would not get into the number.
    EXPECT_EQ(lignes,
              (QList<QStringList>{
                  {U("nom"), U("Glu"), U("Pro"), U("Lip"), U("Qté")},
                  {U("Beurre"), U("0,6"), U("0,7"), U("82,0"), U("20,0")},
                  {U("Pain"), U("55,0"), U("8,5"), U("1,2"), U("100,0")},
                  {U("masse"), U("95,6"), U("18,2"), U("85,2"), U("120,1"), U("gr")},
                  {U("Pourcentage de énergie"), SansZeros(pourcent[0]), SansZeros(pourcent[1]),
                   SansZeros(pourcent[2]), SansZeros(pourcent[3].section(u' ', 0, 0)), U("kJ")}}));
}

TEST_F(ExportTest, CsvInEnglishUsesCommasAndPointsAndQuotesNames) {
    RedemarreAvecLocale("English", '.');
    // The name holds the separator of the English file: written without quotes, LitCsv would split
    // it and find six fields in place of five.
    Mets(TableauRepas, "Bread, white", 49, 9, 3.2f, 100, feculents);
    Form1->BilanRepas->trigger();
    const QString chemin = Chemin(QStringLiteral("report.csv"));
    ASSERT_TRUE(Bilan->ExporteCsv(chemin));
    const QList<QStringList> lignes = LitCsv(chemin, u',');
    // Four lines: header, one food, weight and percentages. It is an ASSERT because the indexing
    // below needs them.
    ASSERT_EQ(lignes.size(), 4);
    EXPECT_EQ(lignes[0], (QStringList{U("name"), U("Car"), U("Pro"), U("Fat"), U("Qty")}));
    EXPECT_EQ(lignes[1],
              (QStringList{U("Bread, white"), U("49.0"), U("9.0"), U("3.2"), U("100.0")}));
    EXPECT_EQ(lignes[2][0], U("weight"));
    EXPECT_EQ(lignes[2][4], U("100.0"));
}

TEST_F(ExportTest, PdfHasThePrintedPagesWithoutADialog) {
    RepasExemple();
    MontreRepas();
    const QString liste = Bilan->ListeAliments->toPlainText();
    const QString chemin = Chemin(QStringLiteral("bilan.pdf"));
    ASSERT_TRUE(Bilan->ExportePdf(chemin));
    const QString texte = TextePdf(chemin);
    // The values keep their leading zeros here, unlike in the CSV. The comparison stops before the
    // percentages, whose figures are not checked in this test.
    EXPECT_TRUE(texte.startsWith(U("nom Glu Pro Lip Qté Beurre 000,6 000,7 082,0 020,0 Pain "
                                   "055,0 008,5 001,2 100,0 Bilan repas pour le groupe Tous les "
                                   "groupes masse 055,6 009,2 083,2 120,0 gr Pourcentage de")))
        << texte.toStdString();
    EXPECT_EQ(Bilan->ListeAliments->toPlainText(), liste);
}

TEST_F(ExportTest, ExportCommandChoosesTheTypeByTheFileName) {
    RepasExemple();
    MontreRepas();
    EXPECT_EQ(Bilan->Exporte->text(), U("Exporter…"));
    // The second name has no extension and must end up as sortie.csv, which is read back further
    // down.
    for (const char *nom : {"sortie.pdf", "sortie"}) {
        // The handler is set before the click, because the dialog opens and closes while the click
        // is being handled. The files can be read as soon as the loop ends.
        SurProchainDialogue([&](QWidget *w) {
            auto *dialogue = qobject_cast<QFileDialog *>(w);
            ASSERT_NE(dialogue, nullptr);
            EXPECT_TRUE(dialogue->nameFilters().join(u';').contains(U("*.pdf")));
            // fileNameEdit is the object name inside Qt's own file dialog; a native dialog would
            // have no such child.
            dialogue->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                ->setText(Chemin(QString::fromLatin1(nom)));
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog *>(dialogue)->accept();
        });
        QTest::mouseClick(Bilan->Exporte, Qt::LeftButton);
    }
    QFile pdf(Chemin(QStringLiteral("sortie.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    // Five lines: header, Beurre, Pain, masse and percentages.
    EXPECT_EQ(LitCsv(Chemin(QStringLiteral("sortie.csv")), u';').size(), 5);
    Form1->Anglais->trigger();
    EXPECT_EQ(Bilan->Exporte->text(), U("Export…"));
}

TEST_F(ExportTest, CtrlPPrintsAndEscapeCloses) {
    RepasExemple();
    MontreRepas();
    const QString chemin = Chemin(QStringLiteral("clavier.pdf"));
    // With a path set, Ctrl+P prints straight to the file and no print dialog waits for an answer.
    ImprimeVersPdf(chemin);
    Bilan->activateWindow();
    // Shortcuts reach only the active window, so the keys are not sent until the window system has
    // activated it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Bilan));
    QTest::keyClick(Bilan, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(TextePdf(chemin).contains(U("Bilan repas pour le groupe")));
    QTest::keyClick(Bilan, Qt::Key_Escape);
    EXPECT_FALSE(Bilan->isVisible());
    // Closing by the keyboard must also uncheck the menu item, or its next trigger would act on a
    // window already gone.
    EXPECT_FALSE(Form1->BilanRepas->isChecked());
}

} // namespace
