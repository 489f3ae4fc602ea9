// The meal file: UTF-8 text, one food a line.
//
//   Nutrigon repas 1          version line
//   nom;grammes               heading line
//   Pain;100                  name;grams, as many lines as foods
//   Beurre;10.5
//
// The grams are written with a decimal point whatever the locale. The name is everything before
// the last ';' of the line, so a name may itself hold a ';'; a byte a line cannot show (a control
// character, a byte Windows-1252 leaves undefined) is escaped as NomVersTexte says, so that every
// name the food file holds comes back. Lines end with LF (CR LF is read too); a UTF-8 byte order
// mark and empty lines at the end are accepted.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "journal/types.h"
#include "langues/traducteur.h"
#include "model/tableau.h"

inline constexpr std::string_view kVersionRepas = "Nutrigon repas 1";
inline constexpr std::string_view kEnteteRepas = "nom;grammes";
// Grams of one food beyond which a line is taken as damaged.
inline constexpr float kGrammesMax = 1e6f;
// Beyond this a file is not a meal of ours.
inline constexpr std::size_t kTailleMaxRepas = 16 * 1024 * 1024;

struct TLigneRepas {
    TLigneRepas() = default;
    TLigneRepas(std::string nom, float grammes,
                std::optional<TCompositionJournal> pour100g = std::nullopt)
        : nom(std::move(nom)), grammes(grammes), pour100g(pour100g) {}

    std::string nom; // Windows-1252, as the food table keeps names
    float grammes = 0;
    // The food's own composition, which a day keeps (a meal file holds names only); without it
    // the food is the table's.
    std::optional<TCompositionJournal> pour100g;
};

enum class TErreurRepas {
    Aucune,
    Vide,       // no byte at all
    Version,    // first line is not the version line
    Entete,     // second line is not the heading
    Separateur, // a line without ';'
    Nom,        // empty, over 20 bytes, not UTF-8, outside Windows-1252, a plain control character
    Grammes,    // not a number, negative, or beyond kGrammesMax
    Double,     // a food named twice
};

struct TLectureRepas {
    TErreurRepas erreur = TErreurRepas::Aucune;
    int ligne = 0; // line of the fault, from 1
    std::vector<TLigneRepas> aliments;
};

// Reads a whole meal file; on any fault, no food and the fault with its line.
TLectureRepas LitRepas(std::string_view octets);
// The file's bytes for a meal (name → grams eaten).
std::string EcritRepas(const TTableau_aliments &repas);
// Why a meal file was not read, one sentence in `langue` (UTF-8): "the file is empty.", "line 4:
// the grams are not a reasonable positive number.".
std::string PourquoiRepasAbime(const TLectureRepas &lecture, langues langue);
// The start the meal and day files share: a UTF-8 byte order mark skipped, then `version` as the
// first line. Their lines in `lignes` when it is there.
enum class TDebutDocument { Lu, Vide, Version };
TDebutDocument LitDebut(std::string_view octets, std::string_view version,
                        std::vector<std::string_view> &lignes);
// Why the start is refused, in `langue` (UTF-8); `sorte` names the kind of file as the sentence
// needs it ("un repas", "meal").
std::string PourquoiDebutRefuse(TDebutDocument debut, std::string_view version, const char *sorteFr,
                                const char *sorteEn, langues langue);
// A fault of one line in `langue`, from its reason without the full stop (UTF-8): "ligne 4 :
// raison.", "line 4: reason.".
std::string RaisonALaLigne(int ligne, std::string_view raison, langues langue);

// One food line, "name;grams", as the meal and day files hold them: read into `aliments`, the name
// added to `vus`. The fault (Separateur, Nom, Grammes, or Double when `vus` holds the name), or
// Aucune.
TErreurRepas LitLigneAliment(std::string_view ligne, std::set<std::string> &vus,
                             std::vector<TLigneRepas> &aliments);
// The line of one food, its LF included.
std::string TexteLigneAliment(const std::string &nom, float grammes);
