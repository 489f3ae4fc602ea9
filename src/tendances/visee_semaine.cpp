// Today's aim: what the mean of the week needs, then held within the bounds of a sensible day.
#include "tendances/visee_semaine.h"

#include <algorithm>
#include <cmath>

#include "journal/dates.h"
#include "tendances/projection.h"

TPeriode PeriodeAvant(const std::string &aujourdhui) {
    // Both ends are included and today is left out: for the 10th, the 4th to the 9th.
    return {DateDecalee(aujourdhui, -kJoursAvantAujourdhui), DateDecalee(aujourdhui, -1),
            TDureePeriode::Dates};
}

TViseeJour ViseeDuJour(const std::vector<TJourPeriode> &avant, double cibleKcal,
                       const TPartsEnergie &objectifs) {
    TViseeJour visee;
    // Today's own goals stand as the answer if the function returns early, with the reason left at
    // AucunJour.
    visee.energieKcal = visee.energieSansBorne = cibleKcal;
    visee.parts = visee.partsSansBorne = SurCent(objectifs);
    // The days' energy, their targets, and the energy each of G, P and L brought them.
    double energie = 0, cibles = 0;
    TTroisValeurs apports{};
    for (const TJourPeriode &jour : avant) {
        // Counting a day not logged would add its whole target to what today must make up.
        if (!jour.note)
            continue;
        ++visee.joursComptes;
        const TTotaux &t = jour.totaux;
        energie += t.energieKcal;
        cibles += t.cibleKcal;
        const auto a = ApportsKcal(Grammes(t.glucides, t.protides, t.lipides));
        for (TNutriment n : {TNutriment::glucides, TNutriment::protides, TNutriment::lipides})
            apports[Indice(n)] += a[Indice(n)];
    }
    // Written as a negation so that a NaN target stops here too; past this point the division by
    // today's energy is by a positive number.
    if (visee.joursComptes == 0 || !(cibleKcal > 0))
        return visee;

    // Two days at 2200 and 2100 kcal against 2000 each leave 2000 + 4000 - 4300 = 1700 for today,
    // inside the 1500 to 2500 allowed.
    visee.energieSansBorne = cibleKcal + cibles - energie;
    visee.energieKcal = std::clamp(visee.energieSansBorne, (1 - kBorneEnergieVisee) * cibleKcal,
                                   (1 + kBorneEnergieVisee) * cibleKcal);
    // Each nutrient's kcal today such that the week's sum is its share of the week's energy.
    const TTroisValeurs buts = Trois(SurCent(objectifs));
    TTroisValeurs voulues, bas, haut;
    for (std::size_t i = 0; i < 3; ++i) {
        // Uses today's energy once bounded. Continuing the example, the week holds 6000 kcal; a
        // 50% goal is 3000, and with 2320 already eaten today needs 680 of 1700, or 40%. A
        // nutrient eaten beyond its share of the week comes out negative.
        voulues[i] =
            100 * (buts[i] / 100 * (energie + visee.energieKcal) - apports[i]) / visee.energieKcal;
        bas[i] = std::max(0.0, buts[i] - kBornePartVisee);
        haut[i] = std::min(100.0, buts[i] + kBornePartVisee);
    }
    visee.partsSansBorne = EnParts(voulues);
    const TTroisValeurs tenues = ProjetteSurSomme(voulues, bas, haut, 100);
    visee.parts = EnParts(tenues);
    // An exact comparison works because ProjetteSurSomme returns shares that already fit
    // unchanged.
    visee.partsBornees = tenues != voulues;

    // The larger margin wins, so a low target still has the fixed allowance in kcal.
    const double marge = std::max(kMargeEnergie * cibleKcal, kMargeEnergieKcal);
    bool partsAuBut = true;
    // Judged on the shares before they are held, so what the week needs decides and not what today
    // allows.
    for (std::size_t i = 0; i < 3; ++i)
        partsAuBut = partsAuBut && std::abs(voulues[i] - buts[i]) <= kMargePart;
    // The order sets the priority: a bound reached, then energy, then shares. Clamping leaves a
    // value inside the bounds untouched, so an exact difference means it was held.
    if (visee.energieSansBorne > visee.energieKcal)
        visee.raison = TRaisonVisee::BorneHaute;
    else if (visee.energieSansBorne < visee.energieKcal)
        visee.raison = TRaisonVisee::BorneBasse;
    else if (std::abs(visee.energieKcal - cibleKcal) > marge)
        visee.raison = TRaisonVisee::RattrapeEnergie;
    else if (!partsAuBut)
        visee.raison = TRaisonVisee::RattrapeParts;
    else
        visee.raison = TRaisonVisee::EnBonneVoie;
    return visee;
}
