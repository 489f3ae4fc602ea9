// Turning CSV rows into foods: columns recognised, numbers read, names fitted; the merge.
#include "importation/importation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <set>

#include "fichier/format.h"
#include "importation/integration.h"
#include "importation/mots_groupes.h"
#include "systeme/fichiers.h"
#include "systeme/sauvegarde.h"
#include "systeme/texte.h"

// Converts between CSV rows and the food table, and merges tables. Headings are first matched to
// columns by DevineCorrespondance; ConvertitLignes then checks each row, records a reason for
// those it rejects, and settles the names once all rows have been read. Its result can be passed
// to Fusionne, which adds it to an existing table. EcritCsv goes the other way, and
// LitFichierAliments loads a table from a binary food file. CSV text is UTF-8 while table names
// are Windows-1252, so names are converted at that boundary.
std::string_view SansBlancs(std::string_view texte) {
    // Blanks, and the no-break space (UTF-8) that spreadsheets put before units.
    for (;;) {
        // Each turn takes one blank off one end, so runs mixing spaces, tabs and no-break spaces
        // go entirely.
        if (!texte.empty() && (texte.front() == ' ' || texte.front() == '\t'))
            texte.remove_prefix(1);
        else if (texte.starts_with("\xC2\xA0"))
            texte.remove_prefix(2);
        else if (!texte.empty() && (texte.back() == ' ' || texte.back() == '\t'))
            texte.remove_suffix(1);
        else if (texte.ends_with("\xC2\xA0"))
            texte.remove_suffix(2);
        else
            return texte;
    }
}

namespace {

// Lower case, with the accented letters of headings reduced to their base letter.
std::string Simplifie(std::string_view texte) {
    std::string sortie;
    texte = SansBlancs(texte);
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const auto c = static_cast<unsigned char>(texte[i]);
        // 0xC3 opens the two-byte UTF-8 form of the accented Latin letters. Setting bit 0x20 of
        // the second byte folds capitals: É is C3 89, 0x89 becomes 0xA9, which falls in the range
        // for "e". Letters outside the two ranges, such as ç or î, become "?"; two texts compared
        // must therefore both pass through here.
        if (c == 0xC3 && i + 1 < texte.size()) {
            const auto s = static_cast<unsigned char>(texte[++i]) | 0x20;
            sortie += s >= 0xA8 && s <= 0xAB ? 'e' : s >= 0xA0 && s <= 0xA5 ? 'a' : '?';
        } else {
            sortie += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        }
    }
    return sortie;
}

// The prefixes must already be in the form Simplifie gives: lower case, without accents. "Glucides
// (g/100 g)" is then found by "glucides".
bool CommencePar(const std::string &texte, std::initializer_list<std::string_view> debuts) {
    for (const auto debut : debuts)
        if (texte.starts_with(debut))
            return true;
    return false;
}

struct TNomsGroupe {
    const char *francais; // UTF-8
    const char *anglais;
};
// The position is the value of groupe_d_aliment, since LitGroupe casts the index: the order must
// not change. The English names are compared as they stand and must stay in lower case.
constexpr std::array<TNomsGroupe, 8> kGroupes{{
    {"aliments protidiques", "meat & meat alternative"},
    {"laitages", "milk & milk products"},
    {"féculents", "grain, bread & cereals"},
    {"corps gras", "fat"},
    {"crudités", "fruits"},
    {"cuidités", "vegetables"},
    {"sucres", "sugar"},
    {"tous les groupes", "all groups"},
}};

// The name as the food file keeps it: Windows-1252, at most kLongueurNomMax bytes, unique among
// the names `pris` says are taken.
template <typename Pris> std::string Raccourcit(const std::string &nom, Pris pris) {
    const auto coupe = [](std::string texte, std::size_t longueur) {
        texte.resize(std::min(texte.size(), longueur));
        // A cut name never ends with a blank (the file keeps none, and a read trims them).
        while (!texte.empty() &&
               (texte.back() == ' ' || texte.back() == '\t' || texte.back() == '\xA0'))
            texte.pop_back();
        return texte;
    };
    // Cutting by bytes splits no character, as Windows-1252 has one byte for each.
    std::string court = coupe(nom, kLongueurNomMax);
    for (int n = 2; pris(court); ++n) {
        const std::string suffixe = "~" + std::to_string(n);
        // Cut again from the full name, not from the last attempt, so suffixes do not pile up. The
        // suffix counts in the limit: "~2" leaves two bytes less for the name, "~10" three.
        court = coupe(nom, kLongueurNomMax - suffixe.size()) + suffixe;
    }
    return court;
}

// to_chars gives the shortest text that reads back as the same float, with a point whatever the
// locale; 12.5 becomes "12,5" when a comma is wanted.
std::string Nombre(float valeur, bool virgule) {
    std::array<char, 64> tampon{};
    const auto fin = std::to_chars(tampon.data(), tampon.data() + tampon.size(), valeur).ptr;
    std::string texte(tampon.data(), fin);
    if (virgule)
        for (char &c : texte)
            if (c == '.')
                c = ',';
    return texte;
}

} // namespace

TCorrespondance DevineCorrespondance(const TLigneCsv &entetes) {
    TCorrespondance c;
    // A column already found is kept, so the first matching heading wins within a pass, and an
    // earlier pass wins over a later one. The order of the three loops is thus the order of
    // preference.
    const auto prend = [](int &colonne, int i) {
        if (colonne < 0)
            colonne = i;
    };
    // Ciqual gives protein twice; the Jones factor column is the one its tables print. It names
    // each food's group, subgroup and sub-subgroup; the subgroups ("légumes", "fruits",
    // "légumineuses", "beurres") tell our seven groups apart where its groups mix them
    // ("fruits, légumes, légumineuses et oléagineux"), so they come first.
    for (int i = 0; i < static_cast<int>(entetes.size()); ++i) {
        const std::string e = Simplifie(entetes[i]);
        if (e.find("facteur de jones") != std::string::npos)
            prend(c.protides, i);
        else if (e == "alim_ssgrp_nom_fr" || e == "alim_ssgrp_nom_eng")
            prend(c.groupe, i);
    }
    for (int i = 0; i < static_cast<int>(entetes.size()); ++i) {
        const std::string e = Simplifie(entetes[i]);
        if (e == "alim_grp_nom_fr" || e == "alim_grp_nom_eng")
            prend(c.groupe, i);
    }
    // Short headings such as "g" or "p" must match whole, as a prefix test would catch unrelated
    // words. Each heading serves one role at most, the first that matches in the chain.
    for (int i = 0; i < static_cast<int>(entetes.size()); ++i) {
        const std::string e = Simplifie(entetes[i]);
        if (e == "alim_nom_fr" || e == "alim_nom_eng" || e == "nom" || e == "name" ||
            e == "aliment" || e == "food" || CommencePar(e, {"nom ", "name ", "food name"}))
            prend(c.nom, i);
        else if (e == "g" || CommencePar(e, {"glucides", "carbohydrate", "carbs"}))
            prend(c.glucides, i);
        else if (e == "p" || CommencePar(e, {"protides", "proteines", "protein"}))
            prend(c.protides, i);
        else if (e == "l" || CommencePar(e, {"lipides", "fat", "total fat", "lipids"}))
            prend(c.lipides, i);
        else if (CommencePar(e, {"fibre", "fiber", "dietary fib", "total dietary fib"}))
            prend(c.fibres, i);
        else if (e == "groupe" || e == "group" || e == "category" || e == "categorie" ||
                 CommencePar(e, {"groupe ", "group ", "food group", "food category", "categorie ",
                                 "category "}))
            prend(c.groupe, i);
    }
    return c;
}

// Reads one cell. Traces count as 0, and "<" gives half the bound: "< 0,5" becomes 0.25, marked
// inferieur. A negative number is returned as read, and ConvertitLignes rejects it.
std::optional<TValeur> LitValeur(std::string_view texte) {
    texte = SansBlancs(texte);
    const std::string simple = Simplifie(texte);
    if (simple == "traces" || simple == "trace" || simple == "-" || simple == "tr")
        return TValeur{0, TSorteValeur::traces};
    TSorteValeur sorte = TSorteValeur::nombre;
    if (texte.starts_with('<')) {
        sorte = TSorteValeur::inferieur;
        texte = SansBlancs(texte.substr(1));
    }
    // from_chars takes a point and ignores the locale. A comma is read as a decimal mark, so "1,5"
    // is 1.5, while "1,234.5" ends up with two points and is refused.
    std::string chiffres(texte);
    for (char &c : chiffres)
        if (c == ',')
            c = '.';
    float valeur = 0;
    const char *fin = chiffres.data() + chiffres.size();
    const auto [ptr, ec] = std::from_chars(chiffres.data(), fin, valeur);
    // The whole cell must be a number: "12 g" stops before the end and is refused. from_chars also
    // accepts "inf" and "nan", hence the test for a finite value.
    if (chiffres.empty() || ec != std::errc() || ptr != fin || !std::isfinite(valeur))
        return std::nullopt;
    if (sorte == TSorteValeur::inferieur)
        valeur /= 2;
    return TValeur{valeur, sorte};
}

// Accepts the digit that EcritCsv writes for groups 0 to 7, or a group's name in either language.
std::optional<groupe_d_aliment> LitGroupe(std::string_view texte) {
    const std::string simple = Simplifie(texte);
    if (simple.size() == 1 && simple[0] >= '0' && simple[0] <= '7')
        return static_cast<groupe_d_aliment>(simple[0] - '0');
    for (std::size_t g = 0; g < kGroupes.size(); ++g)
        if (Simplifie(kGroupes[g].francais) == simple || kGroupes[g].anglais == simple)
            return static_cast<groupe_d_aliment>(g);
    return std::nullopt;
}

TImportation ConvertitLignes(const std::vector<TLigneCsv> &lignes, const TCorrespondance &colonnes,
                             const TTableau_aliments &existant,
                             const TOptionsImportation &options) {
    TImportation resultat;
    if (!colonnes.Complete())
        return resultat;
    // First the values of every row, then the names: a name made up for one row must not be
    // one that a later row gives.
    std::vector<std::pair<TLigneLue, TAliment_contenu>> valides;
    // The fibre read, by row.
    std::map<int, float> fibresLues;
    // Holds an index rather than a pointer, because resultat.groupes may move its elements as it
    // grows. std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, std::size_t, std::less<>> groupes; // place in resultat.groupes
    for (std::size_t l = 1; l < lignes.size(); ++l) {
        const TLigneCsv &ligne = lignes[l];
        // The headings are row 1, so the first food, at index 1, is row 2.
        const int numero = static_cast<int>(l) + 1;
        // No value means the column is not mapped or the row is too short; a cell that is there
        // but blank gives an empty text instead.
        const auto champ = [&](int colonne) -> std::optional<std::string_view> {
            if (colonne < 0 || colonne >= static_cast<int>(ligne.size()))
                return std::nullopt;
            return SansBlancs(ligne[colonne]);
        };
        const auto nomLu = champ(colonnes.nom);
        const std::string nomUtf8(nomLu.value_or(""));
        // Each use is followed by continue, so a row is rejected once, for the first test it
        // fails; the order of the tests decides the reason reported.
        const auto rejette = [&](TRaisonRejet raison) {
            resultat.rejets.push_back({numero, nomUtf8, raison});
        };
        // Must come before the values are read, as champ is dereferenced there without a check. A
        // blank cell passes here and is rejected later as an unreadable number.
        if (!nomLu || !champ(colonnes.glucides) || !champ(colonnes.protides) ||
            !champ(colonnes.lipides)) {
            rejette(TRaisonRejet::colonnes_manquantes);
            continue;
        }
        if (nomLu->empty()) {
            rejette(TRaisonRejet::nom_vide);
            continue;
        }
        if (ContientControle(*nomLu)) {
            rejette(TRaisonRejet::nom_controle);
            continue;
        }
        const auto nom = Utf8VersCp1252(*nomLu);
        if (!nom) {
            rejette(TRaisonRejet::nom_non_representable);
            continue;
        }
        std::array<TValeur, 3> valeurs;
        const std::array<int, 3> quelles{colonnes.glucides, colonnes.protides, colonnes.lipides};
        bool lisibles = true;
        for (std::size_t k = 0; k < 3 && lisibles; ++k) {
            const auto v = LitValeur(*champ(quelles[k]));
            lisibles = v.has_value();
            if (v)
                valeurs[k] = *v;
        }
        if (!lisibles) {
            rejette(TRaisonRejet::nombre_illisible);
            continue;
        }
        if (valeurs[0].valeur < 0 || valeurs[1].valeur < 0 || valeurs[2].valeur < 0) {
            rejette(TRaisonRejet::nombre_negatif);
            continue;
        }
        // The values are per 100 g, so the three together cannot exceed 100 beyond the tolerance.
        if (valeurs[0].valeur + valeurs[1].valeur + valeurs[2].valeur > 100 + kToleranceTotal) {
            rejette(TRaisonRejet::total_trop_grand);
            continue;
        }
        TLigneLue lue{numero, nomUtf8, *nom};
        if (const auto texte = champ(colonnes.groupe); texte && !texte->empty()) {
            auto trouve = groupes.find(*texte);
            // The first row with a given text settles its group: the user's choice, else what
            // GroupeDuTexte recognises, else tous_les_groupes. Later rows with the same text reuse
            // that entry and add to its count.
            if (trouve == groupes.end()) {
                const std::string cle(*texte);
                const auto choix = options.groupes.find(cle);
                const groupe_d_aliment groupe = choix != options.groupes.end()
                                                    ? choix->second
                                                    : GroupeDuTexte(cle).value_or(tous_les_groupes);
                // The index is taken before push_back, when the size is still the place of the
                // entry to come.
                trouve = groupes.emplace(cle, resultat.groupes.size()).first;
                resultat.groupes.push_back({cle, groupe, 0});
            }
            TGroupeLu &groupe = resultat.groupes[trouve->second];
            ++groupe.lignes;
            lue.groupe = groupe.groupe;
            lue.sansGroupe = lue.groupe == tous_les_groupes;
        }
        // Counted once the row has passed every test, so rejected rows do not add to the totals.
        for (const auto &v : valeurs) {
            resultat.traces += v.sorte == TSorteValeur::traces;
            resultat.inferieurs += v.sorte == TSorteValeur::inferieur;
        }
        // Fibre is optional: an unreadable or out-of-range figure is dropped without rejecting the
        // food. "-" is left out here because LitValeur would make it 0, and an unknown amount
        // would pass for none.
        if (const auto texte = champ(colonnes.fibres); texte && *texte != "-")
            if (const auto f = LitValeur(*texte); f && f->valeur >= 0 && f->valeur <= 100)
                fibresLues[numero] = f->valeur;
        const TAliment_contenu contenu(valeurs[0].valeur, valeurs[1].valeur, valeurs[2].valeur, 100,
                                       lue.groupe);
        // The move comes after contenu is built, which reads lue.groupe.
        valides.emplace_back(std::move(lue), contenu);
    }

    // The names the rows give, each as often as given.
    std::map<std::string, int> propres;
    // Names too long for the file are left out: they will be replaced, so they reserve nothing.
    for (const auto &[lue, contenu] : valides)
        if (lue.nom.size() <= kLongueurNomMax)
            ++propres[lue.nom];
    // The names the user chose that keep the rules, the first one only of a name chosen twice.
    std::map<int, std::string> choisis;
    std::set<std::string> nomsChoisis;
    for (const auto &[lue, contenu] : valides) {
        const auto choix = options.noms.find(lue.ligne);
        // A refused choice is ignored and the row falls back on its own name. The conversion below
        // is dereferenced unchecked, so it relies on RefusDuNom refusing what Windows-1252 cannot
        // hold.
        if (choix == options.noms.end() || RefusDuNom(choix->second))
            continue;
        const std::string nom = *Utf8VersCp1252(choix->second);
        const auto donne = propres.find(nom);
        // Counts the other rows giving this name, the row itself deducted. If two rows are "Riz"
        // and one of them chooses "Riz", 2 - 1 leaves 1 and the choice is dropped; if it is alone,
        // 1 - 1 leaves 0 and it stands.
        const int autres = donne == propres.end() ? 0 : donne->second - (nom == lue.nom);
        // The insertion is tested last, so a name refused by the other conditions is not reserved.
        if (autres == 0 && !existant.contains(nom) && nomsChoisis.insert(nom).second)
            choisis.emplace(lue.ligne, nom);
    }
    // Used for made-up names, which must avoid the existing table, the names of rows still to
    // come, the user's choices and the names already given out.
    const auto pris = [&](const std::string &nom) {
        return existant.contains(nom) || propres.contains(nom) || nomsChoisis.contains(nom) ||
               resultat.aliments.contains(nom);
    };
    for (auto &[lue, contenu] : valides) {
        // A copy, since lue.nom may be replaced below while the original length is tested again
        // afterwards. Of two rows "Riz", the first keeps its name and the second becomes "Riz~2".
        // A name that fits and is found only in the existing table is not changed here.
        const std::string propre = lue.nom;
        if (const auto choix = choisis.find(lue.ligne); choix != choisis.end()) {
            lue.nom = choix->second;
            lue.changement = TChangementNom::choisi;
        } else if (propre.size() > kLongueurNomMax) {
            lue.nom = Raccourcit(propre, pris);
            lue.changement = TChangementNom::raccourci;
        } else if (resultat.aliments.contains(propre)) {
            lue.nom = Raccourcit(propre, pris);
            lue.changement = TChangementNom::renomme;
        }
        // Reported for every name over the limit, including one the user replaced.
        if (propre.size() > kLongueurNomMax)
            resultat.raccourcis.push_back({lue.ligne, lue.complet, lue.nom});
        // The name is unique among the results by now, so the food and its fibre are both stored
        // under the final name; lue is moved away only after these uses.
        resultat.aliments.emplace(lue.nom, contenu);
        if (const auto f = fibresLues.find(lue.ligne); f != fibresLues.end())
            resultat.fibres.emplace(lue.nom, f->second);
        resultat.lues.push_back(std::move(lue));
    }
    return resultat;
}

TFusion Fusionne(TTableau_aliments &destination, const TTableau_aliments &source) {
    TFusion fusion;
    const std::size_t avant = destination.size();
    destination.insert(source.begin(), source.end());
    // Counted from the growth of the table: if 10 foods are merged and it grows by 7, then 7 were
    // added and 3 were already present.
    fusion.ajoutes = static_cast<int>(destination.size() - avant);
    fusion.presents = static_cast<int>(source.size()) - fusion.ajoutes;
    return fusion;
}

std::string EcritCsv(const TTableau_aliments &tableau, bool enFrancais) {
    // French uses the comma for decimals, so its fields are separated by semicolons.
    const char s = enFrancais ? ';' : ',';
    std::string texte = enFrancais
                            ? "Nom;Glucides (g/100 g);Protides (g/100 g);Lipides (g/100 g);Groupe\n"
                            : "Name,Carbohydrate (g/100 g),Protein (g/100 g),Fat (g/100 g),Group\n";
    for (const auto &[nom, contenu] : tableau) {
        // A food described for another quantity is brought to 100 g.
        const float q = contenu.quantite;
        // 10 g in a quantity of 50 g becomes 20. A quantity of 0 would divide by zero, so its
        // values are written as they are, as are those already for 100 g.
        const auto pour100 = [q](float v) { return q > 0 && q != 100 ? v * 100 / q : v; };
        texte += ChampCsv(Cp1252VersUtf8(nom), s);
        for (const float v :
             {pour100(contenu.glucides), pour100(contenu.protides), pour100(contenu.lipides)})
            texte += s + Nombre(v, enFrancais);
        texte += s + std::to_string(static_cast<int>(contenu.groupe)) + '\n';
    }
    return texte;
}

// All or nothing: a table is returned when the file was read to its end in whole records. An empty
// file gives an empty table, not a failure.
std::optional<TTableau_aliments> LitFichierAliments(const std::string &chemin) {
    const int handle = FichierOuvre(chemin);
    if (handle < 0)
        return std::nullopt;
    TTableau_aliments tableau;
    // Seeking to the end gives the length; the position must then return to the start, or the read
    // would find nothing.
    const std::int64_t longueur = FichierPositionne(handle, 0, kDepuisFin);
    const bool positionne = longueur >= 0 && FichierPositionne(handle, 0, kDepuisDebut) == 0;
    const LectureTableau lecture =
        positionne ? LitTableau(tableau, handle, longueur) : LectureTableau{};
    // Closed before the result is judged, so the failure return below does not leave the handle
    // open.
    FichierFerme(handle);
    if (!positionne || lecture.interrompue || lecture.fragment)
        return std::nullopt;
    return tableau;
}
