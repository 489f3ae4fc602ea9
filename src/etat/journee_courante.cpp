// The day kept for the run: its meals but the meal state's foods, which the current meal takes
// from the meal state whenever the day is read.
#include "etat/journee_courante.h"

#include <map>

#include "etat/annulation_repas.h"
#include "etat/etat_module.h"
#include "etat/fibres_courantes.h"
#include "etat/journal_courant.h"
#include "etat/langue.h"
#include "etat/rafraichissement.h"
#include "etat/repas_courant.h"
#include "etat/vos_aliments.h"
#include "journee/format_journee.h"
#include "journee/journee_journal.h"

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
    // With the journal: the date shown, the day as last read or written there (the base of the
    // next write's differences), its meals' ids in the order of `journee.repas` (0: not written),
    // and the day as it was then in the journal's terms (nothing to write while it still is).
    std::string date;
    TJourJournal lu;
    std::vector<std::int64_t> ids;
    TJourJournal ecrit;
    bool prend = false; // a day being taken: the refreshes it causes write nothing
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
    j.date = Etat().date;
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
                {retenue == Etat().compositions.end() ? std::nullopt : retenue->second, deLaTable});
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

TJourJournal JourVoulu() {
    return JourDeLaJournee(Composee(), Etat().ids, Etat().lu);
}

// The journal's day at the date becomes the day, its current meal `courant` when there is one
// (the first holding no food otherwise), the meal state that meal's foods unless `garderRepas`.
void PrendJour(const TJourJournal &lu, std::optional<std::size_t> courant, bool garderRepas) {
    TEtatJournee &e = Etat();
    e.prend = true;
    TJournee defaut = JourneeParDefaut(Traducteur::LangueCourante());
    e.journee = JourneeDuJournal(lu, defaut);
    if (courant && *courant < e.journee.repas.size())
        e.journee.courant = *courant;
    e.lu = lu;
    e.ids = IdsDesRepas(lu);
    e.date = lu.date;
    if (garderRepas) {
        // The meal being composed joins the day as its current meal; a day full already gets
        // one more meal for it.
        if (!e.journee.repas[e.journee.courant].aliments.empty())
            e.journee.courant = AjouteRepas(e.journee, Traducteur::LangueCourante());
        e.compositions.clear();
    } else {
        ChargeRepasCourant();
    }
    e.ecrit = garderRepas ? TJourJournal{} : JourVoulu();
    e.prend = false;
}

void Revient() {
    TEtatJournee &e = Etat();
    const std::size_t courant = e.journee.courant;
    const TJourJournal lu = e.lu;
    PrendJour(lu, courant, false);
}

// Another day, or the day again, from the journal.
std::optional<TJourJournal> LitDuJournal(const std::string &date) {
    TJournal *journal = JournalCourant();
    if (!journal)
        return std::nullopt;
    try {
        TJourJournal lu = journal->Jour(date);
        // A day never written starts at the goals' energy, the run's when the journal has none.
        if (!lu.existe && !journal->ObjectifsAu(date))
            lu.energieCible = Etat().journee.energieCible;
        return lu;
    } catch (const TEchecJournal &echec) {
        AvertitJournal(MessageEchecJournal(echec));
        return std::nullopt;
    }
}

} // namespace

bool JourneeAuJournal() {
    return !Etat().date.empty();
}

const std::string &DateJourneeCourante() {
    return Etat().date;
}

bool OuvreDateJournee(const std::string &date) {
    if (JourneeAuJournal() && !EcritJourneeAuJournal())
        return false;
    const bool premiere = !JourneeAuJournal();
    const auto lu = LitDuJournal(date);
    if (!lu)
        return false;
    PrendJour(*lu, std::nullopt, premiere && !TableauRepas.empty());
    if (premiere)
        EcritJourneeAuJournal();
    return true;
}

bool RelitJourneeDuJournal() {
    if (!JourneeAuJournal() || !EcritJourneeAuJournal())
        return false;
    const auto lu = LitDuJournal(Etat().date);
    if (!lu || *lu == Etat().lu || (!lu->existe && !Etat().lu.existe))
        return false;
    PrendJour(*lu, Etat().journee.courant, false);
    return true;
}

bool EcritJourneeAuJournal() {
    TEtatJournee &e = Etat();
    TJournal *journal = JournalOuvert() ? JournalCourant() : nullptr;
    if (!JourneeAuJournal() || !journal || e.prend)
        return true;
    TJourJournal voulu = JourVoulu();
    if (voulu == e.ecrit)
        return true;
    try {
        journal->Accorde(e.lu, voulu);
    } catch (const TEchecJournal &echec) {
        // The meal being composed when the day joined the journal is not dropped for it: the
        // day stays the run's, as without a journal.
        if (e.ecrit.date.empty())
            e.date.clear();
        else
            Revient();
        AvertitJournal(MessageEchecJournal(echec));
        return false;
    }
    // What this copy knows is the base of its next write: another copy's rows added meanwhile
    // are not this copy's to remove.
    e.ids = IdsDesRepas(voulu);
    e.lu = voulu;
    e.ecrit = std::move(voulu);
    SignaleVosAlimentsChanges();
    return true;
}

std::int64_t IdRepasCourantAuJournal() {
    const TEtatJournee &e = Etat();
    return JourneeAuJournal() && e.journee.courant < e.ids.size() ? e.ids[e.journee.courant] : 0;
}

bool ImporteJourneeAuJournal(const TJournee &journee, const std::string &date,
                             std::size_t *perdus) {
    TJournal *journal = JournalCourant();
    if (!journal)
        return false;
    TJourJournal jour = JourDeLaJournee(journee, {}, TJourJournal{date}, perdus);
    try {
        journal->RemplaceJour(jour);
    } catch (const TEchecJournal &echec) {
        AvertitJournal(MessageEchecJournal(echec));
        return false;
    }
    SignaleVosAlimentsChanges();
    const auto lu = LitDuJournal(date);
    if (!lu)
        return false;
    PrendJour(*lu, journee.courant, false);
    return true;
}

TJournee JourneeCourante() {
    return Composee();
}

std::size_t AjouteRepasAuJour() {
    const std::size_t i = AjouteRepas(Etat().journee, Traducteur::LangueCourante());
    EcritJourneeAuJournal();
    return std::min(i, Etat().journee.repas.size() - 1);
}

bool RenommeRepasDuJour(std::size_t indice, const std::string &nom) {
    return RenommeRepas(Etat().journee, indice, nom) && EcritJourneeAuJournal();
}

bool FixePartDuJour(std::size_t indice, float part) {
    return FixePart(Etat().journee, indice, part) && EcritJourneeAuJournal();
}

bool FixeEnergieDuJour(float kcal) {
    return FixeEnergieCible(Etat().journee, kcal) && EcritJourneeAuJournal();
}

float &EnergieCibleDuJour() {
    return Etat().journee.energieCible;
}

bool JourneeActive() {
    return Etat().active;
}

bool ChoisitRepasDuJour(std::size_t indice) {
    if (indice >= Etat().journee.repas.size() || !EcritJourneeAuJournal())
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
    if (indice < Etat().ids.size())
        Etat().ids.erase(Etat().ids.begin() + static_cast<std::ptrdiff_t>(indice));
    // The meal taking the removed current one's place holds all its lines.
    if (courant)
        ChargeRepasCourant();
    return EcritJourneeAuJournal();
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
                              [] { return JourneeActive() && !JourneeAuJournal(); });
    return document;
}

void RetientJourneeEnregistree() {
    DocumentJournee().Retient();
    // The meal is saved with its day.
    RetientRepasEnregistre();
}

bool JourneeNonEnregistree() {
    // The journal keeps the day: nothing to save.
    return !JourneeAuJournal() && DocumentJournee().Modifie();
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
    // The journal keeps the day from today on; without one, the day is the run's, and as it was
    // before the meal joined it: a meal not saved yet makes the day one to ask about.
    if (!OuvreDateJournee(Aujourdhui()))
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
