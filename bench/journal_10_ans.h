// A journal of ten years (3,650 days of 4 meals of 6 foods, a weight a day) in a temporary folder
// (NUTRIGON_BENCH_DOSSIER chooses another), for the benchmarks of the journal and of the windows
// over it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "journal/dates.h"
#include "journal/ouverture.h"
#include "journal/sqlite.h"

inline constexpr int kJours = 3650;
inline constexpr const char *kPremier = "2015-01-01";

struct Journal10Ans {
    std::filesystem::path dossier;
    std::string chemin;
    std::unique_ptr<TJournal> journal;
    Journal10Ans() {
        const char *choisi = std::getenv("NUTRIGON_BENCH_DOSSIER");
        std::string modele =
            (std::filesystem::path(choisi ? choisi
                                          : std::filesystem::temp_directory_path().string()) /
             "journal-XXXXXX")
                .string();
        if (::mkdtemp(modele.data()) == nullptr)
            std::abort();
        dossier = modele;
        // Where the program looks for it when XDG_DATA_HOME is `dossier`.
        std::filesystem::create_directories(dossier / "Nutrigon");
        chemin = (dossier / "Nutrigon" / "journal.sqlite").string();
        journal = std::move(OuvreJournal(chemin).journal);
        if (!journal)
            std::abort();
        Remplit();
    }
    ~Journal10Ans() {
        journal.reset();
        std::filesystem::remove_all(dossier);
    }
    // Made in one transaction, straight in SQL: 87,600 changes one by one would take minutes.
    void Remplit() {
        TBaseSqlite &b = journal->Base();
        const char *noms[] = {"Petit d\xC3\xA9jeuner", "D\xC3\xA9jeuner", "Go\xC3\xBBter",
                              "D\xC3\xAEner"};
        std::mt19937 alea(1);
        TTransaction transaction(b);
        std::string date = kPremier;
        for (int j = 0; j < kJours; ++j, date = DateDecalee(date, 1)) {
            b.Requete("INSERT INTO jours VALUES (?1, 2000)").Lie(1, date).Execute();
            b.Requete("INSERT INTO poids VALUES (?1, ?2)")
                .Lie(1, date)
                .Lie(2, 70.0 + alea() % 100 / 10.0)
                .Execute();
            for (int m = 0; m < 4; ++m) {
                b.Requete("INSERT INTO repas(date, nom, part, ordre) VALUES (?1, ?2, 25, ?3)")
                    .Lie(1, date)
                    .Lie(2, noms[m])
                    .Lie(3, m)
                    .Execute();
                const std::int64_t repas = b.DernierId();
                for (int e = 0; e < 6; ++e)
                    b.Requete("INSERT INTO entrees(repas, ordre, nom, grammes, glucides, protides, "
                              "lipides, fibres, groupe) VALUES (?1, ?2, ?3, ?4, 50, 10, 5, 2, 2)")
                        .Lie(1, repas)
                        .Lie(2, e)
                        .Lie(3, "Aliment " + std::to_string(alea() % 400))
                        .Lie(4, double(alea() % 300))
                        .Execute();
            }
        }
        transaction.Valide();
        b.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    }
};
