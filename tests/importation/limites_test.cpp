// The caps of a CSV import: over-long headings and fields and too many columns refuse the file
// with the row at fault; a name with a line break that the food file holds does not come back.
#include <gtest/gtest.h>
#include <string>

#include "importation/importation.h"
#include "importation/table_nationale_generee.h"

namespace {

// `n` times the UTF-8 text `motif`.
std::string Fois(std::size_t n, const std::string &motif) {
    std::string texte;
    for (std::size_t k = 0; k < n; ++k)
        texte += motif;
    return texte;
}

// A row of `n` fields "1".
std::string Colonnes(std::size_t n) {
    return "1" + Fois(n - 1, ",1") + "\n";
}

TEST(LimitesCsv, UnChampTropLongOuTropDeColonnesRefusentLeFichierEnDisantOu) {
    const std::string entete = "Name,G,P,L\n";
    const std::string pain = "Pain,50,8,2\n";
    struct Cas {
        const char *titre;
        std::string octets;
        TErreurCsv erreur;
        int ligne; // of the fault
    };
    const Cas cas[] = {
        // Characters are counted, not bytes: "é" is two bytes, "€" three, "🍰" four.
        {"titre de 200 caractères", "Name," + Fois(200, "\xC3\xA9") + "\n" + pain,
         TErreurCsv::aucune, 0},
        {"titre de 201 caractères", "Name," + Fois(201, "e") + ",P,L\n" + pain,
         TErreurCsv::entete_trop_longue, 1},
        {"titre de 5 000 caractères", Fois(5000, "N") + ",G,P,L\n" + pain,
         TErreurCsv::entete_trop_longue, 1},
        {"champ de 1 000 caractères", entete + "Pomme," + Fois(1000, "\xE2\x82\xAC") + "\n",
         TErreurCsv::aucune, 0},
        {"champ de 1 000 caractères de 4 octets", entete + Fois(1000, "\xF0\x9F\x8D\xB0") + ",1\n",
         TErreurCsv::aucune, 0},
        {"champ de 1 001 caractères", entete + pain + "Pomme,1,1," + Fois(1001, "1") + "\n",
         TErreurCsv::champ_trop_long, 3},
        {"champ de 1 001 caractères au bout du fichier", entete + Fois(1001, "\xC3\xA9"),
         TErreurCsv::champ_trop_long, 2},
        {"un million de sauts de ligne entre guillemets",
         entete + "\"Pain" + Fois(1000000, "\n") + "\",1,1,1\n" + pain, TErreurCsv::champ_trop_long,
         2},
        {"5 000 colonnes", Colonnes(5000) + Colonnes(5000), TErreurCsv::aucune, 0},
        {"5 001 titres", Colonnes(5001) + pain, TErreurCsv::trop_de_colonnes, 1},
        {"5 001 champs à la ligne 4", entete + pain + pain + Colonnes(5001),
         TErreurCsv::trop_de_colonnes, 4},
        // Rows of blanks are not counted, as in the import report.
        {"lignes blanches avant la faute", entete + "\n , , \n" + pain + Fois(1001, "x") + "\n",
         TErreurCsv::champ_trop_long, 3},
        // The first fault is the one told.
        {"la première faute", entete + Colonnes(5001) + Fois(1001, "x") + "\n",
         TErreurCsv::trop_de_colonnes, 2},
        // Row 2 ends just past five blocks of 4 096 bytes, with a long field right after it.
        {"la première faute, un long champ à sa suite",
         entete + Fois(5000, "xxx,") + Fois(474, "z") + "\n" + Fois(5000, "y") + "\n",
         TErreurCsv::trop_de_colonnes, 2},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.titre);
        const TTexteCsv csv = LitCsv(c.octets);
        EXPECT_EQ(csv.erreur, c.erreur);
        if (c.erreur == TErreurCsv::aucune) {
            EXPECT_EQ(csv.lignes.size(), 2u);
            continue;
        }
        EXPECT_EQ(csv.ligne, c.ligne);
        EXPECT_TRUE(csv.lignes.empty());
    }
}

// National tables carry one column per nutrient, hundreds of them: such a table reads whole and
// its foods import, the columns found by their headings.
TEST(LimitesCsv, UneTableNationaleDeCentainesDeColonnesEstImportee) {
    namespace t = table_nationale_generee;
    const TTexteCsv csv = LitCsv(t::Texte());
    ASSERT_EQ(csv.erreur, TErreurCsv::aucune);
    EXPECT_EQ(csv.separateur, ',');
    ASSERT_EQ(csv.lignes.size(), 543u);
    for (const TLigneCsv &ligne : csv.lignes)
        ASSERT_EQ(ligne.size(), 421u);
    EXPECT_EQ(csv.lignes[3][t::kNom], "Food 002, raw");

    const TCorrespondance colonnes = DevineCorrespondance(csv.lignes.front());
    EXPECT_EQ(colonnes.nom, 1);
    EXPECT_EQ(colonnes.groupe, 2);
    EXPECT_EQ(colonnes.protides, 5);
    EXPECT_EQ(colonnes.lipides, 6);
    EXPECT_EQ(colonnes.glucides, 9);
    const TTableau_aliments existant{{"Pomme", {11, 0.3f, 0.2f, 100, crudites}}};
    const TImportation lu = ConvertitLignes(csv.lignes, colonnes, existant);
    EXPECT_TRUE(lu.rejets.empty());
    EXPECT_EQ(lu.aliments.size(), 542u);
    EXPECT_EQ(lu.raccourcis.size(), 109u);
    int renommes = 0;
    for (const TLigneLue &l : lu.lues)
        renommes += l.changement == TChangementNom::renomme;
    EXPECT_EQ(renommes, t::kRepetes);
    const auto &a = lu.aliments.at("Food 007, raw");
    EXPECT_FLOAT_EQ(a.glucides, 7.5f);
    EXPECT_FLOAT_EQ(a.protides, 7.25f);
    EXPECT_FLOAT_EQ(a.lipides, 7.5f);
    EXPECT_EQ(lu.aliments.at("Food 541, raw").lipides, 1.5f);
}

TEST(LimitesCsv, UnNomAvecUnSautDeLigneEstExporteMaisRefuseALaRelecture) {
    // A food file may hold such a name; the export quotes it, the import does not keep it.
    const TTableau_aliments table{{"Pain\nblanc", {50, 8, 2, 100, feculents}},
                                  {"Pomme", {11, 0.3f, 0.2f, 100, crudites}}};
    for (const bool francais : {true, false}) {
        SCOPED_TRACE(francais ? "fr" : "en");
        const TTexteCsv csv = LitCsv(EcritCsv(table, francais));
        ASSERT_EQ(csv.erreur, TErreurCsv::aucune);
        ASSERT_EQ(csv.lignes.size(), 3u);
        const TImportation lu =
            ConvertitLignes(csv.lignes, DevineCorrespondance(csv.lignes.front()), {});
        ASSERT_EQ(lu.rejets.size(), 1u);
        EXPECT_EQ(lu.rejets[0].ligne, 2);
        EXPECT_EQ(lu.rejets[0].nom, "Pain\nblanc");
        EXPECT_EQ(lu.rejets[0].raison, TRaisonRejet::nom_controle);
        ASSERT_EQ(lu.aliments.size(), 1u);
        EXPECT_TRUE(lu.aliments.contains("Pomme"));
    }
}

} // namespace
