// Thirty days up to 31 January 2027 written straight into a journal, of pure foods so that their
// figures are the test's own: 24 days logged, alternately A (250 g of carbohydrate, 100 of
// protein, 70 of fat, 20 of fibre) and B (350, 80, 50, 30), the 6 others not (written empty or
// never written); each day's target 1800 kcal, the goals 50/20/30 from 1 January.
#pragma once

#include <string>
#include <vector>

#include "journal/dates.h"
#include "journal/journal.h"
#include "tendances/jours.h"

namespace generes {

inline constexpr char kAujourdhui[] = "2027-01-31";
inline constexpr char kPremier[] = "2027-01-02";
inline constexpr int kJours = 30;

// Day i of the period (0 the first) is logged unless i % 5 == 2.
inline bool Note(int i) {
    return i % 5 != 2;
}
inline std::string Date(int i) {
    return DateDecalee(kPremier, i);
}

struct TJourGenere {
    std::string date;
    int indice; // in the period
    bool b;     // of kind B
};

// The logged days in date order.
inline std::vector<TJourGenere> Notes() {
    std::vector<TJourGenere> v;
    for (int i = 0; i < kJours; ++i)
        if (Note(i))
            v.push_back({Date(i), i, v.size() % 2 == 1});
    return v;
}

inline void Ecrit(TJournal &journal) {
    TObjectifsJournal objectifs;
    objectifs.depuis = "2027-01-01";
    objectifs.energieKcal = 2000;
    objectifs.glucides = 50;
    objectifs.protides = 20;
    objectifs.lipides = 30;
    journal.FixeObjectifs(objectifs);
    for (const TJourGenere &j : Notes())
        journal.RemplaceJour(j.b ? JourDe(j.date, 1800, 350, 80, 50, 30.0f)
                                 : JourDe(j.date, 1800, 250, 100, 70, 20.0f));
    for (int i = 0; i < kJours; ++i)
        if (!Note(i) && i % 2 == 0)
            journal.RemplaceJour(JourVide(Date(i), 1800));
}

} // namespace generes
