// A national composition table as such tables are exported: 542 foods, 421 columns (a code, the
// name, the group, then one column per nutrient), comma-separated, every text quoted, names
// holding commas. Two names repeat an earlier one and 109 are longer than a food name may be.
#pragma once

#include <string>

namespace table_nationale_generee {

constexpr int kAliments = 542;
constexpr int kColonnes = 421;
// Where the values are: the name, the group, and G, P, L among the nutrients.
constexpr int kNom = 1, kGroupe = 2, kProtides = 5, kLipides = 6, kGlucides = 9;
constexpr int kRepetes = 2;      // rows 299 and 300 repeat the name of row 298
constexpr int kRaccourcis = 109; // rows of foods 0, 5, 10… 540

inline std::string Nom(int k) {
    if (k == 298 || k == 299)
        k = 297;
    std::string numero = std::to_string(k);
    numero.insert(0, 3 - numero.size(), '0');
    if (k % 5 == 0)
        return "Variety " + numero + " of rice, raw, milled";
    return "Food " + numero + ", raw";
}

inline std::string Texte() {
    std::string texte = "\"Food Code\",\"Food Name\",\"Food Group\"";
    for (int c = 3; c < kColonnes; ++c) {
        texte += ",\"";
        switch (c) {
        case 3:
            texte += "Energy (kcal)";
            break;
        case 4:
            texte += "Water (g)";
            break;
        case kProtides:
            texte += "Protein (g)";
            break;
        case kLipides:
            texte += "Total Fat (g)";
            break;
        case kGlucides:
            texte += "Carbohydrate (g)";
            break;
        default:
            texte += "Nutrient " + std::to_string(c) + " (mg)";
        }
        texte += '"';
    }
    texte += "\r\n";
    const char *const groupes[] = {"Cereals and Millets", "Green Leafy Vegetables",
                                   "Milk and Milk Products", "Marine Fish"};
    for (int k = 0; k < kAliments; ++k) {
        texte +=
            "\"A" + std::to_string(1000 + k) + "\",\"" + Nom(k) + "\",\"" + groupes[k % 4] + '"';
        for (int c = 3; c < kColonnes; ++c) {
            texte += ',';
            if (c == kGlucides)
                texte += std::to_string(k % 50) + ".5";
            else if (c == kProtides)
                texte += std::to_string(k % 20) + ".25";
            else if (c == kLipides)
                texte += std::to_string(k % 15) + (k % 2 ? ".5" : "");
            else if ((c + k) % 3 != 0) // the others partly blank, as measured or not
                texte += std::to_string((c * 7 + k) % 100) + ".1";
        }
        texte += "\r\n";
    }
    return texte;
}

} // namespace table_nationale_generee
