// What people type in the meal window's add field, with the common foods and their household
// portions, in French and English: the food and grams added, or the suggestions and nothing.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolBar>

#include "fenetre_repas/FenetreRepas.h"
#include "plateforme/dialogue_fichier.h"
#include "plateforme/texte_qt.h"
#include "support/fenetres_fixture.h"
#include "support/gestes_ajout.h"

namespace {

struct Langue {
    const char *locale;
    char separateur;
    const char *fichier;
};
const Langue kFrancais{"fran\xE7"
                       "ais",
                       ',', "aliments-courants-fr.ngon"};
const Langue kAnglais{"English", '.', "aliments-courants-en.ngon"};

// Keys go where the system sends them: the open list of suggestions, else the focused control.
QWidget *Recepteur() {
    if (QWidget *liste = QApplication::activePopupWidget())
        return liste;
    return QApplication::focusWidget();
}
void Touche(Qt::Key touche) {
    QWidget *recepteur = Recepteur();
    ASSERT_NE(recepteur, nullptr);
    QTest::keyClick(recepteur, touche);
    QCoreApplication::processEvents();
}
void Tape(const QString &texte) {
    for (const QChar c : texte) {
        QWidget *recepteur = Recepteur();
        ASSERT_NE(recepteur, nullptr);
        if (c.unicode() < 0x80)
            QTest::keyClick(recepteur, static_cast<char>(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, recepteur, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
    }
}
// The list of suggestions, when open.
QAbstractItemView *Suggestions() {
    auto *liste = qobject_cast<QAbstractItemView *>(QApplication::activePopupWidget());
    return liste && liste->objectName() == QStringLiteral("SuggestionsRepas") ? liste : nullptr;
}

class PhraseFenetreTest : public FenetresTest {
protected:
    // The program started in `langue`, its common foods and their portions in the data folder,
    // the common table opened, the meal window open with the field focused.
    void Demarre(const Langue &langue) {
        RedemarreAvecLocale(langue.locale, langue.separateur);
        for (const char *donnee : {langue.fichier, "portions-courantes.csv"})
            ASSERT_TRUE(
                QFile::copy(QStringLiteral(NUTRIGON_SOURCES "/data/") + QString::fromLatin1(donnee),
                            Chemin(QString::fromLatin1(donnee))));
        Form1->show();
        Form1->DialogueOuvrir->FileName = Chemin(QString::fromLatin1(langue.fichier));
        Form1->ChargeExecute(Form1->FileOpen1);
        ASSERT_GT(TableauDisponibles.size(), 400u);
        auto *bouton = Form1->ActionToolBar1->widgetForAction(
            Form1->findChild<QAction *>(QStringLiteral("Repas")));
        ASSERT_NE(bouton, nullptr);
        QTest::mouseClick(bouton, Qt::LeftButton);
        ASSERT_NE(FenetreRepas, nullptr);
        FenetreRepas->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FenetreRepas));
        FenetreRepas->AlimentAjoute->setFocus();
    }
    static float Grammes(const char *nom) {
        const auto a = TableauRepas.find(nom);
        return a == TableauRepas.end() ? 0.0f : a->second.quantite;
    }
};

struct CasPhrase {
    const Langue *langue;
    const char *texte; // UTF-8, then Enter
    const char *nom;   // Windows-1252; nullptr: nothing added
    float grammes;
};

class PhraseTest : public PhraseFenetreTest, public ::testing::WithParamInterface<CasPhrase> {};

TEST_P(PhraseTest, TheTypedTextAddsItsFoodAndQuantity) {
    const CasPhrase &c = GetParam();
    Demarre(*c.langue);
    Tape(QString::fromUtf8(c.texte));
    Touche(Qt::Key_Return);
    if (c.nom) {
        EXPECT_EQ(TableauRepas.size(), 1u);
        EXPECT_NEAR(Grammes(c.nom), c.grammes, 0.01);
        EXPECT_TRUE(FenetreRepas->AlimentAjoute->text().isEmpty());
        EXPECT_TRUE(FenetreRepas->MessageRepas->text().isEmpty());
    } else {
        EXPECT_TRUE(TableauRepas.empty());
        // Nothing typed, nothing to say; anything else refused says why.
        EXPECT_EQ(FenetreRepas->MessageRepas->text().isEmpty(), !*c.texte);
        // Typing again replaces the refused text, and the message goes.
        if (!FenetreRepas->AlimentAjoute->text().isEmpty() && !Suggestions()) {
            EXPECT_EQ(FenetreRepas->AlimentAjoute->selectedText(),
                      FenetreRepas->AlimentAjoute->text());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Textes, PhraseTest,
    ::testing::Values(CasPhrase{&kFrancais, "2 tranches pain blanc", "Pain blanc", 56},
                      CasPhrase{&kFrancais, "pain blanc 2 tranches", "Pain blanc", 56},
                      CasPhrase{&kFrancais, "pain b", "Pain blanc", 28},
                      CasPhrase{&kFrancais, "blanc pain 50 g", "Pain blanc", 50},
                      CasPhrase{&kFrancais, "1 c. à soupe huile d'olive", "Huile d'olive", 13.5f},
                      CasPhrase{&kFrancais, "emmental 30", "Emmental", 30},
                      CasPhrase{&kFrancais, "pomme crue", "Pomme crue", 182},
                      CasPhrase{&kFrancais, "beurre doux 2,5", "Beurre doux", 2.5f},
                      // A fraction alone is that share of the food's portion (182 g).
                      CasPhrase{&kFrancais, "½ pomme crue", "Pomme crue", 91},
                      CasPhrase{&kFrancais, "1/2 pomme crue", "Pomme crue", 91},
                      CasPhrase{&kFrancais, "beurre 10", nullptr, 0},
                      CasPhrase{&kFrancais, "xyzzy", nullptr, 0},
                      CasPhrase{&kAnglais, "2 slices white bread", "White bread", 56},
                      CasPhrase{&kAnglais, "1 tbsp olive oil", "Olive oil", 13.5f},
                      CasPhrase{&kAnglais, "olive oil 1/2 tbsp", "Olive oil", 6.75f},
                      CasPhrase{&kAnglais, "swiss cheese 30", "Swiss cheese", 30},
                      CasPhrase{&kAnglais, "unsalted butter 10", "Unsalted butter", 10},
                      // A comma that cannot group thousands is a decimal comma.
                      CasPhrase{&kAnglais, "white bread 12,5", "White bread", 12.5f},
                      CasPhrase{&kAnglais, "unsalted butter 1,000", "Unsalted butter", 1000},
                      CasPhrase{&kAnglais, "¼ apple, raw", "Apple, raw", 45.5f},
                      CasPhrase{&kAnglais, "1 medium apple", "Apple, raw", 182},
                      CasPhrase{&kAnglais, "White b", nullptr, 0},
                      CasPhrase{&kFrancais, "", nullptr, 0}, CasPhrase{&kAnglais, "", nullptr, 0}),
    [](const ::testing::TestParamInfo<CasPhrase> &i) {
        std::string nom = i.param.langue == &kFrancais ? "fr_" : "en_";
        if (!*i.param.texte)
            nom += "empty";
        for (const char *c = i.param.texte; *c; ++c)
            nom += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return nom;
    });

// Several foods answer: the ranked list opens and nothing is added; Enter on a highlighted one
// puts its name in the field, the quantity kept, and only the next Enter adds.
TEST_F(PhraseFenetreTest, APickPutsTheNameAndTheNextEnterAdds) {
    Demarre(kAnglais);
    Tape(QStringLiteral("White b"));
    ASSERT_NE(Suggestions(), nullptr);
    QStringList lignes;
    for (int r = 0; r < Suggestions()->model()->rowCount(); ++r)
        lignes << Suggestions()->model()->index(r, 0).data().toString();
    ASSERT_GE(lignes.size(), 2);
    EXPECT_TRUE(lignes[0].startsWith(QStringLiteral("White beans"))) << lignes[0].toStdString();
    EXPECT_EQ(lignes[1], QStringLiteral("White bread  \u2014  slice 28 g, thin slice 20 g"));
    Touche(Qt::Key_Return); // nothing highlighted: nothing added, the list stays
    EXPECT_TRUE(TableauRepas.empty());
    ASSERT_NE(Suggestions(), nullptr);
    Touche(Qt::Key_Down);
    Touche(Qt::Key_Down);
    Touche(Qt::Key_Return);
    EXPECT_TRUE(TableauRepas.empty());
    EXPECT_EQ(FenetreRepas->AlimentAjoute->text(), QStringLiteral("White bread"));
    Touche(Qt::Key_Return);
    EXPECT_NEAR(Grammes("White bread"), 28, 0.01);

    // The quantity typed stays through the pick.
    Tape(QStringLiteral("butter 10"));
    Touche(Qt::Key_Return);
    ASSERT_NE(Suggestions(), nullptr);
    EXPECT_FALSE(FenetreRepas->MessageRepas->text().isEmpty());
    // The row of the food named so, -1 when not listed.
    const auto rangee = [](const char *nom) {
        for (int r = 0; r < Suggestions()->model()->rowCount(); ++r)
            if (Suggestions()->model()->index(r, 0).data().toString().startsWith(
                    QString::fromLatin1(nom)))
                return r;
        return -1;
    };
    const int salted = rangee("Salted butter");
    ASSERT_GE(salted, 0);
    // The butters before the foods whose word only starts with "butter" and the cookies.
    for (const char *beurre : {"Salted butter", "Unsalted butter"})
        for (const char *autre : {"Buttermilk", "Butter cookies", "Butternut squash"}) {
            EXPECT_GE(rangee(autre), 0) << autre;
            EXPECT_LT(rangee(beurre), rangee(autre)) << beurre << " before " << autre;
        }
    for (int r = 0; r <= salted; ++r)
        Touche(Qt::Key_Down);
    Touche(Qt::Key_Return);
    EXPECT_EQ(FenetreRepas->AlimentAjoute->text(), QStringLiteral("Salted butter 10"));
    Touche(Qt::Key_Return);
    EXPECT_NEAR(Grammes("Salted butter"), 10, 0.01);
}

// The four foods of a breakfast, one line and its Enter each (no second Enter, no click back into
// the field), in either language; the rows say the portions the grams make. The count from a
// fresh start is the docs' example (tests/exemples).
struct Petitdejeuner {
    const Langue *langue;
    std::vector<const char *> lignes; // typed, each then Enter
    std::vector<std::pair<const char *, float>> grammes;
    QStringList rangees; // the meal's rows, in the table's order
};

class PetitDejeunerTest : public PhraseFenetreTest,
                          public ::testing::WithParamInterface<Petitdejeuner> {};

TEST_P(PetitDejeunerTest, ABreakfastOfOneLineAFoodShowsItsPortions) {
    const Petitdejeuner &p = GetParam();
    Demarre(*p.langue);
    ASSERT_EQ(p.lignes.size(), p.grammes.size());
    for (std::size_t i = 0; i < p.lignes.size(); ++i) {
        const char *ligne = p.lignes[i];
        EXPECT_EQ(GestesPourAjouter(QString::fromUtf8(ligne), p.grammes[i].first), 1) << ligne;
        EXPECT_TRUE(FenetreRepas->MessageRepas->text().isEmpty()) << ligne;
    }
    for (const auto &[nom, grammes] : p.grammes)
        EXPECT_NEAR(Grammes(nom), grammes, 0.01) << nom;
    QStringList rangees;
    const QAbstractItemModel *modele = FenetreRepas->TableRepas->model();
    for (int r = 0; r + 1 < modele->rowCount(); ++r)
        rangees << modele->index(r, 0).data().toString();
    EXPECT_EQ(rangees, p.rangees);
}

INSTANTIATE_TEST_SUITE_P(
    Langues, PetitDejeunerTest,
    ::testing::Values(
        Petitdejeuner{
            &kFrancais,
            {"2 tranches pain blanc", "beurre doux 10", "emmental 30", "pomme crue"},
            {{"Pain blanc", 56}, {"Beurre doux", 10}, {"Emmental", 30}, {"Pomme crue", 182}},
            {QStringLiteral("Beurre doux (2 noisettes)"), QStringLiteral("Emmental"),
             QStringLiteral("Pain blanc (2 tranches)"),
             QString::fromUtf8("Pomme crue (1 pièce moyenne)")}},
        Petitdejeuner{
            &kAnglais,
            {"2 slices white bread", "unsalted butter 10", "swiss cheese 30", "1 medium apple"},
            {{"White bread", 56},
             {"Unsalted butter", 10},
             {"Swiss cheese", 30},
             {"Apple, raw", 182}},
            {QStringLiteral("Apple, raw (1 medium)"), QStringLiteral("Swiss cheese"),
             QStringLiteral("Unsalted butter (2 pats)"),
             QStringLiteral("White bread (2 slices)")}}),
    [](const auto &i) { return std::string(i.param.langue == &kFrancais ? "fr" : "en"); });

} // namespace
