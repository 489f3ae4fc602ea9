// Goals applied to the run and written by date into the journal; the journal's taken back.
#include "etat/objectifs_journal.h"

#include "etat/etat_module.h"
#include "etat/journal_courant.h"
#include "etat/journee_courante.h"
#include "etat/objectifs_courants.h"
#include "etat/rafraichissement.h"

namespace {

TPartsEnergie PartsDes(const TObjectifsJournal &o) {
    return {o.glucides, o.protides, o.lipides};
}

// Today's day in the journal follows the goals applied today, unless it is the day shown (which
// the Day window writes itself); a day not written yet takes them when it is.
void SuitAujourdhui(TJournal &journal, const std::string &aujourdhui, float kcal) {
    if (JourneeAuJournal() && DateJourneeCourante() == aujourdhui)
        return;
    if (journal.Jour(aujourdhui).existe)
        journal.FixeEnergieCible(aujourdhui, kcal);
}

} // namespace

void AppliqueObjectifs(TObjectifsJournal objectifs, const TAliment_contenu &reference) {
    objectifs.depuis = Aujourdhui();
    if (objectifs.fibres)
        FibresJourCible() = *objectifs.fibres;
    ObjectifsEnGrammes() = objectifs.enGrammes;
    // The goals are dated from today: a day of the past shown keeps the target it had.
    if (!JourneeAuJournal())
        EnergieJourCible() = objectifs.energieKcal;
    else if (DateJourneeCourante() >= objectifs.depuis)
        FixeEnergieDuJour(objectifs.energieKcal);
    if (TJournal *journal = JournalCourant()) {
        try {
            journal->FixeObjectifs(objectifs);
            SuitAujourdhui(*journal, objectifs.depuis, objectifs.energieKcal);
        } catch (const TEchecJournal &echec) {
            AvertitJournal(MessageEchecJournal(echec));
        }
    }
    AppliqueReference(reference);
}

std::optional<TObjectifsJournal> ObjectifsDuJournal() {
    TJournal *journal = JournalCourant();
    if (!journal)
        return std::nullopt;
    try {
        return journal->ObjectifsAu(Aujourdhui());
    } catch (const TEchecJournal &echec) {
        AvertitJournal(MessageEchecJournal(echec));
        return std::nullopt;
    }
}

std::optional<TAliment_contenu> ReferenceDesObjectifs(const TObjectifsJournal &objectifs) {
    const TPartsEnergie parts = PartsDes(objectifs);
    for (const TAliment_contenu &c : {ReferenceEnUsage(), EquilibreReference.Contenu()})
        if (const auto siennes = PartsDe(c); siennes && MemesParts(*siennes, parts))
            return c;
    return ReferencePourParts(parts);
}

void PrendObjectifsDuJournal(TJournal &journal) {
    std::optional<TObjectifsJournal> objectifs;
    try {
        objectifs = journal.ObjectifsAu(Aujourdhui());
    } catch (const TEchecJournal &echec) {
        AvertitJournal(MessageEchecJournal(echec));
        return;
    }
    if (!objectifs)
        return;
    bool change = false;
    if (objectifs->fibres && *objectifs->fibres != FibresJourCible()) {
        FibresJourCible() = *objectifs->fibres;
        change = true;
    }
    ObjectifsEnGrammes() = objectifs->enGrammes;
    // The journal's days have their own targets; the run's day takes the goals'.
    if (!JourneeAuJournal() && EnergieJourCible() != objectifs->energieKcal) {
        EnergieJourCible() = objectifs->energieKcal;
        change = true;
    }
    // A table whose reference is not the journal's goals (saved before they were applied, or
    // never saved since) takes them for the run, but is not marked changed: the user changed
    // nothing in it during this run, and quitting should not ask to save it for goals the
    // journal keeps anyway.
    if (!TableTientReference(PartsDes(*objectifs)))
        if (const auto reference = ReferenceDesObjectifs(*objectifs)) {
            PlaceReference(*reference);
            change = true;
        }
    if (change)
        AppliqueLangue(nullptr, Traducteur::LangueCourante());
}
