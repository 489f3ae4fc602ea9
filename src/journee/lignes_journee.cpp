// The day's rows: the meals against their targets, then the day.
#include "journee/lignes_journee.h"

// Builds the rows of the day from one BilanJournee call: each meal's totals are judged and put
// into words in the day's order, and the day's row closes the list.
std::vector<TLigneJournee> LignesJournee(const TJournee &journee, const TTableau_aliments &table,
                                         const TAliment_contenu &reference, langues langue,
                                         const std::string &unite, const TFibresDe &fibres,
                                         double cibleFibres) {
    const TBilanJournee bilan = BilanJournee(journee, table, fibres);
    std::vector<TLigneJournee> lignes;
    lignes.reserve(journee.repas.size() + 1);
    for (std::size_t i = 0; i < journee.repas.size(); ++i) {
        // The totals come in the day's order, so one index serves both the meal and its totals.
        const TTotaux &t = bilan.repas[i];
        lignes.push_back({journee.repas[i].nom, journee.repas[i].part, t,
                          TexteVerdict(Juge(t, reference), langue, unite), i == journee.courant,
                          false});
    }
    TVerdict verdict = Juge(bilan.journee, reference);
    // Set before TexteVerdict runs, as the words are made from the verdict; meal rows get no fibre
    // test here.
    verdict.peuDeFibres = PeuDeFibres(bilan.journee, cibleFibres);
    lignes.push_back({NomJournee(langue), SommeParts(journee), bilan.journee,
                      TexteVerdict(verdict, langue, unite, true), false, true});
    return lignes;
}
