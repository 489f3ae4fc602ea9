// Buffered file handles over POSIX: open, create, seek, read, write, close; -1 on failure.
#pragma once

#include <cstdint>
#include <string>

constexpr int kFichierLecture = 0; // open mode: read only
constexpr int kDepuisDebut = 0;    // seek origins
constexpr int kDepuisFin = 2;

// Opens an existing file for reading; -1 on failure (missing, unreadable, not a regular file).
int FichierOuvre(const std::string &chemin, int mode = kFichierLecture);
// Creates a new empty file, replacing an existing one; -1 on failure.
int FichierCree(const std::string &chemin);
// Reads up to `nombre` bytes; returns the count read (0 at the end or on error).
int FichierLit(int handle, void *tampon, int nombre);
// Writes `nombre` bytes; returns the count accepted (short on error; errors are sticky).
int FichierEcrit(int handle, const void *tampon, int nombre);
// Same as FichierEcrit, with the signature of a read so both fit one transfer primitive.
int FichierEcritTransfert(int handle, void *tampon, int nombre);
// New position, or -1.
std::int64_t FichierPositionne(int handle, std::int64_t decalage, int origine);
// Writes out pending data and makes it durable (fsync) for a written file.
// False when any write, flush or sync of this handle failed.
bool FichierFerme(int handle);
// True when a write to this handle has failed since it was opened.
bool FichierEnErreur(int handle);
