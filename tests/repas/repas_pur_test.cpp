// The meal's pure parts: the meal file, the recipe arithmetic, the changes of one food with the
// running totals, the add field, the rows of the meal table, the CSV text of the report.
#include <gtest/gtest.h>

#include "importation/export_csv.h"
#include "repas/etat_repas.h"
#include "repas/format_repas.h"
#include "repas/recette.h"

namespace {

// Checks the meal code without a window: the tests build small tables by hand, call one function
// and compare the texts, grams or totals it gives. Disponibles supplies foods at 100 g each, from
// which FixeGrammes works out the entries of the meal. Etat holds the state that FixeGrammes
// changes, and its Ref lends that state out for one call. Choisit has to run before the first
// change, because it sets the selected food and the rest on which VerifieCoherence bases its sums.
TTableau_aliments Disponibles() {
    TTableau_aliments t;
    t["Pain"] = {55, 8.5f, 1.2f, 100, feculents};
    t["Beurre"] = {0.5f, 0.7f, 82, 100, corps_gras};
    t["Fromage"] = {0.5f, 25, 28, 100, laitages};
    t["Pomme"] = {12, 0.3f, 0.3f, 100, crudites};
    return t;
}

// ---- Meal file ------------------------------------------------------------------------------

TEST(FormatRepas, WritesVersionHeadingAndOneLinePerFoodThatReadBackExactly) {
    TTableau_aliments repas;
    repas["Pain"] = {55, 8.5f, 1.2f, 100, feculents};
    // The semicolon inside this name is written without quotes, so the reader has to part name and
    // grams at the last semicolon of the line.
    repas["P\xE2t\xE9; maison"] = {1, 2, 3, 30.001f, feculents};
    repas["Beurre"] = {0, 0, 8.2f, 0.001f, corps_gras};
    // Foods come out in the table's order, not the order of insertion, with names turned from
    // Windows-1252 into UTF-8. Nutrients are not written, only names and grams.
    const std::string texte = EcritRepas(repas);
    EXPECT_EQ(texte, "Nutrigon repas 1\nnom;grammes\nBeurre;0.001\nPain;100\n"
                     "P\xC3\xA2t\xC3\xA9; maison;30.001\n");
    const TLectureRepas lu = LitRepas(texte);
    ASSERT_EQ(lu.erreur, TErreurRepas::Aucune);
    ASSERT_EQ(lu.aliments.size(), 3u);
    std::size_t i = 0;
    for (const auto &[nom, contenu] : repas) {
        EXPECT_EQ(lu.aliments[i].nom, nom);
        // 0.001 and 30.001 have no exact binary value, so the text must carry enough digits to
        // give back the same float; a tolerance here would hide a loss.
        EXPECT_EQ(lu.aliments[i].grammes, contenu.quantite); // bit for bit
        ++i;
    }
}

TEST(FormatRepas, AcceptsByteOrderMarkCrLfAndTrailingEmptyLines) {
    const TLectureRepas lu =
        LitRepas("\xEF\xBB\xBFNutrigon repas 1\r\nnom;grammes\r\nPain;12.5\r\n\r\n\n");
    ASSERT_EQ(lu.erreur, TErreurRepas::Aucune);
    ASSERT_EQ(lu.aliments.size(), 1u);
    EXPECT_EQ(lu.aliments[0].nom, "Pain");
    EXPECT_EQ(lu.aliments[0].grammes, 12.5f);
    EXPECT_TRUE(LitRepas("Nutrigon repas 1\nnom;grammes\n").aliments.empty());
    // U+00A0, just above the controls, is a character of names.
    const TLectureRepas insecable = LitRepas("Nutrigon repas 1\nnom;grammes\n10\xC2\xA0g;1\n");
    ASSERT_EQ(insecable.aliments.size(), 1u);
    // The two UTF-8 bytes C2 A0 become the single byte A0. The escape ends before the g, which is
    // no hex digit, so the expected name has four characters.
    EXPECT_EQ(insecable.aliments[0].nom, "10\xA0g");
}

TEST(FormatRepas, DamagedFilesGiveTheFaultAndItsLineAndNoFood) {
    const std::string debut = "Nutrigon repas 1\nnom;grammes\nPain;10\n";
    const struct {
        // A std::string rather than a C string, because one case starts with a zero byte and needs
        // its explicit length of 3.
        std::string octets;
        TErreurRepas erreur;
        int ligne;
    } cas[] = {
        {"", TErreurRepas::Vide, 0},
        {"Nutrigon repas 2\nnom;grammes\n", TErreurRepas::Version, 1},
        {std::string("\x00\xFF\x10", 3), TErreurRepas::Version, 1},
        {"Nutrigon repas 1", TErreurRepas::Entete, 2},
        {"Nutrigon repas 1\nname;grams\nPain;1\n", TErreurRepas::Entete, 2},
        {debut + "Beurre 10\n", TErreurRepas::Separateur, 4},
        {debut + ";10\n", TErreurRepas::Nom, 4},
        {debut + "Un nom bien trop long ici;10\n", TErreurRepas::Nom, 4},
        {debut + "\xE9t\xE9;10\n", TErreurRepas::Nom, 4},                // Latin-1, not UTF-8
        {debut + "\xE2\x82\xAC\xE4\xB8\x80;10\n", TErreurRepas::Nom, 4}, // no CJK in cp1252
        // Control characters, which Windows-1252 holds but no name may.
        {debut + "Beurre\tdoux;10\n", TErreurRepas::Nom, 4},
        {debut + "Beurre\rdoux;10\n", TErreurRepas::Nom, 4},
        {debut + "Beurre\r;10\n", TErreurRepas::Nom, 4},
        {debut + "Beurre\x7F;10\n", TErreurRepas::Nom, 4},
        {debut + "Beurre\xC2\x81;10\n", TErreurRepas::Nom, 4}, // U+0081, cp1252 0x81
        {debut + "Beurre\xC2\x9F;10\n", TErreurRepas::Nom, 4},
        {debut + "Beurre;dix\n", TErreurRepas::Grammes, 4},
        {debut + "Beurre;\n", TErreurRepas::Grammes, 4},
        {debut + "Beurre;-1\n", TErreurRepas::Grammes, 4},
        {debut + "Beurre;10,5\n", TErreurRepas::Grammes, 4},
        {debut + "Beurre;nan\n", TErreurRepas::Grammes, 4},
        {debut + "Beurre;inf\n", TErreurRepas::Grammes, 4},
        {debut + "Beurre;1e300\n", TErreurRepas::Grammes, 4},
        {debut + "Beurre;2000000\n", TErreurRepas::Grammes, 4},
        {debut + "Pain;20\n", TErreurRepas::Double, 4},
    };
    for (const auto &c : cas) {
        const TLectureRepas lu = LitRepas(c.octets);
        EXPECT_EQ(lu.erreur, c.erreur) << c.octets;
        EXPECT_EQ(lu.ligne, c.ligne) << c.octets;
        // The Pain row before the fault is valid, yet it is dropped too: a damaged file must not
        // give part of a meal.
        EXPECT_TRUE(lu.aliments.empty()) << c.octets;
    }
}

// ---- Recipe ---------------------------------------------------------------------------------

TEST(Recette, MealTotalsScaledTo100Grams) {
    // Second case: 20 + 10 = 30 g of glucides in 100 + 150 = 250 g, and 30 x 100 / 250 = 12. The
    // last case has mass but no nutrients and still gives a recipe, of zeros.
    const struct {
        std::vector<TAliment_contenu> repas;
        float g, p, l;
    } cas[] = {
        // 250 g holding 30/10/5 g.
        {{{30, 10, 5, 250, feculents}}, 12, 4, 2},
        {{{20, 4, 1, 100, feculents}, {10, 6, 4, 150, laitages}}, 12, 4, 2},
        {{{55, 8.5f, 1.2f, 100, feculents}}, 55, 8.5f, 1.2f},
        // 50 g of a food of 100 g: the same per 100 g.
        {{{5, 10, 20, 50, crudites}}, 10, 20, 40},
        {{{0, 0, 0, 40, sucres}}, 0, 0, 0},
    };
    for (const auto &c : cas) {
        TTableau_aliments repas;
        // The number makes each name unique; with equal names a later food would overwrite an
        // earlier one and its mass would be missing from the sum.
        int i = 0;
        for (const auto &entree : c.repas)
            repas["Aliment" + std::to_string(i++)] = entree;
        const auto recette = RecetteDuRepas(repas, cuidites);
        ASSERT_TRUE(recette);
        EXPECT_NEAR(recette->glucides, c.g, 1e-4);
        EXPECT_NEAR(recette->protides, c.p, 1e-4);
        EXPECT_NEAR(recette->lipides, c.l, 1e-4);
        EXPECT_EQ(recette->quantite, 100);
        // The group is the one passed in, not that of the foods: no case holds a food of this
        // group.
        EXPECT_EQ(recette->groupe, cuidites);
    }
}

TEST(Recette, NoneForAnEmptyMealOrOneOfCrumbs) {
    EXPECT_FALSE(RecetteDuRepas({}, feculents));
    TTableau_aliments miettes;
    // The table is not empty here, but its foods weigh 0.091 g together, and bringing that to 100
    // g would multiply the values by about 1100.
    miettes["Pain"] = {0.00055f, 0, 0, 0.001f, feculents};
    miettes["Beurre"] = {0, 0, 0.07f, 0.09f, corps_gras};
    EXPECT_FALSE(RecetteDuRepas(miettes, feculents));
}

// ---- Changes of one food ---------------------------------------------------------------------

// The meal state of the main window, held here.
struct Etat {
    TTableau_aliments repas;
    // reste is the meal without the selected food, and avantChoix the total when that food was
    // chosen.
    TAliment choisi, total, avantChoix, reste;
    // The members are given by position and four of them have the same type, so a swapped pair
    // would still compile. Changes made through the result show in this Etat after the call.
    TEtatRepas Ref(bool modeChoix) { return {repas, choisi, total, avantChoix, reste, modeChoix}; }

    // Sum of the meal table.
    TAliment Somme() const { return TotalGroupe(repas, tous_les_groupes); }
    // Two sums must agree with the running total: the rest plus the selected food, and the meal
    // table added up afresh. Quantities get the wider tolerance, which leaves room for the 0.001 g
    // a selected food keeps after its removal.
    void VerifieCoherence(bool modeChoix) const {
        const TAliment r = reste + choisi;
        for (const auto &[a, b] : {std::pair{total, r}, std::pair{total, Somme()}}) {
            EXPECT_NEAR(a.Glucides(), b.Glucides(), 1e-3);
            EXPECT_NEAR(a.Protides(), b.Protides(), 1e-3);
            EXPECT_NEAR(a.Lipides(), b.Lipides(), 1e-3);
            EXPECT_NEAR(a.Quantite(), b.Quantite(), 2e-3);
        }
        // In this mode avantChoix has to follow the total at each change; in the other mode it may
        // differ, so it is not compared.
        if (modeChoix) {
            EXPECT_NEAR(total.Quantite(), avantChoix.Quantite(), 1e-3);
        }
    }
};

// Choose `nom` as the main window does, starting from the current total.
void Choisit(Etat &e, const TTableau_aliments &disponibles, const std::string &nom) {
    e.avantChoix = e.total;
    // The result of find is dereferenced at once, so the name must be in the food table.
    e.choisi = TAliment(*disponibles.find(nom));
    e.choisi.FixeQuantite(0);
    // A food already in the meal is taken with its grams. With 150 g of Pomme as the whole meal,
    // the selected food is 150 g and the rest 0; starting from 0 would leave the 150 g in the rest
    // and count them again at the next change.
    if (const auto m = e.repas.find(nom); m != e.repas.end() && m->second.quantite > 0)
        e.choisi = TAliment(*m);
    // Comes last, since it needs both the saved total and the final selected food.
    e.reste = e.avantChoix - e.choisi;
}

TEST(FixeGrammes, EveryChangeKeepsTheTotalsInBothModesForSelectedAndOtherFoods) {
    const TTableau_aliments d = Disponibles();
    // Each mode starts from a fresh state, so nothing left by the first pass can hide a fault in
    // the second.
    for (const bool modeChoix : {true, false}) {
        Etat e;
        Choisit(e, d, "Pain");
        ASSERT_TRUE(FixeGrammes(e.Ref(modeChoix), d, "Pain", 100)); // the selected food
        EXPECT_FLOAT_EQ(e.choisi.Quantite(), 100);
        EXPECT_FLOAT_EQ(e.repas["Pain"].glucides, 55);
        e.VerifieCoherence(modeChoix);
        // Beurre is not selected, so its 10 g must go into the rest while the selected food stays
        // at 100 g.
        ASSERT_TRUE(FixeGrammes(e.Ref(modeChoix), d, "Beurre", 10)); // another one
        EXPECT_NEAR(e.repas["Beurre"].lipides, 8.2f, 1e-5);
        EXPECT_FLOAT_EQ(e.choisi.Quantite(), 100);
        e.VerifieCoherence(modeChoix);
        ASSERT_TRUE(FixeGrammes(e.Ref(modeChoix), d, "Beurre", 25));
        // The new grams replace the old ones: 82 x 25 / 100 = 20.5, where adding to the earlier 10
        // g would give 28.7.
        EXPECT_NEAR(e.repas["Beurre"].lipides, 20.5f, 1e-4);
        e.VerifieCoherence(modeChoix);
        ASSERT_TRUE(FixeGrammes(e.Ref(modeChoix), d, "Pain", 40));
        e.VerifieCoherence(modeChoix);
        ASSERT_TRUE(FixeGrammes(e.Ref(modeChoix), d, "Beurre", 0)); // removed
        // Tested with contains, because the brackets used above would insert the missing food and
        // spoil the sums that follow.
        EXPECT_FALSE(e.repas.contains("Beurre"));
        e.VerifieCoherence(modeChoix);
        ASSERT_TRUE(FixeGrammes(e.Ref(modeChoix), d, "Pain", 0)); // the selected one removed
        EXPECT_TRUE(e.repas.empty());
        // Removing the selected food empties the meal but keeps the selection: its name stays,
        // with 0.001 g instead of zero.
        EXPECT_FLOAT_EQ(e.choisi.Quantite(), 0.001f);
        EXPECT_EQ(e.choisi.Nom(), "Pain");
        e.VerifieCoherence(modeChoix);
        // Choosing again resumes from the meal, as the main window does.
        ASSERT_TRUE(FixeGrammes(e.Ref(modeChoix), d, "Pomme", 150));
        Choisit(e, d, "Pomme");
        EXPECT_FLOAT_EQ(e.choisi.Quantite(), 150);
        e.VerifieCoherence(modeChoix);
    }
}

// The selected food's typed grams are the selected food's own: the next step goes on from them
// (the step itself: tests/etat/repas_courant_test.cpp).
TEST(FixeGrammes, TheTypedGramsOfTheSelectedFoodAreItsOwn) {
    const TTableau_aliments d = Disponibles();
    Etat e;
    Choisit(e, d, "Fromage");
    ASSERT_TRUE(FixeGrammes(e.Ref(false), d, "Fromage", 30));
    // 30 g of cheese at 0.5/25/28 per 100 g.
    EXPECT_FLOAT_EQ(e.choisi.Quantite(), 30);
    EXPECT_NEAR(e.choisi.Protides(), 7.5f, 1e-5);
    EXPECT_NEAR(e.choisi.Lipides(), 8.4f, 1e-5);
    EXPECT_FLOAT_EQ(e.repas["Fromage"].quantite, 30);
    e.VerifieCoherence(false);
}

TEST(FixeGrammes, UnknownFoodsAndRemovingWhatIsNotThereChangeNothing) {
    const TTableau_aliments d = Disponibles();
    Etat e;
    Choisit(e, d, "Pain");
    EXPECT_FALSE(FixeGrammes(e.Ref(true), d, "Caviar", 10));
    // Pomme is in the food table but not in the meal, so there is nothing to remove and the call
    // reports no change.
    EXPECT_FALSE(FixeGrammes(e.Ref(true), d, "Pomme", 0));
    EXPECT_TRUE(e.repas.empty());
    EXPECT_NEAR(e.total.Quantite(), 0, 1e-6);
}

// ---- Typed texts and rows ----------------------------------------------------------------------

TEST(Saisie, GramsOfACell) {
    // An emptied cell reads as 0 g, the value with which FixeGrammes removes a food.
    EXPECT_EQ(LitGrammes("", ','), 0.0f);
    EXPECT_EQ(LitGrammes("  ", ','), 0.0f);
    EXPECT_EQ(LitGrammes("12,5", ','), 12.5f);
    EXPECT_EQ(LitGrammes("12.5", '.'), 12.5f);
    // The point is refused when the locale's separator is a comma, unlike in the add field, which
    // takes a point in either locale.
    for (const char *refus : {"12.5", "abc", "-3", "1e30", "nan", "10 g"})
        EXPECT_FALSE(LitGrammes(refus, ',')) << refus;
}

TEST(LignesTable, FoodsInMealOrderThenTheTotal) {
    TAliment::UnitesParDefaut();
    TAliment::UniteEnergie() = "kcal";
    TTableau_aliments repas;
    repas["Pain"] = {55, 8.5f, 1.2f, 100, feculents};
    repas["Beurre"] = {0.05f, 0.07f, 8.2f, 10, corps_gras};
    // The total is handed in ready made, and its row shows the caption passed to LignesTable, not
    // this name.
    const TAliment total("x", 55.05f, 8.57f, 9.4f, 110, tous_les_groupes);
    const auto lignes = LignesTable(repas, total, "Total", ',');
    // The units are shared by the whole program, so they are put back before the first ASSERT,
    // which would leave the test early on failure and pass kcal on to later tests.
    TAliment::UnitesParDefaut();
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0].nom, "Beurre");
    EXPECT_EQ(lignes[0].grammes, "10");
    // 4 kcal per gram of glucides and protides and 9 of lipides: 4 x 0.12 + 9 x 8.2 = 74.28, shown
    // as 74.
    EXPECT_EQ(lignes[0].energie, "74");
    EXPECT_EQ(lignes[0].lipides, "8,2");
    EXPECT_EQ(lignes[1].nom, "Pain");
    EXPECT_EQ(lignes[1].glucides, "55,0");
    EXPECT_EQ(lignes[1].energie, "265");
    EXPECT_EQ(lignes[2].nom, "Total");
    EXPECT_EQ(lignes[2].grammes, "110");
    EXPECT_EQ(lignes[2].energie, "339");
    // The shown grams are rounded, while the meal file keeps 30.001; a trace of 0.001 g shows as
    // 0.
    EXPECT_EQ(TexteGrammes(30.001f, ','), "30");
    EXPECT_EQ(TexteGrammes(12.5f, '.'), "12.5");
    EXPECT_EQ(TexteGrammes(0.001f, ','), "0");
}

// ---- CSV ---------------------------------------------------------------------------------------

TEST(Csv, SeparatorsOfTheLocaleAndQuoting) {
    // A decimal comma rules out the comma between fields, so the semicolon takes its place.
    EXPECT_EQ(SeparateurChampsCsv(','), ';');
    EXPECT_EQ(SeparateurChampsCsv('.'), ',');
    // Only fields holding the separator or a quote are quoted, and inner quotes are doubled; 1,5
    // stays bare because the separator here is the semicolon. The last row ends with CR LF too.
    EXPECT_EQ(TexteCsv({{"nom", "Qt\xE9"}, {"Pain; complet", "1,5"}, {"dit \"x\"", "2"}}, ';'),
              "nom;Qt\xC3\xA9\r\n\"Pain; complet\";1,5\r\n\"dit \"\"x\"\"\";2\r\n");
    EXPECT_EQ(TexteCsv({{"a,b", "1.5"}}, ','), "\"a,b\",1.5\r\n");
}

} // namespace
