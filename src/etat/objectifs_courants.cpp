// The goals written into the food table's reference entries, and the day's energy.
#include "etat/objectifs_courants.h"

#include <array>

#include "etat/etat_module.h"
#include "etat/fichier_courant.h"
#include "etat/journee_courante.h"
#include "etat/rafraichissement.h"
#include "langues/traducteur.h"

float &EnergieJourCible() {
    return EnergieCibleDuJour();
}

float &FibresJourCible() {
    static float grammes = kFibresJourParDefaut;
    return grammes;
}

bool &ObjectifsEnGrammes() {
    static bool enGrammes = false;
    return enGrammes;
}

// The entry shown counts only when PartsDe finds shares in it; otherwise the built-in reference
// stands in.
TAliment_contenu ReferenceEnUsage() {
    if (PartsDe(EquilibreAffiche.Contenu()))
        return EquilibreAffiche.Contenu();
    return EquilibreReference.Contenu();
}

TPartsEnergie PartsCibles() {
    // Dereferenced without a test: this holds as long as the built-in reference has shares, since
    // ReferenceEnUsage falls back on it without asking.
    return *PartsDe(ReferenceEnUsage());
}

namespace {
// The reference entry's name in each language.
std::array<std::string, 2> NomsReference() {
    const langues courante = Traducteur::LangueCourante();
    std::array<std::string, 2> noms;
    // The translation follows the current language, so each language is set for a moment while its
    // name is looked up: index 0 is French, 1 English.
    for (langues l : {francais, anglais}) {
        Traducteur::LangueCourante() = l;
        noms[l == francais ? 0 : 1] = Traducteur().Traduit(EquilibreReference.Nom());
    }
    // Put back before returning, or the lookup would leave the run in English, the last language
    // tried.
    Traducteur::LangueCourante() = courante;
    return noms;
}
} // namespace

void PlaceReference(const TAliment_contenu &contenu) {
    // Both languages' entries: the one a language switch shows must be the same goals.
    for (const std::string &nom : NomsReference())
        TableauDisponibles[nom] = contenu;
}

bool TableTientReference(const TPartsEnergie &parts) {
    for (const std::string &nom : NomsReference()) {
        const auto entree = TableauDisponibles.find(nom);
        // One entry missing is enough for false; PrendObjectifsDuJournal then writes both again.
        if (entree == TableauDisponibles.end())
            return false;
        const auto siennes = PartsDe(entree->second);
        if (!siennes || !MemesParts(*siennes, parts))
            return false;
    }
    return true;
}

void AppliqueReference(const TAliment_contenu &contenu) {
    PlaceReference(contenu);
    FichierCourant.TableModifiee = true;
    // The language does not change here: the call is made for its refresh, and comes last so that
    // the windows read the table already written.
    AppliqueLangue(nullptr, Traducteur::LangueCourante());
}

bool AppliqueParts(const TPartsEnergie &parts) {
    const auto reference = ReferencePourParts(parts);
    if (!reference)
        return false;
    AppliqueReference(*reference);
    return true;
}
