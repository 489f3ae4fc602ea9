// Totals of a food table by group, and the balanced reference kept in it.
#include "model/tableau.h"

#include "langues/traducteur.h"

// The total keeps the default name and group 7 whatever `g` is. Entries that are themselves in
// group 7 count only when `g` is 7.
TAliment TotalGroupe(const TTableau_aliments &tableau, groupe_d_aliment g) {
    TAliment total;
    for (const auto &[nom, contenu] : tableau) {
        if (contenu.groupe != g && g != tous_les_groupes)
            continue;
        total.Glucides() += contenu.glucides;
        total.Protides() += contenu.protides;
        total.Lipides() += contenu.lipides;
        total.Quantite() += contenu.quantite;
    }
    return total;
}

// An entry already under the translated name wins over `reference`, so edited values survive. The
// key depends on the current language: after a switch, the other name gets its own entry.
void InsereEquilibre(TTableau_aliments &tableau, TAliment &affiche, const TAliment &reference) {
    affiche = reference;
    affiche.Nom() = Traducteur().Traduit(reference.Nom());
    const auto entree = tableau.find(affiche.Nom());
    if (entree != tableau.end())
        affiche = TAliment(*entree);
    else
        tableau.emplace(affiche.Nom(), reference.Contenu());
}
