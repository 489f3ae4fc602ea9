// Opening the user's journal: where it is, and what is done with a file there that is not one
// (kept aside, never reset silently).
#pragma once

#include <memory>
#include <string>

#include "journal/journal.h"

// $XDG_DATA_HOME/Nutrigon/journal.sqlite, by default ~/.local/share/Nutrigon/journal.sqlite;
// empty when the user has no home.
std::string CheminJournalParDefaut();

struct TOptionsJournal {
    int attenteMs = 5000;      // how long a write waits for another copy's
    const char *vfs = nullptr; // SQLite's VFS (tests inject failures through one)
    std::string date;          // of the name a damaged file gets; today when empty
};

struct TOuvertureJournal {
    enum Etat {
        Ouvert,     // the journal that was there
        Cree,       // a new, empty journal (there was none)
        Remplace,   // what was there is not a journal: kept aside as `misDeCote`, a new one made
        Impossible, // no journal: `raison` says why; the file, if any, is left as it was
    };
    enum Raison {
        Aucune,
        PasUnFichier,  // a folder, a pipe... at the journal's path
        LienRefuse,    // a link another user planted in a shared folder
        PasUneBase,    // not an SQLite database (random bytes, a food file...)
        Etrangere,     // another program's SQLite database
        Tronquee,      // shorter than its own header says
        Endommagee,    // SQLite finds it damaged
        VersionFuture, // written by a later version of the program: left alone
        Systeme,       // the folder or the file cannot be made or opened: `detail`
    };
    Etat etat = Impossible;
    Raison raison = Aucune;
    std::string chemin;    // the journal's
    std::string misDeCote; // when Remplace: "<journal>.damaged-YYYY-MM-DD" (then -2, -3...)
    std::string detail;    // SQLite's or the system's message, when there is one
    std::unique_ptr<TJournal> journal;
};

// Opens the journal at `chemin`, making its folder (mode 0700) and the journal (mode 0600) when
// missing. A file there that is no journal of ours, or is damaged, is renamed aside with its
// -wal and -shm files, and a new journal is made in its place (Remplace).
TOuvertureJournal OuvreJournal(const std::string &chemin, const TOptionsJournal &options = {});
