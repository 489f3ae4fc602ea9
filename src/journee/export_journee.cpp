// The day's CSV rows: headings, meals with their foods and totals, the day's total.
#include "journee/export_journee.h"

#include "journee/lignes_journee.h"

#include "repas/etat_repas.h"
#include "systeme/nombres.h"

namespace {

using TLigne = std::vector<std::string>;

// The export's choices of language, unit and number format, fixed once so that the rows agree with
// each other. The row makers build on one another: Total fills a row from Quantites, which starts
// from the empty one of Ligne.
struct TEcriture {
    bool fr;
    bool kj;
    char separateur;
    bool fibres; // the fibre column

    std::string Unite() const { return kj ? kUniteKJ : kUniteKcal; }
    // Energies come in kcal and are converted only here, as they are written, so callers must not
    // convert them first.
    std::string Energie(double kcal) const {
        return FormatMotif(kcal * (kj ? KjParKcal() : 1.0), "0", separateur);
    }
    std::string Dixieme(double x) const { return FormatMotif(x, "0.0", separateur); }
    std::string Grammes(double g) const { return TexteGrammes(static_cast<float>(g), separateur); }

    // A row of empty cells, filled by column index; what is not set stays blank. The extra cell
    // exists only with `fibres`, so colonne_fibres may be written only then.
    TLigne Ligne() const { return TLigne(nombre_colonnes_journee + (fibres ? 1 : 0)); }

    // Fibre goes last, which leaves the indexes of the other columns the same with or without it.
    TLigne Entetes() const {
        TLigne entetes = EntetesSansFibres();
        if (fibres)
            entetes.push_back(fr ? "Fibres (g)" : "Fibre (g)");
        return entetes;
    }

    TLigne EntetesSansFibres() const {
        const std::string u = " (" + Unite() + ")";
        // Twelve headings in the order of the colonne_ indexes, the same in both languages; moving
        // one means moving its index. The accents are single Windows-1252 bytes. "journ\xE9" is
        // cut before "e (%)" because e is a hexadecimal digit and would be read as part of the
        // escape.
        if (fr)
            return {"Nom",
                    "Grammes",
                    "\xC9nergie" + u,
                    "Glucides (g)",
                    "Protides (g)",
                    "Lipides (g)",
                    "Glucides (% \xE9nergie)",
                    "Protides (% \xE9nergie)",
                    "Lipides (% \xE9nergie)",
                    "Part de la journ\xE9"
                    "e (%)",
                    "Cible" + u,
                    "Verdict"};
        return {"Name",
                "Grams",
                "Energy" + u,
                "Carbohydrate (g)",
                "Protein (g)",
                "Fat (g)",
                "Carbohydrate (% energy)",
                "Protein (% energy)",
                "Fat (% energy)",
                "Share of the day (%)",
                "Target" + u,
                "Verdict"};
    }

    // Name, grams, energy, G, P, L, and fibre.
    TLigne Quantites(const std::string &nom, const TTotaux &t) const {
        TLigne ligne = Ligne();
        // A fibre total that is not known leaves the cell blank, so that it is not mistaken for 0
        // g.
        if (fibres)
            if (const auto total = t.fibres.Total())
                ligne[colonne_fibres] = Dixieme(*total);
        ligne[colonne_nom] = nom;
        ligne[colonne_grammes] = Grammes(t.grammes);
        ligne[colonne_energie] = Energie(t.energieKcal);
        ligne[colonne_glucides] = Dixieme(t.glucides);
        ligne[colonne_protides] = Dixieme(t.protides);
        ligne[colonne_lipides] = Dixieme(t.lipides);
        return ligne;
    }

    // The quantities, the shares of energy and the verdict.
    TLigne Total(const std::string &nom, const TTotaux &t, const std::string &verdict) const {
        // Share of the day and target stay blank here: a meal has them on its heading row, and the
        // day's total gets them from LignesCsvJournee.
        TLigne ligne = Quantites(nom, t);
        ligne[colonne_part_glucides] = Dixieme(t.partGlucides);
        ligne[colonne_part_protides] = Dixieme(t.partProtides);
        ligne[colonne_part_lipides] = Dixieme(t.partLipides);
        ligne[colonne_verdict] = verdict;
        return ligne;
    }
};

} // namespace

// Gives the headings, then for each meal a heading row, its foods and its total, and last the
// day's total. Two meals of 3 and 0 foods make 1 + 5 + 2 + 1 = 9 rows.
std::vector<std::vector<std::string>>
LignesCsvJournee(const TJournee &journee, const TTableau_aliments &table,
                 const TAliment_contenu &reference, langues langue, const std::string &unite,
                 char separateur, const TFibresDe &fibres, double cibleFibres) {
    // Any language but English is written in French, and any unit but kUniteKJ as kcal. The fibre
    // column is there when `fibres` holds a function.
    const TEcriture e{langue != anglais, unite == kUniteKJ, separateur, bool(fibres)};
    const std::vector<TLigneJournee> rangs =
        LignesJournee(journee, table, reference, langue, unite, fibres, cibleFibres);
    std::vector<TLigne> lignes;
    lignes.push_back(e.Entetes());
    // Relies on LignesJournee giving one line per meal, in the meals' order, then the day's line
    // at the end, which rangs.back() reads below.
    for (std::size_t i = 0; i < journee.repas.size(); ++i) {
        const TLigneJournee &rang = rangs[i];
        TLigne entete = e.Ligne();
        entete[colonne_nom] = rang.nom;
        entete[colonne_part_journee] = FormatMotif(rang.part, "0.##", separateur);
        entete[colonne_cible] = e.Energie(rang.totaux.cibleKcal);
        lignes.push_back(std::move(entete));

        for (const TLigneRepas &aliment : journee.repas[i].aliments) {
            // No totals means the food cannot be worked out from the table. Its row is kept, with
            // its name, its grams and a note in the verdict column, so that the reader sees why
            // the quantities are blank.
            if (const auto t = TotauxLigne(aliment, table, fibres)) {
                lignes.push_back(e.Quantites(aliment.nom, *t));
                continue;
            }
            TLigne manquant = e.Ligne();
            manquant[colonne_nom] = aliment.nom;
            manquant[colonne_grammes] = e.Grammes(aliment.grammes);
            manquant[colonne_verdict] =
                e.fr ? "absent des aliments disponibles" : "not among the available foods";
            lignes.push_back(std::move(manquant));
        }

        // The word order follows the language: "Total Dîner" in French, "Dinner total" in English.
        const std::string nom = e.fr ? "Total " + rang.nom : rang.nom + " total";
        lignes.push_back(e.Total(nom, rang.totaux, rang.verdict));
    }
    // The day has no heading row of its own, so its share and target are added to its total row.
    const TLigneJournee &jour = rangs.back();
    TLigne total = e.Total(jour.nom, jour.totaux, jour.verdict);
    total[colonne_part_journee] = FormatMotif(jour.part, "0.##", separateur);
    total[colonne_cible] = e.Energie(jour.totaux.cibleKcal);
    lignes.push_back(std::move(total));
    return lignes;
}
