// A temporary folder for the journal's tests, removed with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "journal/ouverture.h"

struct TDossierTemporaire {
    std::filesystem::path chemin;
    TDossierTemporaire() {
        std::string modele = (std::filesystem::temp_directory_path() / "journal-XXXXXX").string();
        if (::mkdtemp(modele.data()) == nullptr)
            std::abort();
        chemin = modele;
    }
    ~TDossierTemporaire() {
        std::error_code e;
        std::filesystem::permissions(chemin, std::filesystem::perms::owner_all, e);
        std::filesystem::remove_all(chemin, e);
    }
    std::string operator/(const std::string &nom) const { return (chemin / nom).string(); }
};

// Opens (making it when missing) a journal that must open.
inline std::unique_ptr<TJournal> JournalOuvert(const std::string &chemin) {
    TOuvertureJournal o = OuvreJournal(chemin);
    EXPECT_TRUE(o.journal) << o.detail;
    if (!o.journal)
        std::abort();
    return std::move(o.journal);
}
