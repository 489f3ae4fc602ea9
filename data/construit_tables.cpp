// Builds the two common-food tables (French and English .ngon files) from the list of chosen
// foods (aliments-courants.csv) and the USDA SR24 files, one XML file per food.
//   construit_tables LISTE.csv DOSSIER_USDA SORTIE_FR.ngon SORTIE_EN.ngon
// G is the carbohydrate by difference less the total dietary fibre (never below 0), as French
// tables count it; P the protein, L the total fat, all for 100 g.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "fichier/format.h"
#include "importation/csv.h"
#include "model/aliment.h"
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

int Erreur(int ligne, const std::string &message) {
    std::fprintf(stderr, "aliments-courants.csv, ligne %d : %s\n", ligne, message.c_str());
    return 1;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage : %s LISTE.csv DOSSIER_USDA SORTIE_FR.ngon SORTIE_EN.ngon\n",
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
    for (std::size_t l = 1; l < csv.lignes.size(); ++l) {
        const int ligne = static_cast<int>(l) + 1;
        const TLigneCsv &champs = csv.lignes[l];
        if (champs.size() < 4)
            return Erreur(ligne, "moins de quatre colonnes");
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
        const double disponibles =
            std::max(0.0, *glucides - Nutriment(*xml, "Fiber").value_or(0.0));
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
    }
    if (!Ecrit(argv[3], francais) || !Ecrit(argv[4], anglais))
        return Erreur(0, "écriture impossible");
    std::printf("%zu aliments\n", francais.size());
    return 0;
}
