// Paths: their folder, the links they go through (followed with care), and what tells a file's
// content from a later one.
#include "systeme/fichiers.h"

#include <sys/stat.h>
#include <unistd.h>

// Follows symbolic links one hop at a time, and reduces a file's stat data to a fingerprint that
// can be compared later. SuitLiens drives the first part: lstat finds a link, LienSur judges its
// owner, readlink gives the target, and DossierDuChemin anchors a relative target to the link's
// own folder. ChangeSurLeDisque takes a new fingerprint by path and compares it with one read
// earlier.
std::string DossierDuChemin(const std::string &chemin) {
    const auto barre = chemin.find_last_of('/');
    if (barre == std::string::npos)
        return ".";
    return barre == 0 ? "/" : chemin.substr(0, barre);
}

// A link of another user passes only if its folder is neither sticky nor world-writable, or
// belongs to the link's owner. In a root-owned folder of mode 1777, root's link passes and a third
// user's does not.
bool LienSur(const std::string &lien, const struct stat &etat) {
    if (etat.st_uid == ::geteuid())
        return true;
    struct stat dossier {};
    if (::stat(DossierDuChemin(lien).c_str(), &dossier) != 0)
        return false;
    const bool partage = (dossier.st_mode & (S_ISVTX | S_IWOTH)) != 0;
    return !partage || dossier.st_uid == etat.st_uid;
}

TCheminSuivi SuitLiens(const std::string &chemin) {
    // Followed by hand, as realpath gives nothing for a link whose target is missing.
    TCheminSuivi suivi;
    std::string courant = chemin;
    for (int sauts = 0; sauts < 40; ++sauts) {
        struct stat etat {};
        // A path that lstat cannot find ends the walk like an ordinary file, so a missing target
        // is still returned.
        if (::lstat(courant.c_str(), &etat) != 0 || !S_ISLNK(etat.st_mode)) {
            suivi.chemin = std::move(courant);
            return suivi;
        }
        if (!LienSur(courant, etat)) {
            suivi.etat = TCheminSuivi::Refuse;
            suivi.lienRefuse = std::move(courant);
            return suivi;
        }
        // The extra byte reveals truncation: a result that fills the buffer may be cut short.
        std::string cible(static_cast<std::size_t>(etat.st_size > 0 ? etat.st_size : 255) + 1,
                          '\0');
        const ssize_t n = ::readlink(courant.c_str(), cible.data(), cible.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= cible.size())
            break;
        cible.resize(static_cast<std::size_t>(n));
        // From /a/b, target c gives /a/c.
        courant = cible.front() == '/' ? cible : DossierDuChemin(courant) + "/" + cible;
    }
    suivi.etat = TCheminSuivi::Boucle;
    return suivi;
}

namespace {
TEmpreinteFichier Empreinte(const struct stat &etat) {
    TEmpreinteFichier e;
    e.appareil = static_cast<std::uint64_t>(etat.st_dev);
    e.noeud = static_cast<std::uint64_t>(etat.st_ino);
    e.taille = static_cast<std::int64_t>(etat.st_size);
    e.modification = static_cast<std::int64_t>(etat.st_mtim.tv_sec) * 1000000000 +
                     static_cast<std::int64_t>(etat.st_mtim.tv_nsec);
    e.changement = static_cast<std::int64_t>(etat.st_ctim.tv_sec) * 1000000000 +
                   static_cast<std::int64_t>(etat.st_ctim.tv_nsec);
    return e;
}
} // namespace

TEmpreinteFichier EmpreinteDuHandle(int handle) {
    struct stat etat {};
    return ::fstat(handle, &etat) == 0 ? Empreinte(etat) : TEmpreinteFichier{};
}

TEmpreinteFichier EmpreinteDuChemin(const std::string &chemin) {
    struct stat etat {};
    return ::stat(chemin.c_str(), &etat) == 0 ? Empreinte(etat) : TEmpreinteFichier{};
}

bool ChangeSurLeDisque(const std::string &chemin, const TEmpreinteFichier &lue) {
    // A file absent at either moment does not count as changed.
    if (!lue.Existe())
        return false;
    const TEmpreinteFichier surDisque = EmpreinteDuChemin(chemin);
    return surDisque.Existe() && surDisque != lue;
}
