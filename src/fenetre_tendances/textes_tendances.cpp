// The Trends window's words, from the period's figures.
#include "fenetre_tendances/textes_tendances.h"

#include <cmath>

#include "etat/langue.h"
#include "etat/objectifs_courants.h"
#include "model/aliment.h"
#include "plateforme/locale.h"
#include "plateforme/texte_qt.h"
#include "tendances/description_periode.h"

namespace {

// Turns the figures of a period into finished sentences and chart labels. The public functions
// take the period or its computed summary, choose a French or English template through
// SelonLangue, and fill it with numbers formatted by the helpers here. Nothing is computed beyond
// unit conversion, rounding and the choice of a sign. A period without logged days gets wording of
// its own, so that averages over no days are not shown.
std::string Mots(const char *fr, const char *en) {
    return DepuisQStringApprox(SelonLangue(fr, en));
}

// No decimals. French puts a space before the sign and English does not, so the whole pattern
// depends on the language.
QString Pourcent(double x) {
    return SelonLangue("%1 %", "%1%").arg(TexteNombre(x, 0));
}

// Takes kilocalories whatever unit is displayed; the conversion happens here, just before rounding
// to a whole number.
QString Energie(double kcal) {
    return TexteNombre(kcal * UnitesParKcal(), 0) + QLatin1Char(' ') +
           VersQString(TAliment::UniteEnergie());
}

// Compares the first four characters, the year: a period from December 2023 to January 2024 gives
// "2023" and "2024", hence true.
bool AvecAnnee(const TPeriode &p) {
    return p.debut.substr(0, 4) != p.fin.substr(0, 4);
}

} // namespace

Dessin::TTextesTendances TextesGraphique(const TPeriode &periode) {
    const langues langue = Traducteur::LangueCourante();
    const bool fr = langue == francais;
    Dessin::TTextesTendances t;
    t.titre = TitrePeriode(periode, langue);
    t.unite = TAliment::UniteEnergie();
    t.unitesParKcal = UnitesParKcal();
    t.energie =
        DepuisQStringApprox(SelonLangue("Énergie (%1)", "Energy (%1)").arg(VersQString(t.unite)));
    t.cible = Mots("Cible du jour", "Day's target");
    t.glucides = Mots("Glucides %", "Carbohydrate %");
    t.protides = Mots("Protides %", "Protein %");
    t.lipides = Mots("Lipides %", "Fat %");
    t.objectifs = Mots("Objectifs (tirets)", "Goals (dashed)");
    t.fibres = Mots("Fibres (g)", "Fibre (g)");
    t.aucunJour = Mots("Aucun jour noté sur la période", "No day logged in the period");
    // Index 0 is January. The French names hold accents in UTF-8, hence the passage through
    // QString::fromUtf8 below.
    static const char *const kCourtsFr[] = {"janv.", "févr.", "mars",  "avr.", "mai",  "juin",
                                            "juil.", "août",  "sept.", "oct.", "nov.", "déc."};
    static const char *const kCourtsEn[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (std::size_t m = 0; m < 12; ++m)
        t.mois[m] = DepuisQStringApprox(QString::fromUtf8(fr ? kCourtsFr[m] : kCourtsEn[m]));
    t.moisDAbord = !fr;
    // A single byte: 0xA0 is the no-break space in Windows-1252, where UTF-8 would need two bytes.
    t.milliers.assign(1, fr ? '\xA0' : ',');
    t.separateur = SeparateurDecimalLocal();
    t.pourcent = fr ? " %" : "%";
    t.cibleFibres = FibresJourCible();
    return t;
}

QString TexteMoyenneEnergie(const TBilanPeriode &b) {
    if (b.joursNotes == 0)
        return SelonLangue("Énergie : aucun jour noté", "Energy: no day logged");
    const double ecart = b.ecartEnergie;
    // The threshold matches the one decimal shown: a gap of 0.04 rounds to zero and gets no sign,
    // while 6.5 gives "+". The sign is added by hand to the absolute value, so that a negative gap
    // shows a true minus sign and not a hyphen.
    const QString signe = ecart >= 0.05    ? QStringLiteral("+")
                          : ecart <= -0.05 ? QStringLiteral("−")
                                           : QString();
    return SelonLangue("Énergie : %1 par jour en moyenne, objectif %2 (%3)",
                       "Energy: %1 a day on average, goal %2 (%3)")
        .arg(Energie(b.moyenne.energieKcal), Energie(b.moyenne.cibleKcal),
             signe + SelonLangue("%1 %", "%1%").arg(TexteNombre(std::abs(ecart), 1)));
}

QString TexteMoyenneParts(const TBilanPeriode &b) {
    // The goals exist without any logged day, so they are still shown.
    if (b.joursNotes == 0)
        return SelonLangue("Objectifs : glucides %1, protides %2, lipides %3",
                           "Goals: carbohydrate %1, protein %2, fat %3")
            .arg(Pourcent(b.objectifs.glucides), Pourcent(b.objectifs.protides),
                 Pourcent(b.objectifs.lipides));
    // One arg call with all six texts replaces them in a single pass, so the percent signs they
    // bring are not taken for markers.
    return SelonLangue("Glucides %1, protides %2, lipides %3 (objectifs %4, %5, %6)",
                       "Carbohydrate %1, protein %2, fat %3 (goals %4, %5, %6)")
        .arg(Pourcent(b.moyenne.partGlucides), Pourcent(b.moyenne.partProtides),
             Pourcent(b.moyenne.partLipides), Pourcent(b.objectifs.glucides),
             Pourcent(b.objectifs.protides), Pourcent(b.objectifs.lipides));
}

QString TexteMoyenneFibres(const TBilanPeriode &b) {
    if (b.fibres)
        return SelonLangue("Fibres : %1 g par jour en moyenne (objectif %2 g)",
                           "Fibre: %1 g a day on average (goal %2 g)")
            .arg(TexteNombre(*b.fibres, 1), TexteNombre(FibresJourCible(), 0));
    // Without an average, no logged day is ruled out first; what remains is a food with no fibre
    // figure.
    if (b.joursNotes == 0)
        return SelonLangue("Fibres : aucun jour noté", "Fibre: no day logged");
    return SelonLangue("Fibres : inconnues, un aliment au moins n'a pas les siennes",
                       "Fibre: unknown, at least one food lacks its own");
}

QString TexteJoursNotes(const TBilanPeriode &b) {
    return SelonLangue("Jours notés : %1 sur %2", "Days logged: %1 of %2")
        .arg(b.joursNotes)
        .arg(b.jours.size());
}

// An index outside the period throws, through at().
QString TexteJourPeriode(const TBilanPeriode &b, std::size_t i) {
    const TJourPeriode &j = b.jours.at(i);
    const QString date =
        VersQString(DateEnMots(j.date, Traducteur::LangueCourante(), AvecAnnee(b.periode)));
    if (!j.note)
        return SelonLangue("%1 : rien de noté", "%1: nothing logged").arg(date);
    return SelonLangue("%1 : %2, G %3 P %4 L %5", "%1: %2, C %3 P %4 F %5")
        .arg(date, Energie(j.totaux.energieKcal), Pourcent(j.totaux.partGlucides),
             Pourcent(j.totaux.partProtides), Pourcent(j.totaux.partLipides));
}
