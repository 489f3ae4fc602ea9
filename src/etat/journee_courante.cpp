// The day kept for the run, and the current meal taken out of it and put back.
#include "etat/journee_courante.h"

#include "etat/annulation_repas.h"
#include "etat/etat_module.h"
#include "etat/rafraichissement.h"
#include "etat/repas_courant.h"
#include "journee/format_journee.h"

namespace {

struct TEtatJournee {
    TJournee journee = JourneeParDefaut(Traducteur::LangueCourante());
    bool active = false;
    std::string enregistree; // the file text when last opened or saved
    // The current meal's lines the meal state did not take when the meal became it (the food
    // table lacked them): they stay the day's whatever table is open later.
    std::vector<TLigneRepas> laissees;
};

TEtatJournee &Etat() {
    static TEtatJournee etat;
    return etat;
}

// The current meal's lines as they are now: the meal state's foods, and those the meal state
// never took (another food file may be open for now, or the one that has them since).
std::vector<TLigneRepas> LignesCourantes() {
    std::vector<TLigneRepas> lignes = LignesDuRepas(TableauRepas);
    for (const TLigneRepas &l : Etat().laissees)
        if (!TableauRepas.contains(l.nom))
            lignes.push_back(l);
    return lignes;
}

// The meal state becomes the day's current meal, as a meal file opened.
void ChargeRepasCourant() {
    TJournee &j = Etat().journee;
    Etat().laissees.clear();
    for (const TLigneRepas &l : j.repas[j.courant].aliments)
        if (!TableauDisponibles.contains(l.nom))
            Etat().laissees.push_back(l);
    RemplaceRepasCourant(TableauDuRepas(j.repas[j.courant].aliments, TableauDisponibles));
}

} // namespace

TJournee &JourneeCourante() {
    return Etat().journee;
}

bool JourneeActive() {
    return Etat().active;
}

void RangeRepasCourant() {
    TJournee &j = Etat().journee;
    if (j.courant < j.repas.size())
        j.repas[j.courant].aliments = LignesCourantes();
}

bool ChoisitRepasDuJour(std::size_t indice) {
    TJournee &j = Etat().journee;
    if (indice >= j.repas.size())
        return false;
    RangeRepasCourant();
    j.courant = indice;
    ChargeRepasCourant();
    return true;
}

bool RetireRepasDuJour(std::size_t indice) {
    TJournee &j = Etat().journee;
    const bool courant = indice == j.courant;
    if (!courant)
        RangeRepasCourant();
    if (!RetireRepas(j, indice))
        return false;
    if (courant)
        ChargeRepasCourant();
    return true;
}

void RemplaceJournee(TJournee journee) {
    if (journee.repas.empty())
        return;
    if (journee.courant >= journee.repas.size())
        journee.courant = 0;
    Etat().journee = std::move(journee);
    ChargeRepasCourant();
}

std::string TexteJournee() {
    RangeRepasCourant();
    return EcritJournee(Etat().journee);
}

void RetientJourneeEnregistree() {
    Etat().enregistree = TexteJournee();
    // The meal is saved with its day.
    RetientRepasEnregistre();
}

bool JourneeNonEnregistree() {
    return Etat().active && TexteJournee() != Etat().enregistree;
}

std::vector<TAjoutDiagramme> MarqueursJournee() {
    // The day as it is now, the meal state in its current meal, without changing the day.
    TJournee j = Etat().journee;
    if (j.courant < j.repas.size())
        j.repas[j.courant].aliments = LignesCourantes();
    const TBilanJournee bilan = BilanJournee(j, TableauDisponibles);
    const auto aliment = [](const std::string &nom, const TTotaux &t) {
        return TAliment(nom, static_cast<float>(t.glucides), static_cast<float>(t.protides),
                        static_cast<float>(t.lipides), static_cast<float>(t.grammes),
                        tous_les_groupes);
    };
    std::vector<TAjoutDiagramme> marqueurs;
    for (std::size_t i = 0; i < j.repas.size() && i < bilan.repas.size(); ++i)
        marqueurs.push_back({TAjoutDiagramme::RepasDuJour, aliment(j.repas[i].nom, bilan.repas[i]),
                             std::to_string(i + 1)});
    marqueurs.push_back({TAjoutDiagramme::TotalDuJour,
                         aliment(NomJournee(Traducteur::LangueCourante()), bilan.journee),
                         {}});
    return marqueurs;
}

std::optional<double> EnergieCibleDuRepasCourant() {
    const TJournee &j = Etat().journee;
    if (!Etat().active || j.courant >= j.repas.size())
        return std::nullopt;
    return static_cast<double>(j.energieCible) * j.repas[j.courant].part / 100;
}

void ActiveJournee() {
    if (Etat().active)
        return;
    TraduitJourneeParDefaut();
    Etat().active = true;
    // As it was before the meal joined it: a meal not saved yet makes the day one to ask about.
    Etat().enregistree = EcritJournee(Etat().journee);
}

void TraduitJourneeParDefaut() {
    // Once the user works by the day, its names are the user's.
    if (Etat().active)
        return;
    TJournee &j = Etat().journee;
    const TJournee fr = JourneeParDefaut(francais), en = JourneeParDefaut(anglais);
    const TJournee &dans = Traducteur::LangueCourante() == francais ? fr : en;
    for (std::size_t i = 0; i < j.repas.size() && i < fr.repas.size(); ++i)
        if (j.repas[i].nom == fr.repas[i].nom || j.repas[i].nom == en.repas[i].nom)
            RenommeRepas(j, i, dans.repas[i].nom); // unless another meal has that name
}

void ReinitialiseJournee() {
    Etat() = TEtatJournee();
}
