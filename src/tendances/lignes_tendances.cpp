// The Trends CSV rows: a day a row, its energy against its target, its shares and its fibre.
#include "tendances/lignes_tendances.h"

#include "model/aliment.h"
#include "systeme/nombres.h"

std::vector<std::vector<std::string>> LignesCsvTendances(const TBilanPeriode &bilan, langues langue,
                                                         const std::string &unite,
                                                         char separateur) {
    const bool fr = langue != anglais;
    // Any unit other than kUniteKJ counts as kcal. The headings and the figures both depend on
    // this one flag, so they can't disagree.
    const bool kj = unite == kUniteKJ;
    const std::string u = std::string(" (") + (kj ? kUniteKJ : kUniteKcal) + ")";
    std::vector<std::vector<std::string>> lignes;
    lignes.reserve(bilan.jours.size() + 1);
    // Headings are placed by position but the cells below by TColonneTendances, so both lists must
    // keep the same order.
    if (fr)
        lignes.push_back({"Date", "\xC9nergie" + u, "Cible" + u, "Glucides (% \xE9nergie)",
                          "Protides (% \xE9nergie)", "Lipides (% \xE9nergie)", "Fibres (g)",
                          "Not\xE9"});
    else
        lignes.push_back({"Date", "Energy" + u, "Target" + u, "Carbohydrate (% energy)",
                          "Protein (% energy)", "Fat (% energy)", "Fibre (g)", "Logged"});
    const auto energie = [&](double kcal) {
        // Converted first and rounded after, so the kJ figure doesn't carry the rounding of a
        // whole kcal.
        return FormatMotif(kcal * (kj ? KjParKcal() : 1.0), "0", separateur);
    };
    const auto dixieme = [&](double x) { return FormatMotif(x, "0.0", separateur); };
    for (const TJourPeriode &jour : bilan.jours) {
        // The row starts with every column as an empty string: a cell left unset stays blank and
        // the later ones keep their place.
        std::vector<std::string> ligne(nombre_colonnes_tendances);
        const TTotaux &t = jour.totaux;
        ligne[colonne_tendance_date] = jour.date;
        // Written outside the test below, since a day not logged still has a target.
        ligne[colonne_tendance_cible] = energie(t.cibleKcal);
        ligne[colonne_tendance_note] = jour.note ? (fr ? "oui" : "yes") : (fr ? "non" : "no");
        if (jour.note) {
            ligne[colonne_tendance_energie] = energie(t.energieKcal);
            ligne[colonne_tendance_glucides] = dixieme(t.partGlucides);
            ligne[colonne_tendance_protides] = dixieme(t.partProtides);
            ligne[colonne_tendance_lipides] = dixieme(t.partLipides);
            // Without a known total the cell stays blank, which a reader can tell from a true 0.0.
            if (const auto fibres = t.fibres.Total())
                ligne[colonne_tendance_fibres] = dixieme(*fibres);
        }
        lignes.push_back(std::move(ligne));
    }
    return lignes;
}
