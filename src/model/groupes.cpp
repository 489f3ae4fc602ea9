// The names of the food groups in the current language.
#include "model/groupes.h"

#include "langues/traducteur.h"

Tgroupes::Tgroupes() {
    // Indexed by the enum value, so the order must follow groupe_d_aliment, and each text must be
    // a Traducteur key or its English name is empty.
    static const char *const cles[] = {
        "aliments protidiques",
        "laitages",
        "f\xE9"
        "culents",
        "corps gras",
        "crudit\xE9s",
        "cuidit\xE9s",
        "sucres",
        "Tous les groupes",
    };
    const Traducteur traducteur;
    for (int g = aliments_protidiques; g <= tous_les_groupes; ++g)
        noms.emplace(static_cast<groupe_d_aliment>(g), traducteur.Traduit(cles[g]));
}

std::string Tgroupes::NomDuGroupe(groupe_d_aliment g) {
    // operator[] adds an empty entry for an unknown value, so this method cannot be const.
    return noms[g];
}
