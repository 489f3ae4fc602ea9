// Fibre read from an imported table: the column recognised in Ciqual's layout and in plain
// words, its values read like the others but an absent value left unknown, and the fibre of each
// food the import adds or replaces, not of those it keeps.
#include <gtest/gtest.h>

#include "importation/integration.h"

namespace {

// The columns of Ciqual's export, the fibre among the sugars and the starch it prints.
const std::string kCiqualAvecFibres =
    "alim_grp_code;alim_code;alim_nom_fr;Glucides (g/100 g);Sucres (g/100 g);"
    "Amidon (g/100 g);Fibres alimentaires (g/100 g);"
    "Prot\xC3\xA9ines, N x facteur de Jones (g/100 g);Lipides (g/100 g)\r\n"
    "07;7001;\"Pain, baguette, courante\";56,6;3,2;52;2,9;8,6;1,1\r\n"
    "02;13039;Pomme crue;11,3;9,4;0,2;2,05;0,3;0,2\r\n"
    "04;16400;Beurre doux;traces;0,6;0;-;0,7;82,2\r\n"
    "02;20047;Tomate crue;2,6;2,4;0;< 1;0,8;0,3\r\n"
    "05;25601;Carotte cuite;5,9;4,2;0,6;;0,6;0,2\r\n"
    "05;25602;Chou cuit;3;2;0;traces;1;0,1\r\n";

TImportation Importe(const std::string &texte, const TTableau_aliments &existant = {}) {
    const TTexteCsv csv = LitCsv(texte);
    EXPECT_EQ(csv.erreur, TErreurCsv::aucune);
    return ConvertitLignes(csv.lignes, DevineCorrespondance(csv.lignes.front()), existant);
}

TEST(FibresImportees, TheColumnIsFoundByItsHeading) {
    const TCorrespondance ciqual = DevineCorrespondance(LitCsv(kCiqualAvecFibres).lignes.front());
    EXPECT_EQ(ciqual.nom, 2);
    EXPECT_EQ(ciqual.glucides, 3);
    EXPECT_EQ(ciqual.fibres, 6);
    EXPECT_EQ(ciqual.protides, 7);
    EXPECT_EQ(ciqual.lipides, 8);
    const struct {
        const char *entete;
        bool fibres;
    } cas[] = {{"Fibre", true},
               {"Fiber", true},
               {"Fibres (g/100 g)", true},
               {"Dietary fiber", true},
               {"Dietary fibre (g)", true},
               {"Fiber, total dietary (g)", true},
               {"Total dietary fiber", true},
               {"Sucres (g/100 g)", false},
               {"Groupe", false}};
    for (const auto &c : cas) {
        const TCorrespondance trouvee = DevineCorrespondance({"Nom", "G", "P", "L", c.entete});
        EXPECT_EQ(trouvee.fibres, c.fibres ? 4 : -1) << c.entete;
        EXPECT_TRUE(trouvee.Complete()) << c.entete;
    }
    // Our own export has no fibre; the group stays the group.
    const TCorrespondance exporte = DevineCorrespondance(LitCsv(EcritCsv({}, true)).lignes.front());
    EXPECT_EQ(exporte.fibres, -1);
    EXPECT_EQ(exporte.groupe, 4);
}

TEST(FibresImportees, ACiqualExtractCarriesItsFibreUnknownWhereItGivesNone) {
    const TImportation lu = Importe(kCiqualAvecFibres);
    ASSERT_TRUE(lu.rejets.empty());
    ASSERT_EQ(lu.aliments.size(), 6u);
    const std::map<std::string, float> attendu = {
        {"Pain, baguette, cour", 2.9f}, // the shortened name, as kept
        {"Pomme crue", 2.05f},
        {"Tomate crue", 0.5f}, // "< 1"
        {"Chou cuit", 0},      // traces
    };
    // "-" (no data) and an empty cell: unknown, never 0.
    EXPECT_EQ(lu.fibres, attendu);
    // The food's own values do not change.
    EXPECT_FLOAT_EQ(lu.aliments.at("Pomme crue").glucides, 11.3f);
    EXPECT_FLOAT_EQ(lu.aliments.at("Beurre doux").lipides, 82.2f);
    // Without the column, no fibre.
    const TTexteCsv csv = LitCsv(kCiqualAvecFibres);
    TCorrespondance sans = DevineCorrespondance(csv.lignes.front());
    sans.fibres = -1;
    EXPECT_TRUE(ConvertitLignes(csv.lignes, sans, {}).fibres.empty());
}

TEST(FibresImportees, FibreOutsideZeroToAHundredIsUnknown) {
    const TImportation lu =
        Importe("Nom;G;P;L;Fibres\nA;1;1;1;-2\nB;1;1;1;101\nC;1;1;1;abc\nD;1;1;1;100\n");
    EXPECT_EQ(lu.aliments.size(), 4u);
    EXPECT_EQ(lu.fibres, (std::map<std::string, float>{{"D", 100}}));
}

TEST(FibresImportees, TheFibreOfTheFoodsAddedOrReplacedNotOfThoseKept) {
    const std::string texte = "Name,Carbohydrate,Protein,Fat,Fibre\n"
                              "Apple,11.4,0.3,0.2,2.4\nPear,12,0.4,0.1,\nOat,60,13,7,10.1\n";
    for (const bool remplace : {false, true}) {
        SCOPED_TRACE(remplace);
        TTableau_aliments table{{"Oat", {58, 12, 6, 100, feculents}}};
        const TImportation lu = Importe(texte, table);
        const TBilanImportation bilan = Integre(table, lu, remplace);
        std::map<std::string, std::optional<float>> attendu = {{"Apple", 2.4f},
                                                               {"Pear", std::nullopt}};
        if (remplace)
            attendu["Oat"] = 10.1f;
        EXPECT_EQ(bilan.fibres, attendu);
    }
}

} // namespace
