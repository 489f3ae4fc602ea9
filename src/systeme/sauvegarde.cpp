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

// A file being made beside its target, locked so that no other save takes it for an abandoned
// one, and removed unless kept (once it has taken the target's name).
struct Temporaire {
    explicit Temporaire(const std::string &cible) {
        std::string modele = cible + std::string(kMarqueTemporaire) + "XXXXXX";
        fd = ::mkostemp(modele.data(), O_CLOEXEC);
        if (fd < 0) {
            NoteEchecFichier(TEchecFichier::Systeme, errno);
            return;
        }
        ::flock(fd, LOCK_EX);
        nom = std::move(modele);
    }
    ~Temporaire() {
        if (fd < 0)
            return;
        if (!garde)
            ::unlink(nom.c_str());
        ::close(fd);
    }
    Temporaire(const Temporaire &) = delete;
    Temporaire &operator=(const Temporaire &) = delete;
    void Garde() { garde = true; }

    int fd = -1;
    std::string nom;
    bool garde = false;
};

// Copies the bytes of `source` into the open file `fd`, durably.
bool CopieContenu(const std::string &source, int fd) {
    const int entree = ::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (entree < 0)
        return false;
    std::vector<char> tampon(1 << 16);
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(entree, tampon.data(), tampon.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        for (ssize_t fait = 0; ok && fait < n;) {
            const ssize_t m = ::write(fd, tampon.data() + fait, static_cast<std::size_t>(n - fait));
            if (m < 0 && errno == EINTR)
                continue;
            ok = m > 0;
            fait += m > 0 ? m : 0;
        }
        if (!ok)
            break;
    }
    ::close(entree);
    return ok && ::fsync(fd) == 0;
}

// Keeps the content `chemin` has now as "<chemin>~", replacing the previous copy in one step.
// A second name for the same bytes costs nothing; where the file system has none, a copy.
bool GardeCopie(const std::string &chemin, mode_t mode) {
    const std::string copie = chemin + "~";
    // Already the same file (a save stopped between the copy and the file): rename would do
    // nothing and leave the second name behind.
    struct stat fichier {
    }, ancienne{};
    if (::stat(chemin.c_str(), &fichier) == 0 && ::lstat(copie.c_str(), &ancienne) == 0 &&
        fichier.st_dev == ancienne.st_dev && fichier.st_ino == ancienne.st_ino)
        return true;
    Temporaire temporaire(copie);
    if (temporaire.fd < 0)
        return false;
    bool ok = false;
    const std::string nom = temporaire.nom;
    if (::unlink(nom.c_str()) == 0 && ::link(chemin.c_str(), nom.c_str()) == 0) {
        ok = true;
    } else {
        // The name is made again for a copy of the bytes, with the file's permissions.
        const int fd = ::open(nom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ok = ::fchmod(fd, mode) == 0 && CopieContenu(chemin, fd);
            ::close(fd);
        }
    }
    ok = ok && ::rename(nom.c_str(), copie.c_str()) == 0;
    if (ok)
        temporaire.Garde();
    return ok;
}

} // namespace

void RetireTemporairesPerimes(const std::string &nomDonne) {
    const TCheminSuivi suivi = SuitLiens(nomDonne);
    if (suivi.etat != TCheminSuivi::Suivi)
        return;
    const std::string &chemin = suivi.chemin;
    const std::string dossier = DossierDuChemin(chemin);
    const std::string base = Base(chemin);
    const std::string baseCopie = base + "~";
    const std::unique_ptr<DIR, int (*)(DIR *)> d(::opendir(dossier.c_str()), ::closedir);
    if (!d)
        return;
    while (const dirent *entree = ::readdir(d.get())) {
        if (!EstTemporaireDe(entree->d_name, base) && !EstTemporaireDe(entree->d_name, baseCopie))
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
                     TRemplacement *remplacement) {
    if (nomDonne.empty()) {
        NoteEchecFichier(TEchecFichier::Systeme, ENOENT);
        return false;
    }
    // Through a symbolic link, the file it points to is the one replaced (or created).
    const TCheminSuivi suivi = SuitLiens(nomDonne);
    if (suivi.etat != TCheminSuivi::Suivi) {
        if (suivi.etat == TCheminSuivi::Refuse)
            NoteEchecFichier(TEchecFichier::LienRefuse, EACCES);
        else
            NoteEchecFichier(TEchecFichier::Systeme, ELOOP);
        return false;
    }
    const std::string &chemin = suivi.chemin;
    RetireTemporairesPerimes(chemin);
    struct stat cible {};
    const bool existe = ::stat(chemin.c_str(), &cible) == 0;
    if (existe && !S_ISREG(cible.st_mode)) {
        NoteEchecFichier(TEchecFichier::PasUnFichier);
        return false;
    }
    if (!existe && errno != ENOENT) {
        NoteEchecFichier(TEchecFichier::Systeme, errno);
        return false;
    }

    const std::string dossier = DossierDuChemin(chemin);
    Temporaire temporaire(chemin);
    if (temporaire.fd < 0)
        return false;
    // Keep the permissions of the file replaced; a new file gets the usual ones.
    mode_t mode = 0666;
    if (existe) {
        mode = cible.st_mode & 07777;
    } else {
        const mode_t masque = ::umask(0);
        ::umask(masque);
        mode &= ~masque;
    }
    bool ok = ::fchmod(temporaire.fd, mode) == 0;
    if (!ok)
        NoteEchecFichier(TEchecFichier::Systeme, errno);
    if (ok) {
        const int handle = FichierCree(temporaire.nom);
        ok = handle >= 0;
        if (ok) {
            ok = ecrit(handle);
            ok = FichierFerme(handle) && ok;
        }
    }
    if (ok && remplacement) {
        remplacement->copieGardee =
            existe && remplacement->garderCopie && GardeCopie(chemin, cible.st_mode & 07777);
    }
    if (ok && Pannes::Survient(Pannes::Renommage)) {
        NoteEchecFichier(TEchecFichier::Systeme, EIO);
        ok = false;
    }
    if (ok && ::rename(temporaire.nom.c_str(), chemin.c_str()) != 0) {
        NoteEchecFichier(TEchecFichier::Systeme, errno);
        ok = false;
    }
    if (!ok)
        return false;
    temporaire.Garde();
    // The rename moved the new file's change time: remember it as it is now under its name.
    if (remplacement)
        remplacement->empreinte = EmpreinteDuHandle(temporaire.fd);
    // The new content has the file's name: the save is done, whatever the folder's sync says.
    const bool synchronise = SynchroniseDossier(dossier);
    if (remplacement)
        remplacement->dossierSynchronise = synchronise;
    return true;
}

bool EcritFichierTexte(const std::string &chemin, std::string_view texte,
                       TRemplacement *remplacement) {
    return RemplaceFichier(
        chemin,
        [texte](int handle) {
            for (std::size_t fait = 0; fait < texte.size();) {
                const int morceau =
                    static_cast<int>(std::min<std::size_t>(texte.size() - fait, 1 << 20));
                if (FichierEcrit(handle, texte.data() + fait, morceau) != morceau)
                    return false;
                fait += morceau;
            }
            return true;
        },
        remplacement);
}
