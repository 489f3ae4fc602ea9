/*
 * Turns rows of Windows-1252 fields into UTF-8 CSV text, quoting just the fields that need it. The
 * field separator is chosen from the decimal one, so that a number such as 12,5 needs no quotes.
 */
#include "bilan/export_csv.h"

#include "plateforme/texte.h"

char SeparateurChampsCsv(char separateurDecimal) {
    return separateurDecimal == ',' ? ';' : ',';
}

std::string TexteCsv(const std::vector<std::vector<std::string>> &lignes, char separateur) {
    std::string texte;
    for (const auto &champs : lignes) {
        for (std::size_t i = 0; i < champs.size(); ++i) {
            if (i > 0)
                texte += separateur;
            const std::string champ = Cp1252VersUtf8(champs[i]);
            if (champ.find_first_of(std::string("\"\r\n") + separateur) == std::string::npos) {
                texte += champ;
                continue;
            }
            texte += '"';
            // A quote inside a field is doubled: a"b is written "a""b".
            for (const char c : champ) {
                if (c == '"')
                    texte += '"';
                texte += c;
            }
            texte += '"';
        }
        texte += "\r\n";
    }
    return texte;
}
