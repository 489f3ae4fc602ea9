// Food file: a flat run of 40-byte records, no header, little-endian.
//   0..19  name, Windows-1252, padded with spaces (0x20), cut after 20 bytes, no terminating zero
//  20..23  glucides  (IEEE-754 single)
//  24..27  protides
//  28..31  lipides
//  32..35  quantite
//  36      groupe (0..6, 7 = no particular group; any byte is read back as is)
//  37..39  padding, written as zeros, ignored when read
#pragma once

#include <cstdint>

#include "fichier/examen.h"
#include "model/aliment.h"
#include "model/tableau.h"

constexpr int kTailleEnregistrement = 40;
// Far beyond any real table (6.7 million foods): a larger file is not opened as a food file.
constexpr std::int64_t kTailleMaximaleFichier = std::int64_t{256} << 20;

// A read or write primitive over a file handle: returns the bytes transferred.
using PrimitiveTransfert = int (*)(int handle, void *tampon, int nombre);

// Moves one record between `aliment` and the file; returns the bytes transferred (40 when whole).
// The name is padded or cut to 20 bytes in place.
int TransfereAliment(PrimitiveTransfert primitive, TAliment &aliment, int handle);

// Writes one record per entry, in key order; stops at the first record not accepted in full
// and returns false. Bytes still in the handle's buffer can fail later: see FichierFerme.
bool EcritTableau(const TTableau_aliments &tableau, int handle);

struct LectureTableau {
    int enregistrements = 0;  // whole records read (duplicates included)
    bool fragment = false;    // the file ended in a piece shorter than a record (not kept)
    bool interrompue = false; // the file gave fewer bytes than its length announced
    // What ExamineTableau would find in the records, counted as they came, when the table was
    // empty and they came in key order (then it holds just them, and `aussi`); otherwise not
    // counted.
    bool examinee = false;
    TExamenTableau examen;
};

// Reads the whole records of a file of `longueur` bytes into the table (not cleared first);
// trailing spaces of names are removed and the first record of a name wins. Stops at the first
// short read. Allocates only for the records actually read, whatever `longueur` says.
// `aussi` (the balanced reference), when given and the table was empty, is put in its place as
// the records come, unless a record has its name, when they come in key order; it is not
// examined. Otherwise it is not added: the caller adds it afterwards, as before.
LectureTableau LitTableau(TTableau_aliments &tableau, int handle, std::int64_t longueur,
                          const TAliment_nomme *aussi = nullptr);
