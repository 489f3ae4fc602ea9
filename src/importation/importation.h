// Foods from CSV rows: recognising the columns, reading the values as food tables print them,
// making names fit the food file, merging into a table; and the table written back as CSV.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "importation/csv.h"
#include "model/noms.h"
#include "model/tableau.h"

// Column of each value (-1: none); the group and the fibre are optional.
struct TCorrespondance {
    int nom = -1;
    int glucides = -1;
    int protides = -1;
    int lipides = -1;
    int groupe = -1;
    int fibres = -1; // total dietary fibre, kept beside the food file, which cannot hold it

    bool Complete() const { return nom >= 0 && glucides >= 0 && protides >= 0 && lipides >= 0; }
};

// The columns whose headings name a value: our own export in either language, the French
// national table (Ciqual) and the plain words a spreadsheet would use.
TCorrespondance DevineCorrespondance(const TLigneCsv &entetes);

enum class TSorteValeur { nombre, traces, inferieur };
struct TValeur {
    float valeur = 0;
    TSorteValeur sorte = TSorteValeur::nombre;
};

// The text without its edge blanks and no-break spaces (UTF-8), as every field is read.
std::string_view SansBlancs(std::string_view texte);

// A number with a decimal point or comma; "traces", "trace" and "-" are 0; "< x" is x / 2.
std::optional<TValeur> LitValeur(std::string_view texte);
// A group as 0 to 7 or as its name in either language; nothing when not recognised.
std::optional<groupe_d_aliment> LitGroupe(std::string_view texte);

enum class TRaisonRejet {
    colonnes_manquantes, // the row is shorter than the columns it must give
    nom_vide,
    nom_non_representable, // a character the food file cannot hold
    nom_controle,          // a control character: a line break of a quoted field, a tab...
    nombre_illisible,
    nombre_negatif,
    total_trop_grand, // G + P + L above 100 g (with kToleranceTotal)
};

constexpr float kToleranceTotal = 0.5f;

struct TRejet {
    int ligne = 0;   // row of the file, the headings being row 1
    std::string nom; // UTF-8, as in the file
    TRaisonRejet raison = TRaisonRejet::nombre_illisible;
};

struct TRaccourci {
    int ligne = 0;
    std::string complet; // UTF-8, as in the file
    std::string court;   // Windows-1252, as kept
};

// How a row's food came by the name it is kept under.
enum class TChangementNom {
    aucun,     // its own name
    raccourci, // longer than kLongueurNomMax: cut, and made unique
    renomme,   // an earlier row of the file gave the same name: "Name~2", "Name~3"...
    choisi,    // the name the user gave
};

struct TLigneLue {
    int ligne = 0;
    std::string complet; // UTF-8, as in the file
    std::string nom;     // Windows-1252, as kept: unique among the rows of the file
    TChangementNom changement = TChangementNom::aucun;
    groupe_d_aliment groupe = tous_les_groupes;
    bool sansGroupe = false; // a group text that gives no group
};

// What the user decided in the column dialog.
struct TOptionsImportation {
    // Group texts (UTF-8, as in the file without edge blanks) and the group each gives; the
    // others are read by GroupeDuTexte.
    std::map<std::string, groupe_d_aliment> groupes;
    // Names given by the user (UTF-8) for rows of the file. One that breaks the name rules
    // (NomChoisiRefuse) is not used: the row is named as without it.
    std::map<int, std::string> noms;
};

// A group text of the rows read, the group it gave and how many rows gave it.
struct TGroupeLu {
    std::string texte; // UTF-8, without edge blanks
    groupe_d_aliment groupe = tous_les_groupes;
    int lignes = 0;
};

struct TImportation {
    TTableau_aliments aliments;     // 100 g of each food, under its name as kept
    std::vector<TLigneLue> lues;    // the rows read, in file order
    std::vector<TGroupeLu> groupes; // in order of first appearance
    std::vector<TRejet> rejets;
    std::vector<TRaccourci> raccourcis;
    // Grams of fibre in 100 g of the foods whose fibre column reads as a number from 0 to 100
    // (traces are 0, "< x" is x / 2; an empty cell or "-", which tables print for no data, is
    // unknown), under the names as kept.
    std::map<std::string, float> fibres;
    int traces = 0;     // values read as traces or "-" (counted as 0)
    int inferieurs = 0; // values "< x" (counted as x / 2)
};

// Foods of the rows after the headings. Every row read gets a name of its own: a shortened name,
// and a name an earlier row already gave, are made unique against `existant`, the names of the
// file and those the user chose; a full name already in `existant` stays, for the merge to keep
// or replace that food.
TImportation ConvertitLignes(const std::vector<TLigneCsv> &lignes, const TCorrespondance &colonnes,
                             const TTableau_aliments &existant,
                             const TOptionsImportation &options = {});

struct TFusion {
    int ajoutes = 0;
    int presents = 0;
};

// Adds the foods of `source` whose name `destination` lacks; the others stay as they are.
TFusion Fusionne(TTableau_aliments &destination, const TTableau_aliments &source);

// The table as UTF-8 CSV with headings, per 100 g: `;` and decimal comma in French, `,` and
// point in English. Each value is written with the fewest digits that read back to the same
// float.
std::string EcritCsv(const TTableau_aliments &tableau, bool enFrancais);

// A whole food file read into a new table; nothing when it cannot be read in full.
std::optional<TTableau_aliments> LitFichierAliments(const std::string &chemin);
