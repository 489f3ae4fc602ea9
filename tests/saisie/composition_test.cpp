// The composition panel: percentages, energy, file and count, and the nested displays.
#include <QLabel>

#include "etat/rafraichissement.h"
#include "plateforme/locale.h"
#include "saisie/editeur_support.h"

namespace {

// Checks the texts of the composition panel against foods whose results are known. Settings
// (language, energy unit, percentage base, decimal separator) and the food table are put in place
// first; then Ouvre() shows the editor and Montre() types a name, which loads that food into
// AlimentSaisi and fills the fields. Filling a field can read its text back into AlimentSaisi, so
// the later tests compare three places: the text shown, AlimentSaisi and the entry in
// TableauDisponibles.
struct CasPanneau {
    langues langue;
    const char *base;  // BasePourcentage, UTF-8
    const char *unite; // UniteEnergie
    char separateur;
    const char *pourcentDe, *g, *p, *l, *effectif, *valEnerg;
};

// GoogleTest finds this overload through the namespace of CasPanneau, so both stay together; a
// failing case then reads "fr masse kJ" instead of raw bytes.
void PrintTo(const CasPanneau &c, std::ostream *os) {
    *os << (c.langue == francais ? "fr" : "en") << ' ' << c.base << ' ' << c.unite;
}

class PanneauTest : public EditeurTest, public ::testing::WithParamInterface<CasPanneau> {};

TEST_P(PanneauTest, BalancedReferenceInATableOf57Foods) {
    const CasPanneau c = GetParam();
    // The literal is cut after \xE7 because a hex escape takes every hex digit that follows:
    // uncut, the "a" of "ais" would join it.
    SimuleLocale(std::string("fran\xE7"
                             "ais"),
                 c.separateur);
    TAliment::BasePourcentage() = DepuisQStringApprox(U(c.base));
    TAliment::UniteEnergie() = c.unite;
    // Comes before Traduit() below, which must give the reference's name in the case's language.
    AppliqueLangue(Form1, c.langue);
    // The reference under its name in the language, and 56 other foods.
    const std::string equilibre = Traducteur().Traduit("Equilibre");
    TTableau_aliments aliments{{equilibre, EquilibreReference.Contenu()}};
    // 1 reference + 56 foods = 57, the count expected in Effectif. G goes up to 55, so the largest
    // sum is 55 + 1 + 2 = 58, under the limit of 100.
    for (int i = 0; i < 56; ++i)
        aliments.emplace("Aliment " + std::to_string(i), TAliment_contenu(i, 1, 2, 100, sucres));
    FixeAliments(aliments);
    Form1->NomFichier = QStringLiteral("D:\\repas\\Defaut.ngon");
    Ouvre();
    Montre(equilibre);

    EXPECT_EQ(Form2->PourcentDe->text(), U(c.pourcentDe));
    EXPECT_EQ(Form2->GPourcent->text(), U(c.g));
    EXPECT_EQ(Form2->PPourcent->text(), U(c.p));
    EXPECT_EQ(Form2->LPourcent->text(), U(c.l));
    EXPECT_EQ(Form2->Effectif->text(), U(c.effectif));
    EXPECT_EQ(Form2->ValEnerg->text(), U(c.valEnerg));
    EXPECT_FALSE(Form2->PourcentDe->isHidden());
    EXPECT_FALSE(Form2->ValEnerg->isHidden());
    // Autosized labels show their whole text.
    for (const QLabel *l : {Form2->PourcentDe, Form2->Effectif, Form2->ValEnerg, Form2->GPourcent})
        EXPECT_GE(l->width(), l->sizeHint().width());
}

// The base keeps its French word in the English cases too: it is the value of the setting, and the
// panel translates "masse" into "weight".
INSTANTIATE_TEST_SUITE_P(
    Exemples, PanneauTest,
    ::testing::Values(
        CasPanneau{francais, "énergie", "kcal", ',', "Pourcentage de énergie", "50", "16,6", "33,4",
                   "D:\\repas\\Defaut.ngon contient 57 Aliments", "Valeur énergétique=491 kcal"},
        CasPanneau{francais, "masse", "kJ", ',', "Pourcentage de masse", "61", "20,4", "18,2",
                   "D:\\repas\\Defaut.ngon contient 57 Aliments", "Valeur énergétique=2052 kJ"},
        CasPanneau{anglais, "énergie", "kcal", '.', "percent of energy", "50", "16.6", "33.4",
                   "D:\\repas\\Defaut.ngon  of  57 Aliments", "Energetic value=491 kcal"},
        CasPanneau{anglais, "masse", "kJ", '.', "percent of weight", "61", "20.4", "18.2",
                   "D:\\repas\\Defaut.ngon  of  57 Aliments", "Energetic value=2052 kJ"}));

// Deleting the shown food leaves "Inconnu", with G, P and L at 0: the percentages must come out as
// padded zeros although the total is 0. Index -1 means that no group is selected. The count falls
// from 4 to 3, the balanced reference included.
TEST_F(EditeurTest, DefaultFoodShowsZerosAndNoGroup) {
    Aliments();
    Ouvre();
    Montre("Pain");
    Clic(Form2->Supprime);
    EXPECT_EQ(Form2->FenNomAlim->text(), U("Inconnu"));
    EXPECT_EQ(Form2->GEdit->text(), U(",0"));
    EXPECT_EQ(Form2->PEdit->text(), U(",0"));
    EXPECT_EQ(Form2->LEdit->text(), U(",0"));
    EXPECT_EQ(Form2->GPourcent->text(), U("00"));
    EXPECT_EQ(Form2->PPourcent->text(), U("00,0"));
    EXPECT_EQ(Form2->LPourcent->text(), U("00,0"));
    EXPECT_EQ(Form2->ValEnerg->text(), U("Valeur énergétique=0 kJ"));
    EXPECT_EQ(Form2->NomGroupe->currentIndex(), -1);
    EXPECT_EQ(Form2->Effectif->text(), Form1->NomFichier + U(" contient 3 Aliments"));
}

TEST_F(EditeurTest, ThirdsByMass) {
    // By energy the thirds would not show: at 4, 4 and 9 kcal per gram, L alone would take 9/17,
    // about 53 %.
    TAliment::BasePourcentage() = kBaseMasse;
    FixeAliments({{"Tiers", {33.3f, 33.3f, 33.3f, 100, sucres}}});
    Ouvre();
    Montre("Tiers");
    EXPECT_EQ(Form2->GPourcent->text(), U("33"));
    EXPECT_EQ(Form2->PPourcent->text(), U("33,3"));
    EXPECT_EQ(Form2->LPourcent->text(), U("33,3"));
}

TEST_F(EditeurTest, ShownValueIsReadBackInItsOneDecimalForm) {
    FixeAliments({{"Riz", {12.34f, 2, 1, 100, feculents}}});
    Ouvre();
    Montre("Riz");
    EXPECT_EQ(Form2->GEdit->text(), U("12,3"));
    EXPECT_FLOAT_EQ(AlimentSaisi.Glucides(), 12.3f);
    Clic(Form2->Modifie);
    EXPECT_FLOAT_EQ(Entree("Riz").glucides, 12.3f);
}

TEST_F(EditeurTest, UnchangedTextReadsNothingBack) {
    // Two different values with the same one-decimal text: going from B to A leaves the G field
    // unchanged, so no read-back replaces A's 12.34.
    FixeAliments({{"A", {12.34f, 2, 1, 100, feculents}}, {"B", {12.3f, 2, 1, 100, feculents}}});
    Ouvre();
    Montre("B");
    ASSERT_EQ(Form2->GEdit->text(), U("12,3"));
    Tape(Form2->FenNomAlim, U("A")); // G field already reads 12,3
    EXPECT_FLOAT_EQ(AlimentSaisi.Glucides(), 12.34f);
}

// The stored sum is 110, so reading G back lowers it by the excess and 0.01 more: 60 - 10.01 =
// 49.99, shown as 50,0. The sum is then 99.99, and P and L pass unchanged. Energy worked out from
// the lowered G would be 500 kcal, not 540. The table keeps 60, as Modifie is not clicked.
TEST_F(EditeurTest, StoredExcessLowersGOnlyWhileTheOuterDisplayShowsTheStoredFood) {
    TAliment::UniteEnergie() = kUniteKcal;
    FixeAliments({{"Trop", {60, 30, 20, 100, sucres}}});
    Ouvre();
    Montre("Trop");
    // G is written first and takes the whole reduction.
    EXPECT_NEAR(AlimentSaisi.Glucides(), 49.99f, 1e-4);
    EXPECT_NEAR(AlimentSaisi.Protides(), 30, 1e-4);
    EXPECT_NEAR(AlimentSaisi.Lipides(), 20, 1e-4);
    EXPECT_EQ(Form2->GEdit->text(), U("50,0"));
    EXPECT_EQ(Form2->PEdit->text(), U("30,0"));
    // Written after the nested display: from the stored food, 4·60 + 4·30 + 9·20 = 540 kcal.
    EXPECT_EQ(Form2->ValEnerg->text(), U("Valeur énergétique=540 kcal"));
    EXPECT_FLOAT_EQ(Entree("Trop").glucides, 60);
}

TEST_F(EditeurTest, DisplaysFollowTheSettingsAtEachOpening) {
    Aliments();
    Ouvre();
    Montre("Beurre");
    Form2->close();
    Form1->EnergieEnExecute(Form1); // kJ → kcal, through AppliqueLangue
    Form1->AnglaisExecute(Form1);
    Ouvre();
    EXPECT_EQ(Form2->windowTitle(), U("Foods manager"));
    EXPECT_EQ(Form2->Supprime->text(), U("Delete"));
    EXPECT_EQ(Form2->Modifie->text(), U("Change"));
    EXPECT_EQ(Form2->Ajoute->text(), U("Add"));
    EXPECT_EQ(Form2->Annule->text(), U("Cancel"));
    EXPECT_EQ(Form2->Renomme->text(), U("Rename"));
    EXPECT_EQ(Form2->NomGroupe->itemText(3), U("fat"));
    EXPECT_EQ(Form2->FenNomAlim->text(), U("Beurre"));
    EXPECT_TRUE(Form2->ValEnerg->text().endsWith(U(" kcal")));
    EXPECT_TRUE(Form2->ValEnerg->text().startsWith(U("Energetic value=")));
    EXPECT_TRUE(Form2->Effectif->text().endsWith(U("  of  5 Aliments"))); // with "Balance"
    // The first click starts a renaming, whose caption must follow the language too.
    Clic(Form2->Renomme);
    EXPECT_EQ(Form2->Renomme->text(), U("New name"));
}

} // namespace
