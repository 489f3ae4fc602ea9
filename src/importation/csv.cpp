// Reading CSV text (libcsv): separator, encoding and rows.
#include "importation/csv.h"

#include <algorithm>
#include <csv.h>

#include "systeme/texte.h"

namespace {

struct TCollecte {
    std::vector<TLigneCsv> lignes;
    TLigneCsv courante;
};

void FinDeChamp(void *champ, std::size_t longueur, void *donnees) {
    auto *collecte = static_cast<TCollecte *>(donnees);
    collecte->courante.emplace_back(champ ? static_cast<const char *>(champ) : "", longueur);
}

void FinDeLigne(int, void *donnees) {
    auto *collecte = static_cast<TCollecte *>(donnees);
    collecte->lignes.push_back(std::move(collecte->courante));
    collecte->courante.clear();
}

bool EstBinaire(std::string_view octets) {
    for (const char c : octets) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f')
            return true;
    }
    return false;
}

char DevineSeparateur(std::string_view texte) {
    std::size_t pointsVirgules = 0, virgules = 0, tabulations = 0;
    bool entreGuillemets = false;
    // The first line that holds anything but line breaks.
    texte.remove_prefix(std::min(texte.find_first_not_of("\r\n"), texte.size()));
    for (const char c : texte) {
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
    csv_parse(&analyseur, texte.data(), texte.size(), FinDeChamp, FinDeLigne, &collecte);
    csv_fini(&analyseur, FinDeChamp, FinDeLigne, &collecte);
    csv_free(&analyseur);

    // Rows of blank fields only (a spreadsheet's trailing lines) carry nothing.
    for (auto &ligne : collecte.lignes) {
        bool vide = true;
        for (const auto &champ : ligne)
            vide = vide && champ.find_first_not_of(" \t") == std::string::npos;
        if (!vide)
            resultat.lignes.push_back(std::move(ligne));
    }
    if (resultat.lignes.empty())
        resultat.erreur = TErreurCsv::vide;
    return resultat;
}

std::string ChampCsv(std::string_view texte, char separateur) {
    const bool simple =
        texte.find_first_of(std::string{'"', '\n', '\r', separateur}) == std::string_view::npos &&
        (texte.empty() || (texte.front() != ' ' && texte.back() != ' '));
    if (simple)
        return std::string(texte);
    std::string sortie(texte.size() * 2 + 2, '\0');
    sortie.resize(csv_write(sortie.data(), sortie.size(), texte.data(), texte.size()));
    return sortie;
}
