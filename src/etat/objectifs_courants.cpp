// The goals written into the food table's reference entries, and the day's energy.
#include "etat/objectifs_courants.h"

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

TAliment_contenu ReferenceEnUsage() {
    if (PartsDe(EquilibreAffiche.Contenu()))
        return EquilibreAffiche.Contenu();
    return EquilibreReference.Contenu();
}

TPartsEnergie PartsCibles() {
    return *PartsDe(ReferenceEnUsage());
}

void AppliqueReference(const TAliment_contenu &contenu) {
    // Both languages' entries: the one a language switch shows must be the same goals.
    const langues courante = Traducteur::LangueCourante();
    for (langues l : {francais, anglais}) {
        Traducteur::LangueCourante() = l;
        const std::string nom = Traducteur().Traduit(EquilibreReference.Nom());
        Traducteur::LangueCourante() = courante;
        TableauDisponibles[nom] = contenu;
    }
    FichierCourant.TableModifiee = true;
    AppliqueLangue(nullptr, courante);
}

bool AppliqueParts(const TPartsEnergie &parts) {
    const auto reference = ReferencePourParts(parts);
    if (!reference)
        return false;
    AppliqueReference(*reference);
    return true;
}

void RetablitReference() {
    AppliqueReference(EquilibreReference.Contenu());
}
