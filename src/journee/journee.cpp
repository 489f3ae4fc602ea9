// The day of meals: its changes, its totals against the food table, and the verdicts in words.
#include "journee/journee.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <unordered_set>

#include "systeme/nombres.h"
#include "systeme/texte.h"

namespace {

// Windows-1252, split where a hex escape would swallow the next letter.
const std::string kJourneeFr = "Journ\xE9"
                               "e";
const std::string kEquilibreFr = "\xE9quilibr\xE9";
// Built from the constant above, so it must stay after it: within one file such objects are
// initialised in order.
const std::string kEquilibreeFr = kEquilibreFr + "e";

std::string NomParDefaut(std::size_t n, langues langue) {
    return (langue == anglais ? "Meal " : "Repas ") + std::to_string(n);
}

// `sauf` is the meal left out of the search, so that a meal does not clash with its own name.
// Passing the number of meals leaves none out, as AjouteRepas does.
bool NomPris(const TJournee &journee, std::size_t sauf, const std::string &nom) {
    for (std::size_t i = 0; i < journee.repas.size(); ++i)
        if (i != sauf && journee.repas[i].nom == nom)
            return true;
    return false;
}

// Damaged numbers count as nothing rather than spreading NaN through every total.
double Fini(double x) {
    return std::isfinite(x) ? x : 0.0;
}

// Adds only what can be summed. Energy and shares are left for Complete, which the caller must run
// after the last addition, and the target is set by BilanJournee.
void Ajoute(TTotaux &total, const TTotaux &t) {
    total.grammes += t.grammes;
    total.glucides += t.glucides;
    total.protides += t.protides;
    total.lipides += t.lipides;
    total.fibres.Ajoute(t.fibres);
}

// Energy and its shares from the grams.
void Complete(TTotaux &t) {
    const auto grammes = Grammes(t.glucides, t.protides, t.lipides);
    t.energieKcal = EnergieKcal(grammes);
    const auto parts = PartsEnergie(grammes);
    t.partGlucides = parts[Indice(TNutriment::glucides)];
    t.partProtides = parts[Indice(TNutriment::protides)];
    t.partLipides = parts[Indice(TNutriment::lipides)];
}

// Nothing when the reference cannot serve as a model; Juge then leaves the shares unjudged.
std::optional<TParNutriment<double>> PartsReference(const TAliment_contenu &reference) {
    const auto grammes = Grammes<double>(reference.glucides, reference.protides, reference.lipides);
    const double energie = EnergieKcal(grammes);
    // Each nutrient is tested because the sum can hide a negative one: -40 kcal and 450 kcal make
    // 410, which the energy test alone would accept. NaN passes this loop and is stopped by
    // isfinite.
    for (const double apport : ApportsKcal(grammes))
        if (apport < 0)
            return std::nullopt;
    if (!std::isfinite(energie) || !(energie > 0))
        return std::nullopt;
    return PartsEnergie(grammes);
}

} // namespace

TJournee JourneeParDefaut(langues langue) {
    const bool fr = langue != anglais;
    TJournee journee;
    // The shares make 25 + 35 + 30 + 10 = 100, so a new day starts complete. A default added here
    // must keep that sum.
    journee.repas = {{fr ? "Petit-d\xE9jeuner" : "Breakfast", 25, {}},
                     {fr ? "D\xE9jeuner" : "Lunch", 35, {}},
                     {fr ? "D\xEEner" : "Dinner", 30, {}},
                     {fr ? "Collation" : "Snack", 10, {}}};
    return journee;
}

std::size_t AjouteRepas(TJournee &journee, langues langue) {
    const std::size_t aucun = journee.repas.size();
    // Starts from the new meal's rank and goes up while the name is taken: after four meals it
    // tries "Repas 5", then "Repas 6" if a meal already has that name.
    std::size_t n = journee.repas.size() + 1;
    while (NomPris(journee, aucun, NomParDefaut(n, langue)))
        ++n;
    // A share of 0 leaves the sum of the shares as it was.
    journee.repas.push_back({NomParDefaut(n, langue), 0, {}});
    return journee.repas.size() - 1;
}

bool RetireRepas(TJournee &journee, std::size_t indice) {
    // The last meal stays: a day file without a meal is refused by LitJournee, and size() - 1
    // below would wrap on an empty day.
    if (journee.repas.size() <= 1 || indice >= journee.repas.size())
        return false;
    journee.repas.erase(journee.repas.begin() + static_cast<std::ptrdiff_t>(indice));
    // Keeps the same meal current when an earlier one goes: with meal 2 shown, removing meal 1
    // makes it number 1.
    if (journee.courant > indice)
        --journee.courant;
    // Matters when the current meal was the last: with four meals and the fourth removed, 3
    // becomes 2. If the current meal was removed from the middle, the index now names the one that
    // followed it.
    journee.courant = std::min(journee.courant, journee.repas.size() - 1);
    return true;
}

std::optional<TRefusNom> RefusDuNomRepas(const std::string &nom) {
    if (nom.empty())
        return TRefusNom::vide;
    if (ContientControle(Cp1252VersUtf8(nom)))
        return TRefusNom::controle;
    // Counts Windows-1252 bytes, one per character, so "Déjeuner" counts 8 and not the 9 of its
    // UTF-8 form.
    if (nom.size() > kLongueurNomRepasMax)
        return TRefusNom::trop_long;
    return std::nullopt;
}

// Adds to RefusDuNomRepas the test against the day's other meals. LitJournee uses the first alone,
// with its own set of names, since its day is still being built.
std::optional<TRefusNom> RefusNomRepas(const TJournee &journee, std::size_t indice,
                                       const std::string &nom) {
    if (const auto refus = RefusDuNomRepas(nom))
        return refus;
    if (NomPris(journee, indice, nom))
        return TRefusNom::pris;
    return std::nullopt;
}

bool RenommeRepas(TJournee &journee, std::size_t indice, const std::string &nom) {
    if (indice >= journee.repas.size() || RefusNomRepas(journee, indice, nom))
        return false;
    journee.repas[indice].nom = nom;
    return true;
}

// The other shares are not adjusted, so the sum may leave 100; PartsCompletes tells.
bool FixePart(TJournee &journee, std::size_t indice, float part) {
    // NaN fails both comparisons.
    if (indice >= journee.repas.size() || !(part >= 0 && part <= 100))
        return false;
    journee.repas[indice].part = part;
    return true;
}

bool FixeEnergieCible(TJournee &journee, float kcal) {
    if (!(kcal > 0 && kcal <= kEnergieJourMax))
        return false;
    journee.energieCible = kcal;
    return true;
}

double SommeParts(const TJournee &journee) {
    double somme = 0;
    for (const TRepasJour &repas : journee.repas)
        somme += repas.part;
    return somme;
}

bool PartsCompletes(const TJournee &journee) {
    // A margin rather than equality, because shares are rounded: 33.33 three times makes 99.99.
    return std::abs(SommeParts(journee) - 100) <= kMargeParts;
}

// Only the name and the grams are taken; pour100g stays empty, and CompleteCompositions can fill
// it later from a table.
std::vector<TLigneRepas> LignesDuRepas(const TTableau_aliments &repas) {
    std::vector<TLigneRepas> lignes;
    lignes.reserve(repas.size());
    for (const auto &[nom, contenu] : repas)
        lignes.push_back({nom, contenu.quantite});
    return lignes;
}

// The line's own composition wins over the table's, so a saved day does not change with the table.
// The result is for 100 g in the first case but for the record's own `quantite` in the second:
// callers must scale by contenu.quantite, not by 100. The line's fibre is not carried over.
std::optional<TAliment_contenu> ContenuLigne(const TLigneRepas &ligne,
                                             const TTableau_aliments &table) {
    if (const auto &c = ligne.pour100g)
        return TAliment_contenu(c->glucides, c->protides, c->lipides, 100, c->groupe);
    const auto entree = table.find(ligne.nom);
    if (entree == table.end())
        return std::nullopt;
    return entree->second;
}

TTableau_aliments TableauDuRepas(const std::vector<TLigneRepas> &lignes,
                                 const TTableau_aliments &disponibles) {
    TTableau_aliments repas;
    for (const TLigneRepas &ligne : lignes) {
        const auto contenu = ContenuLigne(ligne, disponibles);
        // Leaves out unknown foods and grams that are zero, negative or NaN, so the result may
        // have fewer foods than `lignes`. If a name comes twice, the later line replaces the
        // earlier.
        if (!contenu || !(ligne.grammes > 0))
            continue;
        TAliment aliment(ligne.nom, *contenu);
        aliment.FixeQuantite(ligne.grammes);
        repas[ligne.nom] = aliment.Contenu();
    }
    return repas;
}

// Fills only the lines without a composition and never replaces one. A food absent from the table
// keeps its line as it is, so a later call with another table can still complete it.
void CompleteCompositions(TJournee &journee, const TTableau_aliments &table,
                          const TFibresDe &fibres) {
    for (TRepasJour &repas : journee.repas)
        for (TLigneRepas &ligne : repas.aliments)
            if (!ligne.pour100g)
                if (const auto entree = table.find(ligne.nom); entree != table.end()) {
                    // Must come before the fibre is set, as it gives pour100g the value that the
                    // next line writes into.
                    ligne.pour100g = CompositionPour100g(entree->second);
                    ligne.pour100g->fibres = fibres ? fibres(ligne.nom) : std::nullopt;
                }
}

// Prefers a known composition to one divided back from the record, which would carry its rounding.
// With 52.5 g of carbohydrate known per 100 g and a record of 56 g, k is 0.56 and 29.4 is
// expected; if the record agrees on all three nutrients and the group, the known composition is
// returned whole. The first match in `connues` wins.
TCompositionJournal CompositionDuRecord(
    const TAliment_contenu &record,
    std::initializer_list<std::optional<TCompositionJournal>> connues) {
    // FixeQuantite and the steps of + and − round a little at each change; another food differs
    // by far more.
    constexpr double kArrondi = 1e-4;
    const auto proches = [](double a, double b) {
        // The margin follows the size of the values, about 0.003 for 29.4, with a floor of 1e-3
        // under the values so that amounts near zero still have some margin.
        return std::abs(a - b) <= kArrondi * std::max({std::abs(a), std::abs(b), 1e-3});
    };
    const double k = Fini(record.quantite) / 100;
    for (const auto &connue : connues)
        if (connue && connue->groupe == record.groupe &&
            proches(connue->glucides * k, record.glucides) &&
            proches(connue->protides * k, record.protides) &&
            proches(connue->lipides * k, record.lipides))
            return *connue;
    return CompositionPour100g(record);
}

// Nothing means the food is unknown, which BilanJournee lists as missing; a known food with no
// grams gives totals of zero instead.
std::optional<TTotaux> TotauxLigne(const TLigneRepas &ligne, const TTableau_aliments &table,
                                   const TFibresDe &fibres) {
    const auto entree = ContenuLigne(ligne, table);
    if (!entree)
        return std::nullopt;
    const TAliment_contenu &contenu = *entree;
    TTotaux t;
    t.grammes = std::max(Fini(ligne.grammes), 0.0);
    const double quantite = Fini(contenu.quantite);
    // 56 g of a food described for 100 g gives k = 0.56, so 52.5 g of carbohydrate become 29.4. A
    // record without a positive quantity counts for nothing rather than dividing by zero.
    const double k = quantite > 0 ? t.grammes / quantite : 0;
    t.glucides = k * Fini(contenu.glucides);
    t.protides = k * Fini(contenu.protides);
    t.lipides = k * Fini(contenu.lipides);
    // Has to run before the fibre is added, which takes the energy computed here.
    Complete(t);
    // The line's own fibre first, as its other nutrients.
    const auto fibresPour100 = ligne.pour100g && ligne.pour100g->fibres ? ligne.pour100g->fibres
                               : fibres                                  ? fibres(ligne.nom)
                                                                         : std::nullopt;
    t.fibres.Ajoute(fibresPour100, t.grammes, t.energieKcal);
    return t;
}

// Foods are summed into their meal and meals into the day, each total being completed once its
// grams are all in. bilan.repas has one total per meal, in the day's order, even for a meal
// without foods; a food missing from several meals is named once in `manquants`.
TBilanJournee BilanJournee(const TJournee &journee, const TTableau_aliments &table,
                           const TFibresDe &fibres) {
    TBilanJournee bilan;
    const double cible = Fini(journee.energieCible);
    // Views of the day's own names: a day of many unknown foods stays linear.
    std::unordered_set<std::string_view> dejaManquants;
    for (const TRepasJour &repas : journee.repas) {
        TTotaux total;
        for (const TLigneRepas &ligne : repas.aliments) {
            if (const auto t = TotauxLigne(ligne, table, fibres))
                Ajoute(total, *t);
            else if (dejaManquants.insert(ligne.nom).second)
                bilan.manquants.push_back(ligne.nom);
        }
        Complete(total);
        // A target of 2000 kcal and a share of 25 give the meal 500 kcal.
        total.cibleKcal = cible * Fini(repas.part) / 100;
        Ajoute(bilan.journee, total);
        bilan.repas.push_back(total);
    }
    Complete(bilan.journee);
    // The day's target is the full one, whatever the shares add up to: with shares making 90, the
    // day is still judged against 2000 kcal and not 1800.
    bilan.journee.cibleKcal = cible;
    return bilan;
}

// Expects totals already completed and with their target set, as BilanJournee gives them. It does
// not set peuDeFibres, which depends on PeuDeFibres and a fibre target.
TVerdict Juge(const TTotaux &totaux, const TAliment_contenu &reference) {
    TVerdict verdict;
    verdict.vide = !(totaux.grammes > 0);
    verdict.ecartKcal = totaux.energieKcal - totaux.cibleKcal;
    // The fixed minimum keeps a small or zero target from having a margin of almost nothing.
    const double marge = std::max(kMargeEnergie * totaux.cibleKcal, kMargeEnergieKcal);
    verdict.energieJuste = std::abs(verdict.ecartKcal) <= marge;
    const auto parts = PartsReference(reference);
    // The energy is already judged at this point; the shares are skipped for an empty meal, an
    // unusable reference or an energy of zero, where they would mean nothing.
    if (verdict.vide || !parts || !(totaux.energieKcal > 0))
        return verdict;

    // The order must be that of TNutriment, since `n` is cast to it below and also indexes the
    // reference's shares.
    const double siennes[3] = {totaux.partGlucides, totaux.partProtides, totaux.partLipides};
    for (int n = 0; n < 3; ++n) {
        // Points of percentage, signed: 60 % against a reference of 50 % gives +10, too much.
        const double points = siennes[n] - (*parts)[n];
        if (std::abs(points) > kMargePart)
            verdict.ecarts.push_back({static_cast<TNutriment>(n), points});
    }
    // Ties keep the order G, P, L.
    std::stable_sort(verdict.ecarts.begin(), verdict.ecarts.end(),
                     [](const TEcartPart &a, const TEcartPart &b) {
                         return std::abs(a.points) > std::abs(b.points);
                     });
    return verdict;
}

bool PeuDeFibres(const TTotaux &journee, double cibleGrammes) {
    const TSommeFibres &f = journee.fibres;
    const double energie = journee.energieKcal;
    // When too little of the energy comes from foods of known fibre, no lack is reported.
    if (!(cibleGrammes > 0) || !(energie > 0) || !(f.kcalConnues >= kPartFibresConnues * energie))
        return false;
    // Extends the known fibre to the whole energy: 18 g found in 1800 of 2000 kcal count as 20 g,
    // compared with the target.
    return f.grammes * energie / f.kcalConnues < cibleGrammes;
}

// Joins the pieces with commas: energy first, then the shares from the widest gap as Juge sorted
// them, then fibre, as in "150 kcal above, too little protein". An empty meal gives its one word
// and nothing else, even if its energy is off target.
std::string TexteVerdict(const TVerdict &verdict, langues langue, const std::string &unite,
                         bool feminin) {
    const bool fr = langue != anglais;
    if (verdict.vide)
        return fr ? "vide" : "empty";

    std::vector<std::string> morceaux;
    if (!verdict.energieJuste) {
        const bool kj = unite == kUniteKJ;
        // Converted for display only; the verdict itself stays in kcal. The sign is dropped
        // because `sens` says the direction.
        const double ecart = std::abs(verdict.ecartKcal) * (kj ? KjParKcal() : 1.0);
        const bool dessus = verdict.ecartKcal > 0;
        const char *sens =
            fr ? (dessus ? "au-dessus" : "en dessous") : (dessus ? "above" : "below");
        morceaux.push_back(FormatMotif(ecart, "0", '.') + " " + (kj ? kUniteKJ : kUniteKcal) + " " +
                           sens);
    }
    // Both tables are indexed by TNutriment and must keep its order.
    static constexpr const char *kNomsFr[] = {"glucides", "protides", "lipides"};
    static constexpr const char *kNomsEn[] = {"carbohydrate", "protein", "fat"};
    for (const TEcartPart &ecart : verdict.ecarts) {
        const bool peu = ecart.points < 0;
        const char *debut =
            fr ? (peu ? "trop peu de " : "trop de ") : (peu ? "too little " : "too much ");
        morceaux.push_back(
            debut + std::string((fr ? kNomsFr : kNomsEn)[static_cast<int>(ecart.nutriment)]));
    }
    if (verdict.peuDeFibres)
        morceaux.push_back(fr ? "peu de fibres" : "little fibre");
    // No piece at all means balanced. In French the word agrees with what is judged, hence
    // `feminin`.
    if (morceaux.empty())
        return fr ? (feminin ? kEquilibreeFr : kEquilibreFr) : "balanced";

    std::string texte = morceaux[0];
    for (std::size_t i = 1; i < morceaux.size(); ++i)
        texte += ", " + morceaux[i];
    return texte;
}

std::string NomJournee(langues langue) {
    return langue == anglais ? "Day" : kJourneeFr;
}
