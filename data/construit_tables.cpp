// Builds the two common-food tables (French and English .ngon files) and their household
// portions from the list of chosen foods (aliments-courants.csv) and the USDA SR24 files, one XML
// file per food.
//   construit_tables LISTE.csv DOSSIER_USDA SORTIE_FR.ngon SORTIE_EN.ngon PORTIONS.csv FIBRES.csv
// G is the carbohydrate by difference less the total dietary fibre (never below 0), as French
// tables count it; P the protein, L the total fat, all for 100 g.
//
// PORTIONS.csv (portions-courantes.csv), UTF-8, ';' between fields, LF line ends, a heading line:
//   nom_fr;nom_en;portion_fr;portion_fr_pluriel;portion_en;portion_en_pluriel;grammes
//   Pain blanc;White bread;tranche;tranches;slice;slices;28
// one line per portion: the food's French and English names as in the list, the portion's name
// in French and in English, each in the singular (after 1) and the plural (after 2 or more), and
// the grams of one portion with a decimal point. A food has zero to three portions, best first,
// chosen from its USDA measures by portions_usda.cpp.
//
// FIBRES.csv (fibres-courantes.csv), the same way: a heading line `nom_fr;nom_en;fibres`, then
// one line per food whose USDA data gives its total dietary fibre (nutrient 291), in grams for
// 100 g with a decimal point; a food without it is not listed, its fibre unknown.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "fichier/format.h"
#include "importation/csv.h"
#include "model/aliment.h"
#include "portions_usda.h"
#include "systeme/fichiers.h"
#include "systeme/texte.h"

namespace {

std::optional<std::string> LitFichier(const std::string &chemin) {
    std::ifstream flux(chemin, std::ios::binary);
    if (!flux)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(flux), {});
}

// The amount of a nutrient in a food's XML (`<nutrient amount="…" name="…"/>`).
std::optional<double> Nutriment(const std::string &xml, const std::string &nom) {
    const std::string marque = "\" name=\"" + nom + "\"/>";
    const auto fin = xml.find(marque);
    if (fin == std::string::npos)
        return std::nullopt;
    const auto debut = xml.rfind('"', fin - 1);
    double valeur = 0;
    const auto [ptr, ec] = std::from_chars(xml.data() + debut + 1, xml.data() + fin, valeur);
    if (ec != std::errc() || ptr != xml.data() + fin)
        return std::nullopt;
    return valeur;
}

bool Ecrit(const std::string &chemin, const TTableau_aliments &tableau) {
    const int handle = FichierCree(chemin);
    if (handle < 0)
        return false;
    const bool ecrit = EcritTableau(tableau, handle);
    return FichierFerme(handle) && ecrit;
}

bool EcritTexte(const std::string &chemin, const std::string &texte) {
    std::ofstream flux(chemin, std::ios::binary | std::ios::trunc);
    flux << texte;
    flux.close();
    return static_cast<bool>(flux);
}

// Grams as the portion file writes them: a decimal point, at most two decimals, no trailing zero.
std::string Grammes(double grammes) {
    char texte[32];
    std::snprintf(texte, sizeof texte, "%.2f", grammes);
    std::string s = texte;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s;
}

std::string LignePortion(const std::vector<std::string> &champs) {
    std::string ligne;
    for (const std::string &champ : champs)
        ligne += (ligne.empty() ? "" : ";") + ChampCsv(champ, ';');
    return ligne + "\n";
}

int Erreur(int ligne, const std::string &message) {
    std::fprintf(stderr, "aliments-courants.csv, ligne %d : %s\n", ligne, message.c_str());
    return 1;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 7) {
        std::fprintf(stderr,
                     "usage : %s LISTE.csv DOSSIER_USDA SORTIE_FR.ngon SORTIE_EN.ngon "
                     "PORTIONS.csv FIBRES.csv\n",
                     argv[0]);
        return 2;
    }
    const auto liste = LitFichier(argv[1]);
    if (!liste)
        return Erreur(0, "illisible");
    const TTexteCsv csv = LitCsv(*liste);
    if (csv.erreur != TErreurCsv::aucune)
        return Erreur(0, "pas un fichier CSV");

    TTableau_aliments francais, anglais;
    std::set<std::string> numeros;
    std::string portions = LignePortion({"nom_fr", "nom_en", "portion_fr", "portion_fr_pluriel",
                                         "portion_en", "portion_en_pluriel", "grammes"});
    std::string fibres = LignePortion({"nom_fr", "nom_en", "fibres"});
    std::size_t avecPortions = 0, nombrePortions = 0, avecFibres = 0;
    for (std::size_t l = 1; l < csv.lignes.size(); ++l) {
        const int ligne = static_cast<int>(l) + 1;
        const TLigneCsv &champs = csv.lignes[l];
        if (champs.size() < 5)
            return Erreur(ligne, "moins de cinq colonnes");
        const std::string &numero = champs[0];
        if (!numeros.insert(numero).second)
            return Erreur(ligne, "numéro USDA répété " + numero);
        const auto xml = LitFichier(std::string(argv[2]) + "/" + numero + ".xml");
        if (!xml)
            return Erreur(ligne, "aliment USDA introuvable " + numero);
        const auto glucides = Nutriment(*xml, "Carbs");
        const auto protides = Nutriment(*xml, "Protein");
        const auto lipides = Nutriment(*xml, "Fat");
        if (!glucides || !protides || !lipides)
            return Erreur(ligne, "valeur manquante pour " + numero);
        const auto fibre = Nutriment(*xml, "Fiber");
        const double disponibles = std::max(0.0, *glucides - fibre.value_or(0.0));
        if (fibre && !(*fibre >= 0 && *fibre <= 100))
            return Erreur(ligne, "fibres hors de 0 à 100 g pour " + numero);
        const int groupe = champs[3].size() == 1 ? champs[3][0] - '0' : -1;
        if (groupe < 0 || groupe > 6)
            return Erreur(ligne, "groupe hors de 0 à 6");
        const TAliment_contenu contenu(VersFloat(disponibles), VersFloat(*protides),
                                       VersFloat(*lipides), 100,
                                       static_cast<groupe_d_aliment>(groupe));
        if (contenu.glucides + contenu.protides + contenu.lipides > 100.0f)
            return Erreur(ligne, "G + P + L au-delà de 100 g");
        for (auto [tableau, nomUtf8] : {std::pair{&francais, champs[1]}, {&anglais, champs[2]}}) {
            const auto nom = Utf8VersCp1252(nomUtf8);
            if (!nom || nom->empty() || nom->size() > 20 || nom->back() == ' ')
                return Erreur(ligne, "nom impossible dans un fichier d'aliments : " + nomUtf8);
            if (!tableau->emplace(*nom, contenu).second)
                return Erreur(ligne, "nom répété : " + nomUtf8);
        }
        std::vector<TPortionUsda> choisies;
        try {
            choisies = ChoisitPortions(numero, champs[4], MesuresUsda(*xml));
        } catch (const std::invalid_argument &e) {
            return Erreur(ligne, numero + " : " + e.what());
        }
        for (const TPortionUsda &p : choisies)
            portions += LignePortion({champs[1], champs[2], p.francais, p.francaisPluriel,
                                      p.anglais, p.anglaisPluriel, Grammes(p.grammes)});
        avecPortions += !choisies.empty();
        if (fibre) {
            fibres += LignePortion({champs[1], champs[2], Grammes(*fibre)});
            ++avecFibres;
        }
        nombrePortions += choisies.size();
    }
    if (!Ecrit(argv[3], francais) || !Ecrit(argv[4], anglais) || !EcritTexte(argv[5], portions) ||
        !EcritTexte(argv[6], fibres))
        return Erreur(0, "écriture impossible");
    std::printf("%zu aliments, %zu avec %zu portions, %zu avec leurs fibres\n", francais.size(),
                avecPortions, nombrePortions, avecFibres);
    return 0;
}
