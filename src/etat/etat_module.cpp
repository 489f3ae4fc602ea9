// The module objects of a run, in their order of construction.
#include "etat/etat_module.h"

#include "etat/annulation_repas.h"
#include "etat/apercu_diagramme.h"
#include "etat/corps_courant.h"
#include "etat/fibres_courantes.h"
#include "etat/journal_courant.h"
#include "etat/journee_courante.h"
#include "etat/objectifs_courants.h"
#include "etat/periode_courante.h"
#include "etat/portions_courantes.h"
#include "etat/repas_courant.h"
#include "etat/vos_aliments.h"

// Objects of one source file are constructed in the order they are defined, so moving a line here
// changes the order the header promises.
TTableau_aliments TableauDisponibles;
TTableau_aliments TableauRepas;
TAliment AlimentChoisi;
TAliment TotalRepas;
TAliment TotalAvantChoix;
TAliment ResteRepas;
TAliment EquilibreAffiche;
// The three shares add up to 100: 61.4 + 20.4 + 18.2.
const TAliment EquilibreReference("Equilibre", 61.4f, 20.4f, 18.2f, 100, laitages);
std::int32_t PasIncrement = 5;

bool AlimentChoisiEstUnChoix() {
    return AlimentChoisi.Quantite() > 0;
}

void ReinitialiseEtatModule() {
    TableauDisponibles.clear();
    TableauRepas.clear();
    AlimentChoisi = TotalRepas = TotalAvantChoix = ResteRepas = EquilibreAffiche = TAliment();
    // The same value as the definition above; the two must change together.
    PasIncrement = 5;
    OublieRepasEnregistre();
    OubliePortions();
    OublieFibres();
    ReinitialiseJournee();
    ReinitialiseJournal();
    // These functions return references to the stored values, so assigning to the call resets
    // them.
    ObjectifsEnGrammes() = false;
    FibresJourCible() = kFibresJourParDefaut;
    ApercuDiagramme().reset();
    JourneeSurLeDiagramme() = false;
    ReinitialisePeriode();
    // The kept grams belong to the meal just cleared; left there, PeutAnnulerRepas would still
    // offer to bring it back.
    OublieAnnulationsRepas();
    ReinitialiseVosAliments();
    OublieCorps();
}
