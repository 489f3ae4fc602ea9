/*
 * Replaces a file by writing a sibling temporary file and renaming it over the target, so a reader
 * of that name finds either the old content or the new. The sibling matters because rename works
 * only within one file system. RemplaceFichier resolves the target, creates the temporary file
 * with the right permissions, lets the callback fill it, closes it, then renames. Failures up to
 * the rename remove the temporary file; the folder sync comes last and cannot undo the save.
 */
#include "plateforme/sauvegarde.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "plateforme/fichiers.h"

namespace {

std::string Dossier(const std::string &chemin) {
    const auto barre = chemin.find_last_of('/');
    if (barre == std::string::npos)
        return ".";
    // "/a/b" gives "/a", and "/a" gives "/" rather than an empty name.
    return barre == 0 ? "/" : chemin.substr(0, barre);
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

void SimuleEchecSynchronisationDossier(bool echec) {
    EchecSimule = echec;
}

bool RemplaceFichier(const std::string &nomDonne, const std::function<bool(int handle)> &ecrit,
                     bool *dossierSynchronise) {
    if (nomDonne.empty())
        return false;
    // Through a symbolic link, the file it points to is the one replaced.
    std::string chemin = nomDonne;
    // realpath gives null for a file that does not exist yet, and the name is then used as given.
    // Its result is malloc'd, hence the free.
    if (char *reel = ::realpath(nomDonne.c_str(), nullptr)) {
        chemin = reel;
        std::free(reel);
    }
    struct stat cible {};
    const bool existe = ::stat(chemin.c_str(), &cible) == 0;
    if (existe && !S_ISREG(cible.st_mode))
        return false;
    // Only a missing file counts as new; another stat error, such as a denied folder, stops here.
    if (!existe && errno != ENOENT)
        return false;

    const std::string dossier = Dossier(chemin);
    std::string modele = chemin + ".XXXXXX";
    std::vector<char> nom(modele.begin(), modele.end());
    nom.push_back('\0');
    const int fd = ::mkostemp(nom.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    const std::string temporaire(nom.data());
    // Keep the permissions of the file replaced; a new file gets the usual ones.
    mode_t mode = 0666;
    if (existe) {
        mode = cible.st_mode & 07777;
    } else {
        // The process mask can only be read by setting it, so it is put back at once. With a mask
        // of 022, 0666 becomes 0644.
        const mode_t masque = ::umask(0);
        ::umask(masque);
        mode &= ~masque;
    }
    const bool droits = ::fchmod(fd, mode) == 0;
    ::close(fd);

    bool ok = droits;
    if (ok) {
        const int handle = FichierCree(temporaire);
        ok = handle >= 0;
        if (ok) {
            ok = ecrit(handle);
            // FichierFerme stands first so that the handle is closed even when the callback
            // failed.
            ok = FichierFerme(handle) && ok;
        }
    }
    ok = ok && ::rename(temporaire.c_str(), chemin.c_str()) == 0;
    if (!ok) {
        ::unlink(temporaire.c_str());
        return false;
    }
    // The new content has the file's name: the save is done, whatever the folder's sync says.
    const bool synchronise = SynchroniseDossier(dossier);
    if (dossierSynchronise)
        *dossierSynchronise = synchronise;
    return true;
}
