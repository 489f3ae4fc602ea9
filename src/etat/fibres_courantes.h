// The fibre of the foods of the table in use: the common foods' read once from the program's data
// folder, and what an import of this run read, kept in memory (the food file holds no fibre).
#pragma once

#include <map>
#include <optional>
#include <string>

// The fibre of 100 g of the food of TableauDisponibles so named (Windows-1252): the import's of
// this run while the table still holds the food the import gave under that name, else the common
// foods' of that name in the interface language; nothing when neither is known.
std::optional<float> FibresDe(const std::string &nom);
// The fibre an import gave its foods now in TableauDisponibles (nothing: the file gave none for
// that food), each kept while the table holds that food as it is now.
void RetiensFibresImportees(const std::map<std::string, std::optional<float>> &fibres);
// Forgets the imports' fibre and reads the common foods' file again at the next question (a new
// run, tests after the data folder changed).
void OublieFibres();
