// One meal through the real windows, the main window, the meal window, the Day window and the
// balance dialog: each shows the energy and the shares of energy the nutrient vocabulary gives
// for the meal's grams, with the program's energy table and with others put in its place.
#include <QAbstractItemModel>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <cmath>

#include "etat/etat_module.h"
#include "etat/journee_courante.h"
#include "etat/repas_courant.h"
#include "fenetre_journee/FenetreJournee.h"
#include "fenetre_repas/FenetreRepas.h"
#include "journee/journee.h"
#include "model/nutriments.h"
#include "plateforme/texte_qt.h"
#include "support/fenetres_fixture.h"

namespace {

struct CasTable {
    const char *nom;
    TFacteursEnergie facteurs;
    bool kj;
};

void PrintTo(const CasTable &c, std::ostream *os) {
    *os << c.nom;
}

const CasTable kCas[] = {
    {"the program's table, kcal", kFacteursEnergie, false},
    {"the program's table, kJ", kFacteursEnergie, true},
    {"fat at 8.8 kcal a gram, kcal", {{4, 4, 8.8f, 0}, 4.18}, false},
    {"fat at 8.8 kcal a gram and 4.184 kJ a kcal, kJ", {{4, 4, 8.8f, 0}, 4.184}, true},
    {"carbohydrate at 3.75 kcal a gram, kcal", {{3.75f, 4, 9, 0}, 4.18}, false},
};

// Bread and butter, steak, sugar: foods of AlimentsTest.
const std::vector<TLigneRepas> kRepas = {
    {"Pain", 60}, {"Beurre", 10}, {"Steak", 120}, {"Sucre", 15}};

// The column of `table` headed `titre`; -1 when none is.
int Colonne(const QAbstractItemModel *table, const QString &titre) {
    for (int c = 0; c < table->columnCount(); ++c)
        if (table->headerData(c, Qt::Horizontal).toString() == titre)
            return c;
    return -1;
}

QString Cellule(const QAbstractItemModel *table, int ligne, const QString &titre) {
    const int c = Colonne(table, titre);
    EXPECT_GE(c, 0) << titre.toStdString();
    return table->data(table->index(ligne, c)).toString();
}

class EnergiesFenetresTest : public AlimentsTest, public ::testing::WithParamInterface<CasTable> {
protected:
    void SetUp() override {
        AlimentsTest::SetUp();
        if (!GetParam().kj)
            Form1->EnergieEnExecute(Form1);
    }

    // The meal's grams of each nutrient, from the table's compositions.
    static TParNutriment<double> GrammesDuRepas() {
        TParNutriment<double> g{};
        for (const TLigneRepas &l : kRepas) {
            const TAliment_contenu &c = TableauDisponibles.at(l.nom);
            const double k = l.grammes / c.quantite;
            g[Indice(TNutriment::glucides)] += k * c.glucides;
            g[Indice(TNutriment::protides)] += k * c.protides;
            g[Indice(TNutriment::lipides)] += k * c.lipides;
        }
        return g;
    }
};

// `valeur` as a window writes it to `decimales`; a value too near a rounding edge would let the
// windows' small differences of arithmetic (a record's float steps, its 0.01) show.
QString Texte(double valeur, int decimales) {
    const double echelle = decimales == 0 ? 1 : 10;
    const double reste = valeur * echelle - std::floor(valeur * echelle);
    EXPECT_GT(std::abs(reste - 0.5), 0.01) << valeur << " is too near an edge for the test";
    return TexteNombre(valeur, decimales);
}

TEST_P(EnergiesFenetresTest, TheSameMealShowsTheVocabularysEnergyAndSharesInEveryWindow) {
    const TFacteursEnergieImposes imposes(GetParam().facteurs);
    RemplaceRepasCourant(TableauDuRepas(kRepas, TableauDisponibles));
    ASSERT_EQ(TableauRepas.size(), kRepas.size());

    const TParNutriment<double> grammes = GrammesDuRepas();
    const double energie = EnergieKcal(grammes) * UnitesParKcal();
    const TParNutriment<double> parts = PartsEnergie(grammes);
    const QString unite = VersQString(TAliment::UniteEnergie());
    ASSERT_EQ(unite, GetParam().kj ? QStringLiteral("kJ") : QStringLiteral("kcal"));
    const QString texteEnergie = Texte(energie, 0);
    QString partsEntieres[3], partsDixiemes[3];
    for (int n = 0; n < 3; ++n) {
        partsEntieres[n] = Texte(parts[static_cast<std::size_t>(n)], 0);
        partsDixiemes[n] = Texte(parts[static_cast<std::size_t>(n)], 1);
    }
    // A table other than the program's shows other figures: what follows is not by chance.
    const TFacteursEnergie &f = GetParam().facteurs;
    if (f.kcalParGramme != kFacteursEnergie.kcalParGramme || f.kjParKcal != kFacteursEnergie.kjParKcal) {
        const TFacteursEnergieImposes programme(kFacteursEnergie);
        EXPECT_NE(TexteNombre(EnergieKcal(grammes) * UnitesParKcal(), 0), texteEnergie);
    }

    // The main window: the meal's energy under Ajuste, its shares in the diagram's description.
    EXPECT_EQ(Form1->AjusteValEn->text(), texteEnergie);
    EXPECT_TRUE(Form1->Ecran1->accessibleDescription().startsWith(
        QStringLiteral("Repas : %1 % glucides, %2 % protides, %3 % lipides")
            .arg(partsEntieres[0], partsEntieres[1], partsEntieres[2])))
        << Form1->Ecran1->accessibleDescription().toStdString();

    // The meal window: the total row's energy.
    MontreFenetreRepas(Form1);
    ASSERT_NE(FenetreRepas, nullptr);
    const QAbstractItemModel *repas = FenetreRepas->TableRepas->model();
    ASSERT_EQ(repas->rowCount(), static_cast<int>(kRepas.size()) + 1);
    EXPECT_EQ(Cellule(repas, repas->rowCount() - 1, unite), texteEnergie);

    // The Day window: the current meal's row and the day's total, energy and shares.
    MontreFenetreJournee(Form1);
    ASSERT_NE(FenetreJournee, nullptr);
    const QAbstractItemModel *jour = FenetreJournee->TableJournee->model();
    const int courant = static_cast<int>(JourneeCourante().courant);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Cellule(jour, courant, unite).isEmpty(); }));
    for (const int ligne : {courant, jour->rowCount() - 1}) {
        SCOPED_TRACE(ligne);
        EXPECT_EQ(Cellule(jour, ligne, unite), texteEnergie);
        EXPECT_EQ(Cellule(jour, ligne, QStringLiteral("G %")), partsEntieres[0]);
        EXPECT_EQ(Cellule(jour, ligne, QStringLiteral("P %")), partsEntieres[1]);
        EXPECT_EQ(Cellule(jour, ligne, QStringLiteral("L %")), partsEntieres[2]);
    }

    // The balance dialog, aiming at no energy: the meal as it is, its energy and shares.
    SurDialogueDe("EquilibreRepas", "DialogueEquilibre", [&](QWidget *d) {
        Dans<QDoubleSpinBox>(d, "EnergieVisee")->setValue(0);
        const QString resultat = Dans<QLabel>(d, "ResultatEquilibre")->text();
        EXPECT_TRUE(resultat.startsWith(
            QStringLiteral("Énergie : %1 %2 — parts de l'énergie : G %3 %, P %4 %, L %5 %")
                .arg(texteEnergie, unite, partsDixiemes[0], partsDixiemes[1], partsDixiemes[2])))
            << resultat.toStdString();
    });
}

INSTANTIATE_TEST_SUITE_P(Tables, EnergiesFenetresTest, ::testing::ValuesIn(kCas));

} // namespace
