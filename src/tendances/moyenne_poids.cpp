// The 7-day moving average of the weights, by a window sliding over the dates in order.
#include "tendances/moyenne_poids.h"

#include <algorithm>

#include "journal/dates.h"
#include "systeme/nombres.h"

TMoyennePoids MoyenneMobilePoids(const std::vector<TPoidsJournal> &pesees, const std::string &debut,
                                 const std::string &fin) {
    TMoyennePoids moyenne;
    moyenne.fin = fin;
    // The result then has no points and no weights, which TexteMoyennePoids words as no weight
    // logged. The dates are compared as text, which relies on a year-month-day form.
    if (!DateValide(debut) || !DateValide(fin) || fin < debut)
        return moyenne;
    // Each weight as its day from `debut` (negative before), in order.
    std::vector<std::pair<int, double>> jours;
    // Weights before `debut` are kept: they fill the windows of the first dates and tell how far
    // back the log goes.
    for (const TPoidsJournal &p : pesees)
        if (DateValide(p.date) && p.date <= fin)
            jours.emplace_back(EcartJours(debut, p.date), p.kg);
    // The window below relies on this order. Two weights of one day both stay, and each counts in
    // the mean.
    std::sort(jours.begin(), jours.end());
    moyenne.pesees = static_cast<int>(jours.size());
    if (jours.empty())
        return moyenne;
    const int premier = jours.front().first;
    const int dernier = EcartJours(debut, fin);
    // With the first weight on day 0, a last day of 5 is too short (5 < 6) and 6 is enough, as
    // both ends count.
    moyenne.moinsDeSeptJours = dernier - premier < kJoursMoyennePoids - 1;

    // Both ends only move forward, so each weight enters once and leaves at most once.
    std::size_t entre = 0, sort = 0; // the window: jours[sort, entre)
    std::string date = debut;
    for (int d = 0; d <= dernier; ++d, date = DateDecalee(date, 1)) {
        // On day 0 this takes in all the weights before `debut` at once; the next loop drops those
        // too old.
        while (entre < jours.size() && jours[entre].first <= d)
            ++entre;
        // On day 10, days up to 3 leave and days 4 to 10 remain, seven in all.
        while (sort < entre && jours[sort].first <= d - kJoursMoyennePoids)
            ++sort;
        // A date with an empty window gets no point, which also avoids a division by zero.
        if (sort == entre)
            continue;
        // Summed over the window each day rather than carried along, so that no rounding drifts.
        double somme = 0;
        for (std::size_t i = sort; i < entre; ++i)
            somme += jours[i].second;
        const int n = static_cast<int>(entre - sort);
        // With the first weight on day 0, day 5 is not yet whole (-1) and day 6 is (0).
        moyenne.points.push_back({date, somme / n, n, d - (kJoursMoyennePoids - 1) >= premier});
    }
    return moyenne;
}

std::string TexteMoyennePoids(const TMoyennePoids &moyenne, langues langue, char separateur) {
    const bool fr = langue != anglais;
    if (moyenne.pesees == 0)
        return fr ? "Aucune pes\xE9"
                    "e"
                  : "No weight logged";
    // There may be weights and still no point, when all of them are too old for the first window.
    const TPointPoids *dernier = moyenne.points.empty() ? nullptr : &moyenne.points.back();
    // The last point can be of an earlier date; its mean must not pass for the current one.
    if (!dernier || dernier->date != moyenne.fin)
        return fr ? "Aucune pes\xE9"
                    "e dans les 7 derniers jours"
                  : "No weight in the last 7 days";
    const std::string kg = FormatMotif(dernier->kg, "0.0", separateur) + " kg";
    const std::string n = std::to_string(dernier->pesees);
    // A point holds at least one weight, so the plural never has to cover zero.
    const bool une = dernier->pesees == 1;
    if (!dernier->entier)
        return fr ? "Moins de 7 jours de pes\xE9"
                    "es : " +
                        kg + " en moyenne sur " + n +
                        (une ? " pes\xE9"
                               "e"
                             : " pes\xE9"
                               "es")
                  : "Fewer than 7 days of weights: " + kg + " on average over " + n +
                        (une ? " weigh-in" : " weigh-ins");
    return fr ? "Moyenne sur 7 jours : " + kg + " (" + n +
                    (une ? " pes\xE9"
                           "e)"
                         : " pes\xE9"
                           "es)")
              : "7-day average: " + kg + " (" + n + (une ? " weigh-in)" : " weigh-ins)");
}
