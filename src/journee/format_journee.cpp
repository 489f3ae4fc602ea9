// Reading and writing day files.
#include "journee/format_journee.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <set>

#include "journal/dates.h"
#include "systeme/nombres.h"
#include "systeme/texte.h"

namespace {

// Each key carries its own ';', so Apres leaves the bare value and EcritJournee can append the
// value right after the same constant. Reader and writer share these keys: changing one keeps them
// agreeing with each other, but files written before would no longer be read.
constexpr std::string_view kCleDate = "date;";
constexpr std::string_view kCleEnergie = "energie;";
constexpr std::string_view kCleCourant = "courant;";
constexpr std::string_view kCleRepas = "repas;";

// The day inside stays the default one. As every fault of LitJournee is returned through here, the
// meals read before the faulty line never reach the caller.
TLectureJournee Faute(TErreurJournee erreur, int ligne) {
    TLectureJournee lecture;
    lecture.erreur = erreur;
    lecture.ligne = ligne;
    return lecture;
}

// Digits only: no sign, no blank.
std::optional<std::size_t> LitEntier(std::string_view texte) {
    // An empty text has no wrong character either, so it needs its own test.
    if (texte.empty() || texte.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    std::size_t valeur = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    // A count of thirty digits passes the digit test but does not fit std::size_t: from_chars then
    // reports an error, and the text is refused instead of giving a wrong number.
    if (erreur != std::errc() || fin != texte.data() + texte.size())
        return std::nullopt;
    return valeur;
}

// What follows `cle` on the line, nothing when the line does not begin with it.
std::optional<std::string_view> Apres(std::string_view ligne, std::string_view cle) {
    // The result is a view into the caller's bytes, not a copy. "energie;2000" gives "2000";
    // "energie;" alone gives an empty view, which is not the same as nothing and is left to the
    // caller's own check.
    if (!ligne.starts_with(cle))
        return std::nullopt;
    return ligne.substr(cle.size());
}

// A food line's fault as the day file names it.
TErreurJournee ErreurDeLigne(TErreurRepas erreur) {
    // Both layouts take Aucune as success. A value added to TErreurRepas therefore needs its own
    // case here, or default would let its line pass as read.
    switch (erreur) {
    case TErreurRepas::Separateur:
        return TErreurJournee::Separateur;
    case TErreurRepas::Nom:
        return TErreurJournee::Nom;
    case TErreurRepas::Grammes:
        return TErreurJournee::Grammes;
    case TErreurRepas::Double:
        return TErreurJournee::Double;
    default:
        return TErreurJournee::Aucune;
    }
}

std::string Nombre(float valeur) {
    return TexteDecimalExact(valeur);
}

// Layout 2's fields after the grams, from the last: fibre, group, L, P, G.
constexpr int kChampsComposition = 5;

// A layout 2 food line: the composition taken off its end, then "name;grams" as in layout 1.
TErreurJournee LitLigneComposee(std::string_view ligne, std::set<std::string> &vus,
                                std::vector<TLigneRepas> &aliments) {
    // Cut from the end because the name may itself hold a ';'. "Pain blanc;56;52.5;8.5;1.5;2;2.7"
    // gives "2.7" to champs[4], "2" to champs[3], and so on down to "52.5" in champs[0], and
    // leaves "Pain blanc;56" in ligne.
    std::string_view champs[kChampsComposition]; // G, P, L, group, fibre
    for (int c = kChampsComposition - 1; c >= 0; --c) {
        const auto point = ligne.rfind(';');
        if (point == std::string_view::npos)
            return TErreurJournee::Composition;
        champs[c] = ligne.substr(point + 1);
        ligne = ligne.substr(0, point);
    }
    // Five fields and no grams: one of the six is missing.
    if (ligne.find(';') == std::string_view::npos)
        return TErreurJournee::Composition;
    std::optional<TCompositionJournal> composition;
    // Five empty fields are a legal state, the composition not known, and leave `composition`
    // without a value. As soon as one is filled, the three grams and the group are required; only
    // the fibre may stay empty.
    const bool inconnue = std::all_of(std::begin(champs), std::end(champs),
                                      [](std::string_view champ) { return champ.empty(); });
    if (!inconnue) {
        TCompositionJournal c;
        // Same order as champs[0] to champs[2], so that one loop reads the three.
        float *grammes[] = {&c.glucides, &c.protides, &c.lipides};
        for (int n = 0; n < 3; ++n) {
            const auto valeur = LitDecimal(champs[n], '.');
            if (!valeur)
                return TErreurJournee::Composition;
            *grammes[n] = *valeur + 0.0f; // "-0" is the zero written back
        }
        const std::string_view groupe = champs[3];
        // The size comes first, since groupe[0] may not be read on an empty field. "" and "12"
        // fail on the size, "8" on the range, so the cast below only sees 0 to 7.
        if (groupe.size() != 1 || groupe[0] < '0' || groupe[0] > '7')
            return TErreurJournee::Groupe;
        c.groupe = static_cast<groupe_d_aliment>(groupe[0] - '0');
        // An empty field leaves the fibre without a value: unknown, which is not the same as 0 g.
        if (!champs[4].empty()) {
            const auto fibres = LitDecimal(champs[4], '.');
            if (!fibres)
                return TErreurJournee::Composition;
            c.fibres = *fibres + 0.0f;
        }
        composition = c;
    }
    // The composition is read before the name and grams, so a line wrong in both is reported for
    // its composition, and a bad composition leaves `vus` and `aliments` untouched. On success the
    // new food is the last of `aliments`, which is why pour100g is set on back() and only then.
    const TErreurJournee erreur = ErreurDeLigne(LitLigneAliment(ligne, vus, aliments));
    if (erreur == TErreurJournee::Aucune)
        aliments.back().pour100g = composition;
    return erreur;
}

// "name;grams;G;P;L;group;fibre" with its LF; the five fields empty when the composition is not
// known.
std::string TexteLigneComposee(const TLigneRepas &ligne) {
    std::string texte = TexteLigneAliment(ligne.nom, ligne.grammes);
    // Takes off the LF that ends the layout 1 line, so the five fields stay on the same line.
    texte.pop_back();
    if (const auto &c = ligne.pour100g) {
        texte.append(";").append(Nombre(c->glucides));
        texte.append(";").append(Nombre(c->protides));
        texte.append(";").append(Nombre(c->lipides));
        // A group byte beyond the seven is no group.
        texte.append(";").append(1, static_cast<char>('0' + std::min<int>(c->groupe, 7)));
        // Unknown fibre is written as nothing after the ';'. A 0 here would read back as a known
        // zero.
        texte.append(";").append(c->fibres ? Nombre(*c->fibres) : std::string());
    } else {
        // The five separators are needed even with nothing between them: LitLigneComposee always
        // cuts five fields, and with fewer it would take the grams or part of the name for one.
        texte.append(";;;;;");
    }
    return texte.append("\n");
}

} // namespace

// Works on an index of lines: the version line at 0, the energy at 1, the current meal at 2, then
// the meals, each followed by as many food lines as it announces. Both layouts share this path;
// `composee` only decides whether a date is looked for and how a food line is read. The first
// fault met ends the reading.
TLectureJournee LitJournee(std::string_view octets) {
    std::vector<std::string_view> lignes;
    bool composee = true;
    switch (LitDebut(octets, kVersionJournee, lignes)) {
    case TDebutDocument::Vide:
        return Faute(TErreurJournee::Vide, 0);
    case TDebutDocument::Version:
        // Not being layout 2 is no fault yet: the same bytes are tried as layout 1 before the
        // version is refused.
        if (LitDebut(octets, kVersionJournee1, lignes) != TDebutDocument::Lu)
            return Faute(TErreurJournee::Version, 1);
        composee = false;
        break;
    case TDebutDocument::Lu:
        break;
    }
    // Layout 2 may say the day's date on the line after the version: the lines after it keep
    // their numbers in the file.
    std::string date;
    // How many lines were taken out of `lignes` above the current one, 0 or 1; added back when a
    // fault is reported.
    int decalage = 0;
    if (composee && lignes.size() > 1) {
        if (const auto texteDate = Apres(lignes[1], kCleDate)) {
            if (!DateValide(*texteDate))
                return Faute(TErreurJournee::Date, 2);
            date = std::string(*texteDate);
            // With the date line gone, the energy and the current meal sit at indexes 1 and 2
            // whether or not the day has a date.
            lignes.erase(lignes.begin() + 1);
            decalage = 1;
        }
    }
    const auto Faute = [decalage](TErreurJournee erreur, int ligne) {
        return ::Faute(erreur, ligne > 1 ? ligne + decalage : ligne);
    };
    const auto texteEnergie = lignes.size() > 1 ? Apres(lignes[1], kCleEnergie) : std::nullopt;
    const auto energie = texteEnergie ? LitDecimal(*texteEnergie, '.') : std::nullopt;
    // Written as !(x > 0) so that NaN would be refused as well.
    if (!energie || !(*energie > 0) || *energie > kEnergieJourMax)
        return Faute(TErreurJournee::Energie, 2);
    const auto texteCourant = lignes.size() > 2 ? Apres(lignes[2], kCleCourant) : std::nullopt;
    const auto courant = texteCourant ? LitEntier(*texteCourant) : std::nullopt;
    // Only the form is checked here. Whether such a meal exists is known once the meals are read,
    // at the end.
    if (!courant)
        return Faute(TErreurJournee::Courant, 3);

    TLectureJournee lecture;
    TJournee &journee = lecture.journee;
    journee.energieCible = *energie;
    journee.date = std::move(date);
    std::set<std::string> nomsRepas;
    // `i` is on a meal line at each turn. The loop has no step of its own: the end of the body
    // jumps over the meal and its foods.
    for (std::size_t i = 3; i < lignes.size();) {
        const int numero = static_cast<int>(i) + 1;
        // repas;share;count;name
        auto reste = Apres(lignes[i], kCleRepas);
        const auto finPart = reste ? reste->find(';') : std::string_view::npos;
        // Covers both a line without the "repas;" key and one without a ';' after the share; past
        // this test `reste` holds a value. For "repas;25;2;Petit-déjeuner" the share is "25", the
        // count "2", and the name all the rest, with any ';' in it.
        if (finPart == std::string_view::npos)
            return Faute(TErreurJournee::Repas, numero);
        const std::string_view textePart = reste->substr(0, finPart);
        reste->remove_prefix(finPart + 1);
        const auto finCompte = reste->find(';');
        const auto compte = finCompte == std::string_view::npos
                                ? std::nullopt
                                : LitEntier(reste->substr(0, finCompte));
        if (!compte)
            return Faute(TErreurJournee::Repas, numero);
        const auto part = LitDecimal(textePart, '.');
        if (!part || !(*part >= 0) || *part > 100)
            return Faute(TErreurJournee::Part, numero);
        const auto nom = Utf8VersCp1252(reste->substr(finCompte + 1));
        if (!nom || RefusDuNomRepas(*nom))
            return Faute(TErreurJournee::NomRepas, numero);
        // Compares the Windows-1252 bytes exactly, so "Lunch" and "lunch" are two meals.
        if (!nomsRepas.insert(*nom).second)
            return Faute(TErreurJournee::RepasDouble, numero);
        // `i` is below the size, so the subtraction cannot wrap, whereas i + *compte could with a
        // huge count. With 10 lines and a meal at index 7, two lines are left and a count of 3 is
        // refused.
        if (*compte > lignes.size() - 1 - i)
            return Faute(TErreurJournee::Compte, numero);

        TRepasJour repas{*nom, *part, {}};
        // One set per meal: a food may come back in another meal, not twice in the same one.
        std::set<std::string> vus;
        for (std::size_t k = i + 1; k <= i + *compte; ++k) {
            const TErreurJournee erreur =
                composee ? LitLigneComposee(lignes[k], vus, repas.aliments)
                         : ErreurDeLigne(LitLigneAliment(lignes[k], vus, repas.aliments));
            if (erreur != TErreurJournee::Aucune)
                return Faute(erreur, static_cast<int>(k) + 1);
        }
        journee.repas.push_back(std::move(repas));
        i += 1 + *compte;
    }
    // A date line taken out is no longer in lignes.size(), but Faute adds it back: version, date,
    // energy and current meal alone give 3 + 1, then 5.
    if (journee.repas.empty())
        return Faute(TErreurJournee::AucunRepas, static_cast<int>(lignes.size()) + 1);
    // The index starts at 0, so four meals allow 0 to 3. The fault is given on the "courant;"
    // line, not on the last one read.
    if (*courant >= journee.repas.size())
        return Faute(TErreurJournee::Courant, 3);
    journee.courant = *courant;
    return lecture;
}

// The order of the lines must stay the one LitJournee expects, and each food must give exactly one
// line, or the count before it would send the reader to the wrong place for the next meal.
std::string EcritJournee(const TJournee &journee) {
    std::string texte;
    texte.append(kVersionJournee).append("\n");
    // A day without a date has no date line at all, since LitJournee passes whatever follows
    // "date;" to DateValide.
    if (!journee.date.empty())
        texte.append(kCleDate).append(journee.date).append("\n");
    texte.append(kCleEnergie).append(Nombre(journee.energieCible)).append("\n");
    texte.append(kCleCourant).append(std::to_string(journee.courant)).append("\n");
    for (const TRepasJour &repas : journee.repas) {
        texte.append(kCleRepas).append(Nombre(repas.part)).append(";");
        texte.append(std::to_string(repas.aliments.size())).append(";");
        // Names are Windows-1252 in memory and UTF-8 in the file. A meal's name is written without
        // escapes, so it relies on RefusDuNomRepas having refused control characters: a line feed
        // would cut the line in two.
        texte.append(Cp1252VersUtf8(repas.nom)).append("\n");
        for (const TLigneRepas &ligne : repas.aliments)
            texte += TexteLigneComposee(ligne);
    }
    return texte;
}

std::string PourquoiJourneeAbimee(const TLectureJournee &l, langues langue) {
    const auto dit = [langue](const char *f, const char *a) {
        return std::string(langue == anglais ? a : f);
    };
    std::string raison;
    // The first two faults concern the start of the document and return their whole sentence. The
    // others only choose `raison`, which RaisonALaLigne puts into a sentence with the line number.
    // There is no default, so a compiler can warn about a value of TErreurJournee left out.
    switch (l.erreur) {
    case TErreurJournee::Vide:
        return PourquoiDebutRefuse(TDebutDocument::Vide, kVersionJournee, "", "", langue);
    case TErreurJournee::Version:
        return PourquoiDebutRefuse(TDebutDocument::Version, kVersionJournee, "une journée", "day",
                                   langue);
    case TErreurJournee::Date:
        raison = dit("la date n'est pas une date AAAA-MM-JJ", "the date is not a YYYY-MM-DD date");
        break;
    case TErreurJournee::Energie:
        raison = dit("l'énergie de la journée manque ou n'est pas raisonnable",
                     "the day's energy is missing or not reasonable");
        break;
    case TErreurJournee::Courant:
        raison = dit("le repas courant manque ou n'existe pas",
                     "the current meal is missing or does not exist");
        break;
    case TErreurJournee::Repas:
    case TErreurJournee::Compte:
        raison = dit("un repas y est attendu, avec sa part, son nombre d'aliments et son nom, et "
                     "autant de lignes d'aliments",
                     "a meal is expected there, with its share, its number of foods and its "
                     "name, and as many food lines");
        break;
    case TErreurJournee::Part:
        raison = dit("la part n'est pas un nombre de 0 à 100",
                     "the share is not a number from 0 to 100");
        break;
    case TErreurJournee::NomRepas:
    case TErreurJournee::RepasDouble:
        raison = dit("le nom du repas est vide, trop long, déjà pris ou a un caractère de "
                     "contrôle",
                     "the meal's name is empty, too long, already taken or has a control "
                     "character");
        break;
    case TErreurJournee::Separateur:
    case TErreurJournee::Nom:
    case TErreurJournee::Double:
        raison = dit("l'aliment n'a pas de « ; » avant ses grammes, un nom refusé ou est déjà "
                     "nommé dans ce repas",
                     "the food has no \u201c;\u201d before its grams, a refused name or is "
                     "already named in this meal");
        break;
    case TErreurJournee::Composition:
        raison = dit("la composition de l'aliment pour 100 g (glucides, protides, lipides, "
                     "groupe, fibres) manque, est incomplète ou n'est pas faite de nombres",
                     "the food's composition per 100 g (carbohydrate, protein, fat, group, "
                     "fibre) is missing, incomplete or not numbers");
        break;
    case TErreurJournee::Groupe:
        raison = dit("le groupe de l'aliment n'est pas un chiffre de 0 à 7",
                     "the food's group is not a digit from 0 to 7");
        break;
    case TErreurJournee::Grammes:
        raison = dit("les grammes ne sont pas un nombre positif raisonnable",
                     "the grams are not a reasonable positive number");
        break;
    case TErreurJournee::AucunRepas:
        raison = dit("la journée n'a aucun repas", "the day has no meal");
        break;
    case TErreurJournee::Aucune:
        break;
    }
    return RaisonALaLigne(l.ligne, raison, langue);
}
