// What the window benchmarks share: generated food tables, the program started and stopped on
// Qt's offscreen platform, and the clock.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/Nutrigon1.h"
#include "app/fenetres.h"
#include "etat/etat_module.h"
#include "langues/traducteur.h"
#include "plateforme/application.h"
#include "saisie/saisie.h"

namespace banc {

using Horloge = std::chrono::steady_clock;

inline double Secondes(Horloge::time_point depuis) {
    return std::chrono::duration<double>(Horloge::now() - depuis).count();
}

inline void Traite() {
    QCoreApplication::processEvents();
}

// Distinct names of 8 to 20 bytes, some accented, in words as real tables have them.
inline TTableau_aliments TableGeneree(int nombre) {
    std::mt19937 alea(7);
    const char *const mots[] = {"Pomme",
                                "Pain",
                                "Fromage",
                                "Lait",
                                "Cr\xE8me",
                                "B\x9C"
                                "uf",
                                "Riz",
                                "Haricot",
                                "P\xE2t\xE9",
                                "Yaourt",
                                "Jambon",
                                "Poire"};
    const char *const sortes[] = {"crue",
                                  "cuit",
                                  "sec",
                                  "frais",
                                  "doux",
                                  "entier",
                                  "\xE9"
                                  "cr\xE9"
                                  "m\xE9"};
    std::map<std::string, TAliment_contenu> t; // made in random order, then put in the table at once
    for (int i = 0; static_cast<int>(t.size()) < nombre; ++i) {
        std::string nom =
            std::string(mots[alea() % 12]) + ' ' + sortes[alea() % 7] + ' ' + std::to_string(i);
        nom.resize(std::min<std::size_t>(nom.size(), 20));
        const float g = static_cast<float>(alea() % 600) / 10,
                    p = static_cast<float>(alea() % 250) / 10,
                    l = static_cast<float>(alea() % 150) / 10;
        t[nom] = TAliment_contenu(g, p, l, 100, static_cast<groupe_d_aliment>(alea() % 7));
    }
    TTableau_aliments tableau;
    tableau.insert(t.begin(), t.end());
    return tableau;
}

// Turns the event loop until two turns in a row paint nothing: what an opening left to do (the
// windows repainted as another one takes the keys) is not timed with the action after it.
inline void Calme() {
    class TPeintures : public QObject {
    public:
        int nombre = 0;
        bool eventFilter(QObject *, QEvent *event) override {
            if (event->type() == QEvent::Paint)
                ++nombre;
            return false;
        }
    } peintures;
    QCoreApplication::instance()->installEventFilter(&peintures);
    for (int tour = 0, calmes = 0; tour < 100 && calmes < 2; ++tour) {
        peintures.nombre = 0;
        Traite();
        calmes = peintures.nombre == 0 ? calmes + 1 : 0;
    }
    QCoreApplication::instance()->removeEventFilter(&peintures);
}

template <class F> double Mediane(int fois, F &&f) {
    std::vector<double> t;
    for (int i = 0; i < fois; ++i) {
        const auto debut = Horloge::now();
        f();
        t.push_back(Secondes(debut));
    }
    std::nth_element(t.begin(), t.begin() + fois / 2, t.end());
    return t[fois / 2];
}

inline void Demarre() {
    CreeFenetres();
    Form1->show();
    Traite();
}

inline void Arrete() {
    DetruitFenetres();
    ReinitialiseEtatModule();
    ReinitialiseEtatSaisie();
    TAliment::UnitesParDefaut();
    Traducteur::LangueCourante() = francais;
}

// The benchmarks of a window program run on Qt's offscreen platform unless told otherwise.
inline int Lance(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace banc
