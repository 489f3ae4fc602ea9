// CSV lines of the report, quoted where a field needs it.
#include "importation/export_csv.h"

#include "importation/csv.h"
#include "systeme/texte.h"

// A decimal comma rules out the comma as separator, as "12,5" would look like two fields.
char SeparateurChampsCsv(char separateurDecimal) {
    return separateurDecimal == ',' ? ';' : ',';
}

// Fields arrive in Windows-1252 and leave as UTF-8. Every row ends with CR LF, the last one
// included.
std::string TexteCsv(const std::vector<std::vector<std::string>> &lignes, char separateur) {
    std::string texte;
    for (const auto &champs : lignes) {
        for (std::size_t i = 0; i < champs.size(); ++i) {
            if (i > 0)
                texte += separateur;
            texte += ChampCsv(Cp1252VersUtf8(champs[i]), separateur);
        }
        texte += "\r\n";
    }
    return texte;
}
