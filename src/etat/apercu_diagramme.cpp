// The diagram's additions kept for the run.
#include "etat/apercu_diagramme.h"

#include "etat/journee_courante.h"
#include "etat/periode_courante.h"

std::optional<TAliment> &ApercuDiagramme() {
    static std::optional<TAliment> apercu;
    return apercu;
}

bool &JourneeSurLeDiagramme() {
    static bool montre = false;
    return montre;
}

std::vector<TAjoutDiagramme> AjoutsDuDiagramme() {
    std::vector<TAjoutDiagramme> ajouts;
    // The period under the day, the day's meals and total over it.
    if (PeriodeSurLeDiagramme())
        ajouts = MarqueursPeriode();
    if (JourneeSurLeDiagramme()) {
        const std::vector<TAjoutDiagramme> journee = MarqueursJournee();
        ajouts.insert(ajouts.end(), journee.begin(), journee.end());
    }
    if (ApercuDiagramme())
        ajouts.push_back({TAjoutDiagramme::Apercu, *ApercuDiagramme(), {}});
    return ajouts;
}
