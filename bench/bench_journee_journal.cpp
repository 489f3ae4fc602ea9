// The Day window over a journal of ten years, as the user works it: the day before and the day
// after (the meal window's state and the Day window's table made again), a date chosen far away,
// and grams changed in the meal (the change written, committed on disk, the windows refreshed).
// Each must stay within a frame (16 ms); the mean and the worst are given in ms. The floor is the
// same refresh of the Day window with no journal read nor written.
#include <QDateEdit>
#include <random>

#include "bench_fenetres.h"
#include "etat/annulation_repas.h"
#include "etat/journal_courant.h"
#include "etat/journee_courante.h"
#include "etat/rafraichissement.h"
#include "fenetre_journee/FenetreJournee.h"
#include "journal_10_ans.h"
#include "mesure.h"

namespace {

Journal10Ans &J() {
    static Journal10Ans j;
    return j;
}

// The program started on the last day of the journal, its Day window open on it.
struct Programme {
    Programme() {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(J().dossier.string()));
        J().journal.reset(); // the program's own connection only
        banc::Demarre();
        FixeAujourdhui(DateDecalee(kPremier, kJours - 1));
        FixeAliments();
        MontreFenetreJournee(Form1);
        banc::Traite();
    }
    ~Programme() { banc::Arrete(); }
    static void FixeAliments() {
        TableauDisponibles = banc::TableGeneree(10000);
        Form1->RafraichitExecute(Form1);
    }
};

void Montre(const std::string &date) {
    FenetreJournee->MontreDate(date);
    banc::Traite();
}

void BM_JourPrecedentSuivant(benchmark::State &etat) {
    Programme p;
    int pas = -1;
    Mesure(etat, [&] {
        Montre(DateDecalee(DateJourneeCourante(), pas));
        pas = -pas;
    });
}
BENCHMARK(BM_JourPrecedentSuivant)->UseManualTime()->Iterations(200);

void BM_DateAuHasard(benchmark::State &etat) {
    Programme p;
    std::mt19937 alea(1);
    Mesure(etat, [&] { Montre(DateDecalee(kPremier, static_cast<int>(alea() % kJours))); });
}
BENCHMARK(BM_DateAuHasard)->UseManualTime()->Iterations(200);

// Grams typed for the current meal's first food, one more each time: written at once, every
// window following.
void MesureGrammesTapes(benchmark::State &etat) {
    const std::string nom = TableauRepas.begin()->first;
    float grammes = 100;
    Mesure(etat, [&] {
        grammes += 1;
        FixeGrammesAnnulable(nom, grammes, true);
        SignaleRepasChange(nullptr);
        banc::Traite();
    });
}

void BM_GrammesEcrits(benchmark::State &etat) {
    Programme p;
    Montre(DateDecalee(kPremier, 1000));
    FenetreJournee->Choisit(1);
    MesureGrammesTapes(etat);
}
BENCHMARK(BM_GrammesEcrits)->UseManualTime()->Iterations(200);

// A meal of 10,000 foods on a day of the journal: grams typed for one of them, written at once;
// its foods are matched by name and by id in one pass.
void BM_GrammesGrandRepas(benchmark::State &etat) {
    Programme p;
    Montre("2030-01-01");
    {
        std::vector<std::pair<std::string, float>> grammes;
        for (const auto &[nom, contenu] : TableauDisponibles)
            grammes.emplace_back(nom, 50.0f);
        FixeGrammesEnBloc(grammes, true);
        SignaleRepasChange(nullptr);
        banc::Traite();
    }
    if (TableauRepas.size() < 10000)
        std::abort();
    MesureGrammesTapes(etat);
}
BENCHMARK(BM_GrammesGrandRepas)->UseManualTime()->Iterations(20);

// The floor: the same refresh of the windows, nothing read from nor written to the journal.
void BM_PlancherRafraichissement(benchmark::State &etat) {
    Programme p;
    Montre(DateDecalee(kPremier, 1000));
    Mesure(etat, [&] {
        SignaleRepasChange(nullptr);
        FenetreJournee->Rafraichit();
        banc::Traite();
    });
}
BENCHMARK(BM_PlancherRafraichissement)->UseManualTime()->Iterations(200);

} // namespace

int main(int argc, char **argv) {
    return banc::Lance(argc, argv);
}
