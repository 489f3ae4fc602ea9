// CSV import and export of food tables: awkward files, the Ciqual layout, the round trip, the
// merge, and the two common-food tables kept in data/.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>

#include "importation/importation.h"
#include "systeme/texte.h"

namespace {

// An expected food. `nom` is looked up as it stands in the imported table, hence literals such as
// \xE2 for "â"; g, p and l are per 100 g. Where the text has no group column the expected group is
// tous_les_groupes.
struct TAttendu {
    std::string nom; // Windows-1252
    float g, p, l;
    groupe_d_aliment groupe;
};

// One text and everything its import must give. Foods are looked up by name, so their order here
// is free, but `rejets` is compared in order. Its row numbers count the heading as row 1. The two
// counters default to 0, so a case that leaves them out still asserts that nothing was counted.
struct TCas {
    const char *titre;
    // A std::string and not a char pointer, because the binary case holds zero bytes and has to
    // give its length, 16.
    std::string octets;
    TErreurCsv erreur;
    std::vector<TAttendu> aliments;
    std::vector<std::pair<int, TRaisonRejet>> rejets;
    int traces = 0;
    int inferieurs = 0;
};

// Guesses the columns from the first row, then converts the rest. `csv.lignes` must not be empty,
// since front() is called on it: a text that LitCsv refuses must not come here. The names in
// `existant` count when a long name is shortened to a unique one.
TImportation Importe(const TTexteCsv &csv, const TTableau_aliments &existant = {}) {
    return ConvertitLignes(csv.lignes, DevineCorrespondance(csv.lignes.front()), existant);
}

// Two protein columns, so the choice between them shows: butter must get 0,7 and not 0,8. "traces"
// and "-" both read as 0 and both count as traces, 2 in all; "< 0,5" reads as half, 0.25, and
// counts as one `inferieurs`. The bread's quoted name holds the commas and is cut to 20 bytes,
// "Pain, baguette, cour".
const std::string kCiqual =
    "alim_code;alim_nom_fr;Glucides (g/100 g);Prot\xC3\xA9ines, N x 6.25 (g/100 g);"
    "Prot\xC3\xA9ines, N x facteur de Jones (g/100 g);Lipides (g/100 g)\r\n"
    "16400;Beurre doux;traces;0,8;0,7;82,2\r\n"
    "13039;Pomme crue;11,3;0,3;< 0,5;-\r\n"
    "7001;\"Pain, baguette, courante\";56,6;9;8,6;1,1\r\n";

// Each text goes through LitCsv and, if it is accepted, through Importe. Two limits are worth
// knowing. A total a little over 100 passes: 60 + 30 + 10.4 = 100.4 is kept, 60 + 30 + 11 = 101 is
// refused. Rows are counted as records, not as lines of text: "Pain\nblanc" fills two lines but is
// row 2, and the next row is 3.
TEST(Importation, FichiersDifficiles) {
    const std::vector<TCas> cas = {
        {"UTF-8 avec BOM, virgules",
         "\xEF\xBB\xBFName,G,P,L,Group\nPomme crue,11.4,0.26,0.17,4\n",
         TErreurCsv::aucune,
         {{"Pomme crue", 11.4f, 0.26f, 0.17f, crudites}},
         {}},
        {"Windows-1252, points-virgules, virgule décimale",
         "Nom;Glucides;Protides;Lipides;Groupe\nP\xE2t\xE9 de foie;1,5;12,3;28;aliments "
         "protidiques\n",
         TErreurCsv::aucune,
         {{"P\xE2t\xE9 de foie", 1.5f, 12.3f, 28.0f, aliments_protidiques}},
         {}},
        {"séparateurs et guillemets entre guillemets",
         "Name,G,P,L\n\"Bread, white\",46.4,9.1,3.2\n\"Say \"\"cheese\"\"\",\"1,5\",2,3\n",
         TErreurCsv::aucune,
         {{"Bread, white", 46.4f, 9.1f, 3.2f, tous_les_groupes},
          {"Say \"cheese\"", 1.5f, 2, 3, tous_les_groupes}},
         {}},
        {"table nationale : traces, -, < 0,5",
         kCiqual,
         TErreurCsv::aucune,
         {{"Beurre doux", 0, 0.7f, 82.2f, tous_les_groupes},
          {"Pomme crue", 11.3f, 0.25f, 0, tous_les_groupes},
          {"Pain, baguette, cour", 56.6f, 8.6f, 1.1f, tous_les_groupes}},
         {},
         2,
         1},
        {"colonnes manquantes, nombres faux, négatifs, total trop grand, nom vide",
         "Name,G,P,L\nCourt,1,2\nMot,abc,1,1\nMoins,-1,1,1\nTrop,60,30,11\nLimite,60,30,10.4\n"
         ",1,1,1\nNaN,nan,1,1\nInfini,1e40,1,1\n",
         TErreurCsv::aucune,
         {{"Limite", 60, 30, 10.4f, tous_les_groupes}},
         {{2, TRaisonRejet::colonnes_manquantes},
          {3, TRaisonRejet::nombre_illisible},
          {4, TRaisonRejet::nombre_negatif},
          {5, TRaisonRejet::total_trop_grand},
          {7, TRaisonRejet::nom_vide},
          {8, TRaisonRejet::nombre_illisible},
          {9, TRaisonRejet::nombre_illisible}}},
        {"caractère hors Windows-1252",
         "Name,G,P,L\n\xE2\x98\x95 coffee,0,0.1,0\n",
         TErreurCsv::aucune,
         {},
         {{2, TRaisonRejet::nom_non_representable}}},
        {"caractères de contrôle dans le nom, même entre guillemets",
         "Name,G,P,L\n\"Pain\nblanc\",1,1,1\nTab\tulation,1,1,1\n\"Pain\r\nbis\",1,1,1\n"
         "Suppr\x7F,1,1,1\nNEL\xC2\x85,1,1,1\nCaf\xC3\xA9 cr\xC3\xA8me,1,1,1\n"
         "Prix\xC2\xA0\xC2\xA3,1,1,1\n\tPomme\t,1,1,1\n",
         TErreurCsv::aucune,
         {{"Caf\xE9 cr\xE8me", 1, 1, 1, tous_les_groupes},
          {"Prix\xA0\xA3", 1, 1, 1, tous_les_groupes},
          {"Pomme", 1, 1, 1, tous_les_groupes}},
         {{2, TRaisonRejet::nom_controle},
          {3, TRaisonRejet::nom_controle},
          {4, TRaisonRejet::nom_controle},
          {5, TRaisonRejet::nom_controle},
          {6, TRaisonRejet::nom_controle}}},
        {"Windows-1252 : l'octet 0x81 est U+0081, un contrôle",
         "Nom;G;P;L\nCr\xE8me\x81;1;1;1\nP\xE2t\xE9;1;1;1\n",
         TErreurCsv::aucune,
         {{"P\xE2t\xE9", 1, 1, 1, tous_les_groupes}},
         {{2, TRaisonRejet::nom_controle}}},
        {"fichier vide", "", TErreurCsv::vide, {}, {}},
        {"lignes blanches seulement", "\n\r\n ; \n", TErreurCsv::vide, {}, {}},
        {"fichier binaire",
         std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
         TErreurCsv::binaire,
         {},
         {}},
    };
    for (const TCas &c : cas) {
        // The ASSERTs below leave the whole test, not just this turn of the loop, so the title is
        // what tells which case stopped it.
        SCOPED_TRACE(c.titre);
        const TTexteCsv csv = LitCsv(c.octets);
        ASSERT_EQ(csv.erreur, c.erreur);
        // A refused text must give no rows at all. The loop moves on here because Importe needs a
        // heading row.
        if (c.erreur != TErreurCsv::aucune) {
            EXPECT_TRUE(csv.lignes.empty());
            continue;
        }
        const TImportation lu = Importe(csv);
        // Equal sizes, with every expected name found below, mean that no unexpected food slipped
        // in.
        ASSERT_EQ(lu.aliments.size(), c.aliments.size());
        for (const TAttendu &a : c.aliments) {
            const auto trouve = lu.aliments.find(a.nom);
            // Stops before `trouve` is dereferenced. The message is converted because a
            // Windows-1252 name would print badly.
            ASSERT_NE(trouve, lu.aliments.end()) << Cp1252VersUtf8(a.nom);
            EXPECT_FLOAT_EQ(trouve->second.glucides, a.g);
            EXPECT_FLOAT_EQ(trouve->second.protides, a.p);
            EXPECT_FLOAT_EQ(trouve->second.lipides, a.l);
            EXPECT_EQ(trouve->second.quantite, 100);
            EXPECT_EQ(trouve->second.groupe, a.groupe);
        }
        // Must be an ASSERT: the loop indexes lu.rejets up to the expected size.
        ASSERT_EQ(lu.rejets.size(), c.rejets.size());
        for (std::size_t k = 0; k < c.rejets.size(); ++k) {
            EXPECT_EQ(lu.rejets[k].ligne, c.rejets[k].first);
            EXPECT_EQ(lu.rejets[k].raison, c.rejets[k].second);
        }
        EXPECT_EQ(lu.traces, c.traces);
        EXPECT_EQ(lu.inferieurs, c.inferieurs);
    }
}

// The encoding is judged from the bytes and the separator from the heading row. Whatever the
// encoding of the file, the fields come out in UTF-8.
TEST(Importation, EncodageEtSeparateurReconnus) {
    // The literal is cut after \xBF because "a" and "b" are hexadecimal digits and would be taken
    // into the escape.
    EXPECT_EQ(LitCsv("\xEF\xBB\xBF"
                     "a;b\n1;2\n")
                  .encodage,
              TEncodageCsv::utf8_bom);
    const TTexteCsv cp1252 = LitCsv("Nom;G\nCr\xE8me;1\n");
    // \xE8 followed by "m" is not valid UTF-8, so the text is taken as Windows-1252.
    EXPECT_EQ(cp1252.encodage, TEncodageCsv::windows1252);
    EXPECT_EQ(cp1252.separateur, ';');
    EXPECT_EQ(cp1252.lignes[1][0], "Cr\xC3\xA8me");
    // A comma inside quotes of the heading row does not make the file comma-separated.
    EXPECT_EQ(LitCsv("\"Nom, court\";G;P\n").separateur, ';');
    EXPECT_EQ(LitCsv("Nom\tG\tP\tL\n").separateur, '\t');
}

// Columns are numbered from 0, and -1 means that none was found. The headings written by EcritCsv
// must be recognised in both languages, otherwise an exported table could not be imported without
// choosing its columns by hand.
TEST(Importation, ColonnesDevinees) {
    const TTexteCsv ciqual = LitCsv(kCiqual);
    const TCorrespondance c = DevineCorrespondance(ciqual.lignes.front());
    EXPECT_EQ(c.nom, 1);
    EXPECT_EQ(c.glucides, 2);
    EXPECT_EQ(c.protides, 4); // the Jones factor, not N x 6.25
    EXPECT_EQ(c.lipides, 5);
    EXPECT_EQ(c.groupe, -1);
    for (const bool francais : {true, false}) {
        // An empty table still gives the heading row, which is all the guess needs.
        const TTexteCsv exporte = LitCsv(EcritCsv({}, francais));
        const TCorrespondance e = DevineCorrespondance(exporte.lignes.front());
        EXPECT_EQ(e.nom, 0);
        EXPECT_EQ(e.glucides, 1);
        EXPECT_EQ(e.protides, 2);
        EXPECT_EQ(e.lipides, 3);
        EXPECT_EQ(e.groupe, 4);
    }
    EXPECT_FALSE(DevineCorrespondance({"code", "description", "kcal"}).Complete());
}

// In Windows-1252 "Une soupe de légumes" is exactly 20 bytes, the limit. The two longer names
// would both be cut to it, but it is taken, so they are cut to 18 bytes and end in ~2 and ~3. The
// third row fits as it is, which is why only two shortened names are reported.
TEST(Importation, NomsTropLongsRaccourcisUniques) {
    const TTableau_aliments existant{{"Une soupe de l\xE9gumes", {}}};
    const TTexteCsv csv =
        LitCsv("Name,G,P,L\nUne soupe de légumes variés,1,1,1\nUne soupe de légumes verts,2,2,2\n"
               "Une soupe de légumes,3,3,3\n");
    const TImportation lu = Importe(csv, existant);
    ASSERT_EQ(lu.raccourcis.size(), 2u);
    EXPECT_EQ(lu.raccourcis[0].court, "Une soupe de l\xE9gum~2");
    EXPECT_EQ(lu.raccourcis[1].court, "Une soupe de l\xE9gum~3");
    for (const auto &r : lu.raccourcis)
        EXPECT_LE(r.court.size(), kLongueurNomMax);
    // The name already in the table is kept as it is by the merge.
    TTableau_aliments tableau = existant;
    // Three foods come in: the two shortened names are added, and the third is already there. Its
    // carbohydrate stays 0 and does not become 3.
    const TFusion fusion = Fusionne(tableau, lu.aliments);
    EXPECT_EQ(fusion.ajoutes, 2);
    EXPECT_EQ(fusion.presents, 1);
    EXPECT_EQ(tableau.at("Une soupe de l\xE9gumes").glucides, 0);
}

TEST(Importation, UnNomCoupeNeFinitPasParUnBlanc) {
    // Cut at 20 bytes, these names would end with no-break spaces or a space, which a reading of
    // the exported table trims: the name would not come back.
    const TTexteCsv csv = LitCsv("Name;G;P;L\nPomme crue du verg\xC2\xA0\xC2\xA0"
                                 "bio;1;1;1\nPoire crue du jardi bio;1;1;1\n");
    // Checked before Importe, which needs a heading row.
    ASSERT_EQ(csv.erreur, TErreurCsv::aucune);
    const TImportation lu = Importe(csv, {});
    ASSERT_EQ(lu.aliments.size(), 2u);
    // The cut leaves 18 letters and spaces plus two no-break spaces, 20 bytes; trimming brings it
    // back to 18. The pear's name goes from 20 to 19 in the same way.
    EXPECT_EQ(lu.aliments.count("Pomme crue du verg"), 1u);
    EXPECT_EQ(lu.aliments.count("Poire crue du jardi"), 1u);
}

// The merge goes by name alone: the incoming "Pain" differs in every value and in its group, yet
// it only counts as present. Two foods out of three are added, so 2 + 2 = 4.
TEST(Importation, FusionGardeLesAlimentsPresents) {
    TTableau_aliments tableau{{"Pain", {50, 8, 2, 100, feculents}},
                              {"Sucre", {100, 0, 0, 100, sucres}}};
    const TTableau_aliments ajout{{"Pain", {1, 1, 1, 100, laitages}},
                                  {"Pomme", {11, 0.3f, 0.2f, 100, crudites}},
                                  {"Miel", {82, 0.3f, 0, 100, sucres}}};
    const TFusion fusion = Fusionne(tableau, ajout);
    EXPECT_EQ(fusion.ajoutes, 2);
    EXPECT_EQ(fusion.presents, 1);
    EXPECT_EQ(tableau.size(), 4u);
    EXPECT_EQ(tableau.at("Pain").glucides, 50);
    EXPECT_EQ(tableau.at("Pain").groupe, feculents);
}

// The values are chosen to be hard to write in decimal: thirds, a number too small for a normal
// float (1e-40), and neighbours of 30 and 100 that differ only in the last digits. The names hold
// both separators, quotes and bytes above 0x7F, so quoting and conversion are tried in each
// language.
TEST(Importation, ExportPuisImportIdentiqueAuBitPres) {
    TTableau_aliments tableau{
        {"Equilibre", {61.4f, 20.4f, 18.2f, 100, laitages}},
        {"Un tiers", {1.0f / 3, 2.0f / 3, 0.1f, 100, feculents}},
        {"Cr\xE8me; \"fra\xEE"
         "che\", ok",
         {3.1f, 2.4f, 30.000002f, 100, corps_gras}},
        {"Tr\xE8s petit", {1e-7f, 1e-40f, 0, 100, tous_les_groupes}},
        {"Presque cent", {99.99999f, 0, 0, 100, sucres}},
        {"\x80 \xAB d\xE9"
         "coup\xE9"
         "e \xBB",
         {12.345678f, 0.0001f, 7, 100, cuidites}},
    };
    for (const bool francais : {true, false}) {
        SCOPED_TRACE(francais ? "fr" : "en");
        const std::string texte = EcritCsv(tableau, francais);
        EXPECT_TRUE(EstUtf8(texte));
        EXPECT_EQ(texte.substr(0, 4), francais ? "Nom;" : "Name");
        const TTexteCsv csv = LitCsv(texte);
        ASSERT_EQ(csv.erreur, TErreurCsv::aucune);
        EXPECT_EQ(csv.separateur, francais ? ';' : ',');
        const TImportation lu = Importe(csv);
        EXPECT_TRUE(lu.rejets.empty());
        ASSERT_EQ(lu.aliments.size(), tableau.size());
        for (const auto &[nom, contenu] : tableau) {
            const auto &relu = lu.aliments.at(nom);
            // Compared as bytes because EXPECT_FLOAT_EQ accepts a few units in the last place, and
            // a single lost bit must fail here. The group lies outside these 16 bytes and is
            // checked on its own.
            EXPECT_EQ(std::memcmp(&relu, &contenu, 16), 0) << Cp1252VersUtf8(nom);
            EXPECT_EQ(relu.groupe, contenu.groupe);
        }
    }
    // Foods described for another quantity are written per 100 g.
    const std::string demi = EcritCsv({{"Demi", {5, 1, 2, 50, sucres}}}, false);
    // 5, 1 and 2 for 50 g are doubled to 10, 2 and 4; the last field, 6, is the number of the
    // group sucres.
    EXPECT_NE(demi.find("Demi,10,2,4,6"), std::string::npos) << demi;
}

TEST(Importation, FichierDeCinquanteMegaoctetsRefuse) {
    // The process number in the name keeps runs made at the same time out of each other's folder.
    const auto dossier =
        std::filesystem::temp_directory_path() / ("nutrigon-csv-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier);
    const auto chemin = dossier / "grand.csv";
    {
        // The inner block closes the stream, so everything is on disk before the file is read
        // back.
        std::ofstream flux(chemin, std::ios::binary);
        flux << "Name,G,P,L\n";
        std::string bloc;
        // Each block reaches at least 1,000,000 bytes, so fifty of them and the heading pass the
        // 50,000,000 checked below.
        while (bloc.size() < 1000 * 1000)
            bloc += "Some food with a long enough name,12.5,3.25,1.125\n";
        for (int k = 0; k < 50; ++k)
            flux << bloc;
    }
    std::ifstream flux(chemin, std::ios::binary);
    const std::string octets(std::istreambuf_iterator<char>(flux), {});
    // Removed before the checks, so that a failed ASSERT does not leave the big file behind.
    std::filesystem::remove_all(dossier);
    // Makes sure the file was written whole; a shorter one would test nothing about the size
    // limit.
    ASSERT_GE(octets.size(), 50u * 1000 * 1000);
    const TTexteCsv csv = LitCsv(octets);
    EXPECT_EQ(csv.erreur, TErreurCsv::trop_grand);
    EXPECT_TRUE(csv.lignes.empty());
}

// A value may have blanks around it, no-break ones included, and a comma or a point as decimal
// mark. "<0.2" gives half the bound, 0.1. An empty text, a second comma or a unit after the number
// gives no value at all.
TEST(Importation, ValeursLues) {
    EXPECT_FLOAT_EQ(LitValeur(" 12,5 ")->valeur, 12.5f);
    EXPECT_FLOAT_EQ(LitValeur("\xC2\xA0"
                              "3.75")
                        ->valeur,
                    3.75f);
    EXPECT_EQ(LitValeur("Traces")->sorte, TSorteValeur::traces);
    EXPECT_FLOAT_EQ(LitValeur("<0.2")->valeur, 0.1f);
    EXPECT_FALSE(LitValeur(""));
    EXPECT_FALSE(LitValeur("1,2,3"));
    EXPECT_FALSE(LitValeur("12 g"));
    EXPECT_EQ(LitGroupe("f\xC3\xA9"
                        "culents"),
              feculents);
    // A group is known by its French name, its English name or its number, blanks aside.
    EXPECT_EQ(LitGroupe("Milk & milk products"), laitages);
    EXPECT_EQ(LitGroupe(" 6 "), sucres);
    EXPECT_FALSE(LitGroupe("8"));
}

// The two tables shipped with the program, against the reviewed list they are built from.
TEST(AlimentsCourants, TablesConstruites) {
    const std::string racine = NUTRIGON_SOURCES;
    const auto francais = LitFichierAliments(racine + "/data/aliments-courants-fr.ngon");
    const auto anglais = LitFichierAliments(racine + "/data/aliments-courants-en.ngon");
    // Both tables are dereferenced from here on, so the test stops if either file could not be
    // read.
    ASSERT_TRUE(francais && anglais);
    std::ifstream flux(racine + "/data/aliments-courants.csv", std::ios::binary);
    const TTexteCsv liste = LitCsv(std::string(std::istreambuf_iterator<char>(flux), {}));
    ASSERT_EQ(liste.erreur, TErreurCsv::aucune);
    // Less the heading row.
    const std::size_t nombre = liste.lignes.size() - 1;
    EXPECT_GE(nombre, 380u);
    EXPECT_EQ(francais->size(), nombre); // names unique: none merged
    EXPECT_EQ(anglais->size(), nombre);
    for (const auto *tableau : {&*francais, &*anglais}) {
        std::set<int> groupes;
        for (const auto &[nom, c] : *tableau) {
            EXPECT_LE(nom.size(), kLongueurNomMax);
            EXPECT_FALSE(nom.empty());
            EXPECT_LE(c.groupe, sucres) << nom;
            EXPECT_GE(c.glucides, 0);
            EXPECT_GE(c.protides, 0);
            EXPECT_GE(c.lipides, 0);
            // Stricter than the import, which lets a total of 100.4 through.
            EXPECT_LE(c.glucides + c.protides + c.lipides, 100.0f) << nom;
            EXPECT_EQ(c.quantite, 100);
            groupes.insert(c.groupe);
        }
        // Seven different groups, none above sucres: each group has at least one food in each
        // language.
        EXPECT_EQ(groupes.size(), 7u);
    }
    // Starts at 1 to skip the heading. Field 1 is the French name, field 2 the English one and
    // field 3 the group as a single digit. The list is read as UTF-8 and the tables are keyed in
    // Windows-1252, so the names are converted first; at() throws, and so fails the test, if a
    // name is absent.
    for (std::size_t l = 1; l < liste.lignes.size(); ++l) {
        const auto &ligne = liste.lignes[l];
        const auto fr = francais->at(*Utf8VersCp1252(ligne[1]));
        const auto en = anglais->at(*Utf8VersCp1252(ligne[2]));
        // Both languages must hold the same values to the bit; only the names differ.
        EXPECT_EQ(std::memcmp(&fr, &en, 16), 0) << ligne[1];
        EXPECT_EQ(fr.groupe, ligne[3][0] - '0') << ligne[1];
    }
    for (const char *nom : {"Pain blanc", "Beurre doux", "Emmental", "Pomme crue"})
        EXPECT_TRUE(francais->contains(nom)) << nom;
    for (const char *nom : {"White bread", "Unsalted butter", "Swiss cheese", "Apple, raw"})
        EXPECT_TRUE(anglais->contains(nom)) << nom;
    // USDA 09003: carbohydrate 13.81 less fibre 2.4.
    EXPECT_FLOAT_EQ(francais->at("Pomme crue").glucides, 11.41f);
    // Honey is USDA 19296 (82.4 less 0.2 of fibre, 0.3 of protein, no fat), not the honey loaf,
    // a cold meat, that it once pointed to.
    EXPECT_FLOAT_EQ(francais->at("Miel").glucides, 82.2f);
    EXPECT_FLOAT_EQ(anglais->at("Honey").lipides, 0);
}

} // namespace
