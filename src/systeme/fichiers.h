// Buffered file handles over POSIX: open, create, seek, read, write, close; -1 on failure.
// Reads and writes go through a 64 KiB buffer per handle, so small transfers cost no system call.
// Only regular files are opened. One thread only.
#pragma once

#include <cstdint>
#include <string>

struct stat;

constexpr int kFichierLecture = 0; // open mode: read only
constexpr int kDepuisDebut = 0;    // seek origins
constexpr int kDepuisFin = 2;

// Opens an existing file for reading; -1 on failure (missing, unreadable, not a regular file,
// a mode other than kFichierLecture).
int FichierOuvre(const std::string &chemin, int mode = kFichierLecture);
// Creates a new empty file for writing, replacing an existing one; -1 on failure
// (a path that names anything but a regular file is left alone).
int FichierCree(const std::string &chemin);
// Reads up to `nombre` bytes; returns the count read (0 at the end, on error, or on a handle
// that is not open for reading).
int FichierLit(int handle, void *tampon, int nombre);
// Writes `nombre` bytes; returns the count accepted (short on error; errors are sticky, and a
// failure of buffered bytes shows at a later write or at FichierFerme).
int FichierEcrit(int handle, const void *tampon, int nombre);
// Same as FichierEcrit, with the signature of a read so both fit one transfer primitive.
int FichierEcritTransfert(int handle, void *tampon, int nombre);
// Origin kDepuisDebut or kDepuisFin; writes out pending data first. New position, or -1.
std::int64_t FichierPositionne(int handle, std::int64_t decalage, int origine);
// Writes out pending data, makes it durable (fsync) for a written file, and frees the handle.
// False when any read, write, flush, sync or close of this handle failed, or for an unknown handle.
bool FichierFerme(int handle);

// What tells the content a file had when it was read or written from a later one: a save over
// it first checks that it is still the same.
struct TEmpreinteFichier {
    std::uint64_t appareil = 0;
    std::uint64_t noeud = 0;
    std::int64_t taille = -1;      // -1: no file
    std::int64_t modification = 0; // nanoseconds since 1970
    // The inode's change time, in nanoseconds: a rewrite in place that puts the size and the
    // modification time back still moves it, and no program can set it.
    std::int64_t changement = 0;
    bool operator==(const TEmpreinteFichier &) const = default;
    bool Existe() const { return taille >= 0; }
};
// A whole file read at once, opened without blocking: a FIFO or a device is refused, never
// waited on. `erreur` is the system's errno when the file could not be opened or read.
struct TContenuFichier {
    enum Etat { Lu, Illisible, PasUnFichier, TropGrand };
    Etat etat = Illisible;
    std::string octets;
    int erreur = 0;
    TEmpreinteFichier empreinte; // of the file read
};
// Reads the regular file at `chemin` if it holds at most `maximum` bytes.
TContenuFichier LitFichierEntier(const std::string &chemin, std::size_t maximum);

// Whether the program may keep the user's files in `dossier`: a folder of the user's own that the
// user can write, and not a system folder (none under /usr, where an installed program lives).
bool DossierPersonnelInscriptible(const std::string &dossier);

// Why the last file operation that failed did: the system's errno, or a refusal of ours.
struct TEchecFichier {
    enum Cause {
        Systeme,      // `erreur` says why
        PasUnFichier, // a folder, a pipe, a device...
        TropGrand,    // beyond what the reader takes
        LienRefuse,   // a link another user planted in a shared folder
    };
    Cause cause = Systeme;
    int erreur = 0;
};
// Kept for the messages that tell the user why; one thread only.
const TEchecFichier &DernierEchecFichier();
void NoteEchecFichier(TEchecFichier::Cause cause, int erreur = 0);

// The folder part of a path: "." when it has none, "/" for a name at the root.
std::string DossierDuChemin(const std::string &chemin);

// Whether `lien`, a symbolic link described by `etat` (lstat), may choose the file the user's
// program reads or writes: not when another user owns it in a folder with the sticky bit or
// writable by others, unless that folder is the link owner's own (the kernel's rule for
// protected links, applied to the links the save follows by hand).
bool LienSur(const std::string &lien, const struct stat &etat);
// The file a path names once every link is followed, even to a target that does not exist yet.
struct TCheminSuivi {
    enum Etat { Suivi, Boucle, Refuse };
    Etat etat = Suivi;
    std::string chemin;     // when Suivi
    std::string lienRefuse; // when Refuse: the link that was not followed
};
TCheminSuivi SuitLiens(const std::string &chemin);

// Of an open handle; of the file a path names (links followed), none when it does not exist.
TEmpreinteFichier EmpreinteDuHandle(int handle);
TEmpreinteFichier EmpreinteDuChemin(const std::string &chemin);
// Whether the file a path names is there but no longer the one read or written as `lue` (another
// program changed it since); false when nothing was read or written (`lue` empty) or the file is
// gone.
bool ChangeSurLeDisque(const std::string &chemin, const TEmpreinteFichier &lue);

// Makes every open for reading fail with `erreurOuverture`, or every read with `erreurLecture`
// (tests: a permission refused to root, a disk that fails); 0 goes back to the real ones.
void SimuleEchecsLecture(int erreurOuverture, int erreurLecture);
