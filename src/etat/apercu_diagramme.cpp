// The diagram's additions kept for the run.
#include "etat/apercu_diagramme.h"

#include "etat/journee_courante.h"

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
    if (JourneeSurLeDiagramme())
        ajouts = MarqueursJournee();
    if (ApercuDiagramme())
        ajouts.push_back({TAjoutDiagramme::Apercu, *ApercuDiagramme(), {}});
    return ajouts;
}
