// Steps and set grams on the module state of the meal.
#include "etat/repas_courant.h"

#include "etat/etat_module.h"
#include "repas/etat_repas.h"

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
