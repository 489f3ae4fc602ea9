// The report's rows and the texts its screen list, printed page and CSV make of them.
#include "repas/lignes_bilan.h"

#include <bit>

#include "langues/traducteur.h"
#include "model/groupes.h"
#include "systeme/nombres.h"

namespace {

// Builds the meal report once as typed rows, then renders those rows as tab-separated text or as
// CSV fields. One group filter selects the foods; the mass and percentage rows both come from a
// single total for the same table and group. Row kind and value position choose the number
// pattern, so the rendering functions need no knowledge of where a row came from. Labels stay raw
// in the rows and are made displayable when text is produced.
const std::string kTab = "\t";

// Cuts by bytes, which suits the one-byte characters of these texts: "Glucides" gives "Glu". A
// shorter text comes back whole.
std::string Premiers3(const std::string &texte) {
    return texte.substr(0, 3);
}

// The pattern of each value of a row: a unit follows the last value after a space.
std::string_view Motif(TGenreRangBilan genre, std::size_t i) {
    // Index 3 is the quantity of the mass row or the energy of the percentage row. The pattern's
    // trailing space parts it from the unit appended after it.
    if (genre != TGenreRangBilan::aliment && i == 3)
        return "000.0 ";
    return genre == TGenreRangBilan::pourcentages ? "00.0" : "000.0";
}

} // namespace

groupe_d_aliment OctetGroupe(int groupe) {
    // Keeps the low byte before the cast: 259 becomes 3, and -1 becomes 255.
    return static_cast<groupe_d_aliment>(static_cast<std::uint8_t>(groupe));
}

bool EstListe(const TAliment_contenu &contenu, groupe_d_aliment g) {
    // Strictly above 0.1, so a food at exactly 0.1f is left out of the list.
    return contenu.quantite > 0.1f && (contenu.groupe == g || g == tous_les_groupes);
}

bool TRangBilan::operator==(const TRangBilan &autre) const {
    if (genre != autre.genre || libelle != autre.libelle || unite != autre.unite)
        return false;
    // Comparing bits makes a NaN equal to the same NaN, so a row holding one still equals its
    // copy; 0.0 and -0.0 count as different.
    for (std::size_t i = 0; i < valeurs.size(); ++i)
        if (std::bit_cast<std::uint64_t>(valeurs[i]) !=
            std::bit_cast<std::uint64_t>(autre.valeurs[i]))
            return false;
    return true;
}

std::array<std::string, 5> EnteteBilan() {
    const Traducteur t;
    return {t.Traduit("nom"), Premiers3(t.Traduit("Glucides")), Premiers3(t.Traduit("Protides")),
            Premiers3(t.Traduit("Lipides")), t.Traduit("Qt\xE9")};
}

std::vector<TRangBilan> LignesAlimentsBilan(const TTableau_aliments &table, groupe_d_aliment g) {
    std::vector<TRangBilan> lignes;
    for (const auto &[nom, c] : table)
        if (EstListe(c, g))
            lignes.push_back(RangAlimentBilan(nom, c));
    return lignes;
}

TRangBilan RangAlimentBilan(std::string_view nom, const TAliment_contenu &c) {
    // The unit is left empty, so nothing follows the fourth value in text and no extra field is
    // added in CSV.
    return {TGenreRangBilan::aliment,
            std::string(nom),
            {c.glucides, c.protides, c.lipides, c.quantite},
            {}};
}

TRangBilan LigneMassesBilan(const TAliment &T) {
    const Traducteur t;
    return {TGenreRangBilan::masses,
            t.Traduit("masse"),
            {T.Glucides(), T.Protides(), T.Lipides(), T.Quantite()},
            "gr"};
}

TRangBilan LignePourcentagesBilan(const TAliment &T) {
    const Traducteur t;
    // The first three values are percentages but the fourth is the energy, hence its own unit.
    return {TGenreRangBilan::pourcentages,
            t.Traduit("Pourcentage de ") + t.Traduit(TAliment::BasePourcentage()),
            {T.PourcentageGlucides(), T.PourcentageProtides(), T.PourcentageLipides(),
             T.ValeurEnergetique()},
            TAliment::UniteEnergie()};
}

TRangsBilan LignesBilan(const TTableau_aliments &table, groupe_d_aliment g) {
    const Traducteur t;
    Tgroupes groupes;
    TRangsBilan lignes;
    lignes.entete = EnteteBilan();
    lignes.aliments = LignesAlimentsBilan(table, g);
    const TAliment total = TotalGroupe(table, g);
    lignes.masses = LigneMassesBilan(total);
    lignes.pourcentages = LignePourcentagesBilan(total);
    // The title begins so whichever table is shown.
    lignes.titre =
        t.Traduit("Bilan repas") + " " + t.Traduit("pour le groupe ") + groupes.NomDuGroupe(g);
    return lignes;
}

std::string NomAfficheBilan(const std::string &nom) {
    std::string affiche = nom;
    // The cast matters where char is signed: an accented letter such as 0xE9 would be negative,
    // hence below 0x20, and turn into '?'. Tabs and line breaks are replaced, as they would break
    // the columns.
    for (char &c : affiche)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F')
            c = '?';
    return affiche;
}

std::string TexteEnteteBilan(const std::array<std::string, 5> &entete, int tabulations) {
    std::string texte = entete[0];
    for (int i = 0; i < tabulations; ++i)
        texte += kTab;
    // No tab is added before the second heading, because the loop above has already placed
    // `tabulations` of them there.
    for (std::size_t i = 1; i < entete.size(); ++i)
        texte += (i > 1 ? kTab : std::string()) + entete[i];
    return texte;
}

std::string TexteLigneBilan(const TRangBilan &ligne, char separateur, bool avecLibelle) {
    std::string texte;
    if (avecLibelle)
        texte = (ligne.genre == TGenreRangBilan::aliment ? NomAfficheBilan(ligne.libelle)
                                                         : ligne.libelle) +
                kTab;
    for (std::size_t i = 0; i < ligne.valeurs.size(); ++i) {
        if (i > 0)
            texte += kTab;
        texte += FormatMotif(ligne.valeurs[i], Motif(ligne.genre, i), separateur);
    }
    return texte + ligne.unite;
}

std::string TexteImprimeBilan(const TRangsBilan &lignes, char separateur) {
    std::string texte = "\n" + TexteEnteteBilan(lignes.entete, 1);
    // Each food brings its own line break in front, so an empty list leaves no blank row under the
    // heading.
    for (const TRangBilan &aliment : lignes.aliments)
        texte += "\n" + TexteLigneBilan(aliment, separateur);
    texte += "\n\n" + lignes.titre + "\n\n";
    texte += TexteLigneBilan(lignes.masses, separateur) + "\n";
    return texte + TexteLigneBilan(lignes.pourcentages, separateur);
}

std::vector<std::vector<std::string>> ChampsCsvBilan(const TRangsBilan &lignes, char separateur) {
    std::vector<std::vector<std::string>> champs;
    champs.emplace_back(lignes.entete.begin(), lignes.entete.end());
    const auto ajoute = [&](const TRangBilan &ligne) {
        // The raw label is used here, control characters included, unlike the displayed text.
        std::vector<std::string> rang{ligne.libelle};
        for (const double v : ligne.valeurs)
            rang.push_back(FormatMotif(v, "0.0", separateur));
        // The unit gets a field of its own, which keeps the numbers plain: a food has five fields,
        // the mass row six with "gr".
        if (!ligne.unite.empty())
            rang.push_back(ligne.unite);
        champs.push_back(std::move(rang));
    };
    for (const TRangBilan &aliment : lignes.aliments)
        ajoute(aliment);
    ajoute(lignes.masses);
    ajoute(lignes.pourcentages);
    return champs;
}
