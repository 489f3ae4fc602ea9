// The meal's grams before each change, and setting them back.
#include "etat/annulation_repas.h"

#include <map>

#include "etat/etat_module.h"
#include "repas/etat_repas.h"

namespace {

// More than anyone takes back; the oldest go first.
constexpr std::size_t kAnnulationsMax = 100;

using TGrammesRepas = std::map<std::string, float>;

// One food's grams on the meal state, the totals following as a step keeps them.
bool Fixe(const std::string &nom, float grammes, bool modeChoix) {
    return FixeGrammes(
        {TableauRepas, AlimentChoisi, TotalRepas, TotalAvantChoix, ResteRepas, modeChoix},
        TableauDisponibles, nom, grammes);
}

std::vector<TGrammesRepas> &Annulations() {
    static std::vector<TGrammesRepas> pile;
    return pile;
}

TGrammesRepas GrammesActuels() {
    TGrammesRepas grammes;
    for (const auto &[nom, contenu] : TableauRepas)
        grammes[nom] = contenu.quantite;
    return grammes;
}

void Retient(TGrammesRepas avant) {
    auto &pile = Annulations();
    if (pile.size() >= kAnnulationsMax)
        pile.erase(pile.begin());
    pile.push_back(std::move(avant));
}

} // namespace

bool FixeGrammesEnBloc(const std::vector<std::pair<std::string, float>> &grammes, bool modeChoix) {
    TGrammesRepas avant = GrammesActuels();
    bool change = false;
    for (const auto &[nom, g] : grammes)
        change = Fixe(nom, g, modeChoix) || change;
    if (change)
        Retient(std::move(avant));
    return change;
}

bool FixeGrammesAnnulable(const std::string &nom, float grammes, bool modeChoix) {
    return FixeGrammesEnBloc({{nom, grammes}}, modeChoix);
}

bool PeutAnnulerRepas() {
    return !Annulations().empty();
}

bool AnnuleChangementRepas(bool modeChoix) {
    auto &pile = Annulations();
    if (pile.empty())
        return false;
    const TGrammesRepas avant = std::move(pile.back());
    pile.pop_back();
    // Foods added since go out, the others take their grams back.
    std::vector<std::pair<std::string, float>> retour;
    for (const auto &[nom, contenu] : TableauRepas)
        if (!avant.contains(nom))
            retour.emplace_back(nom, 0.0f);
    for (const auto &[nom, g] : avant)
        retour.emplace_back(nom, g);
    bool change = false;
    for (const auto &[nom, g] : retour)
        change = Fixe(nom, g, modeChoix) || change;
    return change;
}

void OublieAnnulationsRepas() {
    Annulations().clear();
}
