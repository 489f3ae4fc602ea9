/*
 * Prints the report to PDF and reads the file back with the poppler tools, to check its text,
 * title, column positions and page breaks. Most tests fill the food tables, open the report and
 * print through ImprimeEnPdf, which sets the PDF path and clicks the print button; the helpers
 * then turn the file into lines, properties or placed words. With no path set, the same button
 * opens the print dialog, and the last two tests answer or cancel it. The path outlives a window,
 * so the fixture empties it after each test. Several tests also compare the list on the screen
 * before and after, because printing must leave it alone.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <ostream>
#include <set>

#include "bilan/bilan_fixture.h"
#include "plateforme/imprimante.h"
#include "plateforme/locale.h"

namespace {

// Output of a poppler tool on a file.
QString Poppler(const QString &outil, QStringList arguments) {
    // An empty result stands for a tool that is not installed, ran over 30 seconds or failed, so
    // the expectations on the text fail rather than the helper.
    QProcess processus;
    processus.start(outil, arguments);
    if (!processus.waitForFinished(30000) || processus.exitCode() != 0)
        return QString();
    return QString::fromUtf8(processus.readAllStandardOutput());
}

// The lines of text of a PDF, blanks folded to one space, empty lines left out.
QStringList TextePdf(const QString &fichier) {
    QStringList lignes;
    // -layout keeps the columns of a row on one line of text; the tests compare whole rows and
    // rely on it.
    const QString texte = Poppler(QStringLiteral("pdftotext"),
                                  {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                   QStringLiteral("UTF-8"), fichier, QStringLiteral("-")});
    for (const QString &ligne : texte.split(u'\n')) {
        const QString simple = ligne.simplified().remove(QChar(u'\f'));
        if (!simple.isEmpty())
            lignes << simple;
    }
    return lignes;
}

// "Key: value" lines of pdfinfo.
QString InfoPdf(const QString &fichier, const QString &cle) {
    const QString info = Poppler(QStringLiteral("pdfinfo"), {fichier});
    // The colon is part of the match, so a key is found only whole: "Pages" gives the count and
    // cannot pick up "Page size". From "Pages:   1" the part after the colon is trimmed to "1".
    for (const QString &ligne : info.split(u'\n'))
        if (ligne.startsWith(cle + u':'))
            return ligne.mid(cle.size() + 1).trimmed();
    return QString();
}

// Positions are in points, 72 to the inch, measured from the top left corner of the page, with y
// growing downwards.
struct Mot {
    QString texte;
    double x, y;
};

// Every word of the first page with its left edge and top, in points.
std::vector<Mot> MotsPdf(const QString &fichier, const QString &html) {
    // Given an output file, pdftotext writes there, so the returned text is of no use. A failed
    // run shows when the file cannot be opened, and the list of words is then empty.
    Poppler(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
             QStringLiteral("-l"), QStringLiteral("1"), fichier, html});
    QFile f(html);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString contenu = QString::fromUtf8(f.readAll());
    // The groups are left edge, top and text, in that order. The raw string needs the delimiter x
    // because the pattern itself holds a parenthesis followed by a quote, which would end a plain
    // one.
    static const QRegularExpression mot(QStringLiteral(
        R"x(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="[0-9.]+">([^<]*)</word>)x"));
    std::vector<Mot> mots;
    for (auto it = mot.globalMatch(contenu); it.hasNext();) {
        const auto m = it.next();
        mots.push_back({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return mots;
}

class ImpressionTest : public BilanTest {
protected:
    void TearDown() override {
        ImprimeVersPdf(QString());
        BilanTest::TearDown();
    }

    // One name for the whole test, in its own folder: a second print replaces the first.
    QString Pdf() const { return Chemin(QStringLiteral("bilan.pdf")); }

    void ImprimeEnPdf() {
        ImprimeVersPdf(Pdf());
        QTest::mouseClick(Bilan->Imprime, Qt::LeftButton);
        // ASSERT returns from this helper only; the calling test goes on, and its own checks then
        // fail on a file that cannot be read.
        ASSERT_TRUE(QFile::exists(Pdf()));
    }
};

TEST_F(ImpressionTest, PrintedListHasHeaderFoodsTitleTotalsAndPercentages) {
    RepasExemple();
    MontreRepas();
    ImprimeEnPdf();
    // The whole page is compared, so an extra or missing line fails too. The tabs of the
    // percentages label become single blanks, as TextePdf folds the gaps between columns.
    EXPECT_EQ(TextePdf(Pdf()),
              (QStringList{U("nom Glu Pro Lip Qté"), U("Beurre 000,6 000,7 082,0 020,0"),
                           U("Pain 055,0 008,5 001,2 100,0"),
                           U("Bilan repas pour le groupe Tous les groupes"),
                           U("masse 055,6 009,2 083,2 120,0 gr"),
                           U("Pourcentage de énergie ") +
                               QString(Bilan->Pourcentages->text()).replace(u'\t', u' ')}));
    EXPECT_EQ(InfoPdf(Pdf(), QStringLiteral("Title")),
              U("Bilan repas pour le groupe Tous les groupes"));
    EXPECT_EQ(InfoPdf(Pdf(), QStringLiteral("Pages")), QStringLiteral("1"));
}

TEST_F(ImpressionTest, AnEmptyScreenListStaysEmptyAfterPrinting) {
    MontreRepas(); // no food eaten: nothing listed
    ASSERT_EQ(Bilan->ListeAliments->toPlainText(), QString());
    // Nothing of the printed header, title or totals may remain in a list that had no line of its
    // own.
    ImprimeEnPdf();
    EXPECT_EQ(Bilan->ListeAliments->toPlainText(), QString());
    ChoisitGroupe(feculents); // a group with nothing in it either
    ImprimeEnPdf();
    EXPECT_EQ(Bilan->ListeAliments->toPlainText(), QString());
}

TEST_F(ImpressionTest, ScreenListIsAsBeforeAfterPrinting) {
    RepasExemple();
    MontreRepas();
    ChoisitGroupe(feculents);
    const QString liste = Bilan->ListeAliments->toPlainText();
    const QString total = Bilan->Total->text();
    ImprimeEnPdf();
    EXPECT_EQ(Bilan->ListeAliments->toPlainText(), liste);
    // Comparing before with after would also hold for two empty lists; the literal line proves
    // that the group's food was really there.
    EXPECT_EQ(liste, U("Pain\t055,0\t008,5\t001,2\t100,0"));
    EXPECT_EQ(Bilan->Total->text(), total);
    // Printing must leave the group chosen as well, or the next refresh would list other foods.
    EXPECT_EQ(Bilan->GroupeChoisi(), feculents);
}

// One case: the settings to apply, then the texts expected. The name ends the test's name, so it
// must be unique and hold only letters, digits or underscores.
struct Titre {
    const char *nom;
    langues langue;
    char separateur;
    bool disponibles;
    // 7 stands for all the groups; 2 is the group of Pain, the only food these cases add.
    int groupe;
    const char *titre;
    const char *ligne; // the line of Pain
    const char *masse; // start of the totals line
};
void PrintTo(const Titre &t, std::ostream *os) {
    *os << t.nom;
}

class TitreImpressionTest : public ImpressionTest, public ::testing::WithParamInterface<Titre> {};

TEST_P(TitreImpressionTest, TitleNamesTheGroupInTheCurrentLanguage) {
    const Titre t = GetParam();
    // The separator also picks the locale: a comma gives the French one, anything else the English
    // one. The language shown is set apart from it, by the commands below.
    SimuleLocale(t.separateur == ',' ? LangueFrancaise() : std::string("English"), t.separateur);
    // The same food goes into both tables, so one expected line serves the meal report and the
    // available foods alike.
    Mets(TableauDisponibles, "Pain", 55, 8.5f, 1.2f, 100, feculents);
    Mets(TableauRepas, "Pain", 55, 8.5f, 1.2f, 100, feculents);
    // French is applied in every case, so that the English ones go through a real change of
    // language.
    Form1->FrancaisExecute(Form1);
    if (t.langue == anglais)
        Form1->AnglaisExecute(Form1);
    (t.disponibles ? Form1->AlimentsDisponibles : Form1->BilanRepas)->trigger();
    ASSERT_TRUE(Bilan->isVisible());
    ChoisitGroupe(t.groupe);
    ImprimeEnPdf();
    const QStringList texte = TextePdf(Pdf());
    EXPECT_TRUE(texte.contains(U(t.titre))) << texte.join(u'|').toStdString();
    EXPECT_TRUE(texte.contains(U(t.ligne))) << texte.join(u'|').toStdString();
    // Exactly one line may start with the totals: none means they were not printed, two that they
    // were repeated.
    EXPECT_EQ(std::count_if(texte.begin(), texte.end(),
                            [&](const QString &l) { return l.startsWith(U(t.masse)); }),
              1)
        << texte.join(u'|').toStdString();
    EXPECT_EQ(InfoPdf(Pdf(), QStringLiteral("Title")), U(t.titre));
}

// The group name with "&" checks that the character is printed as it stands and not taken for a
// shortcut mark, as Qt does in labels and menus.
INSTANTIATE_TEST_SUITE_P(
    Titres, TitreImpressionTest,
    ::testing::Values(Titre{"RepasFrancais", francais, ',', false, 7,
                            "Bilan repas pour le groupe Tous les groupes",
                            "Pain 055,0 008,5 001,2 100,0", "masse 055,0 008,5 001,2 100,0 gr"},
                      Titre{"RepasAnglais", anglais, '.', false, 7,
                            "Meal balance for the group All groups", "Pain 055.0 008.5 001.2 100.0",
                            "weight 055.0 008.5 001.2 100.0 gr"},
                      Titre{"DisponiblesFrancais", francais, ',', true, 2,
                            "Bilan repas pour le groupe féculents", "Pain 055,0 008,5 001,2 100,0",
                            "masse 055,0 008,5 001,2 100,0 gr"},
                      Titre{"DisponiblesAnglais", anglais, '.', true, 2,
                            "Meal balance for the group Grain, bread & cereals",
                            "Pain 055.0 008.5 001.2 100.0", "weight 055.0 008.5 001.2 100.0 gr"}),
    [](const auto &info) { return std::string(info.param.nom); });

TEST_F(ImpressionTest, PrintedColumnsStartAtTheTabStops) {
    // The two foods are chosen so that no figure appears in two columns, totals included: 55 +
    // 11,3 gives 066,3 and 8,5 + 0,3 gives 008,8. Each word can then be given to its column by its
    // text alone.
    Mets(TableauRepas, "Pain", 55, 8.5f, 1.2f, 100, feculents);
    Mets(TableauRepas, "Pomme", 11.3f, 0.3f, 0.2f, 150, crudites);
    MontreRepas();
    ImprimeEnPdf();
    const std::vector<Mot> mots = MotsPdf(Pdf(), Chemin(QStringLiteral("mots.html")));
    ASSERT_FALSE(mots.empty());
    // The first word of each line (name column) and the first word after each tab stop.
    const std::set<QString> colonnes[] = {
        {U("nom"), U("Pain"), U("Pomme"), U("masse"), U("Pourcentage")},
        {U("Glu"), U("055,0"), U("011,3"), U("066,3")},
        {U("Pro"), U("008,5"), U("000,3"), U("008,8")},
        {U("Lip"), U("001,2"), U("000,2"), U("001,4")},
        {U("Qté"), U("100,0"), U("150,0"), U("250,0")},
    };
    std::map<int, std::vector<double>> x;
    for (const Mot &m : mots)
        for (int c = 0; c < 5; ++c)
            if (colonnes[c].count(m.texte))
                x[c].push_back(m.x);
    // Five lines start in the name column: header, two foods, totals and percentages. The first
    // gives the margin from which the other columns are measured.
    ASSERT_EQ(x[0].size(), 5u);
    const double marge = x[0].front();
    // 20 mm is 20 / 25.4 * 72, about 56.7 points.
    EXPECT_NEAR(marge, 20 / 25.4 * 72, 1.5); // the 20 mm margin
    for (int c = 0; c < 5; ++c) {
        // At least four words: the header, two foods and the totals. The percentages are left out
        // of the sets, as their figures are not written in the test, and are checked apart below.
        ASSERT_GE(x[c].size(), 4u) << c;
        // Tab stops at 90, 120, 150 and 180 points from the margin.
        const double attendu = c == 0 ? marge : marge + 60 + 30 * c;
        // Column 2, for example, is expected at 60 + 30 * 2 = 120 points from the margin, about
        // 176.7 from the edge of the page.
        for (double v : x[c])
            EXPECT_NEAR(v, attendu, 1.0) << "column " << c;
    }
    // The percentages follow the same stops, after "Pourcentage de énergie".
    std::vector<Mot> pourcentages;
    // The words of the percentages line are those whose top lies within half a point of that of
    // "Pourcentage"; their text is not known in advance.
    for (const Mot &m : mots)
        if (std::abs(m.y - std::find_if(mots.begin(), mots.end(), [](const Mot &n) {
                               return n.texte == U("Pourcentage");
                           })->y) < 0.5)
            pourcentages.push_back(m);
    ASSERT_EQ(pourcentages.size(), 8u); // Pourcentage de énergie G P L energy kJ
    // The three words of the label hold places 0 to 2, so column c is word 2 + c: 3 to 5 are the
    // percentages and 6 the energy. The unit, at 7, has no tab stop to check.
    for (int c = 1; c <= 4; ++c)
        EXPECT_NEAR(pourcentages[2 + c].x, marge + 60 + 30 * c, 1.0) << "column " << c;
}

TEST_F(ImpressionTest, ALongListGoesOnOverSeveralPages) {
    // 150 lines are more than a page holds. Numbers are padded to three digits, "Aliment 007", so
    // that no name is the beginning of another.
    for (int i = 0; i < 150; ++i)
        Mets(TableauDisponibles,
             QStringLiteral("Aliment %1").arg(i, 3, 10, QLatin1Char('0')).toStdString(), 10, 1, 1,
             100, sucres);
    Form1->AlimentsDisponibles->trigger();
    ImprimeEnPdf();
    EXPECT_GE(InfoPdf(Pdf(), QStringLiteral("Pages")).toInt(), 2);
    const QStringList texte = TextePdf(Pdf());
    // Exactly once each: a food lost at a page break gives 0 and one printed on both sides gives
    // 2.
    for (int i = 0; i < 150; ++i)
        EXPECT_EQ(
            texte.filter(QStringLiteral("Aliment %1 ").arg(i, 3, 10, QLatin1Char('0'))).size(), 1)
            << i;
    // The header opens the first page and the percentages close the last, so the totals come after
    // the whole list and not after each page.
    EXPECT_EQ(texte.first(), U("nom Glu Pro Lip Qté"));
    EXPECT_TRUE(texte.last().startsWith(U("Pourcentage de énergie ")));
}

TEST_F(ImpressionTest, AFailedPrintSaysSoAndTheProgramGoesOn) {
    RepasExemple();
    MontreRepas();
    const QString liste = Bilan->ListeAliments->toPlainText();
    // The folder "absent" is never created, so the PDF cannot be written there.
    const QString impossible = Chemin(QStringLiteral("absent/bilan.pdf"));
    ImprimeVersPdf(impossible);
    QString message;
    // If no message box appears, the message stays empty and both checks on its text fail.
    SurProchainDialogue([&](QWidget *w) {
        if (auto *boite = qobject_cast<QMessageBox *>(w))
            message = boite->text();
    });
    QTest::mouseClick(Bilan->Imprime, Qt::LeftButton);
    EXPECT_TRUE(message.contains(impossible)) << message.toStdString();
    EXPECT_TRUE(message.contains(U("échoué"))) << message.toStdString();
    EXPECT_EQ(Bilan->ListeAliments->toPlainText(), liste);
    EXPECT_TRUE(Bilan->isVisible());
    // Sets a path that can be written in place of the failed one. The six lines checked next are
    // header, two foods, title, totals and percentages.
    ImprimeEnPdf(); // the next print works
    EXPECT_EQ(TextePdf(Pdf()).size(), 6);
}

TEST_F(ImpressionTest, PrintButtonAsksThroughThePrintDialogWhichOffersAPdfFile) {
    RepasExemple();
    MontreRepas();
    const QString liste = Bilan->ListeAliments->toPlainText();
    bool dialogue = false;
    QString elements;
    // No path has been set, so the button opens the dialog. The handler notes what it sees and the
    // checks wait until the click has returned; if it gives up early, no file is printed and the
    // check that it exists fails.
    SurProchainDialogue([&](QWidget *w) {
        auto *impression = qobject_cast<QPrintDialog *>(w);
        dialogue = impression != nullptr;
        if (!impression)
            return;
        // These are object names inside Qt's own print dialog; a native dialog would not have
        // them.
        auto *imprimantes = w->findChild<QComboBox *>(QStringLiteral("printers"));
        auto *fichier = w->findChild<QLineEdit *>(QStringLiteral("filename"));
        if (!imprimantes || !fichier)
            return;
        for (int i = 0; i < imprimantes->count(); ++i)
            elements += imprimantes->itemText(i) + u'|';
        // Looked for by "PDF" within the entry, as the words around it vary with Qt's translation.
        const int pdf = imprimantes->findText(QStringLiteral("PDF"), Qt::MatchContains);
        if (pdf < 0)
            return;
        // The PDF entry is selected before the name is typed, so that the name is given to that
        // destination.
        imprimantes->setCurrentIndex(pdf);
        fichier->setText(Pdf());
        impression->accept();
    });
    QTest::mouseClick(Bilan->Imprime, Qt::LeftButton);
    ASSERT_TRUE(dialogue);
    EXPECT_TRUE(elements.contains(QStringLiteral("PDF"))) << elements.toStdString();
    ASSERT_TRUE(QFile::exists(Pdf()));
    EXPECT_TRUE(TextePdf(Pdf()).contains(U("Bilan repas pour le groupe Tous les groupes")));
    EXPECT_EQ(Bilan->ListeAliments->toPlainText(), liste);
}

TEST_F(ImpressionTest, CancellingThePrintDialogPrintsNothing) {
    RepasExemple();
    MontreRepas();
    const QString liste = Bilan->ListeAliments->toPlainText();
    bool dialogue = false;
    // The handler does not accept the dialog, so it ends without a printer chosen. The pointer
    // becomes true only if it was the print dialog that opened.
    SurProchainDialogue([&](QWidget *w) { dialogue = qobject_cast<QPrintDialog *>(w); });
    QTest::mouseClick(Bilan->Imprime, Qt::LeftButton);
    EXPECT_TRUE(dialogue);
    EXPECT_EQ(Bilan->ListeAliments->toPlainText(), liste);
    // The folder belongs to this test alone, so a PDF found in it could only come from this click.
    EXPECT_TRUE(QDir(dossier->path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

} // namespace
