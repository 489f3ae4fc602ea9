// Inputs far larger than usual, on the real windows: a day of many foods the table lacks, and the
// meal window over a meal of many foods. Each action is timed end to end, the pending events
// (painting included) processed before the clock stops; none should grow faster than its input.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "bench_fenetres.h"
#include "fenetre_journee/FenetreJournee.h"
#include "fenetre_journee/commandes_journee.h"
#include "fenetre_repas/FenetreRepas.h"
#include "fichier/format.h"
#include "journee/format_journee.h"
#include "plateforme/application.h"
#include "systeme/fichiers.h"

namespace {

using namespace banc;

// A food table of `aliments` foods as the default file of a temporary executable folder.
struct Dossier {
    QTemporaryDir dossier;
    TTableau_aliments table;
    explicit Dossier(int aliments) : table(TableGeneree(aliments)) {
        for (const char *nom : {"Defaut.ngon", "Default.ngon"}) {
            const int f = FichierCree(dossier.filePath(QString::fromLatin1(nom)).toStdString());
            if (!EcritTableau(table, f) || !FichierFerme(f))
                std::abort();
        }
        TApplication::SimuleDossierExecutable(dossier.path());
    }
};

// Answers the message boxes that come up meanwhile (what a user does after reading them).
class Acquitte {
public:
    Acquitte() {
        QObject::connect(&minuterie, &QTimer::timeout, [] {
            if (auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                boite->accept();
        });
        minuterie.start(0);
    }

private:
    QTimer minuterie;
};

void Termine(benchmark::State &etat, double total) {
    etat.counters["ms"] = total * 1000 / static_cast<double>(etat.iterations());
}

// A day of one meal of N foods that no food table holds, opened with the Day window shown, over
// a table of 10,000 foods; then a meal added to it.
void BM_OuvreJourneeInconnus(benchmark::State &etat) {
    const int n = static_cast<int>(etat.range(0));
    Dossier d(10'000);
    TJournee journee;
    journee.repas.push_back({"Matin", 100, {}});
    for (int i = 0; i < n; ++i)
        journee.repas[0].aliments.push_back({"Inconnu " + std::to_string(i), 10});
    const QString chemin = d.dossier.filePath(QStringLiteral("grande.jour"));
    QFile fichier(chemin);
    const std::string texte = EcritJournee(journee);
    if (!fichier.open(QIODevice::WriteOnly) ||
        fichier.write(texte.data(), static_cast<qint64>(texte.size())) !=
            static_cast<qint64>(texte.size()))
        std::abort();
    fichier.close();

    Demarre();
    MontreFenetreJournee(Form1);
    Traite();
    const Acquitte acquitte;
    double total = 0;
    for (auto _ : etat) {
        const auto debut = Horloge::now();
        if (!OuvreJournee(chemin))
            std::abort();
        Traite();
        const double s = Secondes(debut);
        etat.SetIterationTime(s);
        total += s;
    }
    Termine(etat, total);
    // The Day window's refresh over that day.
    const auto debut = Horloge::now();
    FenetreJournee->AjouteRepasJour->click();
    Traite();
    etat.counters["ms_ajoute_repas"] = Secondes(debut) * 1000;
    Arrete();
}

// A meal of N foods out of a table of 15,000, the meal window opened for the first time.
void BM_FenetreRepasGrandRepas(benchmark::State &etat) {
    const int n = static_cast<int>(etat.range(0));
    Dossier d(15'000);
    Demarre();
    int i = 0;
    for (const auto &[nom, contenu] : TableauDisponibles)
        if (i++ % 3 != 2 && static_cast<int>(TableauRepas.size()) < n) {
            TAliment aliment(nom, contenu);
            aliment.FixeQuantite(50);
            TableauRepas[nom] = aliment.Contenu();
        }
    Form1->RafraichitExecute(Form1);
    Traite();
    double total = 0;
    for (auto _ : etat) {
        delete FenetreRepas;
        Traite();
        const auto debut = Horloge::now();
        MontreFenetreRepas(Form1);
        Traite();
        const double s = Secondes(debut);
        etat.SetIterationTime(s);
        total += s;
    }
    Termine(etat, total);
    if (FenetreRepas->TableRepas->model()->rowCount() != static_cast<int>(TableauRepas.size()) + 1)
        std::abort();
    // Grams typed in a row: the meal changes, the table is written again.
    const auto debut = Horloge::now();
    FenetreRepas->TapeGrammes(0, QStringLiteral("75"));
    Traite();
    etat.counters["ms_grammes_tapes"] = Secondes(debut) * 1000;
    Arrete();
}

BENCHMARK(BM_OuvreJourneeInconnus)
    ->Arg(10'000)
    ->Arg(100'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_FenetreRepasGrandRepas)
    ->Arg(1'000)
    ->Arg(10'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char **argv) {
    return banc::Lance(argc, argv);
}
