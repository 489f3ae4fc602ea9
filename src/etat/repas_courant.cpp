// Steps and set grams on the module state of the meal.
#include "etat/repas_courant.h"

#include "etat/annulation_repas.h"
#include "etat/etat_module.h"
#include "etat/rafraichissement.h"
#include "repas/etat_repas.h"
#include "repas/format_repas.h"

namespace {
// The file text of the meal when last opened or saved; the same text means the same meal.
std::string &RepasEnregistre() {
    static std::string texte;
    return texte;
}
} // namespace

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

bool FixeGrammesDuRepas(const std::string &nom, float grammes, bool modeChoix) {
    return FixeGrammes(
        {TableauRepas, AlimentChoisi, TotalRepas, TotalAvantChoix, ResteRepas, modeChoix},
        TableauDisponibles, nom, grammes);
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

void RetientRepasEnregistre() {
    RepasEnregistre() = EcritRepas(TableauRepas);
}

void OublieRepasEnregistre() {
    RepasEnregistre().clear();
}

bool RepasNonEnregistre() {
    if (TableauRepas.empty())
        return false;
    return EcritRepas(TableauRepas) != RepasEnregistre();
}
