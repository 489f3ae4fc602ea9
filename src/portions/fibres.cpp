// Fibre: the common foods' table read whole or refused, and sums that keep the unknown apart.
#include "portions/fibres.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "portions/portions.h"
#include "systeme/nombres.h"
#include "systeme/texte.h"

namespace {

// Parses the fibre CSV into one map per language, from Windows-1252 name to grams in 100 g, and
// sums fibre over foods. Lit fills both maps from the rows LignesDonnees accepts, and Fibres looks
// names up in them. TSommeFibres carries a flag beside its grams, so a single unknown food makes
// Total give nothing and TexteFibres a dash.
const std::vector<std::string_view> kEntetes = {"nom_fr", "nom_en", "fibres"};

std::optional<float> Grammes(const std::string &texte) {
    float grammes = 0;
    const char *fin = texte.data() + texte.size();
    const auto [p, ec] = std::from_chars(texte.data(), fin, grammes);
    // The range test is negated so that "nan", which from_chars reads, is refused too; "2,7" fails
    // because reading stops at the comma.
    if (texte.empty() || ec != std::errc() || p != fin || !(grammes >= 0 && grammes <= kFibresMax))
        return std::nullopt;
    return grammes;
}

} // namespace

bool TTableFibres::Lit(std::string_view texte, int *rangFautif) {
    const auto refuse = [&](std::size_t rang) {
        parNom[francais].clear();
        parNom[anglais].clear();
        if (rangFautif)
            *rangFautif = static_cast<int>(rang);
        return false;
    };
    // Emptied before LignesDonnees, which sets the row at fault itself, so its failure needs no
    // call to refuse.
    parNom[francais].clear();
    parNom[anglais].clear();
    const auto lignes = LignesDonnees(texte, kEntetes, rangFautif);
    if (!lignes)
        return false;
    for (std::size_t i = 0; i < lignes->size(); ++i) {
        const TLigneCsv &champs = (*lignes)[i];
        const auto grammes = Grammes(champs[2]);
        if (!grammes)
            return refuse(i + 2); // the heading is row 1
        for (const langues langue : {francais, anglais}) {
            const auto nom = Utf8VersCp1252(champs[langue]);
            // emplace fails on a name already in the map, which catches a food given twice even if
            // only one language repeats.
            if (!nom || nom->empty() || !parNom[langue].emplace(*nom, *grammes).second)
                return refuse(i + 2);
        }
    }
    return true;
}

std::optional<float> TTableFibres::Fibres(std::string_view nomAliment, langues langue) const {
    const auto &table = parNom[langue == anglais ? anglais : francais];
    const auto trouve = table.find(nomAliment);
    if (trouve == table.end())
        return std::nullopt;
    return trouve->second;
}

void TSommeFibres::Ajoute(std::optional<float> pour100, double grammesAliment, double kcal) {
    // Tested before the unknown fibre, so a food of no grams, or NaN, leaves the sum complete.
    if (!(grammesAliment > 0))
        return;
    if (!pour100) {
        complete = false;
        return;
    }
    // 150 g of a food with 2.7 g in 100 g adds 4.05 g.
    grammes += static_cast<double>(*pour100) * grammesAliment / 100;
    kcalConnues += std::isfinite(kcal) ? kcal : 0.0;
}

void TSommeFibres::Ajoute(const TSommeFibres &autre) {
    grammes += autre.grammes;
    kcalConnues += autre.kcalConnues;
    complete = complete && autre.complete;
}

std::optional<double> TSommeFibres::Total() const {
    if (!complete)
        return std::nullopt;
    return grammes;
}

std::string TexteFibres(const TSommeFibres &somme, char separateur) {
    const auto total = somme.Total();
    return total ? FormatMotif(*total, "0.0", separateur) : std::string("\x97");
}
