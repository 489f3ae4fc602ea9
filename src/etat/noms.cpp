// The rules a food's name must follow to be kept by the food file and to name a new food.
#include "etat/noms.h"

#include "etat/langue.h"
#include "plateforme/texte_qt.h"
#include "systeme/texte.h"

namespace {
// Longest name a record of the food file holds.
constexpr qsizetype kLongueurNomMax = 20;
} // namespace

std::optional<QString> NomRefuse(const QString &nom, bool complet) {
    const QString debut = SelonLangue("Ce nom ne peut pas être gardé dans le fichier d'aliments : ",
                                      "This name cannot be kept in the food file: ");
    for (qsizetype i = 0; i < nom.size(); ++i) {
        char32_t u = nom.at(i).unicode();
        qsizetype longueur = 1;
        if (nom.at(i).isHighSurrogate() && i + 1 < nom.size() && nom.at(i + 1).isLowSurrogate()) {
            u = QChar::surrogateToUcs4(nom.at(i), nom.at(i + 1));
            longueur = 2;
        }
        // A pasted line break or tab: Windows-1252 holds them, no list of names can show them.
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
            return debut + SelonLangue("il a un caractère de contrôle (saut de ligne, "
                                       "tabulation…).",
                                       "it has a control character (a line break, a tab…).");
        if (!Cp1252DeUnicode(u))
            return debut +
                   SelonLangue("le caractère « %1 » n'existe pas dans son jeu de caractères "
                               "(Windows-1252).",
                               "its character set (Windows-1252) has no \u201c%1\u201d.")
                       .arg(nom.mid(i, longueur));
        i += longueur - 1;
    }
    if (nom.size() > kLongueurNomMax)
        return debut +
               SelonLangue("il a plus de %1 caractères.", "it is longer than %1 characters.")
                   .arg(kLongueurNomMax);
    if (complet && nom.endsWith(QLatin1Char(' ')))
        return debut + SelonLangue("il se termine par une espace, que le fichier ne garde pas.",
                                   "it ends with a space, which the file drops.");
    return std::nullopt;
}

std::optional<QString> NouveauNomRefuse(const QString &nom, const TTableau_aliments &table) {
    const std::string cle = DepuisQStringApprox(nom);
    if (cle.empty() || table.contains(cle)) {
        const Traducteur t;
        return Tr(t, "Impossible! existe d\xE9j\xE0!");
    }
    return NomRefuse(nom, true);
}
