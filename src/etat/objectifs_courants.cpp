// The goals written into the food table's reference entries, and the day's energy.
#include "etat/objectifs_courants.h"

#include "etat/etat_module.h"
#include "etat/fichier_courant.h"
#include "etat/journee_courante.h"
#include "etat/rafraichissement.h"
#include "langues/traducteur.h"

namespace {

// The reference entries to write: the current language's name always, the other's if present.
void EcritReference(const TAliment_contenu &contenu) {
    const langues courante = Traducteur::LangueCourante();
    for (langues l : {francais, anglais}) {
        Traducteur::LangueCourante() = l;
        const std::string nom = Traducteur().Traduit(EquilibreReference.Nom());
        Traducteur::LangueCourante() = courante;
        if (l == courante || TableauDisponibles.contains(nom))
            TableauDisponibles[nom] = contenu;
    }
    FichierCourant.TableModifiee = true;
    AppliqueLangue(nullptr, courante);
}

} // namespace

float &EnergieJourCible() {
    return JourneeCourante().energieCible;
}

TPartsEnergie PartsCibles() {
    if (const auto parts = PartsDe(EquilibreAffiche.Contenu()))
        return *parts;
    return *PartsDe(EquilibreReference.Contenu());
}

bool AppliqueParts(const TPartsEnergie &parts) {
    const auto reference = ReferencePourParts(parts);
    if (!reference)
        return false;
    EcritReference(*reference);
    return true;
}

void RetablitReference() {
    EcritReference(EquilibreReference.Contenu());
}
