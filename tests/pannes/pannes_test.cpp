// A fault at every write of a save: whichever write, sync or rename fails, the save says so,
// the target keeps its old bytes and no temporary file stays.
#include <gtest/gtest.h>

#include <iostream>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "fichier/format.h"
#include "systeme/pannes.h"
#include "systeme/sauvegarde.h"

namespace fs = std::filesystem;

namespace {

TTableau_aliments Table(int taille, float graine) {
    TTableau_aliments t;
    for (int i = 0; i < taille; ++i)
        t["Aliment " + std::to_string(i)] = {graine + static_cast<float>(i), graine, 1.5f, 100,
                                             static_cast<groupe_d_aliment>(i % 8)};
    return t;
}

std::string Lit(const fs::path &chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

bool Sauve(const fs::path &chemin, const TTableau_aliments &table) {
    return RemplaceFichier(chemin, [&table](int h) { return EcritTableau(table, h); });
}

const char *Nom(Pannes::Sorte sorte) {
    static const char *noms[] = {"write call", "write(2)", "fsync", "rename"};
    return noms[sorte];
}

class PannesTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // In memory where there is a tmpfs: thousands of saves, each with its fsyncs.
        std::string modele = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        modele += "/nutrigon-pannes-XXXXXX";
        ASSERT_NE(::mkdtemp(modele.data()), nullptr);
        dossier = modele;
    }
    void TearDown() override {
        Pannes::Arme(Pannes::Ecriture, 0);
        fs::remove_all(dossier);
    }
    std::size_t Fichiers() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dossier), {}));
    }
    fs::path dossier;
};

TEST_P(PannesTest, EveryFailingWriteSyncOrRenameKeepsTheOldFile) {
    const int taille = GetParam();
    const TTableau_aliments nouvelle = Table(taille, 7);
    long echecs = 0;
    std::string attendu;
    // Over a missing target too, for the small tables (the large one takes the longest).
    for (const bool existe : {true, false}) {
        if (!existe && taille > 2)
            break;
        const fs::path cible = dossier / (existe ? "ancien.ngon" : "absent.ngon");
        if (existe) {
            ASSERT_TRUE(Sauve(cible, Table(taille + 1, 3)));
        }
        const std::string ancien = existe ? Lit(cible) : std::string();
        const std::size_t fichiers = Fichiers();
        for (int s = 0; s < Pannes::NombreDeSortes; ++s) {
            const auto sorte = static_cast<Pannes::Sorte>(s);
            // A save with nothing armed counts the calls at this point.
            const fs::path essai = dossier / "essai.ngon";
            Pannes::Arme(sorte, 0);
            ASSERT_TRUE(Sauve(essai, nouvelle));
            const long appels = Pannes::Appels(sorte);
            attendu = Lit(essai);
            fs::remove(essai);
            ASSERT_GT(appels, 0) << Nom(sorte);
            for (long n = 1; n <= appels; ++n) {
                Pannes::Arme(sorte, n);
                const bool sauve = Sauve(cible, nouvelle);
                ASSERT_GE(Pannes::Appels(sorte), n) << Nom(sorte) << " " << n;
                ASSERT_FALSE(sauve) << Nom(sorte) << " " << n << " of " << appels;
                ASSERT_EQ(fs::exists(cible), existe) << Nom(sorte) << " " << n;
                if (existe) {
                    ASSERT_TRUE(Lit(cible) == ancien) << Nom(sorte) << " " << n;
                }
                ASSERT_EQ(Fichiers(), fichiers)
                    << "temporary file left: " << Nom(sorte) << " " << n;
                ++echecs;
            }
        }
        Pannes::Arme(Pannes::Ecriture, 0);
        ASSERT_TRUE(Sauve(cible, nouvelle));
        EXPECT_EQ(attendu.size(), static_cast<std::size_t>(40 * taille));
        EXPECT_TRUE(Lit(cible) == attendu);
    }
    // Two writes per food go through FichierEcrit, and each failed once.
    EXPECT_GE(echecs, (taille > 2 ? 1L : 2L) * (2 * taille + 3));
    std::cout << "[ failures ] " << echecs << " saves failed, each kept the old file\n";
}

INSTANTIATE_TEST_SUITE_P(Tailles, PannesTest, ::testing::Values(1, 2, 1000));

} // namespace
