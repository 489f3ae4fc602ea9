// The user's actions on the real windows (Qt's offscreen platform), with generated food tables of
// 10,000 and 100,000 foods and a meal of 100 foods. Each action is timed end to end (the pending
// events, painting included, are processed before the clock stops) and also given as ratios to
// floors measured in the same run on the same data:
//   xAddItems   a bare QComboBox::addItems of the same names,
//   xPlainText  a bare QTextDocument::setPlainText of the same report text,
//   xFenetre    a bare window with a menu bar and an editable combo box given the same names at a
//               fixed geometry, as the main window places its own, shown (start-up only).
#include <benchmark/benchmark.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "bench_fenetres.h"
#include "bilan/BilanRepas.h"
#include "demarrage/fenetre_nue.h"
#include "etat/apercu_diagramme.h"
#include "fenetre_journee/FenetreJournee.h"
#include "fenetre_repas/FenetreRepas.h"
#include "fichier/format.h"
#include "plateforme/application.h"
#include "plateforme/texte_qt.h"
#include "systeme/fichiers.h"

namespace {

using namespace banc;

constexpr int kTailleAvecPlanchers = 100'000;

struct Donnees {
    std::unique_ptr<QTemporaryDir> dossier;
    TTableau_aliments table;
    QStringList noms;
    QString texteRapport;
    double plancherAddItems = 0, plancherPlainText = 0, plancherFenetre = 0;
};

// The table written as the default file of a temporary executable folder, its floors measured.
Donnees &D(int nombre) {
    static std::map<int, Donnees> toutes;
    Donnees &d = toutes[nombre];
    if (d.dossier) {
        TApplication::SimuleDossierExecutable(d.dossier->path());
        return d;
    }
    d.dossier = std::make_unique<QTemporaryDir>();
    d.table = TableGeneree(nombre);
    // The default file of each language holds the same table.
    for (const char *nom : {"Defaut.ngon", "Default.ngon"}) {
        const int f = FichierCree(d.dossier->filePath(QString::fromLatin1(nom)).toStdString());
        if (!EcritTableau(d.table, f) || !FichierFerme(f))
            std::abort();
    }
    TApplication::SimuleDossierExecutable(d.dossier->path());

    Demarre();
    if (TableauDisponibles.size() < d.table.size())
        std::abort();
    // Over a million foods the actions are measured alone: the floors would take minutes (a
    // million report lines laid out in a bare document, five times).
    for (const auto &[nom, contenu] : TableauDisponibles)
        d.noms.append(VersQString(nom));
    if (nombre > kTailleAvecPlanchers) {
        Arrete();
        return d;
    }
    Form1->AlimentsDisponibles->trigger();
    Traite();
    Bilan->ListeAliments->Termine();
    d.texteRapport = Bilan->ListeAliments->toPlainText();
    Arrete();

    d.plancherAddItems = Mediane(5, [&] {
        QComboBox boite;
        boite.setEditable(true);
        boite.addItems(d.noms);
    });
    d.plancherPlainText = Mediane(5, [&] {
        QTextDocument document;
        document.setPlainText(d.texteRapport);
    });
    // No layout asks the box for every item's size: the program places its box by hand.
    d.plancherFenetre = Mediane(5, [&] {
        QMainWindow fenetre;
        MonteFenetreNue(fenetre)->addItems(d.noms);
        fenetre.show();
        Traite();
    });
    return d;
}

// Adds the ratios of the mean time per action to the floors.
void Rapports(benchmark::State &etat, const Donnees &d, double total, bool fenetre = false) {
    const double moyen = total / static_cast<double>(etat.iterations());
    etat.counters["ms"] = moyen * 1000;
    if (d.plancherAddItems <= 0)
        return; // no floors measured at this size
    etat.counters["xAddItems"] = moyen / d.plancherAddItems;
    etat.counters["xPlainText"] = moyen / d.plancherPlainText;
    if (fenetre)
        etat.counters["xFenetre"] = moyen / d.plancherFenetre;
}

// Times `action` only; `avant` prepares each run without being timed.
template <class Avant, class Action>
void Mesure(benchmark::State &etat, const Donnees &d, Avant &&avant, Action &&action,
            bool fenetre = false) {
    double total = 0;
    bool premiere = true;
    for (auto _ : etat) {
        avant();
        const auto debut = Horloge::now();
        action();
        Traite();
        const double s = Secondes(debut);
        etat.SetIterationTime(s);
        total += s;
        // The first time apart: what is done once in a run shows there (a benchmark run alone
        // with --benchmark_filter gives the run's first).
        if (premiere)
            etat.counters["ms_premiere"] = s * 1000;
        premiere = false;
    }
    Rapports(etat, d, total, fenetre);
}

// A meal of 100 foods spread over the table, the last one chosen in modify mode.
void Repas100() {
    const int pas = static_cast<int>(TableauDisponibles.size() / 100);
    int i = 0;
    for (const auto &[nom, contenu] : TableauDisponibles)
        if (i++ % pas == 0 && TableauRepas.size() < 100) {
            TAliment_contenu c = contenu;
            c.quantite = 50;
            TableauRepas[nom] = c;
        }
    Form1->RafraichitExecute(Form1);
}

void Rien() {}

void BM_Demarrage(benchmark::State &etat) {
    Donnees &d = D(static_cast<int>(etat.range(0)));
    Mesure(
        etat, d, [] { Arrete(); }, Demarre, true);
    Arrete();
}

void BM_OuvreAlimentsDisponibles(benchmark::State &etat) {
    Donnees &d = D(static_cast<int>(etat.range(0)));
    Demarre();
    Repas100();
    Mesure(
        etat, d,
        [] {
            if (Form1->AlimentsDisponibles->isChecked())
                Form1->AlimentsDisponibles->trigger();
            Traite();
        },
        [] { Form1->AlimentsDisponibles->trigger(); });
    Arrete();
}

// The first opening in a session: the list is given its lines afresh.
void BM_OuvreAlimentsDisponiblesPremiereFois(benchmark::State &etat) {
    Donnees &d = D(static_cast<int>(etat.range(0)));
    Mesure(
        etat, d,
        [] {
            Arrete();
            Demarre();
            Repas100();
        },
        [] { Form1->AlimentsDisponibles->trigger(); });
    Arrete();
}

// From the opening until the report's last line is in, the event loop turning as the user's
// would: the whole time, and the longest turn of the loop meanwhile (ms_tour_max).
void BM_ListeJusquAuBout(benchmark::State &etat) {
    Donnees &d = D(static_cast<int>(etat.range(0)));
    double tourMax = 0;
    Mesure(
        etat, d,
        [] {
            Arrete();
            Demarre();
            Repas100();
        },
        [&] {
            Form1->AlimentsDisponibles->trigger();
            while (Bilan->ListeAliments->EnCours()) {
                const auto debut = Horloge::now();
                Traite();
                tourMax = std::max(tourMax, Secondes(debut));
            }
        });
    etat.counters["ms_tour_max"] = tourMax * 1000;
    Arrete();
}

// A language or unit switch, the report opened once and closed again, or never opened.
void Bascule(benchmark::State &etat, bool rapportOuvert, QAction *TForm1::*commande) {
    Donnees &d = D(static_cast<int>(etat.range(0)));
    Demarre();
    Repas100();
    if (rapportOuvert) {
        Form1->AlimentsDisponibles->trigger();
        Traite();
        Form1->AlimentsDisponibles->trigger();
    }
    bool francaisProchain = false;
    Mesure(etat, d, Rien, [&] {
        if (commande)
            (Form1->*commande)->trigger();
        else
            (francaisProchain ? Form1->Francais : Form1->Anglais)->trigger();
        francaisProchain = !francaisProchain;
    });
    Arrete();
}

void BM_LangueRapportOuvertUneFois(benchmark::State &etat) {
    Bascule(etat, true, nullptr);
}
void BM_UniteRapportOuvertUneFois(benchmark::State &etat) {
    Bascule(etat, true, &TForm1::EnergieEn);
}
void BM_LangueRapportJamaisOuvert(benchmark::State &etat) {
    Bascule(etat, false, nullptr);
}
void BM_UniteRapportJamaisOuvert(benchmark::State &etat) {
    Bascule(etat, false, &TForm1::EnergieEn);
}

void BM_EditeurModifie(benchmark::State &etat) {
    Donnees &d = D(static_cast<int>(etat.range(0)));
    Demarre();
    Repas100();
    Form2->FixeTableauSaisie(&TableauDisponibles);
    Form2->show();
    Form2->FenNomAlim->setText(d.noms.at(d.noms.size() / 2));
    int n = 0;
    Mesure(
        etat, d, [&] { Form2->GEdit->setText(QString::number(10 + n++ % 20)); },
        [] { Form2->ModifieAlExecute(Form2->Modifie); });
    Arrete();
}

// One letter typed in `champ`, emptied before each.
void TapeDesLettres(benchmark::State &etat, const Donnees &d, QLineEdit *champ) {
    champ->setFocus();
    const char lettres[] = "pocmr";
    int n = 0;
    Mesure(
        etat, d,
        [&] {
            champ->clear();
            Traite();
        },
        [&] { QTest::keyClick(champ, lettres[n++ % 5]); });
}

void BM_TapeUneLettre(benchmark::State &etat) {
    Donnees &d = D(static_cast<int>(etat.range(0)));
    Demarre();
    Repas100();
    TapeDesLettres(etat, d, Form1->BoitChoixAlim->lineEdit());
    Arrete();
}

// A letter typed in the editor's name field: the table's names asked for, the suggestions.
void BM_TapeUneLettreEditeur(benchmark::State &etat) {
    Donnees &d = D(static_cast<int>(etat.range(0)));
    Demarre();
    Form2->FixeTableauSaisie(&TableauDisponibles);
    Form2->show();
    TapeDesLettres(etat, d, Form2->FenNomAlim);
    Form2->hide();
    Arrete();
}

// The meal of 100 foods, the Day window open.
Donnees &DemarreJournee(benchmark::State &etat) {
    Donnees &d = D(static_cast<int>(etat.range(0)));
    Demarre();
    Repas100();
    MontreFenetreJournee(Form1);
    Traite();
    return d;
}

// Another meal of the day made the current one: the meal state swapped, every window refreshed.
void BM_ChoisitRepasDuJour(benchmark::State &etat) {
    Donnees &d = DemarreJournee(etat);
    std::size_t n = 0;
    Mesure(etat, d, Rien, [&] { FenetreJournee->Choisit(static_cast<int>(++n % 2)); });
    Arrete();
}

// A repaint of the diagram with the day's meals and total on it.
void BM_JourneeSurLeTriangle(benchmark::State &etat) {
    Donnees &d = DemarreJournee(etat);
    JourneeSurLeDiagramme() = true;
    Mesure(etat, d, Rien, [] { Form1->RafraichitEtape2Execute(Form1); });
    JourneeSurLeDiagramme() = false;
    Arrete();
}

// A share typed in the Day window: the day's rows and verdicts again.
void BM_PartTapee(benchmark::State &etat) {
    Donnees &d = DemarreJournee(etat);
    int n = 0;
    Mesure(etat, d, Rien, [&] {
        QAbstractItemModel *modele = FenetreJournee->TableJournee->model();
        modele->setData(modele->index(2, 2), QString::number(20 + n++ % 10));
    });
    Arrete();
}

void BM_Ajoute(benchmark::State &etat) {
    Donnees &d = D(static_cast<int>(etat.range(0)));
    Demarre();
    Repas100();
    Form1->ActiveModifieExecute(Form1);
    Mesure(etat, d, Rien, [] { Form1->AjouteExecute(Form1->Boutplus); });
    Arrete();
}

// Every food of the table in the meal, the meal window open, then shown in the other energy unit:
// every row's energy changes (its first opening: bench_grands).
void RepasDeToutLeTableau() {
    for (const auto &[nom, contenu] : TableauDisponibles) {
        TAliment_contenu c = contenu;
        c.quantite = 50;
        TableauRepas[nom] = c;
    }
    Form1->RafraichitExecute(Form1);
}

void BM_FenetreRepasChangeDUnite(benchmark::State &etat) {
    Donnees &d = D(static_cast<int>(etat.range(0)));
    Demarre();
    RepasDeToutLeTableau();
    MontreFenetreRepas(Form1);
    // The windows repainted as the meal window takes the keys: part of its opening, not of the
    // switch.
    Calme();
    Mesure(etat, d, Rien, [] {
        TAliment::UniteEnergie() = TAliment::UniteEnergie() == kUniteKJ ? kUniteKcal : kUniteKJ;
        FenetreRepas->Rafraichit();
    });
    Arrete();
}

// A meal of every food of a table of 10,000.
void DixMille(benchmark::internal::Benchmark *b) {
    b->Arg(10'000)->UseManualTime()->Unit(benchmark::kMillisecond);
}

void Tailles(benchmark::internal::Benchmark *b) {
    b->Arg(10'000)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMillisecond);
}

// Each action also over a table of a million foods, where it is to stay within 100 ms.
void TaillesEtMillion(benchmark::internal::Benchmark *b) {
    Tailles(b);
    b->Arg(1'000'000);
}

BENCHMARK(BM_Demarrage)->Apply(TaillesEtMillion)->Iterations(5);
BENCHMARK(BM_OuvreAlimentsDisponibles)->Apply(TaillesEtMillion)->Iterations(10);
BENCHMARK(BM_OuvreAlimentsDisponiblesPremiereFois)->Apply(TaillesEtMillion)->Iterations(5);
BENCHMARK(BM_ListeJusquAuBout)->Apply(Tailles)->Iterations(3);
BENCHMARK(BM_LangueRapportOuvertUneFois)->Apply(TaillesEtMillion)->Iterations(10);
BENCHMARK(BM_UniteRapportOuvertUneFois)->Apply(TaillesEtMillion)->Iterations(10);
BENCHMARK(BM_LangueRapportJamaisOuvert)->Apply(TaillesEtMillion)->Iterations(10);
BENCHMARK(BM_UniteRapportJamaisOuvert)->Apply(TaillesEtMillion)->Iterations(10);
BENCHMARK(BM_EditeurModifie)->Apply(TaillesEtMillion)->Iterations(10);
BENCHMARK(BM_TapeUneLettre)->Apply(TaillesEtMillion)->Iterations(20);
BENCHMARK(BM_TapeUneLettreEditeur)->Apply(TaillesEtMillion)->Iterations(20);
BENCHMARK(BM_ChoisitRepasDuJour)->Apply(TaillesEtMillion)->Iterations(20);
BENCHMARK(BM_JourneeSurLeTriangle)->Apply(TaillesEtMillion)->Iterations(20);
BENCHMARK(BM_PartTapee)->Apply(TaillesEtMillion)->Iterations(20);
BENCHMARK(BM_Ajoute)->Apply(TaillesEtMillion)->Iterations(20);
BENCHMARK(BM_FenetreRepasChangeDUnite)->Apply(DixMille)->Iterations(5);

} // namespace

int main(int argc, char **argv) {
    return banc::Lance(argc, argv);
}
