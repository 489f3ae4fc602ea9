// Repainting a year of days: the Trends chart of 366 days in the window's size and in the exports'
// (against its floor, the same chart of a year without a day logged: the background, axes and
// legend), and the triangle with a point for each of the 366 days, the last week's trail and the
// ring (against its floor, the diagram without them). Each is one user action and must stay
// within a frame (16 ms); `ms` is the mean time of one repaint, `ms_pire` the longest.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "annee_tendances.h"
#include "dessin/diagramme.h"
#include "dessin/tendances.h"
#include "etat/periode_courante.h"
#include "mesure.h"
#include "plateforme/canevas_image.h"

namespace {

using namespace annee;

const TBilanPeriode &Bilan() {
    static const TBilanPeriode bilan = BilanPeriode(A().periode, A().journal, kButs);
    return bilan;
}
const TBilanPeriode &BilanVide() {
    static const TBilanPeriode bilan = BilanPeriode(A().periode, {}, kButs);
    return bilan;
}

Dessin::TTextesTendances Textes() {
    Dessin::TTextesTendances t;
    t.titre = "366 jours, du 1er janvier au 31 d\xE9"
              "cembre 2024";
    t.unite = "kcal";
    t.energie = "\xC9nergie (kcal)";
    t.cible = "Cible du jour";
    t.glucides = "Glucides %";
    t.protides = "Protides %";
    t.lipides = "Lipides %";
    t.objectifs = "Objectifs (tirets)";
    t.fibres = "Fibres (g)";
    t.aucunJour = "Aucun jour not\xE9";
    t.mois = {"janv.",
              "f\xE9vr.",
              "mars",
              "avr.",
              "mai",
              "juin",
              "juil.",
              "ao\xFBt",
              "sept.",
              "oct.",
              "nov.",
              "d\xE9"
              "c."};
    t.cibleFibres = 25;
    return t;
}

void Prepare() {
    Bilan();
    BilanVide();
}

// The chart into an image of the size given, its type of `police` pixels.
void Graphique(benchmark::State &etat, const TBilanPeriode &bilan) {
    QImage image(int(etat.range(0)), int(etat.range(1)), QImage::Format_RGB32);
    QFont police = CanevasImage::PoliceParDefaut();
    police.setPixelSize(int(etat.range(2)));
    const Dessin::TTextesTendances textes = Textes();
    Mesure(etat, Prepare, [&] {
        CanevasImage canevas(image, police);
        benchmark::DoNotOptimize(Dessin::DessineTendances(canevas, bilan, textes));
    });
}
void BM_TendancesDUnAn(benchmark::State &etat) {
    Graphique(etat, Bilan());
}
void BM_TendancesDUnAnSansJourPlancher(benchmark::State &etat) {
    Graphique(etat, BilanVide());
}
// The window's chart, and the exports' picture.
void Tailles(benchmark::internal::Benchmark *b) {
    b->Args({880, 440, 11})->Args({1600, 1000, 20});
}
BENCHMARK(BM_TendancesDUnAn)->Apply(Tailles)->UseManualTime()->Iterations(50);
BENCHMARK(BM_TendancesDUnAnSansJourPlancher)->Apply(Tailles)->UseManualTime()->Iterations(50);

void Triangle(benchmark::State &etat, const std::vector<TAjoutDiagramme> *ajouts) {
    QImage image(800, 600, QImage::Format_RGB32);
    const QFont police = CanevasImage::PoliceParDefaut();
    const TTableau_aliments repas;
    const TAliment rien;
    const TAliment equilibre("Equilibre", 61.4f, 20.4f, 18.2f, 100, laitages);
    Mesure(etat, Prepare, [&] {
        Dessin::DessineDiagramme(image, police, {repas, rien, rien, rien, equilibre, ajouts});
        benchmark::DoNotOptimize(image.constBits());
    });
}
void BM_TriangleDUnAn(benchmark::State &etat) {
    const std::vector<TAjoutDiagramme> marqueurs = MarqueursDuBilan(Bilan());
    if (marqueurs.size() != 367)
        std::abort();
    Triangle(etat, &marqueurs);
}
void BM_TriangleSansPeriodePlancher(benchmark::State &etat) {
    Triangle(etat, nullptr);
}
BENCHMARK(BM_TriangleDUnAn)->UseManualTime()->Iterations(50);
BENCHMARK(BM_TriangleSansPeriodePlancher)->UseManualTime()->Iterations(50);

// The markers made from a year's figures, at each change of the journal or the period.
void BM_MarqueursDUnAn(benchmark::State &etat) {
    Mesure(etat, Prepare, [] { benchmark::DoNotOptimize(MarqueursDuBilan(Bilan())); });
}
BENCHMARK(BM_MarqueursDUnAn)->UseManualTime()->Iterations(50);

} // namespace

int main(int argc, char **argv) {
    // Fonts need the application; no window is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
