// The period's sentence for a screen reader, in French or English.
#include "tendances/description_periode.h"

#include <cmath>

#include "journal/dates.h"
#include "model/aliment.h"
#include "systeme/nombres.h"

namespace {

// Accented letters are Windows-1252 bytes. The last name is cut in two because a hex escape takes
// every hex digit that follows, and the "ce" after \xE9 would be read as part of it.
constexpr const char *kMoisFr[] = {"janvier",
                                   "f\xE9vrier",
                                   "mars",
                                   "avril",
                                   "mai",
                                   "juin",
                                   "juillet",
                                   "ao\xFBt",
                                   "septembre",
                                   "octobre",
                                   "novembre",
                                   "d\xE9"
                                   "cembre"};
constexpr const char *kMoisEn[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};

// French says the first of the month as an ordinal; the other days, and all days in English, are
// plain numbers.
std::string Jour(const TDate &d, bool fr) {
    return d.jour == 1 && fr ? "1er" : std::to_string(d.jour);
}

// A whole number as the sentence says it: "2 130" (no-break space), "2,130".
std::string Entier(double x, bool fr) {
    return AvecMilliers(FormatMotif(x, "0", '.'), fr ? "\xA0" : ",");
}

std::string Pourcent(double x, bool fr) {
    return Entier(x, fr) + (fr ? " %" : "%");
}

} // namespace

std::string NomMois(int mois, langues langue) {
    // Guards the index below, which would otherwise leave the table.
    if (mois < 1 || mois > 12)
        return {};
    return (langue == anglais ? kMoisEn : kMoisFr)[mois - 1];
}

std::string DateEnMots(const std::string &date, langues langue, bool avecAnnee) {
    const auto d = LitDate(date);
    // Text that is no date comes back unchanged, so the sentence still shows what was given.
    if (!d)
        return date;
    std::string texte = Jour(*d, langue != anglais) + " " + NomMois(d->mois, langue);
    if (avecAnnee)
        texte += " " + std::to_string(d->annee);
    return texte;
}

std::string TitrePeriode(const TPeriode &periode, langues langue) {
    const bool fr = langue != anglais;
    const auto debut = LitDate(periode.debut), fin = LitDate(periode.fin);
    // Here too the dates are given as they stand, joined by \x96, the Windows-1252 en dash.
    if (!debut || !fin)
        return periode.debut + " \x96 " + periode.fin;
    // One day is named the same way whatever `duree` says, and without its year.
    if (*debut == *fin)
        return fr ? "Le " + DateEnMots(periode.fin, langue, false)
                  : DateEnMots(periode.fin, langue, false);
    const bool annees = debut->annee != fin->annee;
    // The years must match as well as the months: from 5 January 2024 to 4 January 2025 the month
    // is the same, but the first date has to be said in full.
    const std::string premier = debut->mois == fin->mois && !annees
                                    ? Jour(*debut, fr)
                                    : DateEnMots(periode.debut, langue, annees);
    const std::string dates =
        premier + (fr ? " au " : " to ") + DateEnMots(periode.fin, langue, annees);
    switch (periode.duree) {
    case TDureePeriode::Semaine:
        return (fr ? "Semaine du " : "Week from ") + dates;
    case TDureePeriode::Dates:
        return (fr ? "Du " : "From ") + dates;
    // Month, quarter and year give their real number of days, counted from the dates: a year that
    // takes in 29 February says 366.
    default: {
        const std::string jours = std::to_string(NombreDeJours(periode));
        return fr ? jours + " jours, du " + dates : jours + " days, from " + dates;
    }
    }
}

std::string DescriptionPeriode(const TBilanPeriode &bilan, langues langue, const std::string &unite,
                               char separateur) {
    const bool fr = langue != anglais;
    std::string texte = TitrePeriode(bilan.periode, langue);
    const auto jours = bilan.jours.size();
    // Returns before any mean is read, since they are all 0 without a logged day. A period refused
    // by BilanPeriode, with no days at all, ends here too.
    if (bilan.joursNotes == 0)
        return texte + (fr ? " : aucun jour not\xE9" : ": no day logged");
    if (static_cast<std::size_t>(bilan.joursNotes) < jours) {
        const std::string n = std::to_string(bilan.joursNotes), sur = std::to_string(jours);
        texte += fr ? " (" + n +
                          (bilan.joursNotes == 1 ? " jour not\xE9 sur " : " jours not\xE9s sur ") +
                          sur + ")"
                    : " (" + n + " of " + sur + " days logged)";
    }
    const bool kj = unite == kUniteKJ;
    const TTotaux &m = bilan.moyenne;
    // The totals are in kcal, so kJ are obtained by converting here. The gap to the goal is a
    // percentage and needs no conversion.
    texte += (fr ? " : " : ": ") + Entier(m.energieKcal * (kj ? KjParKcal() : 1.0), fr) + " " +
             (kj ? kUniteKJ : kUniteKcal) + (fr ? " par jour en moyenne, " : " a day on average, ");
    // Rounded before choosing the words, so that a gap of 0.4 % is said as on the goal and not as
    // "0% above". A gap of -0.4 rounds to negative zero, which also equals 0.
    const double ecart = std::round(bilan.ecartEnergie);
    if (ecart == 0)
        texte += fr ? "\xE0 l'objectif" : "on the goal";
    else if (ecart > 0)
        texte += Pourcent(ecart, fr) + (fr ? " au-dessus de l'objectif" : " above the goal");
    else
        texte += Pourcent(-ecart, fr) + (fr ? " en dessous de l'objectif" : " below the goal");
    // Each share is made a whole number by itself, so the three may not add up to 100: 33.4, 33.3
    // and 33.3 are said as 33 each.
    texte += (fr ? " ; glucides " : "; carbohydrate ") + Pourcent(m.partGlucides, fr) +
             (fr ? ", protides " : ", protein ") + Pourcent(m.partProtides, fr) +
             (fr ? ", lipides " : ", fat ") + Pourcent(m.partLipides, fr);
    // With fibre known on 4 of 5 logged days the mean exists but covers a part of them, so it is
    // left unsaid.
    if (bilan.fibres && bilan.joursFibresConnues == bilan.joursNotes)
        texte += (fr ? " ; fibres " : "; fibre ") + FormatMotif(*bilan.fibres, "0.0", separateur) +
                 (fr ? " g par jour" : " g a day");
    return texte;
}
