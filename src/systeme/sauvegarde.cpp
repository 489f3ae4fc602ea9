// Replacing a file through a temporary file, and removing those a killed save left.
#include "systeme/sauvegarde.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "systeme/fichiers.h"
#include "systeme/pannes.h"

namespace {

std::string Dossier(const std::string &chemin) {
    const auto barre = chemin.find_last_of('/');
    if (barre == std::string::npos)
        return ".";
    return barre == 0 ? "/" : chemin.substr(0, barre);
}

// Temporary files are named after their target: "<name>.nutrigon-tmp-XXXXXX".
constexpr std::string_view kMarqueTemporaire = ".nutrigon-tmp-";
constexpr std::size_t kLettresAleatoires = 6;

std::string Base(const std::string &chemin) {
    const auto barre = chemin.find_last_of('/');
    return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

bool EstTemporaireDe(std::string_view nom, std::string_view base) {
    if (nom.size() != base.size() + kMarqueTemporaire.size() + kLettresAleatoires ||
        !nom.starts_with(base) ||
        nom.substr(base.size(), kMarqueTemporaire.size()) != kMarqueTemporaire)
        return false;
    for (char c : nom.substr(nom.size() - kLettresAleatoires))
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

bool EchecSimule = false;

bool SynchroniseDossier(const std::string &dossier) {
    if (EchecSimule)
        return false;
    const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

std::string CheminReel(const std::string &chemin) {
    // Followed by hand, as realpath gives nothing for a link whose target is missing.
    std::string courant = chemin;
    for (int sauts = 0; sauts < 40; ++sauts) {
        struct stat etat {};
        if (::lstat(courant.c_str(), &etat) != 0 || !S_ISLNK(etat.st_mode))
            return courant;
        std::string cible(static_cast<std::size_t>(etat.st_size > 0 ? etat.st_size : 255) + 1,
                          '\0');
        const ssize_t n = ::readlink(courant.c_str(), cible.data(), cible.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= cible.size())
            return std::string();
        cible.resize(static_cast<std::size_t>(n));
        courant = cible.front() == '/' ? cible : Dossier(courant) + "/" + cible;
    }
    return std::string(); // a loop of links
}

void RetireTemporairesPerimes(const std::string &nomDonne) {
    const std::string chemin = CheminReel(nomDonne);
    if (chemin.empty())
        return;
    const std::string dossier = Dossier(chemin);
    const std::string base = Base(chemin);
    const std::unique_ptr<DIR, int (*)(DIR *)> d(::opendir(dossier.c_str()), ::closedir);
    if (!d)
        return;
    while (const dirent *entree = ::readdir(d.get())) {
        if (!EstTemporaireDe(entree->d_name, base))
            continue;
        const std::string temporaire = dossier + "/" + entree->d_name;
        const int fd =
            ::open(temporaire.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            continue;
        struct stat etat {};
        // A save in progress holds its lock: only abandoned files of our own go.
        if (::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode) && etat.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(temporaire.c_str());
        ::close(fd);
    }
}

void SimuleEchecSynchronisationDossier(bool echec) {
    EchecSimule = echec;
}

bool RemplaceFichier(const std::string &nomDonne, const std::function<bool(int handle)> &ecrit,
                     bool *dossierSynchronise) {
    if (nomDonne.empty())
        return false;
    // Through a symbolic link, the file it points to is the one replaced (or created).
    const std::string chemin = CheminReel(nomDonne);
    if (chemin.empty())
        return false;
    RetireTemporairesPerimes(chemin);
    struct stat cible {};
    const bool existe = ::stat(chemin.c_str(), &cible) == 0;
    if (existe && !S_ISREG(cible.st_mode))
        return false;
    if (!existe && errno != ENOENT)
        return false;

    const std::string dossier = Dossier(chemin);
    std::string modele = chemin + std::string(kMarqueTemporaire) + "XXXXXX";
    std::vector<char> nom(modele.begin(), modele.end());
    nom.push_back('\0');
    const int fd = ::mkostemp(nom.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    // Held until the end, so that no other save takes this file for an abandoned one.
    ::flock(fd, LOCK_EX);
    const std::string temporaire(nom.data());
    // Keep the permissions of the file replaced; a new file gets the usual ones.
    mode_t mode = 0666;
    if (existe) {
        mode = cible.st_mode & 07777;
    } else {
        const mode_t masque = ::umask(0);
        ::umask(masque);
        mode &= ~masque;
    }
    const bool droits = ::fchmod(fd, mode) == 0;

    bool ok = droits;
    if (ok) {
        const int handle = FichierCree(temporaire);
        ok = handle >= 0;
        if (ok) {
            ok = ecrit(handle);
            ok = FichierFerme(handle) && ok;
        }
    }
    ok = ok && !Pannes::Survient(Pannes::Renommage) &&
         ::rename(temporaire.c_str(), chemin.c_str()) == 0;
    if (!ok)
        ::unlink(temporaire.c_str());
    ::close(fd);
    if (!ok)
        return false;
    // The new content has the file's name: the save is done, whatever the folder's sync says.
    const bool synchronise = SynchroniseDossier(dossier);
    if (dossierSynchronise)
        *dossierSynchronise = synchronise;
    return true;
}

bool EcritFichierTexte(const std::string &chemin, std::string_view texte) {
    return RemplaceFichier(chemin, [texte](int handle) {
        for (std::size_t fait = 0; fait < texte.size();) {
            const int morceau =
                static_cast<int>(std::min<std::size_t>(texte.size() - fait, 1 << 20));
            if (FichierEcrit(handle, texte.data() + fait, morceau) != morceau)
                return false;
            fait += morceau;
        }
        return true;
    });
}
