// The user's journal for the run: opened on first use, the user told of what its opening found,
// its daily backup, today's date, and the failures of its writes.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "journal/ouverture.h"

// The journal at CheminJournalParDefaut(), opened on the first call (then backed up for the
// day, on another thread, and followed by FixeSuiteOuvertureJournal's); null when it cannot be,
// and then on every later call, the program going on without it.
TJournal *JournalCourant();
// Whether the journal was opened (and not since found unusable): no opening is tried.
bool JournalOuvert();
// The day's backup, made on a thread of its own after the opening, once written (tests).
void AttendSauvegardeJournal();
// What the opening found, without the journal itself; Impossible before any opening.
const TOuvertureJournal &OuvertureJournal();
// What to tell the user of that opening, in the interface language, with the path and the
// reason; empty when there is nothing to tell (a journal opened or made).
QString MessageOuvertureJournal(const TOuvertureJournal &ouverture);
// Why a write failed, for the user: the change was not kept.
QString MessageEchecJournal(const TEchecJournal &echec);

// How the user is told (a message box, set by the shell); nothing said while unset.
void FixeAvertissementJournal(std::function<void(const QString &)> avertit);
void AvertitJournal(const QString &message);
// What follows the opening that gave a journal, once, within that first JournalCourant() (set by
// the shell: the journal's goals become the run's).
void FixeSuiteOuvertureJournal(std::function<void(TJournal &)> suite);

// Today, as the journal dates days: the local date, or the one a test set (empty: the real one).
std::string Aujourdhui();
void FixeAujourdhui(std::string date);

// The run goes on without a journal, as when none can be opened, and nothing is said (the day
// files' own tests).
void SansJournal();

// The journal closed and forgotten, the next call opens it again (tests).
void ReinitialiseJournal();
