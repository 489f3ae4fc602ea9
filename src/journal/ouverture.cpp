// What stands at the journal's path is looked at before SQLite opens it: a journal of ours is
// opened, anything else is kept aside under another name.
#include "journal/ouverture.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "journal/dates.h"
#include "journal/schema.h"
#include "journal/sqlite.h"
#include "systeme/donnees_utilisateur.h"
#include "systeme/fichiers.h"

#include <sqlite3.h>

std::string CheminJournalParDefaut() {
    const std::string dossier = DossierDonneesUtilisateur();
    return dossier.empty() ? std::string() : dossier + "/journal.sqlite";
}

namespace {
using Raison = TOuvertureJournal::Raison;

bool Existe(const std::string &chemin) {
    struct stat etat {};
    return ::lstat(chemin.c_str(), &etat) == 0;
}

std::uint32_t GrandBoutiste(const unsigned char *o, int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | o[i];
    return v;
}

// Whether a -wal file holds a WAL header of SQLite's and at least one frame: pages that SQLite
// will play into the database, so that its file may be shorter than its header says.
bool WalValide(const std::string &wal) {
    const int fd = ::open(wal.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    unsigned char entete[32] = {};
    struct stat etat {};
    const bool lu = ::read(fd, entete, sizeof entete) == static_cast<ssize_t>(sizeof entete) &&
                    ::fstat(fd, &etat) == 0;
    ::close(fd);
    const std::uint32_t magie = GrandBoutiste(entete, 4);
    const std::uint32_t page = GrandBoutiste(entete + 8, 4);
    return lu && (magie == 0x377f0682 || magie == 0x377f0683) && page >= 512 &&
           etat.st_size >= 32 + 24 + static_cast<off_t>(page);
}

// The first 100 bytes of an SQLite file are its header; a file too short for the pages it says
// it has was cut (unless pages still wait in its -wal file).
Raison ExamineEntete(const std::string &chemin, std::int64_t taille) {
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return Raison::Systeme;
    unsigned char entete[100] = {};
    const ssize_t lus = ::read(fd, entete, sizeof entete);
    ::close(fd);
    if (lus != static_cast<ssize_t>(sizeof entete) ||
        std::memcmp(entete, "SQLite format 3", 16) != 0)
        return Raison::PasUneBase;
    std::uint32_t page = GrandBoutiste(entete + 16, 2);
    if (page == 1)
        page = 65536;
    if (page < 512 || (page & (page - 1)) != 0)
        return Raison::PasUneBase;
    if (WalValide(chemin + "-wal"))
        return Raison::Aucune;
    const std::uint32_t pages = GrandBoutiste(entete + 28, 4);
    const bool pagesValides = std::memcmp(entete + 92, entete + 24, 4) == 0 && pages > 0;
    if (taille % page != 0 || (pagesValides && taille < std::int64_t{page} * pages))
        return Raison::Tronquee;
    return Raison::Aucune;
}

// Renames the file (or folder, or link) aside with the files SQLite keeps beside it, so that
// a stale -wal is never played into the new journal.
bool MetDeCote(const std::string &chemin, const std::string &date, std::string &misDeCote,
               std::string &detail) {
    std::string nom = chemin + ".damaged-" + date;
    for (int n = 2; Existe(nom); ++n)
        nom = chemin + ".damaged-" + date + "-" + std::to_string(n);
    if (::rename(chemin.c_str(), nom.c_str()) != 0) {
        detail = std::strerror(errno);
        return false;
    }
    for (const char *suffixe : {"-wal", "-shm"})
        if (Existe(chemin + suffixe))
            ::rename((chemin + suffixe).c_str(), (nom + suffixe).c_str());
    misDeCote = std::move(nom);
    return true;
}

// What stands at the path, before SQLite sees it: Aucune when it is missing or may be a journal.
Raison Examine(const std::string &chemin, std::string &fichier, bool &absent) {
    struct stat etat {};
    absent = false;
    fichier = chemin;
    if (::lstat(chemin.c_str(), &etat) != 0) {
        absent = errno == ENOENT;
        return absent ? Raison::Aucune : Raison::Systeme;
    }
    if (S_ISLNK(etat.st_mode)) {
        const TCheminSuivi suivi = SuitLiens(chemin);
        if (suivi.etat == TCheminSuivi::Refuse)
            return Raison::LienRefuse;
        if (suivi.etat == TCheminSuivi::Boucle)
            return Raison::PasUnFichier;
        fichier = suivi.chemin;
        if (::stat(fichier.c_str(), &etat) != 0) {
            absent = errno == ENOENT;
            return absent ? Raison::Aucune : Raison::Systeme;
        }
    }
    if (!S_ISREG(etat.st_mode))
        return Raison::PasUnFichier;
    if (etat.st_size == 0)
        return Raison::Aucune; // SQLite takes an empty file as an empty database
    return ExamineEntete(fichier, static_cast<std::int64_t>(etat.st_size));
}

bool Endommage(int code) {
    const int primaire = code & 0xff;
    return primaire == SQLITE_NOTADB || primaire == SQLITE_CORRUPT;
}
} // namespace

TOuvertureJournal OuvreJournal(const std::string &chemin, const TOptionsJournal &options) {
    TOuvertureJournal o;
    o.chemin = chemin;
    int erreur = 0;
    if (chemin.empty() || !CreeDossierPrive(DossierDuChemin(chemin), &erreur)) {
        o.raison = Raison::Systeme;
        o.detail = std::strerror(chemin.empty() ? ENOENT : erreur);
        return o;
    }
    std::string fichier;
    bool absent = false;
    o.raison = Examine(chemin, fichier, absent);
    if (o.raison == Raison::Systeme) {
        o.detail = std::strerror(errno);
        return o;
    }
    if (o.raison == Raison::Aucune) {
        try {
            auto base = std::make_unique<TBaseSqlite>(fichier, TBaseSqlite::Creation,
                                                      options.attenteMs, options.vfs);
            const bool nouvelle = absent || base->Entier("PRAGMA user_version") == 0;
            MigreJournal(*base);
            if (nouvelle)
                ::chmod(fichier.c_str(), 0600);
            o.journal = std::make_unique<TJournal>(std::move(base));
            o.etat = nouvelle ? TOuvertureJournal::Cree : TOuvertureJournal::Ouvert;
            return o;
        } catch (const TSchemaRefuse &refus) {
            if (refus.raison == TSchemaRefuse::VersionFuture) {
                o.raison = Raison::VersionFuture;
                o.detail = "user_version " + std::to_string(refus.version);
                return o;
            }
            o.raison = Raison::Etrangere;
        } catch (const TEchecSqlite &e) {
            o.detail = e.what();
            if (!Endommage(e.Code())) {
                o.raison = Raison::Systeme;
                return o;
            }
            o.raison = Raison::Endommagee;
        }
    }
    // Not a journal: kept aside, never written over; then a new journal in its place.
    const std::string date = options.date.empty() ? DateDuJour() : options.date;
    if (!MetDeCote(chemin, date, o.misDeCote, o.detail))
        return o;
    TOuvertureJournal nouveau = OuvreJournal(chemin, options);
    if (nouveau.etat != TOuvertureJournal::Cree) {
        nouveau.misDeCote = o.misDeCote;
        return nouveau;
    }
    o.etat = TOuvertureJournal::Remplace;
    o.journal = std::move(nouveau.journal);
    return o;
}
