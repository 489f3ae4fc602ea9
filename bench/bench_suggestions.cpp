// The balance dialog's suggested foods, as the window's own thread pays for them: a meal of 30
// foods with no fat over a table of 10,000 (the target out of reach, so the dialog looks for
// foods that would help), the time the GUI thread runs (its CPU time, not the wall clock) from
// the target typed until the suggestions are shown, the search on the other thread left out.
//   ms_fil    the GUI thread's time, mean per run (a frame is 16 ms)
//   ms_total  the wall time until they are shown, the 150 ms typing pause included
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <ctime>
#include <string>

#include "bench_fenetres.h"
#include "etat/etat_module.h"
#include "fichier/format.h"
#include "systeme/fichiers.h"

namespace {

using namespace banc;

double TempsDuFil() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_SuggestionsFilDeLaFenetre(benchmark::State &etat) {
    QTemporaryDir dossier;
    TTableau_aliments table = TableGeneree(static_cast<int>(etat.range(1)));
    // Foods with no fat: a meal of them cannot reach the reference's share of fat.
    for (int i = 0; i < etat.range(0); ++i)
        table.emplace("Sucre " + std::to_string(i),
                      TAliment_contenu(50.0f + static_cast<float>(i), 1, 0, 100, sucres));
    for (const char *nom : {"Defaut.ngon", "Default.ngon"}) {
        const int f = FichierCree(dossier.filePath(QString::fromLatin1(nom)).toStdString());
        if (!EcritTableau(table, f) || !FichierFerme(f))
            std::abort();
    }
    TApplication::SimuleDossierExecutable(dossier.path());
    Demarre();
    for (int i = 0; i < etat.range(0); ++i) {
        TAliment_contenu c = TableauDisponibles.at("Sucre " + std::to_string(i));
        c.quantite = 20;
        TableauRepas["Sucre " + std::to_string(i)] = c;
    }
    Form1->RafraichitExecute(Form1);
    auto *action = Form1->findChild<QAction *>(QStringLiteral("EquilibreRepas"));
    if (!action)
        std::abort();

    double fil = 0, total = 0;
    for (auto _ : etat) {
        bool vu = false;
        QTimer::singleShot(0, [&] {
            QWidget *d = QApplication::activeModalWidget();
            auto *energie =
                d ? d->findChild<QDoubleSpinBox *>(QStringLiteral("EnergieVisee")) : nullptr;
            auto *liste =
                d ? d->findChild<QListWidget *>(QStringLiteral("SuggestionsEquilibre")) : nullptr;
            if (!energie || !liste)
                std::abort();
            QSignalSpy montrees(liste->model(), &QAbstractItemModel::rowsInserted);
            const auto debut = Horloge::now();
            const double filAvant = TempsDuFil();
            energie->setValue(energie->value() + 50);
            // Waits in the event loop, which costs the thread nothing while it sleeps.
            while (liste->count() == 0 && montrees.wait(5000)) {
            }
            fil += TempsDuFil() - filAvant;
            total += Secondes(debut);
            vu = liste->count() > 0;
            d->close();
        });
        action->trigger();
        if (!vu)
            std::abort();
        etat.SetIterationTime(1e-3);
    }
    etat.counters["ms_fil"] = fil * 1000 / static_cast<double>(etat.iterations());
    etat.counters["ms_total"] = total * 1000 / static_cast<double>(etat.iterations());
    Arrete();
}

BENCHMARK(BM_SuggestionsFilDeLaFenetre)
    ->Args({30, 10'000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

} // namespace

int main(int argc, char **argv) {
    return banc::Lance(argc, argv);
}
