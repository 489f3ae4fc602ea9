// The day kept for the run: its meals but the meal state's foods, which the current meal takes
// from the meal state whenever the day is read.
#include "etat/journee_courante.h"

#include <map>

#include "etat/annulation_repas.h"
#include "etat/etat_module.h"
#include "etat/fibres_courantes.h"
#include "etat/rafraichissement.h"
#include "etat/repas_courant.h"
#include "journee/format_journee.h"

namespace {

struct TEtatJournee {
    // The current meal holds only the lines the meal state did not take when the meal became it
    // (the food table lacked them): they stay the day's whatever table is open later. Its other
    // foods are the meal state's.
    TJournee journee = JourneeParDefaut(Traducteur::LangueCourante());
    bool active = false;
    // The compositions the current meal's foods came with, which its records are at their grams:
    // given back as they were, not as the records' rounding would make them. None for a food of
    // a day of names only that the table lacked then: it stays the table's food, a name.
    std::map<std::string, std::optional<TCompositionJournal>, std::less<>> compositions;
};

TEtatJournee &Etat() {
    static TEtatJournee etat;
    return etat;
}

// The day with the current meal's lines as they are now: the meal state's foods with their
// compositions, and those the meal state never took (another food file may be open for now, or
// the one that has them since).
TJournee Composee() {
    TJournee j = Etat().journee;
    if (j.courant < j.repas.size()) {
        std::vector<TLigneRepas> lignes = LignesDuRepas(TableauRepas);
        for (TLigneRepas &l : lignes) {
            const auto retenue = Etat().compositions.find(l.nom);
            if (retenue != Etat().compositions.end() && !retenue->second)
                continue;
            // The table's, its fibre given for 100 g.
            std::optional<TCompositionJournal> deLaTable;
            if (const auto table = TableauDisponibles.find(l.nom);
                table != TableauDisponibles.end()) {
                deLaTable = CompositionPour100g(table->second);
                deLaTable->fibres = FibresDe(l.nom);
            }
            l.pour100g = CompositionDuRecord(
                TableauRepas.at(l.nom),
                {retenue == Etat().compositions.end() ? std::nullopt : retenue->second,
                 deLaTable});
        }
        for (const TLigneRepas &l : j.repas[j.courant].aliments)
            if (!TableauRepas.contains(l.nom))
                lignes.push_back(l);
        j.repas[j.courant].aliments = std::move(lignes);
    }
    return j;
}

// The current meal's lines go to the meal state, as a meal file opened, with their own
// compositions; those of none that the food table lacks stay with the day.
void ChargeRepasCourant() {
    std::vector<TLigneRepas> &lignes = Etat().journee.repas[Etat().journee.courant].aliments;
    TTableau_aliments repas = TableauDuRepas(lignes, TableauDisponibles);
    Etat().compositions.clear();
    for (const TLigneRepas &l : lignes)
        Etat().compositions.insert_or_assign(l.nom, l.pour100g);
    std::erase_if(lignes, [](const TLigneRepas &l) {
        return l.pour100g || TableauDisponibles.contains(l.nom);
    });
    RemplaceRepasCourant(std::move(repas));
}

} // namespace

TJournee JourneeCourante() {
    return Composee();
}

std::size_t AjouteRepasAuJour() {
    return AjouteRepas(Etat().journee, Traducteur::LangueCourante());
}

bool RenommeRepasDuJour(std::size_t indice, const std::string &nom) {
    return RenommeRepas(Etat().journee, indice, nom);
}

bool FixePartDuJour(std::size_t indice, float part) {
    return FixePart(Etat().journee, indice, part);
}

bool FixeEnergieDuJour(float kcal) {
    return FixeEnergieCible(Etat().journee, kcal);
}

float &EnergieCibleDuJour() {
    return Etat().journee.energieCible;
}

bool JourneeActive() {
    return Etat().active;
}

bool ChoisitRepasDuJour(std::size_t indice) {
    if (indice >= Etat().journee.repas.size())
        return false;
    // The meal left keeps all its lines; the new one gives the meal state its foods.
    Etat().journee = Composee();
    Etat().journee.courant = indice;
    ChargeRepasCourant();
    return true;
}

bool RetireRepasDuJour(std::size_t indice) {
    TJournee &j = Etat().journee;
    const bool courant = indice == j.courant;
    if (!RetireRepas(j, indice))
        return false;
    // The meal taking the removed current one's place holds all its lines.
    if (courant)
        ChargeRepasCourant();
    return true;
}

void RemplaceJournee(TJournee journee) {
    if (journee.repas.empty())
        return;
    if (journee.courant >= journee.repas.size())
        journee.courant = 0;
    // A day of names only is, from now on, these foods as the table has them.
    CompleteCompositions(journee, TableauDisponibles, FibresDe);
    Etat().journee = std::move(journee);
    ChargeRepasCourant();
}

std::string TexteJournee() {
    return EcritJournee(Composee());
}

TDocument &DocumentJournee() {
    static TDocument document(kTailleMaxJournee, QStringLiteral("jour"), TexteJournee,
                              JourneeActive);
    return document;
}

void RetientJourneeEnregistree() {
    DocumentJournee().Retient();
    // The meal is saved with its day.
    RetientRepasEnregistre();
}

bool JourneeNonEnregistree() {
    return DocumentJournee().Modifie();
}

std::vector<TAjoutDiagramme> MarqueursJournee() {
    const TJournee j = Composee();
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
    DocumentJournee().Retient(EcritJournee(Etat().journee));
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
    DocumentJournee().Oublie();
}
