// Daily copies of the journal through sqlite3_backup, and their generations.
#include "journal/sauvegardes.h"

#include <algorithm>
#include <cstdio>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "journal/dates.h"
#include "journal/sqlite.h"
#include "systeme/fichiers.h"

#include <sqlite3.h>

namespace {
// Joins the journal's name and the date. Both SauvegardeDuJour, which makes the names, and
// SauvegardesDuJournal, which recognises them, build on it, so changing it hides the existing
// backups from pruning.
constexpr const char *kSuffixe = ".backup-";

std::string NomDeBase(const std::string &chemin) {
    const auto barre = chemin.find_last_of('/');
    return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

// Copies the whole "main" database into a file at `cible`. When this throws, a partial file may
// remain; SauvegardeDuJour removes it.
void Copie(TBaseSqlite &source, const std::string &cible) {
    TBaseSqlite copie(cible, TBaseSqlite::Creation);
    sqlite3_backup *sauvegarde =
        sqlite3_backup_init(copie.Poignee(), "main", source.Poignee(), "main");
    if (sauvegarde == nullptr)
        throw TEchecSqlite(sqlite3_extended_errcode(copie.Poignee()),
                           sqlite3_errmsg(copie.Poignee()));
    // -1 copies all the pages in a single step. Finish runs before either result is looked at,
    // since it must release the handle even after a failed step, and a busy step is not repeated
    // in finish's own result.
    const int pas = sqlite3_backup_step(sauvegarde, -1);
    const int fin = sqlite3_backup_finish(sauvegarde);
    if (pas != SQLITE_DONE || fin != SQLITE_OK)
        throw TEchecSqlite(sqlite3_extended_errcode(copie.Poignee()),
                           sqlite3_errmsg(copie.Poignee()));
    // A backup stands alone: no -wal beside it to lose when it is copied.
    copie.Execute("PRAGMA journal_mode = DELETE");
}
} // namespace

// An unreadable folder gives an empty list, not an error.
std::vector<std::string> SauvegardesDuJournal(const std::string &cheminJournal) {
    std::vector<std::string> sauvegardes;
    const std::string dossier = DossierDuChemin(cheminJournal);
    const std::string prefixe = NomDeBase(cheminJournal) + kSuffixe;
    DIR *d = ::opendir(dossier.c_str());
    if (d == nullptr)
        return sauvegardes;
    while (const dirent *entree = ::readdir(d)) {
        const std::string nom = entree->d_name;
        // The exact length keeps out the ".tmp" files: for "journal.sqlite" the prefix has 22
        // characters, so a backup's name has 32 and its temporary 36. It is tested first, so
        // substr always has ten characters to take.
        if (nom.size() == prefixe.size() + 10 && nom.compare(0, prefixe.size(), prefixe) == 0 &&
            DateValide(nom.substr(prefixe.size())))
            sauvegardes.push_back(dossier + "/" + nom);
    }
    ::closedir(d);
    // ISO dates: name order is date order.
    std::sort(sauvegardes.rbegin(), sauvegardes.rend());
    return sauvegardes;
}

// Pruning comes only after a new backup has taken its name: a failure, or a backup already there,
// returns early and removes nothing. `faite` false with an empty `erreur` means the day was
// already done.
TSauvegardeJournal SauvegardeDuJour(TJournal &journal, const std::string &date, int generations) {
    TSauvegardeJournal s;
    const std::string jour = date.empty() ? DateDuJour() : date;
    const std::string &chemin = journal.Base().Chemin();
    s.chemin = chemin + kSuffixe + jour;
    struct stat etat {};
    if (::lstat(s.chemin.c_str(), &etat) == 0)
        return s;
    // Beside the final name, so that the rename stays in one folder and a half-written copy never
    // bears a backup's name. One left by an interrupted run is removed first.
    const std::string temporaire = s.chemin + ".tmp";
    ::unlink(temporaire.c_str());
    try {
        // Copie closes its connection before returning, so the file is complete when its mode is
        // set and it is renamed.
        Copie(journal.Base(), temporaire);
    } catch (const TEchecSqlite &e) {
        s.erreur = e.what();
        ::unlink(temporaire.c_str());
        return s;
    }
    ::chmod(temporaire.c_str(), 0600);
    if (std::rename(temporaire.c_str(), s.chemin.c_str()) != 0) {
        s.erreur = "the backup could not take its name";
        ::unlink(temporaire.c_str());
        return s;
    }
    s.faite = true;
    const auto toutes = SauvegardesDuJournal(chemin);
    // The list is newest first, so what lies past the first `generations` is the oldest: with 7
    // kept and 9 found, indexes 7 and 8 go. Zero or a negative number counts as 1.
    for (std::size_t i = static_cast<std::size_t>(std::max(generations, 1)); i < toutes.size(); ++i)
        ::unlink(toutes[i].c_str());
    return s;
}
