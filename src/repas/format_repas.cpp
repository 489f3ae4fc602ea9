// Reading and writing meal files.
#include "repas/format_repas.h"

#include "model/noms.h"
#include "systeme/nombres.h"
#include "systeme/texte.h"

namespace {

// Reads a meal file into a list of foods or a first fault with its line, writes a meal back in the
// same form, and words each fault in French or English. Reading checks the version line, then the
// heading, then each food line in turn, and stops at the first fault. The single-line reader and
// writer mirror each other: escaped name, last semicolon, grams with a decimal point. The caller's
// set of names seen so far carries the duplicate check from one line to the next.
const char *Selon(langues langue, const char *francais_, const char *anglais_) {
    return langue == anglais ? anglais_ : francais_;
}

// Built from a fresh result, so foods read before the fault are dropped.
TLectureRepas Faute(TErreurRepas erreur, int ligne) {
    TLectureRepas lecture;
    lecture.erreur = erreur;
    lecture.ligne = ligne;
    return lecture;
}

} // namespace

TLectureRepas LitRepas(std::string_view octets) {
    std::vector<std::string_view> lignes;
    switch (LitDebut(octets, kVersionRepas, lignes)) {
    case TDebutDocument::Vide:
        return Faute(TErreurRepas::Vide, 0);
    case TDebutDocument::Version:
        return Faute(TErreurRepas::Version, 1);
    case TDebutDocument::Lu:
        break;
    }
    // The size is tested first because the second line may be missing. A file that ends after its
    // heading is a valid meal without foods.
    if (lignes.size() < 2 || lignes[1] != kEnteteRepas)
        return Faute(TErreurRepas::Entete, 2);

    TLectureRepas lecture;
    std::set<std::string> vus;
    for (std::size_t i = 2; i < lignes.size(); ++i) {
        const int numero = static_cast<int>(i) + 1;
        const TErreurRepas erreur = LitLigneAliment(lignes[i], vus, lecture.aliments);
        if (erreur != TErreurRepas::Aucune)
            return Faute(erreur, numero);
    }
    return lecture;
}

std::string EcritRepas(const TTableau_aliments &repas) {
    std::string texte;
    texte.append(kVersionRepas).append("\n").append(kEnteteRepas).append("\n");
    for (const auto &[nom, contenu] : repas)
        texte += TexteLigneAliment(nom, contenu.quantite);
    return texte;
}

TErreurRepas LitLigneAliment(std::string_view ligne, std::set<std::string> &vus,
                             std::vector<TLigneRepas> &aliments) {
    // Searching from the end lets a name hold semicolons: "a;b;10" gives the name "a;b" and the
    // grams "10".
    const auto point = ligne.rfind(';');
    if (point == std::string_view::npos)
        return TErreurRepas::Separateur;
    // Any name the food file holds, escaped where a line could not show it.
    const auto nom = NomDepuisTexte(ligne.substr(0, point));
    // The length limit applies to the decoded name, not to its longer escaped spelling in the
    // file.
    if (!nom || nom->size() > kLongueurNomMax)
        return TErreurRepas::Nom;
    const auto grammes = LitDecimal(ligne.substr(point + 1), '.');
    // NaN fails the comparison and is refused with the negatives; 0 is accepted.
    if (!grammes || !(*grammes >= 0) || *grammes > kGrammesMax)
        return TErreurRepas::Grammes;
    // Comes after the other checks, so a line with bad grams leaves `vus` untouched and reports
    // its grams rather than a duplicate. Names are compared decoded.
    if (!vus.insert(*nom).second)
        return TErreurRepas::Double;
    aliments.push_back({*nom, *grammes});
    return TErreurRepas::Aucune;
}

std::string TexteLigneAliment(const std::string &nom, float grammes) {
    // Escaping the name keeps one food on one line, and the grams use a form that LitLigneAliment
    // reads back with '.' as separator.
    return NomVersTexte(nom) + ";" + TexteDecimalExact(grammes) + "\n";
}

std::string PourquoiRepasAbime(const TLectureRepas &lecture, langues langue) {
    const auto dit = [langue](const char *f, const char *a) { return Selon(langue, f, a); };
    switch (lecture.erreur) {
    // The two faults of the file's start are worded by the shared function, without a line number,
    // since they concern the file as a whole.
    case TErreurRepas::Vide:
        return PourquoiDebutRefuse(TDebutDocument::Vide, kVersionRepas, "un repas", "meal", langue);
    case TErreurRepas::Version:
        return PourquoiDebutRefuse(TDebutDocument::Version, kVersionRepas, "un repas", "meal",
                                   langue);
    case TErreurRepas::Entete:
        return dit("sa deuxième ligne n'est pas « ", "its second line is not \u201c") +
               std::string(kEnteteRepas) + dit(" ».", "\u201d.");
    case TErreurRepas::Separateur:
        return RaisonALaLigne(lecture.ligne,
                              dit("il n'y a pas de « ; » entre le nom et les grammes",
                                  "there is no \u201c;\u201d between the name and the grams"),
                              langue);
    case TErreurRepas::Nom:
        return RaisonALaLigne(lecture.ligne,
                              dit("le nom est vide, trop long, hors du jeu de caractères "
                                  "Windows-1252 ou a un caractère de contrôle",
                                  "the name is empty, too long, outside the Windows-1252 "
                                  "character set or has a control character"),
                              langue);
    case TErreurRepas::Grammes:
        return RaisonALaLigne(lecture.ligne,
                              dit("les grammes ne sont pas un nombre positif raisonnable",
                                  "the grams are not a reasonable positive number"),
                              langue);
    case TErreurRepas::Double:
        return RaisonALaLigne(
            lecture.ligne,
            dit("cet aliment est déjà nommé plus haut", "this food is already named above"),
            langue);
    case TErreurRepas::Aucune:
        break;
    }
    return RaisonALaLigne(lecture.ligne, "", langue);
}

TDebutDocument LitDebut(std::string_view octets, std::string_view version,
                        std::vector<std::string_view> &lignes) {
    // Tested before the byte order mark is skipped: a file holding nothing but the mark is refused
    // for its version, not as empty.
    if (octets.empty())
        return TDebutDocument::Vide;
    if (octets.starts_with("\xEF\xBB\xBF"))
        octets.remove_prefix(3);
    // These are views, not copies: the bytes behind `octets` must outlive `lignes`. They are
    // filled in even when the version line is then refused.
    lignes = LignesDuFichier(octets);
    return !lignes.empty() && lignes[0] == version ? TDebutDocument::Lu : TDebutDocument::Version;
}

std::string PourquoiDebutRefuse(TDebutDocument debut, std::string_view version, const char *sorteFr,
                                const char *sorteEn, langues langue) {
    if (debut == TDebutDocument::Vide)
        return Selon(langue, "le fichier est vide.", "the file is empty.");
    if (langue == anglais)
        return "its first line is not \u201c" + std::string(version) +
               "\u201d: it is not a Nutrigon " + sorteEn + ", or one of another version.";
    return "sa première ligne n'est pas « " + std::string(version) + " » : ce n'est pas " +
           sorteFr + " de Nutrigon, ou d'une autre version.";
}

std::string RaisonALaLigne(int ligne, std::string_view raison, langues langue) {
    return Selon(langue, "ligne ", "line ") + std::to_string(ligne) + Selon(langue, " : ", ": ") +
           std::string(raison) + ".";
}
