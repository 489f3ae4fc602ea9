// The imported foods put into the table: the names the user gives in the column dialog, foods
// already in the table kept or replaced, and what each row became, for the summary.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "importation/importation.h"

// Why `utf8` cannot name a food of the food file, whatever the other names; nothing when it can.
std::optional<TRefusNom> RefusDuNom(std::string_view utf8);

// Why `utf8` cannot be the name the user gives the food of row `ligne` of `plan` (converted
// against `existant`); nothing when it can. The names the file gives its rows, and those chosen
// for other rows, are taken; shortened and renamed names of other rows are not: they move.
std::optional<TRefusNom> NomChoisiRefuse(std::string_view utf8, int ligne, const TImportation &plan,
                                         const TTableau_aliments &existant);

enum class TDevenir {
    ajoute,   // a new food
    remplace, // the table's food of that name takes the file's values
    garde,    // the table's food of that name stays as it was
    ignore,   // the row was rejected
};

// A row the summary lists: one whose food was not simply added under its own name.
struct TLigneBilan {
    int ligne = 0;
    std::string complet; // UTF-8, as in the file
    std::string nom;     // Windows-1252, as kept (empty when ignored)
    TDevenir devenir = TDevenir::ajoute;
    TChangementNom changement = TChangementNom::aucun;
    TRaisonRejet raison = TRaisonRejet::nombre_illisible; // when ignored
};

struct TBilanImportation {
    int ajoutes = 0;
    int remplaces = 0;
    int gardes = 0;
    int renommes = 0;   // repeated names made unique
    int raccourcis = 0; // long names shortened by the rule (not those the user gave)
    int choisis = 0;    // names given by the user
    int ignores = 0;
    int sansGroupe = 0;              // rows whose group text gives no group
    std::vector<TLigneBilan> lignes; // in file order
    std::vector<TGroupeLu> groupes;  // each group text of the rows read, in file order
    // The fibre of 100 g of each food added or replaced, as the file gave it (nothing: unknown).
    std::map<std::string, std::optional<float>> fibres;
};

// Puts the foods of `lu` into `table`: a name the table lacks is added; one it has is replaced
// when `remplace`, kept otherwise.
TBilanImportation Integre(TTableau_aliments &table, const TImportation &lu, bool remplace);
