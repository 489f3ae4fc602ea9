// The report's lines as CSV text, with the separators of the locale: ';' between fields when
// the decimal separator is a comma, ',' otherwise.
#pragma once

#include <string>
#include <vector>

char SeparateurChampsCsv(char separateurDecimal);
// Windows-1252 fields to UTF-8 CSV lines ending with CR LF; a field holding the separator, a
// quote or a line break is quoted, its quotes doubled.
std::string TexteCsv(const std::vector<std::vector<std::string>> &lignes, char separateurChamps);
