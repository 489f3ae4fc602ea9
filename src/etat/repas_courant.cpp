// Steps, a new meal and the meal's file on the module state of the meal.
#include "etat/repas_courant.h"

#include "etat/annulation_repas.h"
#include "etat/etat_module.h"
#include "etat/rafraichissement.h"
#include "repas/format_repas.h"

void RecalculeTotal() {
    TotalRepas = ResteRepas + AlimentChoisi;
}

void AugmenteQuantite() {
    AlimentChoisi.FixeQuantite(AlimentChoisi.Quantite() + static_cast<float>(PasIncrement));
    RecalculeTotal();
}

void DiminueQuantite() {
    AlimentChoisi.FixeQuantite(AlimentChoisi.Quantite() - static_cast<float>(PasIncrement));
    RecalculeTotal();
}

void RemplaceRepasCourant(TTableau_aliments repas) {
    TableauRepas.swap(repas);
    OublieAnnulationsRepas();
    TotalRepas = TotalGroupe(TableauRepas, tous_les_groupes);
    TotalAvantChoix = TotalRepas;
    AlimentChoisi = TAliment();
    AppliqueLangue(nullptr, Traducteur::LangueCourante());
    DemandeChoixAliment(nullptr);
    SignaleRepasChange(nullptr);
}

TDocument &DocumentRepas() {
    // The same text means the same meal; an empty meal is nothing to lose.
    static TDocument document(
        kTailleMaxRepas, QStringLiteral("repas"), [] { return EcritRepas(TableauRepas); },
        [] { return !TableauRepas.empty(); });
    return document;
}

void RetientRepasEnregistre() {
    DocumentRepas().Retient();
}

void OublieRepasEnregistre() {
    DocumentRepas().Oublie();
}

bool RepasNonEnregistre() {
    return DocumentRepas().Modifie();
}

bool RepasDocumentNonEnregistre() {
    return !DocumentRepas().Chemin().isEmpty() && DocumentRepas().Modifie();
}
