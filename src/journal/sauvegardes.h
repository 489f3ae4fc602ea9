// The journal's daily backups: a copy beside it once a day, the last generations kept.
#pragma once

#include <string>
#include <vector>

#include "journal/journal.h"

inline constexpr int kGenerationsSauvegarde = 7;

struct TSauvegardeJournal {
    bool faite = false; // a backup was written now (false too when today's was already there)
    std::string chemin; // today's backup: "<journal>.backup-YYYY-MM-DD"
    std::string erreur; // when it could not be written; the journal is untouched
};

// Unless the backup of `date` (today when empty) is already there, copies the open journal to it
// through SQLite's online backup (a consistent copy while the journal is in use; written under a
// temporary name and renamed), then removes the oldest backups beyond `generations`.
// A backup is a whole journal on its own: to restore it, quit the program and copy it over
// journal.sqlite (removing journal.sqlite-wal and journal.sqlite-shm).
TSauvegardeJournal SauvegardeDuJour(TJournal &journal, const std::string &date = {},
                                    int generations = kGenerationsSauvegarde);

// The backups beside the journal at `cheminJournal`, newest first.
std::vector<std::string> SauvegardesDuJournal(const std::string &cheminJournal);
