// The CSV import on any bytes: split, columns guessed from the headings, rows converted. Whatever
// it keeps is a valid food (a name the food file holds, values finite and within 100 g), and the
// table written back as CSV in either language imports to the same floats.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "importation/csv.h"
#include "importation/importation.h"

namespace {

void Verifie(const TTableau_aliments &aliments) {
    for (const auto &[nom, c] : aliments) {
        if (nom.empty() || nom.size() > kLongueurNomMax)
            std::abort();
        for (const float v : {c.glucides, c.protides, c.lipides})
            if (!std::isfinite(v) || v < 0)
                std::abort();
        if (c.glucides + c.protides + c.lipides > 100 + kToleranceTotal + 0.01f)
            std::abort();
    }
}

bool MemesBits(const TAliment_contenu &a, const TAliment_contenu &b) {
    const float va[] = {a.glucides, a.protides, a.lipides};
    const float vb[] = {b.glucides, b.protides, b.lipides};
    return std::memcmp(va, vb, sizeof va) == 0 && a.groupe == b.groupe;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille) {
    const TTexteCsv texte =
        LitCsv(std::string_view(reinterpret_cast<const char *>(donnees), taille));
    if (texte.erreur != TErreurCsv::aucune || texte.lignes.empty())
        return 0;
    const TCorrespondance colonnes = DevineCorrespondance(texte.lignes.front());
    if (colonnes.nom < 0 || colonnes.glucides < 0 || colonnes.protides < 0 || colonnes.lipides < 0)
        return 0;
    const TImportation import = ConvertitLignes(texte.lignes, colonnes, {});
    Verifie(import.aliments);

    for (const bool enFrancais : {true, false}) {
        const std::string csv = EcritCsv(import.aliments, enFrancais);
        const TTexteCsv relu = LitCsv(csv);
        if (relu.erreur != TErreurCsv::aucune && !import.aliments.empty())
            std::abort();
        if (relu.lignes.empty())
            continue;
        const TImportation retour =
            ConvertitLignes(relu.lignes, DevineCorrespondance(relu.lignes.front()), {});
        if (retour.aliments.size() != import.aliments.size())
            std::abort();
        for (const auto &[nom, c] : import.aliments) {
            const auto autre = retour.aliments.find(nom);
            if (autre == retour.aliments.end() || !MemesBits(c, autre->second))
                std::abort();
        }
    }
    return 0;
}
