// Saying what you eat in the main window's choice box, with the common foods in each language:
// what a typed text chooses, what the list under the box proposes, and that once the user is
// done the box shows the food that + changes.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "plateforme/dialogue_fichier.h"
#include "plateforme/texte_qt.h"
#include "support/fenetres_fixture.h"

namespace {

struct Langue {
    const char *locale; // the user's language, as the system names it
    char separateur;
    const char *fichier;
    const char *depart; // the food chosen before the text is typed
};
const Langue kFrancais{"fran\xE7"
                       "ais",
                       ',', "aliments-courants-fr.ngon", "Sucre"};
const Langue kAnglais{"English", '.', "aliments-courants-en.ngon", "Sugar"};

QComboBox *Boite() {
    return Form1->BoitChoixAlim;
}
QAbstractItemView *Liste() {
    return Boite()->completer()->popup();
}
QStringList Proposes() {
    QStringList noms;
    if (!Liste()->isVisible())
        return noms;
    const QAbstractItemModel *m = Liste()->model();
    for (int i = 0; i < m->rowCount(); ++i)
        noms << m->index(i, 0).data().toString();
    return noms;
}
QString Montre() {
    return Boite()->currentText();
}
std::string Choisi() {
    return AlimentChoisi.Nom();
}

// Where a key goes: the open list, otherwise the focused control, as the system sends it.
QWidget *Recepteur() {
    if (QWidget *liste = QApplication::activePopupWidget())
        return liste;
    return QApplication::focusWidget();
}
void Touche(Qt::Key touche, Qt::KeyboardModifiers modificateurs = Qt::NoModifier) {
    QWidget *recepteur = Recepteur();
    ASSERT_NE(recepteur, nullptr);
    QTest::keyClick(recepteur, touche, modificateurs);
}
// The user selects what the field holds and types over it.
void Tape(const QString &texte) {
    Touche(Qt::Key_A, Qt::ControlModifier);
    Touche(Qt::Key_Backspace);
    for (const QChar c : texte) {
        QWidget *recepteur = Recepteur();
        ASSERT_NE(recepteur, nullptr);
        if (c.unicode() < 0x80)
            QTest::keyClick(recepteur, static_cast<char>(c.unicode()));
        else // QTest knows the keys of ASCII only
            QTest::sendKeyEvent(QTest::Click, recepteur, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
    }
}

} // namespace

class ChoixTape : public FenetresTest {
protected:
    // The program started in `langue`, its common foods opened as the user opens a file, the
    // starting food picked from the list and the field clicked.
    void Demarre(const Langue &langue) {
        RedemarreAvecLocale(langue.locale, langue.separateur);
        Form1->show();
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
        const QString fichier = Chemin(QString::fromLatin1(langue.fichier));
        ASSERT_TRUE(QFile::copy(QStringLiteral(NUTRIGON_SOURCES "/data/") +
                                    QString::fromLatin1(langue.fichier),
                                fichier));
        Form1->DialogueOuvrir->FileName = fichier;
        Form1->ChargeExecute(Form1->FileOpen1);
        ASSERT_GT(TableauDisponibles.size(), 400u);
        Choisit(langue.depart);
        ASSERT_EQ(Choisi(), langue.depart);
        Boite()->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(Boite()->hasFocus());
    }

    // What the box shows is what + changes: the food shown gains a step in the meal.
    static void PlusChangeCeQueMontreLaBoite() {
        const std::string montre = DepuisQStringApprox(Montre());
        EXPECT_EQ(montre, Choisi());
        QTest::mouseClick(Form1->Modif, Qt::LeftButton);
        EXPECT_EQ(DepuisQStringApprox(Montre()), montre);
        QTest::mouseClick(Form1->Boutplus, Qt::LeftButton);
        ASSERT_TRUE(TableauRepas.contains(montre)) << montre;
        EXPECT_NEAR(TableauRepas.at(montre).quantite, 5, 0.01) << montre;
    }
};

// ---- A text typed, Enter or not ------------------------------------------------------------

struct Frappe {
    const Langue *langue;
    const char *texte;  // UTF-8
    bool entree;        // Enter pressed after it
    const char *choisi; // the food chosen then; nullptr: the starting food stays
    QStringList debut;  // the first names the list proposes, best first; none: the list is closed
};
void PrintTo(const Frappe &f, std::ostream *os) {
    *os << f.langue->fichier << " \"" << f.texte << '"' << (f.entree ? " Enter" : "");
}

class FrappeTest : public ChoixTape, public ::testing::WithParamInterface<Frappe> {};

TEST_P(FrappeTest, ChoosesOnlyANameAndShowsTheChoiceOnceLeft) {
    const Frappe &f = GetParam();
    Demarre(*f.langue);
    Tape(QString::fromUtf8(f.texte));
    if (f.entree)
        Touche(Qt::Key_Return);
    EXPECT_EQ(Choisi(), f.choisi ? std::string(f.choisi) : std::string(f.langue->depart));
    EXPECT_EQ(Proposes().mid(0, static_cast<int>(f.debut.size())), f.debut);
    EXPECT_EQ(Liste()->isVisible(), !f.debut.isEmpty());

    // Leaving the box (Tab) shows the food chosen, whatever was typed.
    Touche(Qt::Key_Tab);
    EXPECT_FALSE(Boite()->hasFocus());
    EXPECT_FALSE(Liste()->isVisible());
    EXPECT_EQ(Choisi(), f.choisi ? std::string(f.choisi) : std::string(f.langue->depart));
    PlusChangeCeQueMontreLaBoite();
}

QStringList U(std::initializer_list<const char *> noms) {
    QStringList l;
    for (const char *nom : noms)
        l << QString::fromUtf8(nom);
    return l;
}

INSTANTIATE_TEST_SUITE_P(
    LesDeuxLangues, FrappeTest,
    ::testing::Values(
        // Several answers: Enter chooses none of them, the list stays open, best first.
        Frappe{&kFrancais, "Beurre", true, nullptr,
               U({"Beurre doux", "Beurre salé", "Beurre allégé", "Beurre clarifié",
                  "Beurre de cacahuète", "Petit-beurre", "Babeurre"})},
        Frappe{&kFrancais, "pain b", true, nullptr, U({"Pain blanc", "Pain à hamburger"})},
        Frappe{&kFrancais, "pomme", true, nullptr,
               U({"Pomme crue", "Pomme cuite", "Pomme de terre", "Pomme de terre crue",
                  "Pomme de terre four", "Jus de pomme", "Purée de pommes"})},
        Frappe{&kAnglais, "White b", true, nullptr, U({"White beans", "White bread"})},
        Frappe{&kAnglais, "Butter", true, nullptr,
               U({"Light butter", "Peanut butter", "Salted butter", "Unsalted butter",
                  "Butter cookies", "Buttermilk", "Butternut squash"})},
        Frappe{&kAnglais, "apple", false, nullptr,
               U({"Apple, raw", "Apple juice", "Cooked apple", "Apple pie", "Applesauce",
                  "Pineapple"})},
        // A name, in any case, with or without accents: chosen at once, the list still open.
        Frappe{&kFrancais, "pain blanc", false, "Pain blanc", U({"Pain blanc"})},
        Frappe{&kFrancais, "BEURRE ALLEGE", false, "Beurre all\xE9g\xE9", U({"Beurre allégé"})},
        Frappe{&kFrancais, "Œuf dur", false, "Oeuf dur", U({"Oeuf dur"})}, // the ligature
        Frappe{&kAnglais, "white bread", false, "White bread", U({"White bread"})},
        Frappe{&kAnglais, "white bread", true, "White bread", {}},
        // Words in any order; a single answer is what Enter takes.
        Frappe{&kFrancais, "blanc pain", false, nullptr, U({"Pain blanc"})},
        Frappe{&kFrancais, "blanc pain", true, "Pain blanc", {}},
        Frappe{&kAnglais, "bread white", true, "White bread", {}},
        // Nothing answers, or nothing typed: nothing chosen, no list.
        Frappe{&kFrancais, "xyzzy", true, nullptr, {}},
        Frappe{&kAnglais, "qwerty", false, nullptr, {}}, Frappe{&kFrancais, "", true, nullptr, {}},
        Frappe{&kAnglais, "", false, nullptr, {}}));

// ---- How the user ends a choice in the open list -------------------------------------------

enum Geste { Entree, Echap, Bas, Tab, ClicModif, ClicDehors, ClicDeuxieme };

struct Fin {
    const char *nom;
    const Langue *langue;
    const char *texte;
    std::vector<Geste> gestes;
    const char *choisi; // nullptr: the starting food stays
};
void PrintTo(const Fin &f, std::ostream *os) {
    *os << f.nom;
}

class FinTest : public ChoixTape, public ::testing::WithParamInterface<Fin> {};

TEST_P(FinTest, TheBoxEndsShowingTheFoodChosen) {
    const Fin &f = GetParam();
    Demarre(*f.langue);
    Tape(QString::fromUtf8(f.texte));
    ASSERT_TRUE(Liste()->isVisible());
    for (const Geste g : f.gestes) {
        switch (g) {
        case Entree:
            Touche(Qt::Key_Return);
            break;
        case Echap:
            Touche(Qt::Key_Escape);
            break;
        case Bas:
            Touche(Qt::Key_Down);
            break;
        case Tab:
            Touche(Qt::Key_Tab);
            break;
        case ClicModif: // the list still open
            QTest::mouseClick(Form1->Modif, Qt::LeftButton);
            break;
        case ClicDehors:
            QTest::mouseClick(Liste(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(-10, Liste()->height() + 10));
            break;
        case ClicDeuxieme:
            QTest::mouseClick(Liste()->viewport(), Qt::LeftButton, Qt::NoModifier,
                              Liste()->visualRect(Liste()->model()->index(1, 0)).center());
            break;
        }
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(Liste()->isVisible());
    EXPECT_EQ(Choisi(), f.choisi ? std::string(f.choisi) : std::string(f.langue->depart));
    PlusChangeCeQueMontreLaBoite();
}

INSTANTIATE_TEST_SUITE_P(
    Gestes, FinTest,
    ::testing::Values(
        // Closed or left: the text that names nothing gives way to the food chosen before.
        Fin{"Echap", &kFrancais, "Beurre", {Echap}, nullptr},
        Fin{"EntreePuisEchap", &kFrancais, "Beurre", {Entree, Echap}, nullptr},
        Fin{"ModifieListeOuverte", &kFrancais, "Beurre", {ClicModif}, nullptr},
        Fin{"ClicHorsDeLaListe", &kFrancais, "Beurre", {ClicDehors}, nullptr},
        Fin{"Tab", &kAnglais, "White b", {Tab}, nullptr},
        // Picked in the list.
        Fin{"BasEntree", &kFrancais, "Beurre", {Bas, Entree}, "Beurre doux"},
        Fin{"BasBasEntree", &kAnglais, "White b", {Entree, Bas, Bas, Entree}, "White bread"},
        Fin{"ClicSurUnNom", &kFrancais, "pain b", {ClicDeuxieme}, "Pain \xE0 hamburger"},
        // A name highlighted shows in the field: leaving takes it, Escape does not.
        Fin{"BasPuisTab", &kFrancais, "Beurre", {Bas, Bas, Tab}, "Beurre sal\xE9"},
        Fin{"BasPuisEchap", &kAnglais, "White b", {Bas, Bas, Echap}, nullptr}),
    [](const auto &info) { return std::string(info.param.nom); });
