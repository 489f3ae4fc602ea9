// The meal window's add field and the foods the user took lately: listed while the field is empty
// and focused, the current meal's first, picked with the keys alone; and ranked first among the
// suggestions of a typed text, again after they change.
#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "etat/journee_courante.h"
#include "etat/vos_aliments.h"
#include "fenetre_repas/FenetreRepas.h"
#include "plateforme/texte_qt.h"
#include "support/fenetres_fixture.h"
#include "support/gestes_ajout.h"

namespace {

using TListe = std::vector<TAlimentFrequent>;

const char *const kPetitDejeuner = "Petit-d\xE9jeuner";

QAbstractItemView *Suggestions() {
    auto *liste = qobject_cast<QAbstractItemView *>(QApplication::activePopupWidget());
    return liste && liste->objectName() == QStringLiteral("SuggestionsRepas") ? liste : nullptr;
}
// The rows of the open list, empty when none is open.
QStringList Lignes() {
    QStringList lignes;
    if (QAbstractItemView *liste = Suggestions())
        for (int r = 0; r < liste->model()->rowCount(); ++r)
            lignes << liste->model()->index(r, 0).data().toString();
    return lignes;
}
// The foods of those rows, their portions left out, in UTF-8: "Riz, Pomme crue".
std::string Noms() {
    QStringList noms;
    for (const QString &ligne : Lignes())
        noms << ligne.section(QStringLiteral("  \u2014  "), 0, 0);
    return noms.join(QStringLiteral(", ")).toStdString();
}
void Touche(Qt::Key touche) {
    QWidget *recepteur = RecepteurDesTouches();
    ASSERT_NE(recepteur, nullptr);
    QTest::keyClick(recepteur, touche);
    QCoreApplication::processEvents();
}
void Tape(const char *texte) {
    for (const char *c = texte; *c; ++c) {
        QWidget *recepteur = RecepteurDesTouches();
        ASSERT_NE(recepteur, nullptr);
        QTest::keyClick(recepteur, *c);
    }
}

class VosAlimentsFenetreTest : public FenetresTest {
protected:
    void SetUp() override {
        FenetresTest::SetUp();
        ASSERT_TRUE(QFile::copy(QStringLiteral(NUTRIGON_SOURCES "/data/portions-courantes.csv"),
                                Chemin(QStringLiteral("portions-courantes.csv"))));
        Form1->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
        TTableau_aliments aliments;
        for (const char *nom :
             {"Banane", "Beurre doux", "Caf\xE9", "Confiture", "Jus d'orange",
              "Lait demi-\xE9"
              "cr\xE9m\xE9",
              "Pain blanc", "Pain complet", "Pain de seigle", "Pomme crue", "Riz", "Yaourt nature"})
            aliments[nom] = {20, 5, 5, 100, feculents};
        FixeAliments(aliments);
        // Ten foods of the table at breakfast, and one it lacks.
        petitDejeuner = {{"Pain complet", 9},
                         {"Caviar", 8},
                         {"Beurre doux", 7},
                         {"Confiture", 6},
                         {"Caf\xE9", 5},
                         {"Lait demi-\xE9"
                          "cr\xE9m\xE9",
                          4},
                         {"Jus d'orange", 3},
                         {"Banane", 3},
                         {"Yaourt nature", 2},
                         {"Pain blanc", 1},
                         {"Pomme crue", 1}};
        tous = {{"Riz", 12}, {"Pomme crue", 6}, {"Pain complet", 3}};
        FixeSourceVosAliments([this] { return tous; });
        FixeSourceVosAlimentsDuRepas([this](const std::string &nom) {
            return nom == kPetitDejeuner ? petitDejeuner : TListe();
        });
    }

    // Opens the meal window, active, its empty field focused.
    static void Ouvre() {
        MontreFenetreRepas(Form1);
        ASSERT_NE(FenetreRepas, nullptr);
        ASSERT_TRUE(RendActive(FenetreRepas));
        ASSERT_TRUE(QTest::qWaitFor([] { return FenetreRepas->AlimentAjoute->hasFocus(); }));
    }
    static bool AttendListe() {
        return QTest::qWaitFor([] { return Suggestions() != nullptr; });
    }

    TListe petitDejeuner, tous;
};

const std::string kPetitDejeunerAttendu = "Pain complet, Beurre doux, Confiture, Café, "
                                          "Lait demi-écrémé, Jus d'orange, Banane, Yaourt nature";

// At breakfast, the breakfast foods, most often first, eight at most, those the table has, with
// their portions; Escape closes; Down opens on the first, moves, and Enter puts the name in the
// field as a pick of a suggestion does; the next Enter adds it.
TEST_F(VosAlimentsFenetreTest, TheEmptyFieldListsTheMealsFoodsToPickWithTheKeys) {
    ActiveJournee();
    ASSERT_EQ(NomDuRepasCourant(), std::optional<std::string>(kPetitDejeuner));
    Ouvre();
    ASSERT_TRUE(AttendListe());
    EXPECT_EQ(Noms(), kPetitDejeunerAttendu);
    EXPECT_EQ(Lignes().front(), QStringLiteral("Pain complet  \u2014  tranche 28 g"));
    EXPECT_FALSE(Suggestions()->currentIndex().isValid()); // Enter alone adds nothing

    Touche(Qt::Key_Escape);
    EXPECT_EQ(Suggestions(), nullptr);
    EXPECT_TRUE(FenetreRepas->isVisible()); // the list closed, not the window
    // The field has the focus back and stays as it was: no list opens by itself.
    QCoreApplication::processEvents();
    EXPECT_EQ(Suggestions(), nullptr);

    Touche(Qt::Key_Down);
    ASSERT_NE(Suggestions(), nullptr);
    EXPECT_EQ(Noms(), kPetitDejeunerAttendu);
    EXPECT_EQ(Suggestions()->currentIndex().row(), 0);
    Touche(Qt::Key_Down);
    EXPECT_EQ(Suggestions()->currentIndex().row(), 1);
    Touche(Qt::Key_Return);
    EXPECT_EQ(Suggestions(), nullptr);
    EXPECT_EQ(FenetreRepas->AlimentAjoute->text(), QStringLiteral("Beurre doux"));
    EXPECT_TRUE(TableauRepas.empty());
    Touche(Qt::Key_Return);
    EXPECT_TRUE(TableauRepas.contains("Beurre doux"));
    EXPECT_TRUE(FenetreRepas->AlimentAjoute->text().isEmpty());
}

// Without a day worked on there is no meal name: the foods of all meals. Erasing a typed text
// lists them again.
TEST_F(VosAlimentsFenetreTest, WithoutAMealNameTheFoodsOfAllMealsAgainOnceTheTextIsErased) {
    Ouvre();
    ASSERT_TRUE(AttendListe());
    EXPECT_EQ(Noms(), "Riz, Pomme crue, Pain complet");
    Tape("p");
    ASSERT_TRUE(AttendListe());
    EXPECT_NE(Noms(), "Riz, Pomme crue, Pain complet");
    EXPECT_NE(Noms().find("Pain blanc"), std::string::npos);
    Touche(Qt::Key_Backspace);
    ASSERT_TRUE(FenetreRepas->AlimentAjoute->text().isEmpty());
    ASSERT_TRUE(AttendListe());
    EXPECT_EQ(Noms(), "Riz, Pomme crue, Pain complet");
}

// No food of the list in the table: nothing opens, on focus nor with Down.
TEST_F(VosAlimentsFenetreTest, NothingListedWhenTheTableHasNoneOfThem) {
    tous = {{"Caviar", 3}};
    SignaleVosAlimentsChanges();
    Ouvre();
    QCoreApplication::processEvents();
    EXPECT_EQ(Suggestions(), nullptr);
    Touche(Qt::Key_Down);
    EXPECT_EQ(Suggestions(), nullptr);
    EXPECT_TRUE(FenetreRepas->AlimentAjoute->hasFocus());
}

// A typed text: the meal's foods first among its suggestions, and once they change, the new ones.
TEST_F(VosAlimentsFenetreTest, TypedTextRanksTheMealsFoodsFirstAndFollowsTheirChange) {
    ActiveJournee();
    Ouvre();
    ASSERT_TRUE(AttendListe());
    Tape("pain");
    ASSERT_TRUE(AttendListe());
    EXPECT_EQ(Noms(), "Pain complet, Pain blanc, Pain de seigle");

    petitDejeuner = {{"Pain de seigle", 2}};
    SignaleVosAlimentsChanges();
    Touche(Qt::Key_Backspace);
    Tape("n");
    ASSERT_TRUE(AttendListe());
    EXPECT_EQ(Noms(), "Pain de seigle, Pain blanc, Pain complet");
    // Nothing taken: the finder's own order.
    petitDejeuner.clear();
    SignaleVosAlimentsChanges();
    Touche(Qt::Key_Backspace);
    Tape("n");
    EXPECT_EQ(Noms(), "Pain blanc, Pain complet, Pain de seigle");
}

} // namespace
