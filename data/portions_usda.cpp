// Household portions chosen from a USDA SR24 food's measures: the measure texts read word by word
// ("slice, thin", "medium (3\" dia)", "serving 2 TBSP"), weights and package sizes left out, and
// the foods the words mislead named one by one in portions_choisies.cpp.
#include "portions_usda.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

#include "portions_choisies.h"

namespace {

// Whether a food's description starts with one of these.
bool Commence(const std::string &description, std::initializer_list<const char *> debuts) {
    // rfind with position 0 can match at the very start and nowhere else, so this is a prefix test
    // that does not scan the whole description. Case counts.
    return std::any_of(debuts.begin(), debuts.end(),
                       [&](const char *d) { return description.rfind(d, 0) == 0; });
}

// What a cup of the food is to a person, and whether its can is drunk.
struct TGenre {
    // The default holds for a food that no prefix list in GenreDe names: its cups stay cups.
    TNomPortion tasse = TNomPortion::tasse; // aucune: cups are not how it is eaten
    // Classe accepts a measure headed "can" when this is set and drops it otherwise.
    bool boisson = false;
    bool gateau = false; // a piece is a cut of a whole cake or pie
};

// Sorts a food by the first words of its description. The first matching list wins and the
// prefixes are case-sensitive; the trailing commas matter, since "Cheese," catches cheeses but
// leaves "Cheesecake" to the cake test.
TGenre GenreDe(const std::string &description) {
    TGenre genre;
    if (Commence(description,
                 {"Milk, whole", "Milk, reduced fat", "Milk, nonfat", "Milk, chocolate, fluid",
                  "Milk, goat", "Milk, sheep", "Milk, buttermilk", "Soymilk", "Orange juice",
                  "Apple juice", "Grape juice", "Grapefruit juice", "Pineapple juice",
                  "Tomato juice", "Carbonated beverage", "Energy drink", "Lemonade",
                  "Alcoholic beverage"})) {
        genre.tasse = TNomPortion::verre;
        genre.boisson = true;
    } else if (Commence(description, {"Soup,", "Cereals, oats, regular and quick and instant",
                                      "Chili con carne", "Beef stew"})) {
        genre.tasse = TNomPortion::bol;
    } else if (Commence(description,
                        {"Cheese,",    "Bread,",         "Rolls,",     "Crackers,", "Yogurt,",
                         "Cream,",     "Oil,",           "Butter",     "Margarine", "Lard",
                         "Fat,",       "Salad dressing", "Mayonnaise", "Catsup",    "Mustard",
                         "Vinegar",    "Soy sauce",      "Marmalade",  "Syrups",    "Sugars,",
                         "Cocoa, dry", "Peanut butter",  "Beef,",      "Veal,",     "Lamb,",
                         "Pork,",      "Chicken,",       "Turkey,",    "Duck,",     "Goose,",
                         "Fish,",      "Crustaceans,"})) {
        // Sliced, spread, spooned, poured or served as a piece: a cup of it is a cook's measure.
        genre.tasse = TNomPortion::aucune;
    }
    // Set outside the chain above, so a cake or pie keeps whatever cup that chain gave it and
    // merely has its "piece" renamed to a part.
    genre.gateau = Commence(description, {"Cake,", "Cheesecake", "Pie,"});
    return genre;
}

// A number as the USDA texts write one: "2", "1.5", "1/2".
std::optional<double> Nombre(const std::string &mot) {
    // The whole word must be a number. "1/2" is read as 1 up to the slash and 2 after it, giving
    // 0.5; "2x" leaves a character unread and gives nothing, which lets callers use this as a test
    // for "is this word a number".
    const auto barre = mot.find('/');
    double a = 0, b = 1;
    const char *fin = mot.data() + (barre == std::string::npos ? mot.size() : barre);
    const auto [p, ec] = std::from_chars(mot.data(), fin, a);
    if (ec != std::errc() || p != fin)
        return std::nullopt;
    if (barre != std::string::npos) {
        const char *f = mot.data() + mot.size();
        const auto [q, ec2] = std::from_chars(mot.data() + barre + 1, f, b);
        // A zero denominator is refused here, before the division below.
        if (ec2 != std::errc() || q != f || b == 0)
            return std::nullopt;
    }
    return a / b;
}

// Lower case, parentheses dropped (they give sizes in inches and ounces), commas as spaces, and
// "12 fl oz" after a noun dropped so that "can 12 fl oz" is a can.
std::vector<std::string> Mots(const std::string &texte) {
    std::string simple;
    // Depth rather than a flag, so nested parentheses close correctly. A stray ")" is held at 0,
    // while an unclosed "(" drops the rest of the text.
    int profondeur = 0;
    for (const char c : texte) {
        if (c == '(')
            ++profondeur;
        else if (c == ')')
            profondeur = std::max(0, profondeur - 1);
        else if (profondeur == 0)
            simple +=
                c == ',' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    std::istringstream flux(simple);
    std::vector<std::string> mots;
    for (std::string mot; flux >> mot;)
        mots.push_back(mot);
    // Starts at 1 because a quantity is dropped only after a noun. After an erase the index stays
    // put, since the next words have moved into its place. "can 12 fl oz" loses three words and
    // leaves "can"; "serving 5 fl oz" leaves "serving" alone, which Classe then refuses.
    for (std::size_t i = 1; i + 1 < mots.size();) {
        const bool once = mots[i + 1] == "oz";
        const bool fluide = i + 2 < mots.size() && mots[i + 1] == "fl" && mots[i + 2] == "oz";
        if (Nombre(mots[i]) && (once || fluide))
            mots.erase(mots.begin() + static_cast<long>(i),
                       mots.begin() + static_cast<long>(i + (fluide ? 3 : 2)));
        else
            ++i;
    }
    return mots;
}

// Looks for whole words from position debut onward: 1 skips the head noun and reads its
// qualifiers, 0 includes it. A start past the end finds nothing.
bool Contient(const std::vector<std::string> &mots, std::size_t debut,
              std::initializer_list<const char *> cherches) {
    for (std::size_t i = debut; i < mots.size(); ++i)
        for (const char *c : cherches)
            if (mots[i] == c)
                return true;
    return false;
}

// Tests one word against a list, where Contient scans a whole measure text.
bool Parmi(const std::string &mot, std::initializer_list<const char *> liste) {
    return std::any_of(liste.begin(), liste.end(), [&](const char *c) { return mot == c; });
}

// Weights, volumes of no household use, packages, yields of a recipe or of raw meat.
constexpr std::initializer_list<const char *> kHorsMenage = {
    "oz",    "lb",     "fl",   "lf",    "package",  "packet", "pkg",
    "box",   "bag",    "jar",  "pint",  "quart",    "nlea",   "recipe",
    "yield", "yields", "unit", "cubic", "envelope", "bottle", "servings"};
// Sizes that are not the everyday one.
constexpr std::initializer_list<const char *> kTaillesRares = {
    "extra", "mini", "miniature", "bite", "big", "jumbo", "snack-size", "very", "individual"};
// The food itself, counted: "1 croissant, medium", "1 fruit (2\" dia)", "10 grapes".
constexpr std::initializer_list<const char *> kUnites = {
    "fruit",       "item",      "each",       "sandwich", "submarine", "roll",        "croissant",
    "muffin",      "bagel",     "matzo",      "tortilla", "pita",      "pancake",     "waffle",
    "cookie",      "wafer",     "ladyfinger", "doughnut", "pastry",    "eclair",      "square",
    "frankfurter", "link",      "patty",      "egg",      "apricot",   "date",        "prune",
    "fig",         "cherry",    "almond",     "kernel",   "olive",     "sprout",      "carrot",
    "mushroom",    "mushrooms", "artichoke",  "leek",     "parsnip",   "cucumber",    "avocado",
    "potato",      "liver",     "steak",      "chop",     "thigh",     "drumstick",   "wing",
    "pomegranate", "anchovy",   "anchovies",  "sardines", "peanut",    "raspberries", "berries",
    "grapes",      "gumdrops",  "pepper",     "pods",     "flowerets", "beets",       "cracker",
    "crackers",    "cake",      "toaster",    "root",     "bulb",      "breast",      "half",
    "plum",        "italian",   "spears",     "nuts",     "cream",     "regular",     "kernels",
    "twists"};

// What Classe makes of a measure: the name to show, its priority among the food's other measures,
// and how many portions the measure holds. ChoisitPortions does the division and the sorting.
struct TClasse {
    TNomPortion nom;
    int rang;        // lower first
    double diviseur; // the grams of the measure over this
};

// Picks among three names by the qualifiers after the head word. "small" is tested before "large",
// and a text with neither gets the middle name.
TNomPortion Taille(const std::vector<std::string> &mots, TNomPortion moyenne, TNomPortion petite,
                   TNomPortion grande) {
    if (Contient(mots, 1, {"small"}))
        return petite;
    if (Contient(mots, 1, {"large"}))
        return grande;
    return moyenne;
}

// Turns one measure into a named, ranked portion, or nothing when its words describe no household
// portion. The first word left after cleaning picks the branch and the later words refine or
// refuse it. For 1 "serving 2 TBSP" of 30 g, the words become "tbsp" with interne 2, so the class
// is cs, rank 20, divisor 2, and the caller gets 15 g a spoon.
std::optional<TClasse> Classe(const TMesureUsda &mesure, const TGenre &genre) {
    std::vector<std::string> mots = Mots(mesure.texte);
    double interne = 1; // "serving 2 tbsp": two tablespoons in the measure
    if (!mots.empty() && mots[0] == "serving") {
        // The size test must come first, as it guards the reads of the second and third words. A
        // serving counted in anything but cups or tablespoons is dropped.
        if (mots.size() < 3 || !Nombre(mots[1]) || !Parmi(mots[2], {"cup", "tbsp"}))
            return std::nullopt;
        interne = *Nombre(mots[1]);
        // Removes "serving" and its number, so that the unit becomes the head word and goes
        // through the same branches as a plain "cup" or "tbsp".
        mots.erase(mots.begin(), mots.begin() + 2);
    }
    // Empty when the text was blank or stood entirely in parentheses.
    if (mots.empty())
        return std::nullopt;
    // A drink's "can or bottle (12 fl oz)" is a can.
    if (mots[0] == "can")
        return genre.boisson ? std::optional<TClasse>(
                                   TClasse{TNomPortion::canette, 6, mesure.quantite * interne})
                             : std::nullopt;
    // Comes after the "can" branch because "bottle" is in the first list and would refuse "can or
    // bottle". The scan starts at 0, so a head word such as "package" is refused too. Sizes in
    // parentheses are already gone, so "container (4 oz)" passes.
    if (Contient(mots, 0, kHorsMenage) || Contient(mots, 0, kTaillesRares))
        return std::nullopt;
    // Portions in the measure: the amount times the inner count, so 2 of "serving 2 tbsp" make 4
    // spoons.
    const double diviseur = mesure.quantite * interne;
    // A reference into mots: the vector must not be changed from here on.
    const std::string &tete = mots[0];
    const auto classe = [&](TNomPortion nom, int rang) {
        return std::optional<TClasse>(TClasse{nom, rang, diviseur});
    };
    if (Parmi(tete, {"slice", "slices"})) {
        if (Contient(mots, 1, {"crust"}))
            return std::nullopt;
        // Qualifiers are tried in order, large before thin before small, and the first hit
        // decides. The plain slice has the lowest rank, so it is offered before its variants.
        if (Contient(mots, 1, {"large", "thick", "thick/large"}))
            return classe(TNomPortion::grande_tranche, 12);
        if (Contient(mots, 1, {"thin", "thin/small"}))
            return classe(TNomPortion::tranche_fine, 11);
        if (Contient(mots, 1, {"small"}))
            return classe(TNomPortion::petite_tranche, 11);
        return classe(TNomPortion::tranche, 10);
    }
    // A size standing alone means the food itself: "medium (3\" dia)" is reduced to "medium". When
    // one of the words below follows, the size belongs to that other thing and the measure is
    // refused.
    if (Parmi(tete, {"medium", "small", "large"})) {
        if (Contient(mots, 1, {"cup", "curd", "can", "head", "leaf", "stalk"}))
            return std::nullopt;
        if (tete == "small")
            return classe(TNomPortion::petite_piece, 11);
        return tete == "large" ? classe(TNomPortion::grande_piece, 12)
                               : classe(TNomPortion::piece_moyenne, 10);
    }
    // Spoons rank 20 and 21, after pieces and slices, so with few places available they serve
    // mostly foods that have no countable portion.
    if (Parmi(tete, {"tbsp", "tablespoon"}))
        return Contient(mots, 1, {"whipped"}) ? std::nullopt : classe(TNomPortion::cs, 20);
    if (Parmi(tete, {"tsp", "teaspoon"}))
        return Contient(mots, 1, {"brownulated", "unpacked"}) ? std::nullopt
                                                              : classe(TNomPortion::cc, 21);
    if (tete == "cup") {
        // Either the food is not eaten by the cup, or a later word shows a cup prepared or sized
        // in a way that is not the plain one.
        if (genre.tasse == TNomPortion::aucune ||
            Contient(mots, 1,
                     {"melted", "crumbs", "crushed", "ground", "balls", "shell", "whipped", "child",
                      "small", "medium", "large", "cherry", "undrained", "fluid", "chips", "dry",
                      "gumdrops", "miniature", "arils"}))
            return std::nullopt;
        // A prepared cup is kept but ranks one lower: "cup, sliced" gets 31 against 30 for "cup".
        // Both carry the same name, so the plain cup wins when the food has both, and the sliced
        // one serves when it is alone.
        const bool second = Contient(mots, 1,
                                     {"mashed", "pureed", "packed", "unsifted", "shredded",
                                      "grated", "crumbled", "slivered", "sliced", "slices"});
        // The bool adds 0 or 1 to the rank. A drink's glass gets 5 or 6, ahead of its can at 6 or
        // level with it; other cups get 30 or 31, last of all.
        return classe(genre.tasse, (genre.tasse == TNomPortion::verre ? 5 : 30) + second);
    }
    if (tete == "container")
        return classe(TNomPortion::pot, 8);
    if (tete == "glass")
        return classe(TNomPortion::verre, 5);
    if (tete == "bar")
        return classe(TNomPortion::barre, 10);
    if (tete == "pat")
        return classe(TNomPortion::noisette, 15);
    if (Parmi(tete, {"clove", "cloves"}))
        return classe(TNomPortion::gousse, 10);
    // The qualified leaves are refused here; a food that needs its outer leaf gets it through
    // PortionsChoisies.
    if (Parmi(tete, {"leaf", "leaves"}))
        return Contient(mots, 1, {"inner", "outer", "small", "large"})
                   ? std::nullopt
                   : classe(TNomPortion::feuille, 13);
    if (tete == "stalk")
        return Contient(mots, 1, {"small", "large"}) ? std::nullopt
                                                     : classe(TNomPortion::branche, 10);
    if (Parmi(tete, {"sprig", "sprigs"}))
        return classe(TNomPortion::brin, 14);
    // Small and large fillets are refused first, so the half-fillet case below sees unsized ones.
    if (tete == "fillet") {
        if (Contient(mots, 1, {"small", "large"}))
            return std::nullopt;
        // Half a fillet is how the USDA gives a portion of a large fish: kept whole.
        if (mesure.quantite == 0.5)
            return TClasse{TNomPortion::demi_filet, 10, 1};
        return classe(TNomPortion::filet, 10);
    }
    if (tete == "wedge")
        return Contient(mots, 1, {"small", "medium", "large"}) ? std::nullopt
                                                               : classe(TNomPortion::quartier, 13);
    if (Parmi(tete, {"ring", "rings"}))
        return classe(TNomPortion::rondelle, 14);
    // "piece, cooked (yield from 1 lb raw meat)" is what a pound gives, not a portion.
    if (Parmi(tete, {"piece", "pieces"}))
        return Contient(mots, 1, {"small", "cooked"})
                   ? std::nullopt
                   : classe(genre.gateau ? TNomPortion::part : TNomPortion::piece, 10);
    // Reached when no measure word matched, so the head is the food's own noun and the measure
    // counts pieces of it.
    if (Parmi(tete, kUnites)) {
        // The USDA's breast is both sides; half of one is the breast a person is served.
        if (tete == "breast" && mesure.quantite == 0.5)
            return TClasse{TNomPortion::piece, 10, 1};
        const TNomPortion nom =
            Taille(mots, TNomPortion::piece, TNomPortion::petite_piece, TNomPortion::grande_piece);
        // Taille gives the same name for "medium" and for no size at all; this separates them.
        // "croissant" stays a piece, "croissant, medium" becomes a medium piece, both at rank 10,
        // while small and large fall to 11 and 12.
        if (nom == TNomPortion::piece && Contient(mots, 1, {"medium"}))
            return classe(TNomPortion::piece_moyenne, 10);
        return classe(nom, nom == TNomPortion::piece          ? 10
                           : nom == TNomPortion::petite_piece ? 11
                                                              : 12);
    }
    // An unknown head word yields no portion rather than a guess.
    return std::nullopt;
}

// Replaces the five predefined XML entities. "&amp;" has to come last: "&amp;lt;" then gives the
// literal text "&lt;", where decoding it first would turn it into "<". Each search resumes after
// the character just written.
std::string Decode(std::string texte) {
    for (const auto &[entite, c] :
         {std::pair{"&quot;", "\""}, {"&apos;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
        for (auto p = texte.find(entite); p != std::string::npos; p = texte.find(entite, p + 1))
            texte.replace(p, std::char_traits<char>::length(entite), c);
    return texte;
}

// The leading space in the search text keeps a longer attribute name ending in the same letters
// from matching. The closing quote is found before decoding, so a "&quot;" inside the value does
// not cut it short. Nothing is returned if the attribute or its closing quote is absent.
std::optional<std::string> Attribut(const std::string &balise, const std::string &nom) {
    const std::string marque = " " + nom + "=\"";
    const auto debut = balise.find(marque);
    if (debut == std::string::npos)
        return std::nullopt;
    const auto fin = balise.find('"', debut + marque.size());
    if (fin == std::string::npos)
        return std::nullopt;
    return Decode(balise.substr(debut + marque.size(), fin - debut - marque.size()));
}

// To the hundredth of a gram: 9.333 becomes 9.33.
double Arrondi(double grammes) {
    return std::round(grammes * 100) / 100;
}

// Rounding happens here, at the end, so the range and closeness tests in ChoisitPortions work on
// unrounded grams.
TPortionUsda Portion(TNomPortion nom, double grammes) {
    const TNomsPortion &n = NomsPortion(nom);
    return {n.francais, n.francaisPluriel, n.anglais, n.anglaisPluriel, Arrondi(grammes)};
}

// Both bounds are allowed values. Outside them a measure found by the general rules is dropped
// silently, while a hand-made choice raises an exception.
constexpr double kGrammesMin = 1, kGrammesMax = 1000;
// Limits the general rules; a hand-made list is returned in full.
constexpr std::size_t kPortionsMax = 3;

} // namespace

// Finds the measures by text search, not with an XML parser: each is expected as a self-closing
// tag with double-quoted attributes. The space in "<measure " keeps "<measures" out. Document
// order is preserved, and ChoisitPortions relies on it to settle equal ranks.
std::vector<TMesureUsda> MesuresUsda(const std::string &xml) {
    std::vector<TMesureUsda> mesures;
    for (auto p = xml.find("<measure "); p != std::string::npos; p = xml.find("<measure ", p + 1)) {
        const std::string balise = xml.substr(p, xml.find("/>", p) - p);
        const auto quantite = Attribut(balise, "amount");
        const auto texte = Attribut(balise, "name");
        const auto grammes = Attribut(balise, "grams");
        // A measure lacking one of the three attributes is skipped, not reported.
        if (!quantite || !texte || !grammes)
            continue;
        const auto q = Nombre(*quantite), g = Nombre(*grammes);
        // Amounts become divisors later, so zero and negative ones must stop here.
        if (q && g && *q > 0 && *g > 0)
            mesures.push_back({*q, *texte, *g});
    }
    return mesures;
}

// A hand-made list for the number replaces the general rules entirely. Otherwise each measure is
// classed, converted to grams per portion, filtered by range, sorted by rank and thinned to a few
// distinct portions. The result may be empty.
std::vector<TPortionUsda> ChoisitPortions(const std::string &numero, const std::string &description,
                                          const std::vector<TMesureUsda> &mesures) {
    std::vector<TPortionUsda> portions;
    // Tests for null, not for emptiness: an empty list, as for "07035", means no portions at all
    // and must not fall through to the general rules.
    if (const auto *choix = PortionsChoisies(numero)) {
        for (const TChoixPortion &c : *choix) {
            // The text must match exactly, parentheses and inch marks included, which is why
            // Attribut decodes "&quot;" beforehand. If two measures share a text, the first is
            // taken.
            const auto m = std::find_if(mesures.begin(), mesures.end(),
                                        [&](const TMesureUsda &m) { return m.texte == c.mesure; });
            // A changed measure text in the data therefore stops the run instead of quietly losing
            // a portion.
            if (m == mesures.end())
                throw std::invalid_argument(std::string("mesure choisie absente : ") + c.mesure);
            // With entiere, 0.5 container weighing 113 g stays one pot of 113 g; without it the
            // result would be 226 g.
            const double grammes = m->grammes / (c.entiere ? 1 : m->quantite);
            if (grammes < kGrammesMin || grammes > kGrammesMax)
                throw std::invalid_argument(std::string("mesure choisie hors de 1 à 1000 g : ") +
                                            c.mesure);
            portions.push_back(Portion(c.nom, grammes));
        }
        return portions;
    }
    struct TCandidat {
        TClasse classe;
        double grammes;
    };
    const TGenre genre = GenreDe(description);
    std::vector<TCandidat> candidats;
    for (std::size_t i = 0; i < mesures.size(); ++i)
        if (const auto classe = Classe(mesures[i], genre)) {
            // Grams of one portion: 30 g for 2 spoons gives 15 g.
            const double grammes = mesures[i].grammes / classe->diviseur;
            if (grammes >= kGrammesMin && grammes <= kGrammesMax)
                candidats.push_back({*classe, grammes});
        }
    // By rank, the USDA's order within a rank.
    std::stable_sort(candidats.begin(), candidats.end(),
                     [](const auto &a, const auto &b) { return a.classe.rang < b.classe.rang; });
    // One measure per name; none within 10 % of one already chosen, which would say the same.
    std::set<TNomPortion> noms;
    // Unrounded grams of the portions kept so far, compared with each new candidate.
    std::vector<double> choisis;
    for (const TCandidat &c : candidats) {
        // The size test comes first, so nothing is inserted once the list is full. insert reports
        // false for a name already seen. A name stays taken even if the closeness test below then
        // drops its candidate, so a later measure of that name is not tried.
        if (portions.size() == kPortionsMax || !noms.insert(c.classe.nom).second)
            continue;
        // The margin is taken from the portion already chosen, bounds included: beside 100 g, 92 g
        // is dropped and 115 g is kept. As candidates come in rank order, the better-ranked of two
        // close ones survives.
        if (std::any_of(choisis.begin(), choisis.end(),
                        [&](double g) { return std::abs(g - c.grammes) <= 0.1 * g; }))
            continue;
        choisis.push_back(c.grammes);
        portions.push_back(Portion(c.classe.nom, c.grammes));
    }
    return portions;
}
