// Buffered file handles over POSIX: open, create, seek, read, write, close; -1 on failure.
// Reads and writes go through a 64 KiB buffer per handle, so small transfers cost no system call.
// Only regular files are opened. One thread only.
#pragma once

#include <cstdint>
#include <string>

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
// True when a read or write on this handle has failed since it was opened, or the handle is
// unknown.
bool FichierEnErreur(int handle);

// A whole file read at once, opened without blocking: a FIFO or a device is refused, never
// waited on. `erreur` is the system's errno when the file could not be opened or read.
struct TContenuFichier {
    enum Etat { Lu, Illisible, PasUnFichier, TropGrand };
    Etat etat = Illisible;
    std::string octets;
    int erreur = 0;
};
// Reads the regular file at `chemin` if it holds at most `maximum` bytes.
TContenuFichier LitFichierEntier(const std::string &chemin, std::size_t maximum);

// Whether the program may keep the user's files in `dossier`: a folder of the user's own that the
// user can write, and not a system folder (none under /usr, where an installed program lives).
bool DossierPersonnelInscriptible(const std::string &dossier);
