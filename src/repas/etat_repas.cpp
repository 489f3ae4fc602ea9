// The meal changed food by food, the grams typed, the add field read, the rows of the meal table.
#include "repas/etat_repas.h"

#include "repas/format_repas.h"
#include "systeme/nombres.h"

// Changes one food's grams while keeping the meal's running totals in step, converts grams to and
// from cell text, and builds the meal table's rows. The state comes by value, but its members are
// references, so each assignment reaches the caller's objects. Both paths leave the total equal to
// the rest plus the selected food, and in choose mode equal to the total before the choice. A
// blank cell reads as 0, which the change takes as a removal.
bool FixeGrammes(TEtatRepas e, const TTableau_aliments &disponibles, const std::string &nom,
                 float grammes) {
    const auto dansRepas = e.repas.find(nom);
    // Written as a negation so that NaN counts as a removal too, like 0 and negative grams.
    const bool retire = !(grammes > 0);
    if (dansRepas == e.repas.end() && (retire || !disponibles.contains(nom)))
        return false;

    if (nom == e.choisi.Nom()) {
        // As a step does: the selected food changes, the total follows from the rest.
        e.choisi.FixeQuantite(retire ? 0.0f : grammes);
        e.total = e.reste + e.choisi;
        if (retire)
            e.repas.erase(nom);
        else
            e.repas[nom] = e.choisi.Contenu();
        if (e.modeChoix)
            e.avantChoix = e.total;
        return true;
    }

    // Both start with empty contents: a food new to the meal has nothing to subtract, a removed
    // one nothing to add back.
    TAliment ancien(nom, TAliment_contenu());
    TAliment nouveau(nom, TAliment_contenu());
    if (dansRepas != e.repas.end()) {
        // Taken before the table changes, because the totals below need the old grams: going from
        // 100 to 150 g takes off the 100 g food and adds the 150 g one.
        ancien = TAliment(*dansRepas);
        nouveau = ancien;
    } else {
        nouveau = TAliment(*disponibles.find(nom));
    }
    if (retire) {
        e.repas.erase(nom);
        nouveau = TAliment(nom, TAliment_contenu());
    } else {
        nouveau.FixeQuantite(grammes);
        e.repas[nom] = nouveau.Contenu();
    }
    // The food belongs to the rest of the meal and to the meal before the choice.
    e.avantChoix = e.avantChoix - ancien + nouveau;
    if (e.modeChoix) {
        e.reste = e.avantChoix - e.choisi;
        e.total = e.avantChoix;
    } else {
        e.reste = e.reste - ancien + nouveau;
        e.total = e.reste + e.choisi;
    }
    return true;
}

std::string TexteGrammes(float grammes, char separateur) {
    std::string texte = FormatMotif(grammes, "0.0", separateur);
    // "12.0" becomes "12" and "12.5" stays; a tiny negative value shown as "-0.0" is cut to "-0",
    // then shown as "0".
    const std::string zero = std::string(1, separateur) + "0";
    if (texte.ends_with(zero))
        texte.resize(texte.size() - zero.size());
    return texte == "-0" ? "0" : texte;
}

std::optional<float> LitGrammes(const std::string &texte, char separateur) {
    if (texte.find_first_not_of(" \t") == std::string::npos)
        return 0.0f;
    const auto grammes = LitDecimal(texte, separateur);
    // The negated comparison refuses NaN as well as negatives; kGrammesMax itself is accepted.
    if (!grammes || !(*grammes >= 0) || *grammes > kGrammesMax)
        return std::nullopt;
    return grammes;
}

std::vector<TLigneTable> LignesTable(const TTableau_aliments &repas, const TAliment &total,
                                     const std::string &libelleTotal, char separateur,
                                     const TPortionsDe &portions, const TFibresDe &fibres) {
    const auto ligne = [separateur](const std::string &nom, const TAliment &a,
                                    const TSommeFibres &f) {
        const auto un = [separateur](double x) { return FormatMotif(x, "0.0", separateur); };
        return TLigneTable{nom,
                           TexteGrammes(a.Quantite(), separateur),
                           FormatMotif(a.ValeurEnergetique(), "0", separateur),
                           un(a.Glucides()),
                           un(a.Protides()),
                           un(a.Lipides()),
                           TexteFibres(f, separateur),
                           nom};
    };
    std::vector<TLigneTable> lignes;
    lignes.reserve(repas.size() + 1);
    TSommeFibres fibresRepas;
    for (const auto &entree : repas) {
        TSommeFibres f;
        f.Ajoute(fibres ? fibres(entree.first) : std::nullopt, entree.second.quantite, 0);
        fibresRepas.Ajoute(f);
        lignes.push_back(ligne(entree.first, TAliment(entree), f));
        // Grams that make a whole number of one of the food's portions say so too.
        if (const auto compte =
                portions ? CompteEnPortions(portions(entree.first), entree.second.quantite)
                         : std::nullopt)
            lignes.back().libelle += " (" + TexteCompte(*compte) + ")";
    }
    // The total row shows `total` as the caller gives it; just its fibre is summed from the rows
    // here.
    lignes.push_back(ligne(libelleTotal, total, fibresRepas));
    lignes.back().total = true;
    return lignes;
}
