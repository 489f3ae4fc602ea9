// Language switching: menu captions, every window's texts, help files by language.
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "etat/commandes_ajoutees.h"
#include "etat/rafraichissement.h"
#include "plateforme/application.h"
#include "support/fenetres_fixture.h"

namespace {

// Menu titles and the original items, except the two parameter items which the refresh captions
// itself. Added commands have a test of their own.
QStringList LibellesDesMenus() {
    // Goes one level deep, in menu bar order: each title, then its own items. Every entry of the
    // bar must have a menu, as titre->menu() is used without a test.
    QStringList libelles;
    for (QAction *titre : Form1->ActionMainMenuBar1->actions()) {
        libelles << titre->text();
        for (QAction *element : titre->menu()->actions())
            if (element != Form1->EnergieEn && element != Form1->PourcentEn &&
                !element->isSeparator() && !EstCommandeAjoutee(element))
                libelles << element->text();
    }
    return libelles;
}

// Decodes the literals as UTF-8, which the accented captions need.
QStringList Liste(std::initializer_list<const char *> textes) {
    QStringList l;
    for (const char *t : textes)
        l << QString::fromUtf8(t);
    return l;
}

// The order is the one LibellesDesMenus walks. "&Paramètres" is followed at once by "&Langage"
// because the two parameter items are filtered out.
const QStringList kFrancais =
    Liste({"&Fichier", "&Ouvrir...", "&Enregistre", "Enregistrer &sous...", "&Quitter", "&Outils",
           "&Aliments Disponibles", "&Bilan Repas", "&Editeur d'aliment", "&Paramètres", "&Langage",
           "&Français", "&English", "&Aide", "&Rubriques d'aide", "&A propos"});
// Matches the French list entry for entry, 16 in each. "&Français" and "&English" stay the same,
// each language being named in itself.
const QStringList kAnglais =
    Liste({"&Files", "&Open...", "&Save", "Save &as...", "&Exit", "&Tools", "&Available foods",
           "&Meal balance", "&Foods manager", "&Parameters", "&Language", "&Français", "&English",
           "&Help", "&Help topics", "&About Nutrigon"});

using LanguesTest = FenetresTest;

// Compares the whole list after each switch, so a single caption left in the old language fails
// the test. Three rounds show that the result does not depend on how many switches came before.
TEST_F(LanguesTest, MenuCaptionsFollowEverySwitchBothWays) {
    EXPECT_EQ(LibellesDesMenus(), kFrancais);
    for (int tour = 0; tour < 3; ++tour) {
        Form1->Anglais->trigger();
        EXPECT_EQ(Traducteur::LangueCourante(), anglais);
        EXPECT_EQ(LibellesDesMenus(), kAnglais) << tour;
        Form1->Anglais->trigger(); // the language already current refreshes all the same
        EXPECT_EQ(LibellesDesMenus(), kAnglais) << tour;
        Form1->Francais->trigger();
        EXPECT_EQ(LibellesDesMenus(), kFrancais) << tour;
    }
    // The hints have neither the "&" nor the dots of the captions, so they are checked apart from
    // the lists.
    EXPECT_EQ(Form1->FileExit1->toolTip(), QStringLiteral("Quitter"));
    Form1->Anglais->trigger();
    EXPECT_EQ(Form1->FileExit1->toolTip(), QStringLiteral("Exit"));
    EXPECT_EQ(Form1->BilanRepas->toolTip(), QStringLiteral("Meal balance"));
    EXPECT_EQ(Form1->AlimentsDisponibles->toolTip(), QStringLiteral("Available foods"));
}

// The language must come from the restart alone: nothing triggers the English command here. The
// default file name follows the language too.
TEST_F(LanguesTest, EnglishLocaleStartsInEnglishWithItsOwnDefaultFile) {
    RedemarreAvecLocale("English", '.');
    EXPECT_EQ(Traducteur::LangueCourante(), anglais);
    EXPECT_EQ(LibellesDesMenus(), kAnglais);
    EXPECT_EQ(Form1->NomFichier, Chemin(QStringLiteral("Default.ngon")));
}

TEST_F(LanguesTest, SwitchingKeepsBothNamesOfTheBalancedReference) {
    // The table gains "Balance" on the first switch and keeps "Equilibre". The size of 2 after the
    // return shows that going back adds no third entry, while EquilibreAffiche follows the current
    // language.
    EXPECT_EQ(TableauDisponibles.count("Equilibre"), 1u);
    Form1->Anglais->trigger();
    EXPECT_EQ(TableauDisponibles.count("Balance"), 1u);
    EXPECT_EQ(TableauDisponibles.count("Equilibre"), 1u);
    EXPECT_EQ(EquilibreAffiche.Nom(), "Balance");
    Form1->Francais->trigger();
    EXPECT_EQ(TableauDisponibles.size(), 2u);
    EXPECT_EQ(EquilibreAffiche.Nom(), "Equilibre");
}

TEST_F(LanguesTest, LanguageCommandsDoNothingBeforeStartUpHasFinished) {
    Form1->Initialise = false;
    // Triggering a disabled action does nothing in Qt. Enabling it makes sure that the Initialise
    // flag, and not the state of the action, is what stops the command.
    Form1->Anglais->setEnabled(true);
    Form1->Anglais->trigger();
    EXPECT_EQ(Traducteur::LangueCourante(), francais);
    EXPECT_EQ(LibellesDesMenus(), kFrancais);
}

// A language, the help file it must open and the title written into that file.
struct CasAide {
    langues langue;
    const char *fichier;
    const char *titre;
};

class AideTest : public FenetresTest, public ::testing::WithParamInterface<CasAide> {};

TEST_P(AideTest, HelpOpensTheFileOfTheCurrentLanguageFromTheExecutablesFolder) {
    const CasAide c = GetParam();
    // The test writes its own small page where the program looks for help, with a title that
    // differs by language, so the window title tells which file was read.
    QFile aide(Chemin(QString::fromLatin1(c.fichier)));
    ASSERT_TRUE(aide.open(QIODevice::WriteOnly));
    aide.write(QStringLiteral("<html><head><title>%1</title></head><body><a name=\"sommaire\"></a>"
                              "texte</body></html>")
                   .arg(QString::fromLatin1(c.titre))
                   .toUtf8());
    aide.close();
    AppliqueLangue(Form1, c.langue);
    Form1->HelpContents1->trigger();
    // The help window is found by its object name among the top-level widgets. Hidden ones are
    // skipped, so a window closed earlier cannot be taken for the new one.
    QWidget *fenetre = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("FenetreAide") && w->isVisible())
            fenetre = w;
    ASSERT_NE(fenetre, nullptr);
    EXPECT_EQ(fenetre->windowTitle(), QString::fromLatin1(c.titre));
    EXPECT_TRUE(
        fenetre->findChild<QTextBrowser *>()->toPlainText().contains(QStringLiteral("texte")));
    // Left open, this window could be matched by the search of the next case.
    fenetre->close();
}

INSTANTIATE_TEST_SUITE_P(Langues, AideTest,
                         ::testing::Values(CasAide{francais, "Nutrigon.hlp", "Aide FR"},
                                           CasAide{anglais, "Mealgon.hlp", "Help EN"}));

TEST_F(LanguesTest, AMissingHelpFileGivesAMessageNamingIt) {
    Form1->Anglais->trigger();
    QString message;
    // The handler must be in place before the command, which opens the box. Without a box, message
    // stays empty and the check below fails.
    SurProchainDialogue([&](QWidget *w) {
        if (auto *boite = qobject_cast<QMessageBox *>(w))
            message = boite->text();
    });
    Form1->HelpContents1->trigger();
    EXPECT_TRUE(message.contains(QStringLiteral("Mealgon.hlp"))) << message.toStdString();
}

TEST_F(LanguesTest, TheProgramsHelpFilesExistInBothLanguages) {
    // The real help files, written for users, sit in the source tree's resources.
    for (const char *nom : {"Nutrigon.hlp", "Mealgon.hlp"}) {
        // NUTRIGON_SOURCES must be a string literal, since it is joined to the path at compile
        // time.
        QFile f(QStringLiteral(NUTRIGON_SOURCES "/resources/aide/") + QString::fromLatin1(nom));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nom;
        const QString texte = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(texte.contains(QStringLiteral("name=\"sommaire\""))) << nom;
        // The size counts the characters of the decoded text, not the bytes of the file. It
        // rejects a page that has the anchor but hardly any content.
        EXPECT_GT(texte.size(), 3000) << nom;
    }
}

} // namespace

namespace {

TEST_F(LanguesTest, AddedCommandsComeAfterASeparatorAndFollowTheLanguage) {
    QMenu *fichier = Form1->ActionMainMenuBar1->findChild<QMenu *>(QStringLiteral("MenuFichier"));
    ASSERT_NE(fichier, nullptr);
    // Both values are taken before anything is added, because the expected size depends on them.
    // With Exit at index 4 in a menu of 5, separe is false and 3 entries come: a separator and two
    // commands. In a menu of 7 the separator is already there and only 2 come.
    const qsizetype avant = fichier->actions().size();
    const qsizetype sortie = fichier->actions().indexOf(Form1->FileExit1);
    // Commands other capabilities added already sit after the separator.
    const bool separe = avant > sortie + 1;
    QAction *premiere = AjouteCommande(fichier, "EssaiUn", {"Première commande", "First command"},
                                       {"Fait la première chose", "Does the first thing"});
    // Given without a hint, so only its caption is checked below.
    QAction *seconde = AjouteCommande(fichier, "EssaiDeux", {"Seconde", "Second"});
    const QList<QAction *> actions = fichier->actions();
    ASSERT_EQ(actions.size(), avant + (separe ? 2 : 3)); // one separator for all
    EXPECT_TRUE(actions.at(sortie + 1)->isSeparator());
    for (qsizetype i = sortie + 2; i < actions.size(); ++i)
        EXPECT_FALSE(actions.at(i)->isSeparator());
    // New commands go to the end, in the order of the calls.
    EXPECT_EQ(actions.at(actions.size() - 2), premiere);
    EXPECT_EQ(actions.at(actions.size() - 1), seconde);

    EXPECT_EQ(premiere->text(), QString::fromUtf8("Première commande"));
    for (int tour = 0; tour < 2; ++tour) {
        Form1->Anglais->trigger();
        EXPECT_EQ(premiere->text(), QStringLiteral("First command"));
        EXPECT_EQ(premiere->statusTip(), QStringLiteral("Does the first thing"));
        EXPECT_EQ(seconde->text(), QStringLiteral("Second"));
        // EstCommandeAjoutee keeps the added commands out of this list, so the original captions
        // must match exactly as before.
        EXPECT_EQ(LibellesDesMenus(), kAnglais);
        Form1->Francais->trigger();
        EXPECT_EQ(premiere->text(), QString::fromUtf8("Première commande"));
        EXPECT_EQ(premiere->toolTip(), QString::fromUtf8("Fait la première chose"));
        EXPECT_EQ(seconde->text(), QStringLiteral("Seconde"));
        EXPECT_EQ(LibellesDesMenus(), kFrancais);
    }
}

} // namespace
