// The rest of the day and the week's aim, from the day shown and the journal's days before it.
#include "etat/visee_courante.h"

#include "etat/etat_module.h"
#include "etat/fibres_courantes.h"
#include "etat/journal_courant.h"
#include "etat/journee_courante.h"
#include "etat/langue.h"
#include "etat/objectifs_courants.h"
#include "plateforme/locale.h"
#include "plateforme/texte_qt.h"
#include "tendances/reste_du_jour.h"

namespace {

// Works out, for the day shown, an aim for the week and an aim for the current meal, and puts both
// into words. The week's aim comes from the journal's days before the date shown; the meal's aim
// comes from what the other meals of the day leave, measured against either the day's goals or
// that week's aim. Both calculations return nothing when their inputs are missing, so callers must
// be ready for an empty result. Energies stay in kcal throughout and become the display unit only
// in the texts.
QString Energie(double kcal) {
    return NombreSelonLangue(std::llround(kcal * UnitesParKcal())) + QLatin1Char(' ') +
           VersQString(TAliment::UniteEnergie());
}

// Each share is rounded on its own, so the three figures need not add up to 100: 33.4, 33.3 and
// 33.3 read 33, 33 and 33.
QString Parts(const TPartsEnergie &p) {
    return SelonLangue("glucides %1 %, protides %2 %, lipides %3 %",
                       "carbohydrate %1 %, protein %2 %, fat %3 %")
        .arg(std::lround(p.glucides))
        .arg(std::lround(p.protides))
        .arg(std::lround(p.lipides));
}

} // namespace

std::optional<TViseeJour> ViseeSemaineCourante() {
    // The pointer stays null unless a journal is open and the day shown belongs to it, so one test
    // covers both conditions.
    TJournal *journal = JournalOuvert() && JourneeAuJournal() ? JournalCourant() : nullptr;
    if (!journal)
        return std::nullopt;
    // A journal that fails while being read gives the same empty answer as no journal; the failure
    // does not reach the caller.
    try {
        const TPeriode avant = PeriodeAvant(DateJourneeCourante());
        const TPeriodeJournal lu = journal->Periode(avant.debut, avant.fin);
        const TBilanPeriode bilan = BilanPeriode(avant, lu, PartsCibles(), FibresDe);
        // The days before are weighed against the energy target of the day shown, not against a
        // target stored with each of them.
        return ViseeDuJour(bilan.jours, JourneeCourante().energieCible, PartsCibles());
    } catch (const TEchecJournal &) {
        return std::nullopt;
    }
}

// Reads the current day's target again to choose its words, so the aim passed must be the one
// worked out for the day still shown.
QString TexteViseeSemaine(const TViseeJour &v) {
    QString raison;
    switch (v.raison) {
    case TRaisonVisee::AucunJour:
        raison = SelonLangue("aucun des 6 jours d'avant n'est noté : les objectifs du jour",
                             "none of the 6 days before is logged: the day's goals");
        break;
    case TRaisonVisee::EnBonneVoie:
        raison = SelonLangue("la semaine est dans ses objectifs", "the week is on its goals");
        break;
    case TRaisonVisee::RattrapeEnergie:
        // One reason covers both directions, and the aim itself tells which: with a target of 2000
        // kcal, an aim of 2200 means the days before were under, an aim of 1800 that they were
        // over.
        raison = v.energieKcal > JourneeCourante().energieCible
                     ? SelonLangue("les jours d'avant sont en dessous de leur énergie : "
                                   "aujourd'hui rattrape",
                                   "the days before are under their energy: today makes up")
                     : SelonLangue("les jours d'avant sont au-dessus de leur énergie : "
                                   "aujourd'hui compense",
                                   "the days before are over their energy: today makes up");
        break;
    case TRaisonVisee::RattrapeParts:
        raison = SelonLangue("l'énergie est juste, les parts d'aujourd'hui rattrapent celles "
                             "des jours d'avant",
                             "the energy is on track, today's shares make up for the days "
                             "before");
        break;
    case TRaisonVisee::BorneHaute:
        raison = SelonLangue("la semaine demanderait plus : tenu à 25 % au-dessus de la cible",
                             "the week would need more: held at 25 % above the target");
        break;
    case TRaisonVisee::BorneBasse:
        raison = SelonLangue("la semaine demanderait moins : tenu à 25 % en dessous de la cible",
                             "the week would need less: held at 25 % below the target");
        break;
    }
    // The three texts go in with a single arg call, so a percent sign inside one of them is not
    // taken for a placeholder.
    return SelonLangue("Visée du jour pour la semaine : %1, %2 — %3.",
                       "Today's aim for the week: %1, %2 — %3.")
        .arg(Energie(v.energieKcal), Parts(v.parts), raison);
}

std::optional<TViseeRepas> ViseeDuRepasCourant(bool semaine) {
    if (!JourneeAuJournal())
        return std::nullopt;
    const TJournee j = JourneeCourante();
    const TBilanJournee bilan = BilanJournee(j, TableauDisponibles, FibresDe);
    // The meals eaten are the others holding food; this one and the empty ones share the rest.
    TTotaux deja;
    // Sum of the planned shares of the meals still to eat, the current one included even when it
    // already holds food.
    double partsRestantes = 0;
    bool autresManges = false;
    for (std::size_t i = 0; i < j.repas.size() && i < bilan.repas.size(); ++i) {
        const TTotaux &t = bilan.repas[i];
        if (i != j.courant && t.grammes > 0) {
            autresManges = true;
            deja.grammes += t.grammes;
            deja.glucides += t.glucides;
            deja.protides += t.protides;
            deja.lipides += t.lipides;
            deja.energieKcal += t.energieKcal;
        } else {
            partsRestantes += j.repas[i].part;
        }
    }
    // With nothing eaten elsewhere there is no rest of the day to work out.
    if (!autresManges)
        return std::nullopt;
    double cible = j.energieCible;
    TPartsEnergie parts = PartsCibles();
    if (semaine) {
        const auto visee = ViseeSemaineCourante();
        // A week's aim that cannot be had ends here; it is not quietly replaced by the day's
        // goals.
        if (!visee)
            return std::nullopt;
        cible = visee->energieKcal;
        parts = visee->parts;
    }
    const double part = j.repas[j.courant].part;
    // The rest is split in proportion to the planned shares: with 25 eaten, 40 for this meal and
    // 35 for an empty one, this meal gets 40 / 75, about 53 %. When no share is left to divide by,
    // it takes the whole rest.
    const double fraction = partsRestantes > 0 ? part / partsRestantes : 1;
    const TResteJour reste = ResteDuJour(deja, cible, parts, fraction);
    TViseeRepas v;
    v.cible = CiblePourBalance(reste);
    v.depasse = reste.depasse;
    if (reste.depasse)
        v.explication = SelonLangue("La journée dépasse déjà sa cible (%1 sur %2) : il ne reste "
                                    "rien pour ce repas.",
                                    "The day is already over its target (%1 of %2): nothing is "
                                    "left for this meal.")
                            .arg(Energie(deja.energieKcal), Energie(cible));
    else
        v.explication =
            SelonLangue("Le reste de la journée (%1 déjà mangés sur %2) : ce repas vise %3, %4%5.",
                        "The rest of the day (%1 eaten of %2): this meal aims at %3, %4%5.")
                .arg(Energie(deja.energieKcal), Energie(cible), Energie(reste.energieKcal),
                     Parts(reste.parts),
                     reste.energieBornee ? SelonLangue(" (au plus ce qu'un repas peut être)",
                                                       " (at most what one meal can be)")
                                         : QString());
    return v;
}
