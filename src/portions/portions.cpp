// Household portions: the CSV table read whole or refused, counts of portions, typed names.
#include "portions/portions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <set>

#include "importation/csv.h"
#include "recherche/recherche.h"
#include "systeme/texte.h"

namespace {

// Reads household portions from CSV into one map per language, and converts between grams, counts
// and typed names. LignesDonnees checks the layout for this table and the fibre one;
// TTablePortions::Lit then checks the values and fills both maps. Portions hands out a food's
// list, which CompteEnPortions searches by weight and TrouvePortion by name. Both give pointers
// into that list, so they hold only while it stays unchanged.
const std::vector<std::string_view> kEntetes = {
    "nom_fr", "nom_en", "portion_fr", "portion_fr_pluriel", "portion_en", "portion_en_pluriel",
    "grammes"};

// A name as it is compared: folded, every mark that is not a letter or a digit a space, spaces
// run together, so that "C. à soupe" and "c a soupe" meet.
std::string Cle(std::string_view cp1252) {
    std::string cle;
    for (const char c : Replie(cp1252)) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes beyond ASCII that Replie leaves as they are stay in the key instead of becoming
        // spaces.
        const bool lettre = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || u >= 0x80;
        if (lettre)
            cle += c;
        else if (!cle.empty() && cle.back() != ' ')
            cle += ' ';
    }
    if (!cle.empty() && cle.back() == ' ')
        cle.pop_back();
    return cle;
}

std::optional<double> Grammes(const std::string &texte) {
    double grammes = 0;
    const char *fin = texte.data() + texte.size();
    const auto [p, ec] = std::from_chars(texte.data(), fin, grammes);
    // from_chars reads "inf" and "nan", and NaN would pass the test against 0, hence isfinite. An
    // empty field fails through ec.
    if (ec != std::errc() || p != fin || !std::isfinite(grammes) || grammes <= 0)
        return std::nullopt;
    return grammes;
}

// A name of the file in Windows-1252; nothing when empty or not representable.
std::optional<std::string> Nom(const std::string &utf8) {
    auto nom = Utf8VersCp1252(utf8);
    if (!nom || nom->empty())
        return std::nullopt;
    return nom;
}

} // namespace

std::optional<std::vector<TLigneCsv>> LignesDonnees(std::string_view texte,
                                                    const std::vector<std::string_view> &entetes,
                                                    int *rangFautif) {
    const auto refuse = [&](int rang) {
        if (rangFautif)
            *rangFautif = rang;
        return std::nullopt;
    };
    TTexteCsv csv = LitCsv(texte);
    if (csv.erreur != TErreurCsv::aucune)
        return refuse(std::max(1, csv.ligne));
    // The four-iterator equal also fails when the heading has more or fewer fields than expected.
    if (csv.lignes.empty() ||
        !std::equal(entetes.begin(), entetes.end(), csv.lignes[0].begin(), csv.lignes[0].end()))
        return refuse(1);
    for (std::size_t i = 1; i < csv.lignes.size(); ++i)
        if (csv.lignes[i].size() != entetes.size())
            return refuse(static_cast<int>(i) + 1);
    // With the heading gone, index i is row i + 2 of the text, which is how the callers report a
    // fault.
    csv.lignes.erase(csv.lignes.begin());
    // A member is not moved implicitly on return: without std::move all the rows would be copied.
    return std::move(csv.lignes);
}

bool TTablePortions::Lit(std::string_view texte, int *rangFautif) {
    parNom[francais].clear();
    parNom[anglais].clear();
    const auto refuse = [&](std::size_t rang) {
        parNom[francais].clear();
        parNom[anglais].clear();
        if (rangFautif)
            *rangFautif = static_cast<int>(rang);
        return false;
    };
    const auto lignes = LignesDonnees(texte, kEntetes, rangFautif);
    if (!lignes)
        return false;
    // The folded names each food's portions already use, per language.
    std::map<std::string, std::set<std::string>> cles[2];
    for (std::size_t i = 0; i < lignes->size(); ++i) {
        const TLigneCsv &champs = (*lignes)[i];
        const auto grammes = Grammes(champs[6]);
        if (!grammes)
            return refuse(i + 2);
        for (const langues langue : {francais, anglais}) {
            const auto aliment = Nom(champs[langue]);
            // The indexes need francais to be 0 and anglais 1: the French names are then fields 2
            // and 3, the English ones 4 and 5.
            const auto nom = Nom(champs[2 + 2 * langue]);
            const auto pluriel = Nom(champs[3 + 2 * langue]);
            if (!aliment || !nom || !pluriel)
                return refuse(i + 2);
            std::set<std::string> &pris = cles[langue][*aliment];
            const std::string cle = Cle(*nom), clePluriel = Cle(*pluriel);
            // Both keys are tested before either is inserted, so a portion whose singular and
            // plural are the same, such as "c. à soupe", does not clash with itself.
            if (pris.count(cle) || pris.count(clePluriel))
                return refuse(i + 2);
            pris.insert(cle);
            pris.insert(clePluriel);
            parNom[langue][*aliment].push_back({*nom, *pluriel, *grammes});
        }
    }
    return true;
}

const std::vector<TPortion> &TTablePortions::Portions(std::string_view nomAliment,
                                                      langues langue) const {
    // Static because a reference is returned: an unknown food needs an empty list that outlives
    // the call.
    static const std::vector<TPortion> kAucune;
    const auto &table = parNom[langue == anglais ? anglais : francais];
    const auto trouve = table.find(nomAliment);
    return trouve == table.end() ? kAucune : trouve->second;
}

std::optional<TCompte> CompteEnPortions(const std::vector<TPortion> &portions, double grammes) {
    if (!std::isfinite(grammes) || grammes <= 0)
        return std::nullopt;
    std::optional<TCompte> meilleur;
    for (const TPortion &portion : portions) {
        const double rapport = grammes / portion.grammes;
        // Keeps the rounded count from 1 to 100 and within reach of the int cast; the negated form
        // also drops a NaN ratio.
        if (!(rapport >= 0.5 && rapport < kNombrePortionsMax + 0.5))
            continue;
        const int nombre = static_cast<int>(std::lround(rapport));
        const double ecart = std::abs(grammes - nombre * portion.grammes);
        // With portions of 30 g, 60.2 g is 0.2 g away from 2, within 0.301 g, and counts; 61 g is
        // 1 g away, beyond 0.305 g, and does not. The second limit matters above 10 portions: at
        // 3000 g the first would allow 15 g, half a portion, where the second stops at 1.5 g.
        if (ecart > kTolerancePortions * grammes || ecart > kToleranceUnePortion * portion.grammes)
            continue;
        if (!meilleur || nombre < meilleur->nombre)
            meilleur = TCompte{nombre, &portion};
    }
    return meilleur;
}

std::string TexteCompte(const TCompte &compte) {
    if (!compte.portion)
        return {};
    return std::to_string(compte.nombre) + ' ' +
           (compte.nombre >= 2 ? compte.portion->nomPluriel : compte.portion->nom);
}

const TPortion *TrouvePortion(const std::vector<TPortion> &portions, std::string_view tape) {
    const std::string cle = Cle(tape);
    // A text of marks alone, such as "...", folds to nothing and names no portion.
    if (cle.empty())
        return nullptr;
    // Keys are folded again on each call. In a list read by Lit no two portions share a key, so
    // the first match is the only one.
    for (const TPortion &portion : portions)
        if (Cle(portion.nom) == cle || Cle(portion.nomPluriel) == cle)
            return &portion;
    return nullptr;
}
