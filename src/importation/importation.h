// Foods from CSV rows: recognising the columns, reading the values as food tables print them,
// making names fit the food file, merging into a table; and the table written back as CSV.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "importation/csv.h"
#include "model/tableau.h"

// Column of each value (-1: none); the group is optional.
struct TCorrespondance {
    int nom = -1;
    int glucides = -1;
    int protides = -1;
    int lipides = -1;
    int groupe = -1;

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

// A number with a decimal point or comma; "traces", "trace" and "-" are 0; "< x" is x / 2.
std::optional<TValeur> LitValeur(std::string_view texte);
// A group as 0 to 7 or as its name in either language; nothing when not recognised.
std::optional<groupe_d_aliment> LitGroupe(std::string_view texte);

enum class TRaisonRejet {
    colonnes_manquantes, // the row is shorter than the columns it must give
    nom_vide,
    nom_non_representable, // a character the food file cannot hold
    nombre_illisible,
    nombre_negatif,
    total_trop_grand, // G + P + L above 100 g (with kToleranceTotal)
};

constexpr float kToleranceTotal = 0.5f;
constexpr std::size_t kLongueurNomMax = 20;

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

struct TImportation {
    TTableau_aliments aliments; // 100 g of each food
    std::vector<TRejet> rejets;
    std::vector<TRaccourci> raccourcis;
    int traces = 0;     // values read as traces or "-" (counted as 0)
    int inferieurs = 0; // values "< x" (counted as x / 2)
    int repetes = 0;    // rows whose name an earlier row of the file already gave (first kept)
};

// Foods of the rows after the headings. A shortened name is made unique against `existant` and
// the foods read before it; a full name already in `existant` is kept and merged as present.
TImportation ConvertitLignes(const std::vector<TLigneCsv> &lignes, const TCorrespondance &colonnes,
                             const TTableau_aliments &existant);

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
