// Telling a food table from a file of another kind by the records read from it.
#include "fichier/examen.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Eight bytes at a time (a read examines every record of a file as it comes): whether a byte of
// `x` is below 0x20 or is 0x7F. Both tests are exact for "some byte is": a borrow only spreads
// past a byte that already answers.
bool ControleDans(std::uint64_t x) {
    constexpr std::uint64_t kUns = 0x0101010101010101, kHauts = 0x8080808080808080;
    const std::uint64_t effacement = x ^ (0x7F * kUns);
    return ((((x - 0x20 * kUns) & ~x) | ((effacement - kUns) & ~effacement)) & kHauts) != 0;
}

bool NomAvecControle(std::string_view nom) {
    if (nom.size() < 8) {
        for (char c : nom) {
            const auto octet = static_cast<unsigned char>(c);
            if (octet < 0x20 || octet == 0x7F)
                return true;
        }
        return false;
    }
    bool controle = false;
    std::uint64_t x;
    for (std::size_t i = 0; i + 8 <= nom.size(); i += 8) {
        std::memcpy(&x, nom.data() + i, 8);
        controle |= ControleDans(x);
    }
    // The last eight bytes, over some already seen.
    std::memcpy(&x, nom.data() + nom.size() - 8, 8);
    return controle | ControleDans(x);
}

// Without a branch a value: most records are whole.
bool ValeursImpossibles(const TAliment_contenu &c) {
    bool impossible = false;
    for (float v : {c.glucides, c.protides, c.lipides, c.quantite})
        impossible |= !std::isfinite(v) | (v < 0);
    const double limite = static_cast<double>(c.quantite) * kPartMaximale;
    const double somme = static_cast<double>(c.glucides) + c.protides + c.lipides;
    // A quantity of 0 g holds nothing; anything in it is more than 100 g per 100 g.
    return impossible | (c.glucides > limite) | (c.protides > limite) | (c.lipides > limite) |
           (somme > limite) | ((c.quantite == 0) & (somme > 0));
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
