// Buffered file handles over POSIX system calls.
#include "systeme/fichiers.h"

#include "systeme/pannes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives callers integer handles over a table of Fichier records, each with one 64 KiB buffer used
// for either reading or writing. Opening goes through OuvreFichierOrdinaire, then Enregistre;
// reads refill the buffer with LitUneFois, and writes drain it through Vide and EcritTout.
// FichierFerme flushes, syncs and closes, so its result, not that of FichierEcrit, tells whether
// the data was written out. LitFichierEntier shares the open and read helpers but uses neither the
// table nor its buffers. The open, read and write helpers leave the cause of a failure in the
// shared dernierEchec.
constexpr int kTailleTampon = 64 * 1024;
// Bounds the idle memory to 4 × 64 KiB = 256 KiB.
constexpr std::size_t kTamponsGardes = 4;

using Tampon = std::unique_ptr<char[]>;
// Declared ahead to break a cycle: Etat holds Fichier pointers, while a Fichier takes its buffer
// from Etat through PrendTampon.
struct Fichier;

// The program runs on one thread; so does this state.
struct Etat {
    // Buffers of closed handles, kept for the next ones: a file opened again and again (each
    // load of the food file) allocates nothing.
    std::vector<Tampon> libres;
    std::vector<std::unique_ptr<Fichier>> table;
};

// constinit makes this ready before any dynamic initialiser runs.
constinit Etat etat;
constinit TEchecFichier dernierEchec;
int echecOuvertureSimule = 0;
int echecLectureSimule = 0;

Etat &Global() {
    return etat;
}

// The bytes are unspecified, either uninitialised or left by an earlier handle; only the ranges
// kept in Fichier say which ones count.
Tampon PrendTampon() {
    auto &libres = Global().libres;
    if (libres.empty())
        return std::make_unique_for_overwrite<char[]>(kTailleTampon);
    Tampon t = std::move(libres.back());
    libres.pop_back();
    return t;
}

void RendTampon(Tampon t) {
    auto &libres = Global().libres;
    if (libres.size() < kTamponsGardes)
        libres.push_back(std::move(t));
}

// What we know of one open handle. The handle is the descriptor itself.
// Reads keep [debut, fin) of the buffer pending; writes keep [0, rempli).
struct Fichier {
    int fd = -1;
    bool ecriture = false;
    // Never cleared while the handle is open: after a failed write, FichierEcrit refuses more
    // data, Vide writes nothing, and FichierFerme returns false.
    bool erreur = false;
    int debut = 0;
    int fin = 0;
    int rempli = 0;
    Tampon tampon = PrendTampon();
};

std::vector<std::unique_ptr<Fichier>> &Table() {
    return Global().table;
}

// The pointer survives a growth of the table, which moves only the unique_ptrs, but not
// FichierFerme.
Fichier *Trouve(int handle) {
    auto &table = Table();
    if (handle < 0 || static_cast<std::size_t>(handle) >= table.size())
        return nullptr;
    return table[static_cast<std::size_t>(handle)].get();
}

int Enregistre(int fd, bool ecriture) {
    auto &table = Table();
    const auto i = static_cast<std::size_t>(fd);
    // The descriptor is the index: registering 7 in an empty table makes eight slots, the other
    // seven null.
    if (i >= table.size())
        table.resize(i + 1);
    table[i] = std::make_unique<Fichier>();
    table[i]->fd = fd;
    table[i]->ecriture = ecriture;
    return fd;
}

// Opens with O_NONBLOCK so that a FIFO or a device never blocks the open, keeps regular files
// only, then clears O_NONBLOCK. `pasUnFichier` (when given) tells a refusal for the file's kind
// from a failure of the system, whose errno stays.
int OuvreFichierOrdinaire(const std::string &chemin, int drapeaux, bool *pasUnFichier = nullptr) {
    // Only a refused link stops here; a Boucle result is left for open to judge.
    if (SuitLiens(chemin).etat == TCheminSuivi::Refuse) {
        NoteEchecFichier(TEchecFichier::LienRefuse, EACCES);
        errno = EACCES;
        return -1;
    }
    // The simulated failure touches read-only opens, so FichierCree still works while it is set.
    if (echecOuvertureSimule != 0 && (drapeaux & O_ACCMODE) == O_RDONLY) {
        NoteEchecFichier(TEchecFichier::Systeme, echecOuvertureSimule);
        errno = echecOuvertureSimule;
        return -1;
    }
    int fd;
    do {
        fd = ::open(chemin.c_str(), drapeaux | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        NoteEchecFichier(TEchecFichier::Systeme, errno);
        return -1;
    }
    struct stat etat {};
    const int options = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode) || options < 0 ||
        ::fcntl(fd, F_SETFL, options & ~O_NONBLOCK) != 0) {
        // etat started zeroed, so a mode still at 0 means that fstat failed, which is a system
        // failure and not a wrong kind of file.
        const bool autreSorte = etat.st_mode != 0 && !S_ISREG(etat.st_mode);
        if (pasUnFichier)
            *pasUnFichier = autreSorte;
        NoteEchecFichier(autreSorte ? TEchecFichier::PasUnFichier : TEchecFichier::Systeme,
                         autreSorte ? 0 : errno);
        // close may overwrite errno, which LitFichierEntier reads after a refusal.
        const int erreur = errno;
        ::close(fd);
        errno = erreur;
        return -1;
    }
    return fd;
}

// Writes all `nombre` bytes, through interrupted and short writes. False on failure.
bool EcritTout(int fd, const char *octets, std::size_t nombre) {
    while (nombre > 0) {
        if (Pannes::Survient(Pannes::EcritureSysteme)) {
            errno = EIO;
            NoteEchecFichier(TEchecFichier::Systeme, EIO);
            return false;
        }
        const ssize_t n = ::write(fd, octets, nombre);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so ENOSPC stands in for it.
            NoteEchecFichier(TEchecFichier::Systeme, n < 0 ? errno : ENOSPC);
            return false;
        }
        // If 40,000 of 65,536 bytes are taken, the next turn writes the remaining 25,536.
        octets += n;
        nombre -= static_cast<std::size_t>(n);
    }
    return true;
}

// One read call, retried when interrupted: bytes read, 0 at the end, -1 on error.
ssize_t LitUneFois(int fd, char *octets, std::size_t nombre) {
    if (echecLectureSimule != 0) {
        errno = echecLectureSimule;
        NoteEchecFichier(TEchecFichier::Systeme, errno);
        return -1;
    }
    ssize_t n;
    do {
        n = ::read(fd, octets, nombre);
    } while (n < 0 && errno == EINTR);
    if (n < 0)
        NoteEchecFichier(TEchecFichier::Systeme, errno);
    return n;
}

void Vide(Fichier &f) {
    if (f.rempli > 0 && !f.erreur && !EcritTout(f.fd, f.tampon.get(), f.rempli))
        f.erreur = true;
    // Pending bytes are dropped even after a failure; the erreur flag is what keeps their loss
    // from going unnoticed.
    f.rempli = 0;
}

} // namespace

int FichierOuvre(const std::string &chemin, int mode) {
    if (mode != kFichierLecture)
        return -1;
    const int fd = OuvreFichierOrdinaire(chemin, O_RDONLY);
    return fd < 0 ? -1 : Enregistre(fd, false);
}

int FichierCree(const std::string &chemin) {
    const int fd = OuvreFichierOrdinaire(chemin, O_WRONLY | O_CREAT);
    if (fd < 0)
        return -1;
    // Emptied only once we know it is a regular file.
    if (::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return -1;
    }
    return Enregistre(fd, true);
}

// A result below nombre means the end of the file, a read error or a refused argument. A read
// error also makes FichierFerme return false.
int FichierLit(int handle, void *tampon, int nombre) {
    Fichier *f = Trouve(handle);
    if (f == nullptr || f->ecriture || tampon == nullptr || nombre <= 0)
        return 0;
    char *sortie = static_cast<char *>(tampon);
    if (f->fin - f->debut >= nombre) { // the usual case: all of it is already here
        std::memcpy(sortie, f->tampon.get() + f->debut, static_cast<std::size_t>(nombre));
        f->debut += nombre;
        return nombre;
    }
    int lus = 0;
    while (lus < nombre) {
        // Pending bytes are used up before any new read, which keeps the order. With 10 pending
        // and 70,000 asked, those 10 are copied, then the other 69,990 exceed the buffer and are
        // read directly; if that read gives 65,536, the last 4,454 come through a refilled buffer.
        if (f->debut == f->fin) {
            const int reste = nombre - lus;
            if (reste >= kTailleTampon) {
                // Large reads go straight to the caller's memory.
                const ssize_t n = LitUneFois(f->fd, sortie + lus, static_cast<std::size_t>(reste));
                if (n < 0)
                    f->erreur = true;
                if (n <= 0)
                    break;
                lus += static_cast<int>(n);
                continue;
            }
            const ssize_t n = LitUneFois(f->fd, f->tampon.get(), kTailleTampon);
            if (n < 0)
                f->erreur = true;
            if (n <= 0)
                break;
            f->debut = 0;
            f->fin = static_cast<int>(n);
        }
        const int part = std::min(nombre - lus, f->fin - f->debut);
        std::memcpy(sortie + lus, f->tampon.get() + f->debut, static_cast<std::size_t>(part));
        f->debut += part;
        lus += part;
    }
    return lus;
}

// Counts the bytes accepted, which may still be only in the buffer.
int FichierEcrit(int handle, const void *tampon, int nombre) {
    Fichier *f = Trouve(handle);
    if (f == nullptr || !f->ecriture || tampon == nullptr || nombre <= 0 || f->erreur)
        return 0;
    if (Pannes::Survient(Pannes::Ecriture)) {
        f->erreur = true;
        return 0;
    }
    const char *entree = static_cast<const char *>(tampon);
    // An exact fit leaves the buffer full without flushing it; the next write, a seek or the close
    // does that.
    if (kTailleTampon - f->rempli >= nombre) { // the usual case: room for all of it
        std::memcpy(f->tampon.get() + f->rempli, entree, static_cast<std::size_t>(nombre));
        f->rempli += nombre;
        return nombre;
    }
    // Direct writing needs an empty buffer, otherwise these bytes would overtake the pending ones.
    if (f->rempli == 0 && nombre >= kTailleTampon) {
        if (EcritTout(f->fd, entree, static_cast<std::size_t>(nombre)))
            return nombre;
        f->erreur = true;
        return 0;
    }
    int acceptes = 0;
    while (acceptes < nombre) {
        // With 60,000 bytes pending and 10,000 to add, 5,536 fill the buffer, it is flushed, and
        // 4,464 begin the next one.
        if (f->rempli == kTailleTampon) {
            Vide(*f);
            if (f->erreur)
                break;
        }
        const int part = std::min(nombre - acceptes, kTailleTampon - f->rempli);
        std::memcpy(f->tampon.get() + f->rempli, entree + acceptes, static_cast<std::size_t>(part));
        f->rempli += part;
        acceptes += part;
    }
    return acceptes;
}

int FichierEcritTransfert(int handle, void *tampon, int nombre) {
    return FichierEcrit(handle, tampon, nombre);
}

std::int64_t FichierPositionne(int handle, std::int64_t decalage, int origine) {
    Fichier *f = Trouve(handle);
    if (f == nullptr || (origine != kDepuisDebut && origine != kDepuisFin))
        return -1;
    // Pending bytes belong at the old position, so they must go out before lseek moves it.
    if (f->ecriture)
        Vide(*f);
    // Read-ahead is dropped. The descriptor stands past what the caller consumed, which does no
    // harm as both accepted origins are absolute.
    f->debut = f->fin = 0;
    const off_t position =
        ::lseek(f->fd, static_cast<off_t>(decalage), origine == kDepuisDebut ? SEEK_SET : SEEK_END);
    return position < 0 ? -1 : static_cast<std::int64_t>(position);
}

bool FichierFerme(int handle) {
    Fichier *f = Trouve(handle);
    if (f == nullptr)
        return false;
    bool reussi = true;
    if (f->ecriture) {
        Vide(*f);
        int n;
        do {
            // The simulated failure sets EIO so that the EINTR loop ends.
            n = Pannes::Survient(Pannes::Synchronisation) ? (errno = EIO, -1) : ::fsync(f->fd);
        } while (n != 0 && errno == EINTR);
        if (n != 0)
            NoteEchecFichier(TEchecFichier::Systeme, errno);
        reussi = !f->erreur && n == 0;
    } else {
        reussi = !f->erreur;
    }
    // On Linux the descriptor is released even when close reports EINTR.
    if (::close(f->fd) != 0 && errno != EINTR)
        reussi = false;
    // The buffer must be moved out before reset destroys the Fichier that owns it.
    RendTampon(std::move(f->tampon));
    Table()[static_cast<std::size_t>(handle)].reset();
    return reussi;
}

// Bytes and fingerprint are filled in only with the state Lu; a read error part-way discards what
// was read and reports errno.
TContenuFichier LitFichierEntier(const std::string &chemin, std::size_t maximum) {
    TContenuFichier contenu;
    bool pasUnFichier = false;
    const int fd = OuvreFichierOrdinaire(chemin, O_RDONLY, &pasUnFichier);
    if (fd < 0) {
        contenu.etat = pasUnFichier ? TContenuFichier::PasUnFichier : TContenuFichier::Illisible;
        contenu.erreur = errno;
        return contenu;
    }
    struct stat etat {};
    if (::fstat(fd, &etat) != 0) {
        contenu.erreur = errno;
    } else if (static_cast<std::uint64_t>(etat.st_size) > maximum) {
        contenu.etat = TContenuFichier::TropGrand;
        NoteEchecFichier(TEchecFichier::TropGrand);
    } else {
        // One byte more than allowed tells a file that grew since fstat.
        std::string octets(maximum + 1 < 65536 ? maximum + 1 : 65536, '\0');
        std::size_t lus = 0;
        for (;;) {
            if (lus == octets.size()) {
                if (octets.size() > maximum)
                    break;
                // Doubling stops at maximum + 1: for a maximum of 100,000 the size goes from
                // 65,536 to 100,001. A file of exactly 100,000 bytes leaves one byte free, so the
                // next read can return 0 and confirm the end.
                octets.resize(std::min(octets.size() * 2, maximum + 1));
            }
            const ssize_t n = LitUneFois(fd, octets.data() + lus, octets.size() - lus);
            if (n < 0) {
                contenu.erreur = errno;
                ::close(fd);
                return contenu;
            }
            if (n == 0)
                break;
            lus += static_cast<std::size_t>(n);
        }
        if (lus > maximum) {
            contenu.etat = TContenuFichier::TropGrand;
            NoteEchecFichier(TEchecFichier::TropGrand);
        } else {
            octets.resize(lus);
            contenu.octets = std::move(octets);
            contenu.etat = TContenuFichier::Lu;
            // Taken from the open descriptor, so it describes the file just read even if the path
            // now names another.
            contenu.empreinte = EmpreinteDuHandle(fd);
        }
    }
    ::close(fd);
    return contenu;
}

bool DossierPersonnelInscriptible(const std::string &dossier) {
    std::string chemin = dossier;
    if (chemin.empty() || chemin.front() != '/')
        return false;
    // The added slash makes /usr itself match the test below, while /usrdata does not.
    if (chemin.back() != '/')
        chemin += '/';
    if (chemin.starts_with("/usr/"))
        return false;
    struct stat etat {};
    return ::stat(chemin.c_str(), &etat) == 0 && S_ISDIR(etat.st_mode) &&
           etat.st_uid == ::geteuid() && ::access(chemin.c_str(), W_OK) == 0;
}

// A later success does not clear this, so it means something only just after a failure.
const TEchecFichier &DernierEchecFichier() {
    return dernierEchec;
}

void NoteEchecFichier(TEchecFichier::Cause cause, int erreur) {
    dernierEchec = {cause, erreur};
}

// Both values are errno codes and stay in force until the next call; 0 turns a simulation off.
void SimuleEchecsLecture(int erreurOuverture, int erreurLecture) {
    echecOuvertureSimule = erreurOuverture;
    echecLectureSimule = erreurLecture;
}
