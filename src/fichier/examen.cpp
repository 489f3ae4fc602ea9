// Telling a food table from a file of another kind by the records read from it.
#include "fichier/examen.h"

#include <cmath>

namespace {

bool NomAvecControle(std::string_view nom) {
    for (char c : nom) {
        const auto octet = static_cast<unsigned char>(c);
        if (octet < 0x20 || octet == 0x7F)
            return true;
    }
    return false;
}

bool ValeursImpossibles(const TAliment_contenu &c) {
    for (float v : {c.glucides, c.protides, c.lipides, c.quantite})
        if (!std::isfinite(v) || v < 0)
            return true;
    const double limite = static_cast<double>(c.quantite) * kPartMaximale;
    const double somme = static_cast<double>(c.glucides) + c.protides + c.lipides;
    // A quantity of 0 g holds nothing; anything in it is more than 100 g per 100 g.
    return c.glucides > limite || c.protides > limite || c.lipides > limite || somme > limite ||
           (c.quantite == 0 && somme > 0);
}

} // namespace

TExamenTableau ExamineTableau(const TTableau_aliments &lus, bool fragment) {
    TExamenTableau examen;
    examen.tropCourt = lus.empty() && fragment;
    for (const auto &[nom, contenu] : lus)
        ExamineAliment(examen, nom, contenu);
    return examen;
}

void ExamineAliment(TExamenTableau &examen, std::string_view nom, const TAliment_contenu &contenu) {
    ++examen.aliments;
    const bool controle = NomAvecControle(nom);
    const bool valeurs = ValeursImpossibles(contenu);
    const bool groupe = contenu.groupe > tous_les_groupes;
    examen.controles += controle;
    examen.valeurs += valeurs;
    examen.groupes += groupe;
    examen.douteux += controle || valeurs || groupe;
}
