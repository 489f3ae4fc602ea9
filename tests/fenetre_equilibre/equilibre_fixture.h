// The fixture of the balance dialog's tests: the main window shown in kcal, a few foods of known
// composition, a meal put together, the dialog opened from its menu.
#pragma once

#include <QTest>
#include <functional>

#include "etat/annulation_repas.h"
#include "etat/etat_module.h"
#include "etat/repas_courant.h"
#include "model/nutriments.h"
#include "support/fenetres_fixture.h"

class EquilibreTest : public FenetresTest {
protected:
    void SetUp() override {
        FenetresTest::SetUp();
        Form1->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
        TTableau_aliments aliments = TableauDisponibles;
        aliments["Pain blanc"] = {49.2f, 8.9f, 3.3f, 100, feculents};
        aliments["Beurre doux"] = {0.1f, 0.9f, 81.1f, 100, corps_gras};
        aliments["Emmental"] = {1.4f, 27, 27.8f, 100, laitages};
        aliments["Pomme crue"] = {11.4f, 0.3f, 0.2f, 100, crudites};
        aliments["Sucre"] = {100, 0, 0, 100, sucres};
        aliments["Huile d'olive"] = {0, 0, 100, 100, corps_gras};
        aliments["Poulet"] = {0, 27, 3.6f, 100, aliments_protidiques};
        aliments["Eau"] = {0, 0, 0, 100, crudites};
        FixeAliments(aliments);
        Form1->EnergieEnExecute(Form1); // kcal
    }
    static void Repas(std::initializer_list<std::pair<const char *, float>> aliments) {
        for (const auto &[nom, g] : aliments)
            ASSERT_TRUE(FixeGrammesAnnulable(nom, g, true)) << nom;
        // The meal as built: nothing yet to undo.
        OublieAnnulationsRepas();
    }
    // Opens the dialog from its menu and runs `geste` on it.
    static void Equilibre(const std::function<void(QWidget *)> &geste) {
        SurDialogueDe("EquilibreRepas", "DialogueEquilibre", geste);
    }
    static float Grammes(const char *nom) {
        const auto e = TableauRepas.find(nom);
        return e == TableauRepas.end() ? 0 : e->second.quantite;
    }
    // The meal's energy in kcal, in the program's vocabulary (the dialog's aim, not its figure).
    static double Kcal(const TAliment &a) {
        return EnergieKcal(::Grammes<double>(a.Glucides(), a.Protides(), a.Lipides()));
    }
};
