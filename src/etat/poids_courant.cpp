// A day's weight, read and written at the date shown.
#include "etat/poids_courant.h"

#include "etat/journal_courant.h"
#include "etat/journee_courante.h"

std::optional<float> PoidsDuJourCourant() {
    // JournalCourant() is asked for only when the journal is open and the day shown belongs to it;
    // otherwise there is no weight to give.
    TJournal *journal = JournalOuvert() && JourneeAuJournal() ? JournalCourant() : nullptr;
    if (!journal)
        return std::nullopt;
    try {
        // The same date at both ends limits the reading to one day, so the first entry is that
        // day's.
        const auto pesees = journal->Poids(DateJourneeCourante(), DateJourneeCourante());
        if (!pesees.empty())
            return pesees.front().kg;
    } catch (const TEchecJournal &) {
    }
    return std::nullopt;
}

bool FixePoidsDuJourCourant(std::optional<float> kg) {
    TJournal *journal = JournalOuvert() && JourneeAuJournal() ? JournalCourant() : nullptr;
    if (!journal)
        return false;
    try {
        // Tests whether a weight was given, not its value: a weight of 0 would go to FixePoids,
        // not to RetirePoids.
        if (kg)
            journal->FixePoids(DateJourneeCourante(), *kg);
        else
            journal->RetirePoids(DateJourneeCourante());
        return true;
    } catch (const TEchecJournal &echec) {
        AvertitJournal(MessageEchecJournal(echec));
        return false;
    }
}
