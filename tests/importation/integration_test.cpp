// Imported foods put into the table: a national table with its groups in words, names repeated in
// the file made unique, names the user gives, and foods of the table kept or replaced.
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>

#include "importation/integration.h"
#include "systeme/texte.h"

namespace {

// EXPECT is used because ASSERT works only in functions that return void. A read error is recorded
// as a failure, but the result is still returned.
TTexteCsv Lit(const std::string &texte) {
    TTexteCsv csv = LitCsv(texte);
    EXPECT_EQ(csv.erreur, TErreurCsv::aucune);
    return csv;
}

TImportation Importe(const TTexteCsv &csv, const TTableau_aliments &existant,
                     const TOptionsImportation &options = {}) {
    return ConvertitLignes(csv.lignes, DevineCorrespondance(csv.lignes.front()), existant, options);
}

// Reads lues, which keeps the order of the rows, and not aliments, which is keyed by name. The
// names can then be compared row by row, in Windows-1252 bytes.
std::vector<std::string> Noms(const TImportation &lu) {
    std::vector<std::string> noms;
    for (const TLigneLue &l : lu.lues)
        noms.push_back(l.nom);
    return noms;
}

// Opened in binary so that the line ends and bytes reach LitCsv unchanged. If the file cannot be
// read the text is empty, which Lit reports as a failure.
TTexteCsv TableNationale() {
    std::ifstream flux(NUTRIGON_SOURCES "/tests/importation/donnees/table_nationale.csv",
                       std::ios::binary);
    return Lit(std::string(std::istreambuf_iterator<char>(flux), {}));
}

TEST(Integration, TableNationaleAvecSesGroupesEnMots) {
    const TTexteCsv csv = TableNationale();
    // Ghee and Honey are also in the file, to test keeping and replacing. Sardine~2 takes the name
    // that a second Sardine would otherwise be given.
    const TTableau_aliments existant{{"Ghee", {0, 0, 99, 100, corps_gras}},
                                     {"Honey", {80, 0, 0, 100, sucres}},
                                     {"Sardine~2", {1, 1, 1, 100, aliments_protidiques}}};
    TOptionsImportation options;
    // The word table does not know this text, so only the user's choice can give its rows a group.
    options.groupes["Roots and Tubers"] = feculents;
    const TImportation lu = Importe(csv, existant, options);
    ASSERT_EQ(lu.lues.size(), csv.lignes.size() - 1);
    EXPECT_TRUE(lu.rejets.empty());

    // Every row in one of the seven groups, each text as reviewed.
    for (const TLigneLue &l : lu.lues) {
        EXPECT_LT(l.groupe, tous_les_groupes) << l.complet;
        EXPECT_FALSE(l.sansGroupe);
    }
    const std::vector<std::pair<std::string, groupe_d_aliment>> attendus{
        {"Cereals and Millets", feculents},
        {"Grain Legumes", aliments_protidiques},
        {"Green Leafy Vegetables", cuidites},
        {"Roots and Tubers", feculents},
        {"Milk and Milk Products", laitages},
        {"Egg and Egg Products", aliments_protidiques},
        {"Poultry", aliments_protidiques},
        {"Marine Fish", aliments_protidiques},
        {"Fruits", crudites},
        {"Sugars", sucres},
        {"Fats and Edible Oils", corps_gras}};
    // One entry for each different text, however many rows use it. The order is checked too, since
    // the loop compares by position.
    ASSERT_EQ(lu.groupes.size(), attendus.size());
    for (std::size_t k = 0; k < attendus.size(); ++k) {
        EXPECT_EQ(lu.groupes[k].texte, attendus[k].first);
        EXPECT_EQ(lu.groupes[k].groupe, attendus[k].second) << attendus[k].first;
    }
    EXPECT_EQ(lu.groupes[7].lignes, 4); // Marine Fish

    // Names: every row kept under a name of its own, unique against the table too.
    std::set<std::string> uniques;
    for (const TLigneLue &l : lu.lues) {
        EXPECT_LE(l.nom.size(), kLongueurNomMax);
        EXPECT_TRUE(uniques.insert(l.nom).second) << l.nom;
        EXPECT_EQ(lu.aliments.at(l.nom).groupe, l.groupe);
    }
    // Finds a row by its number in the file, which counts the headings as 1. The number must be
    // that of a row that was read, because the result of the search is dereferenced at once.
    const auto nomDeLigne = [&lu](int ligne) {
        return std::find_if(lu.lues.begin(), lu.lues.end(),
                            [ligne](const TLigneLue &l) { return l.ligne == ligne; })
            ->nom;
    };
    EXPECT_EQ(nomDeLigne(22), "Sardine~3"); // ~2 is a food of the table
    EXPECT_EQ(nomDeLigne(26), "Mango, ripe~2");
    // The first 20 bytes of the name. The next row would be cut to the same text, so it is cut to
    // 18 bytes and "~2" brings it back to 20.
    EXPECT_EQ(nomDeLigne(9), "Amaranth leaves, gre");
    EXPECT_EQ(nomDeLigne(10), "Amaranth leaves, g~2");
    EXPECT_EQ(lu.raccourcis.size(), 5u);

    for (const bool remplace : {false, true}) {
        SCOPED_TRACE(remplace ? "remplace" : "garde");
        // A fresh copy for each pass, so that replacing does not start from the table left by
        // keeping.
        TTableau_aliments table = existant;
        const TBilanImportation bilan = Integre(table, lu, remplace);
        // Ghee and Honey are the two foods not added. They count as kept or replaced depending on
        // the flag, and in both cases the table grows by 29 only.
        EXPECT_EQ(bilan.ajoutes, 29);
        EXPECT_EQ(bilan.gardes, remplace ? 0 : 2);
        EXPECT_EQ(bilan.remplaces, remplace ? 2 : 0);
        EXPECT_EQ(bilan.renommes, 2);
        EXPECT_EQ(bilan.raccourcis, 5);
        EXPECT_EQ(bilan.ignores, 0);
        EXPECT_EQ(bilan.sansGroupe, 0);
        EXPECT_EQ(table.size(), existant.size() + 29);
        EXPECT_EQ(table.at("Ghee").lipides, remplace ? 99.48f : 99);
        // The table's own Sardine~2 is untouched even when replacing, since the imported row
        // became Sardine~3.
        EXPECT_EQ(table.at("Sardine~2").glucides, 1);
        // The rows listed: two present, two renamed, five shortened, in file order.
        ASSERT_EQ(bilan.lignes.size(), 9u);
        EXPECT_TRUE(std::is_sorted(
            bilan.lignes.begin(), bilan.lignes.end(),
            [](const TLigneBilan &a, const TLigneBilan &b) { return a.ligne < b.ligne; }));
        const auto ghee = std::find_if(bilan.lignes.begin(), bilan.lignes.end(),
                                       [](const TLigneBilan &l) { return l.nom == "Ghee"; });
        ASSERT_NE(ghee, bilan.lignes.end());
        EXPECT_EQ(ghee->devenir, remplace ? TDevenir::remplace : TDevenir::garde);
    }

    // Without the user's choice, the two rows of an unknown text have no group, and are counted.
    TTableau_aliments table;
    const TBilanImportation bilan = Integre(table, Importe(csv, {}), false);
    // A row without a group is still added, under tous_les_groupes, as Potato shows.
    EXPECT_EQ(bilan.sansGroupe, 2);
    EXPECT_EQ(table.at("Potato").groupe, tous_les_groupes);
}

TEST(Integration, NomsRepetesRendusUniques) {
    struct Cas {
        const char *titre;
        std::string csv;
        TTableau_aliments existant;
        std::vector<std::string> noms; // Windows-1252, row by row
    };
    const std::string vingt = "Pomme de terre cuite"; // 20 bytes
    // Names that the file spells out are reserved before any suffix is made up: in the second case
    // "Pomme~2" stays with the third row although the second row comes first, and that one becomes
    // "Pomme~3". A first "Pomme" that is already in the table keeps its name, as it is the same
    // food to keep or replace; only made-up names avoid those of the table.
    const std::vector<Cas> cas = {
        {"trois fois",
         "Name,G,P,L\nPomme,1,1,1\nPomme,2,2,2\nPomme,3,3,3\n",
         {},
         {"Pomme", "Pomme~2", "Pomme~3"}},
        {"un nom du fichier déjà de la forme",
         "Name,G,P,L\nPomme,1,1,1\nPomme,2,2,2\nPomme~2,3,3,3\n",
         {},
         {"Pomme", "Pomme~3", "Pomme~2"}},
        {"un nom de la table déjà de la forme",
         "Name,G,P,L\nPomme,1,1,1\nPomme,2,2,2\n",
         {{"Pomme", {}}, {"Pomme~2", {}}},
         {"Pomme", "Pomme~3"}},
        {"vingt octets",
         "Name,G,P,L\n" + vingt + ",1,1,1\n" + vingt + ",2,2,2\n",
         {},
         {vingt, "Pomme de terre cui~2"}},
        {"accents comptés en octets de Windows-1252",
         "Name,G,P,L\nCrème brûlée,1,1,1\nCrème brûlée,2,2,2\n",
         {},
         {"Cr\xE8me br\xFBl\xE9"
          "e",
          "Cr\xE8me br\xFBl\xE9"
          "e~2"}},
        {"un nom coupé ne prend pas un nom que le fichier donne plus loin",
         "Name;G;P;L\nAmaranth leaves, green raw;1;1;1\nAmaranth leaves, gre;2;2;2\n",
         {},
         {"Amaranth leaves, g~2", "Amaranth leaves, gre"}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.titre);
        const TImportation lu = Importe(Lit(c.csv), c.existant);
        EXPECT_EQ(Noms(lu), c.noms);
        // As many foods as rows: no two rows ended up under one name.
        EXPECT_EQ(lu.aliments.size(), c.noms.size());
        for (const std::string &nom : c.noms)
            EXPECT_LE(nom.size(), kLongueurNomMax);
    }
}

TEST(Integration, NomsDonnesParLUtilisateur) {
    const TTexteCsv csv = Lit("Name,G,P,L\nUne soupe de légumes variés,1,1,1\nPomme,2,2,2\n"
                              "Pomme,3,3,3\nUne soupe de légumes verts,4,4,4\n");
    const TTableau_aliments existant{{"Poire", {}}};
    const TImportation plan = Importe(csv, existant);
    // The plan without any choice, against which the names are tried. The extra parentheses keep
    // the macro from taking the commas inside the braces as separate arguments.
    ASSERT_EQ(Noms(plan), (std::vector<std::string>{"Une soupe de l\xE9gumes", "Pomme", "Pomme~2",
                                                    "Une soupe de l\xE9gum~2"}));
    struct Cas {
        const char *nom; // UTF-8, for row 2
        std::optional<TRefusNom> refus;
    };
    // "Pomme" is refused because another row has it from the file, while the made-up "~2" name of
    // the last row may be taken. The limit counts Windows-1252 bytes: 6 for "Soupe " and 14
    // accented letters make exactly 20, though the same name is 34 bytes in UTF-8.
    const Cas cas[] = {
        {"Soupe variée", std::nullopt},
        {"Une soupe de l\xC3\xA9gum~2", std::nullopt}, // another row's made-up name: it moves
        {"Soupe \xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         std::nullopt}, // 20 characters, 20 bytes of Windows-1252
        {"", TRefusNom::vide},
        {"Soupe \xE2\x98\x95", TRefusNom::caractere},
        {"Soupe\xC2\xA0\xC2\xA3", std::nullopt}, // U+00A0 and U+00A3 follow the controls
        {"Soupe\tverte", TRefusNom::controle},
        {"Soupe\nverte", TRefusNom::controle},
        {"Soupe\x7F", TRefusNom::controle},
        {"Soupe\xC2\x81", TRefusNom::controle}, // U+0081, which Windows-1252 keeps as 0x81
        {"Soupe\xC2\x9F", TRefusNom::controle},
        {"Une soupe de l\xC3\xA9gumes v", TRefusNom::trop_long},
        {"Soupe ", TRefusNom::blanc},
        {" Soupe", TRefusNom::blanc},
        {"Poire", TRefusNom::pris}, // in the table
        {"Pomme", TRefusNom::pris}, // given by another row
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(NomChoisiRefuse(c.nom, 2, plan, existant), c.refus);
        TOptionsImportation options;
        // The key is the row's number in the file, so 2 is the first food, lues[0].
        options.noms[2] = c.nom;
        const TImportation lu = Importe(csv, existant, options);
        // A refused name is not used: the row is named as without it.
        EXPECT_EQ(lu.lues[0].nom, c.refus ? plan.lues[0].nom : *Utf8VersCp1252(c.nom));
        EXPECT_EQ(lu.lues[0].changement,
                  c.refus ? TChangementNom::raccourci : TChangementNom::choisi);
        const std::vector<std::string> noms = Noms(lu);
        const std::set<std::string> uniques(noms.begin(), noms.end());
        // Whatever name is tried, the four rows keep four different names.
        EXPECT_EQ(uniques.size(), 4u);
    }
    // Two rows may not be given the same name; a repeated row may be named by the user.
    TOptionsImportation options;
    // Row 4 is the second "Pomme", which would have become "Pomme~2".
    options.noms = {{2, "Soupe"}, {4, "Pomme verte"}};
    const TImportation choisis = Importe(csv, existant, options);
    EXPECT_EQ(NomChoisiRefuse("Soupe", 5, choisis, existant), TRefusNom::pris);
    // A row's own name does not count as taken when it is checked for that same row.
    EXPECT_EQ(NomChoisiRefuse("Soupe", 2, choisis, existant), std::nullopt);
    // Once row 2 is named "Soupe", its shortened name is free, so the last row takes it without
    // needing a suffix.
    EXPECT_EQ(Noms(choisis), (std::vector<std::string>{"Soupe", "Pomme", "Pomme verte",
                                                       "Une soupe de l\xE9gumes"}));
    TTableau_aliments table = existant;
    const TBilanImportation bilan = Integre(table, choisis, false);
    EXPECT_EQ(bilan.choisis, 2);
    // Only the last row counts as shortened; row 2 was too long as well, but its name was chosen.
    EXPECT_EQ(bilan.raccourcis, 1);
    EXPECT_EQ(bilan.ajoutes, 4);
}

} // namespace
