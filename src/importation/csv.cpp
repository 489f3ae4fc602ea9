// Reading CSV text (libcsv): separator, encoding and rows.
#include "importation/csv.h"

#include <algorithm>
#include <csv.h>

#include "systeme/texte.h"

namespace {

// Parsed a block at a time, so that a field already too long stops the reading before libcsv
// has gathered it whole.
constexpr std::size_t kBlocCsv = 4096;

// What the libcsv callbacks share, passed to them as their `void *`: the rows kept so far, the row
// being filled and the first fault. Once `erreur` is set both callbacks return at once, so the
// first fault is the one reported and `lignes` stays at the rows before it.
struct TCollecte {
    std::vector<TLigneCsv> lignes;
    TLigneCsv courante;
    TErreurCsv erreur = TErreurCsv::aucune;
};

// Counts characters by skipping UTF-8 continuation bytes (10xxxxxx): "é" is C3 A9, of which only
// C3 counts, giving 1.
std::size_t Caracteres(std::string_view utf8) {
    std::size_t n = 0;
    for (const char c : utf8)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// A field over kLongueurChampMax: in the first row, a heading.
void TropLong(TCollecte &collecte) {
    collecte.erreur =
        collecte.lignes.empty() ? TErreurCsv::entete_trop_longue : TErreurCsv::champ_trop_long;
}

// An empty field is blank too, since the search finds nothing.
bool Blanc(std::string_view champ) {
    return champ.find_first_not_of(" \t") == std::string_view::npos;
}

// Called by libcsv at the end of each field. Length is tested before the column count, so a 201st
// field that is also too long is reported as too long.
void FinDeChamp(void *champ, std::size_t longueur, void *donnees) {
    auto *collecte = static_cast<TCollecte *>(donnees);
    if (collecte->erreur != TErreurCsv::aucune)
        return;
    // A null field becomes an empty one; a string_view must not be built on null with a length to
    // read.
    const std::string_view texte(champ ? static_cast<const char *>(champ) : "", longueur);
    if (Caracteres(texte) > kLongueurChampMax)
        TropLong(*collecte);
    else if (collecte->courante.size() >= kColonnesMax)
        collecte->erreur = TErreurCsv::trop_de_colonnes;
    else
        collecte->courante.emplace_back(texte);
}

// Called at the end of each row. The unused int is the character that ended it, or -1 when
// csv_fini closes the last row.
void FinDeLigne(int, void *donnees) {
    auto *collecte = static_cast<TCollecte *>(donnees);
    if (collecte->erreur != TErreurCsv::aucune)
        return;
    TLigneCsv &ligne = collecte->courante;
    // Rows of blank fields only (a spreadsheet's trailing lines) carry nothing.
    if (std::all_of(ligne.begin(), ligne.end(), Blanc)) {
        ligne.clear();
        return;
    }
    // The first row kept is the headings, held to 200 characters instead of 1000; blank rows above
    // it do not count.
    if (collecte->lignes.empty())
        for (const auto &entete : ligne)
            if (Caracteres(entete) > kLongueurEnteteMax) {
                collecte->erreur = TErreurCsv::entete_trop_longue;
                return;
            }
    collecte->lignes.push_back(std::move(ligne));
    // A moved-from vector has no specified contents, so it is cleared before the next row fills
    // it.
    ligne.clear();
}

// Accepts tab, line feed, carriage return and form feed among the control bytes. Bytes from 0x80
// up pass, as they belong to UTF-8 characters.
bool EstBinaire(std::string_view octets) {
    for (const char c : octets) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f')
            return true;
    }
    return false;
}

// Counts candidates outside quotes on one line: `Nom;"a,b";Prot` has two semicolons and no comma,
// so ';' wins.
char DevineSeparateur(std::string_view texte) {
    std::size_t pointsVirgules = 0, virgules = 0, tabulations = 0;
    bool entreGuillemets = false;
    // The first line that holds anything but line breaks.
    texte.remove_prefix(std::min(texte.find_first_not_of("\r\n"), texte.size()));
    for (const char c : texte) {
        // A doubled quote inside a quoted field flips the state twice and so leaves it unchanged.
        if (c == '"')
            entreGuillemets = !entreGuillemets;
        else if (!entreGuillemets && (c == '\n' || c == '\r'))
            break;
        else if (!entreGuillemets && c == ';')
            ++pointsVirgules;
        else if (!entreGuillemets && c == ',')
            ++virgules;
        else if (!entreGuillemets && c == '\t')
            ++tabulations;
    }
    // Tab must beat both others outright, a semicolon wins a tie with the comma, and a line with
    // no candidate gives the comma.
    if (tabulations > pointsVirgules && tabulations > virgules)
        return '\t';
    return pointsVirgules > 0 && pointsVirgules >= virgules ? ';' : ',';
}

} // namespace

TTexteCsv LitCsv(std::string_view octets) {
    TTexteCsv resultat;
    if (octets.size() > kTailleMaxCsv) {
        resultat.erreur = TErreurCsv::trop_grand;
        return resultat;
    }
    // Declared out here because `texte` may point into it until parsing ends.
    std::string converti;
    std::string_view texte = octets;
    if (texte.starts_with("\xEF\xBB\xBF")) {
        texte.remove_prefix(3);
        resultat.encodage = TEncodageCsv::utf8_bom;
    } else if (!EstUtf8(texte)) {
        converti = Cp1252VersUtf8(texte);
        texte = converti;
        resultat.encodage = TEncodageCsv::windows1252;
    }
    if (EstBinaire(texte)) {
        resultat.erreur = TErreurCsv::binaire;
        return resultat;
    }
    resultat.separateur = DevineSeparateur(texte);

    csv_parser analyseur;
    csv_init(&analyseur, 0);
    csv_set_delim(&analyseur, static_cast<unsigned char>(resultat.separateur));
    TCollecte collecte;
    // 10000 bytes go in as 4096, 4096 and 1808; the parser keeps its state between calls, so
    // fields may straddle blocks.
    for (std::size_t debut = 0; debut < texte.size() && collecte.erreur == TErreurCsv::aucune;
         debut += kBlocCsv) {
        const std::string_view bloc = texte.substr(debut, kBlocCsv);
        csv_parse(&analyseur, bloc.data(), bloc.size(), FinDeChamp, FinDeLigne, &collecte);
        // A field not yet ended that is over the cap even at 4 bytes a character.
        if (collecte.erreur == TErreurCsv::aucune && analyseur.entry_pos > 4 * kLongueurChampMax)
            TropLong(collecte);
    }
    // Delivers the last row when the file does not end with a line break.
    if (collecte.erreur == TErreurCsv::aucune)
        csv_fini(&analyseur, FinDeChamp, FinDeLigne, &collecte);
    // Reached with or without a fault, so the parser's buffer is released either way.
    csv_free(&analyseur);

    if (collecte.erreur != TErreurCsv::aucune) {
        resultat.erreur = collecte.erreur;
        // The faulty row was not stored: after the headings and 3 kept rows it is row 5.
        resultat.ligne = static_cast<int>(collecte.lignes.size()) + 1;
        return resultat;
    }
    resultat.lignes = std::move(collecte.lignes);
    if (resultat.lignes.empty())
        resultat.erreur = TErreurCsv::vide;
    return resultat;
}

std::string ChampCsv(std::string_view texte, char separateur) {
    // Spaces at either end force quotes because libcsv trims them from unquoted fields when
    // reading.
    const bool simple =
        texte.find_first_of(std::string{'"', '\n', '\r', separateur}) == std::string_view::npos &&
        (texte.empty() || (texte.front() != ' ' && texte.back() != ' '));
    if (simple)
        return std::string(texte);
    // Worst case is a text made only of quotes, each doubled, plus the two around it. For `a"b` 8
    // bytes are reserved and 6 used; csv_write's count trims the rest.
    std::string sortie(texte.size() * 2 + 2, '\0');
    sortie.resize(csv_write(sortie.data(), sortie.size(), texte.data(), texte.size()));
    return sortie;
}
