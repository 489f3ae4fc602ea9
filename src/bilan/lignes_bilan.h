// What the report's screen list, printed list and CSV export share: the table shown, which of
// its foods are listed, and how numbers are written.
#pragma once

#include <cstdint>
#include <string>

#include "bilan/BilanRepas.h"
#include "model/tableau.h"
#include "plateforme/locale.h"
#include "systeme/nombres.h"

inline const std::string kTab = "\t";

inline std::string Premiers3(const std::string &texte) {
    return texte.substr(0, 3);
}

inline std::string F(double x, char separateur = SeparateurDecimalLocal()) {
    return FormatMotif(x, "000.0", separateur);
}
inline std::string Fq(double x) {
    return FormatMotif(x, "000.0 ", SeparateurDecimalLocal());
}
inline std::string Fp(double x) {
    return FormatMotif(x, "00.0", SeparateurDecimalLocal());
}

inline const TTableau_aliments &TableAffichee() {
    static const TTableau_aliments vide;
    return TableauBilan ? *TableauBilan : vide;
}

// The low byte of the chosen item, as the food's group byte is compared with it.
inline groupe_d_aliment Octet(int groupe) {
    return static_cast<groupe_d_aliment>(static_cast<std::uint8_t>(groupe));
}

// Whether a food of the table is listed for group g: above a tenth of a gram (a food held at
// 0.1 g, as near as a float goes, is left out) and in the group.
inline bool EstListe(const TAliment_contenu &contenu, groupe_d_aliment g) {
    return contenu.quantite > 0.1f && (contenu.groupe == g || g == tous_les_groupes);
}
