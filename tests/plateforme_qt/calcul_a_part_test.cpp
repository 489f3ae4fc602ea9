// A computation on another thread: its answer comes on the object's thread, and an answer asked
// again or forgotten meanwhile never comes.
#include <gtest/gtest.h>

#include <QObject>
#include <QTest>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "plateforme/calcul_a_part.h"

namespace {

TEST(CalculAPart, OnlyTheLastRequestIsAnswered) {
    QObject contexte;
    std::vector<std::string> recus;
    std::vector<std::thread::id> fils;
    std::promise<void> libere;
    std::shared_future<void> attente = libere.get_future().share();
    {
        TCalculAPart<std::string> calcul(&contexte);
        const auto livre = [&](std::string r) {
            fils.push_back(std::this_thread::get_id());
            recus.push_back(std::move(r));
        };
        // The first is held until the others are asked; the second gives way to the third.
        calcul.Lance(
            [attente] {
                attente.wait();
                return std::string("premier");
            },
            livre);
        calcul.Lance([] { return std::string("deuxieme"); }, livre);
        std::thread::id fil;
        calcul.Lance(
            [&fil] {
                fil = std::this_thread::get_id();
                return std::string("troisieme");
            },
            livre);
        EXPECT_TRUE(calcul.EnCours());
        libere.set_value();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !recus.empty() && !calcul.EnCours(); }, 5000));
        EXPECT_EQ(recus, std::vector<std::string>{"troisieme"});
        EXPECT_NE(fil, std::this_thread::get_id());
        EXPECT_EQ(fils, std::vector<std::thread::id>{std::this_thread::get_id()});

        // Forgotten while it computes: no answer.
        std::promise<void> libere2;
        std::shared_future<void> attente2 = libere2.get_future().share();
        recus.clear();
        calcul.Lance(
            [attente2] {
                attente2.wait();
                return std::string("oublie");
            },
            livre);
        calcul.Oublie();
        libere2.set_value();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !calcul.EnCours(); }, 5000));
        EXPECT_TRUE(recus.empty());
    }
}

} // namespace
