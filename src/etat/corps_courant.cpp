// The body given in the goals dialog, kept for the run and in the journal.
#include "etat/corps_courant.h"

#include <cmath>

#include "etat/journal_courant.h"

namespace {
struct TCorpsDuRun {
    std::optional<TCorpsJournal> corps;
    std::optional<float> kg;
};
TCorpsDuRun &DuRun() {
    static TCorpsDuRun donne;
    return donne;
}

// The log's latest weight; none without a journal, a weight, or when the read fails (said).
std::optional<float> DernierDuJournal(TJournal &journal) {
    try {
        if (const auto poids = journal.DernierPoids(Aujourdhui()))
            return poids->kg;
    } catch (const TEchecJournal &echec) {
        AvertitJournal(MessageEchecJournal(echec));
    }
    return std::nullopt;
}
} // namespace

std::optional<TCorpsJournal> CorpsDonne() {
    if (DuRun().corps)
        return DuRun().corps;
    if (TJournal *journal = JournalCourant()) {
        try {
            return journal->Corps();
        } catch (const TEchecJournal &echec) {
            AvertitJournal(MessageEchecJournal(echec));
        }
    }
    return std::nullopt;
}

std::optional<float> PoidsConnu() {
    if (TJournal *journal = JournalCourant())
        if (const auto kg = DernierDuJournal(*journal))
            return kg;
    return DuRun().kg;
}

void GardeCorps(const TCorpsJournal &corps, std::optional<float> kg) {
    DuRun().corps = corps;
    if (kg)
        DuRun().kg = kg;
    TJournal *journal = JournalCourant();
    if (!journal)
        return;
    // The weight as the fields show it, to a tenth: the same is not noted again.
    const std::optional<float> dernier = kg ? DernierDuJournal(*journal) : std::nullopt;
    try {
        journal->FixeCorps(corps);
        if (kg && !(dernier && std::abs(*dernier - *kg) < 0.05f))
            journal->FixePoids(Aujourdhui(), *kg);
    } catch (const TEchecJournal &echec) {
        AvertitJournal(MessageEchecJournal(echec));
    }
}

void OublieCorps() {
    DuRun() = {};
}
