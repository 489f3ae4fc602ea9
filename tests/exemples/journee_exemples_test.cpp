// The docs' worked example of goals, the day and Balance this meal, and the day and meal files
// the README shows.
#include <QDoubleSpinBox>
#include <QRegularExpression>
#include <QTableView>
#include <cmath>

#include <QPushButton>

#include "etat/journee_courante.h"
#include "exemples/gestes.h"
#include "fenetre_journee/FenetreJournee.h"
#include "fenetre_journee/commandes_journee.h"
#include "fenetre_repas/commandes_repas.h"

namespace {

using exemples::Inscrit;

struct Dit {
    const char *aliment;
    const char *mot; // how the document names it
};
// How each document writes a proposal: "3 g of butter instead of 20".
struct Redaction {
    const char *document;
    const char *forme;
    std::vector<Dit> aliments;
};
const std::vector<Redaction> kRedactions{
    {"README.md",
     "%1 g of %2 instead of %3",
     {{"Beurre doux", "butter"},
      {"Pain blanc", "bread"},
      {"Pomme crue", "apple"},
      {"Emmental", "Emmental"}}},
    {"resources/aide/Nutrigon.hlp",
     "%1 g de %2 au lieu de %3",
     {{"Beurre doux", "beurre"}, {"Pain blanc", "pain"}, {"Pomme crue", "pomme"}}},
    {"resources/aide/Mealgon.hlp",
     "%1 g of %2 instead of %3",
     {{"Unsalted butter", "butter"},
      {"White bread", "bread"},
      {"Apple, raw", "apple"},
      {"Swiss cheese", "cheese"}}},
};

void CliqueCellule(ExemplesTest &t, QTableView *table, int ligne, int colonne) {
    const QRect r = table->visualRect(table->model()->index(ligne, colonne));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, r.center());
    QCoreApplication::processEvents();
    ++t.actions;
}

// The common foods; the unit item as the example names it, to kcal; the goals' day energy;
// Ctrl+J, the quoted meal made current, its share and target as said; Ctrl+R and the other
// quotes typed; Équilibrer… aims at the target, its grams as said, the meal on the reference
// point within a point at the target within 1 %; Défaire brings the grams back.
const Inscrit objectifs("objectifs", [](ExemplesTest &t, const Exemple &e) {
    t.AjouteCourants();
    DIT(e, ExemplesTest::Libelle("EnergieEn"));
    t.Menu("MenuParametres", "EnergieEn");
    ASSERT_EQ(TAliment::UniteEnergie(), kUniteKcal);
    const auto energie = QRegularExpression(QStringLiteral("(\\d+) kcal")).match(e.texte);
    ASSERT_TRUE(energie.hasMatch()) << Ou(e);
    t.SurProchainDialogue([&](QWidget *d) {
        auto *champ = ExemplesTest::Dans<QDoubleSpinBox>(d, "EnergieJour");
        champ->setFocus();
        champ->selectAll();
        t.Tape(energie.captured(1));
        t.Clique(ExemplesTest::Dans<QPushButton>(d, "Appliquer"));
    });
    t.Menu("MenuParametres", "Objectifs");
    t.ArreteAttentes();
    ExemplesTest::Revient();
    t.Touche(Qt::Key_J, Qt::ControlModifier);
    ASSERT_NE(FenetreJournee, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FenetreJournee->isVisible(); }));
    QTableView *jour = FenetreJournee->TableJournee;
    const auto cellule = [jour](int r, int c) {
        return jour->model()->index(r, c).data().toString();
    };
    QStringList lignes = e.citations;
    int repas = -1;
    for (int r = 0; r < jour->model()->rowCount() - 1; ++r)
        if (lignes.removeOne(cellule(r, 1)))
            repas = r;
    ASSERT_GE(repas, 0) << Ou(e) << ": it quotes no meal of the day";
    CliqueCellule(t, jour, repas, 1);
    t.Clique(FenetreJournee->ChoisitRepasJour);
    ASSERT_EQ(JourneeCourante().courant, static_cast<std::size_t>(repas));
    const double cible = *EnergieCibleDuRepasCourant();
    DIT(e, QStringLiteral("%1 kcal").arg(std::lround(cible)));
    const QString part = cellule(repas, 2).replace(QLatin1Char(','), QLatin1Char('.'));
    DIT(e, QStringLiteral("%1 %").arg(std::lround(part.toDouble())));
    t.Touche(Qt::Key_R, Qt::ControlModifier);
    ASSERT_NE(FenetreRepas, nullptr) << "Ctrl+R from the Day window opens no meal window";
    ASSERT_TRUE(QTest::qWaitFor([&] { return FenetreRepas->isVisible(); }));
    ExemplesTest::Active(FenetreRepas);
    for (const QString &ligne : lignes)
        t.Ligne(ligne);
    ASSERT_EQ(TableauRepas.size(), static_cast<std::size_t>(lignes.size()));
    const TTableau_aliments avant = TableauRepas;
    t.SurProchainDialogue([&](QWidget *d) {
        EXPECT_NEAR(ExemplesTest::Dans<QDoubleSpinBox>(d, "EnergieVisee")->value(), cible, 0.5);
        t.Clique(ExemplesTest::Dans<QPushButton>(d, "Appliquer"));
    });
    t.Clique(FenetreRepas->BoutonEquilibre);
    t.ArreteAttentes();
    EXPECT_NEAR(TotalRepas.PourcentageGlucides(), EquilibreAffiche.PourcentageGlucides(), 1);
    EXPECT_NEAR(TotalRepas.PourcentageProtides(), EquilibreAffiche.PourcentageProtides(), 1);
    EXPECT_NEAR(TotalRepas.PourcentageLipides(), EquilibreAffiche.PourcentageLipides(), 1);
    EXPECT_NEAR(TotalRepas.ValeurEnergetique(), cible, cible / 100);
    for (const Redaction &r : kRedactions) {
        if (r.document != e.document)
            continue;
        for (const Dit &a : r.aliments) {
            ASSERT_TRUE(avant.contains(a.aliment)) << a.aliment;
            DIT(e, QString::fromUtf8(r.forme)
                       .arg(std::lround(ExemplesTest::Grammes(a.aliment)))
                       .arg(QString::fromUtf8(a.mot))
                       .arg(std::lround(avant.at(a.aliment).quantite)));
        }
    }
    t.Clique(FenetreRepas->BoutonDefait);
    for (const auto &[nom, aliment] : avant)
        EXPECT_NEAR(ExemplesTest::Grammes(nom), aliment.quantite, 1e-3) << nom;
});

// The file between the example's ``` lines.
QByteArray Fichier(const Exemple &e) {
    const std::size_t debut = e.brut.find("```\n");
    const std::size_t fin = e.brut.find("```", debut + 4);
    if (debut == std::string::npos || fin == std::string::npos)
        return {};
    return QByteArray::fromStdString(e.brut.substr(debut + 4, fin - debut - 4));
}
void Ecrit(const QString &chemin, const QByteArray &octets) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}
QByteArray Contenu(const QString &chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The day file shown opens with the common foods and is written back byte for byte.
const Inscrit fichierJour("fichier-jour", [](ExemplesTest &t, const Exemple &e) {
    const QByteArray octets = Fichier(e);
    ASSERT_FALSE(octets.isEmpty()) << Ou(e);
    t.AjouteCourants();
    Ecrit(t.Chemin(QStringLiteral("exemple.jour")), octets);
    ExemplesTest::Commande("Journee")->trigger();
    // Put into the journal at the date it says, then saved again from there.
    QString question;
    ExemplesTest::SurProchainDialogue([&question](QWidget *d) {
        question = d->objectName();
        if (auto *ok = d->findChild<QPushButton *>(QStringLiteral("DateOk")))
            ok->click();
    });
    ASSERT_TRUE(OuvreJournee(t.Chemin(QStringLiteral("exemple.jour"))));
    EXPECT_EQ(question, QStringLiteral("ImporteJournee"));
    EXPECT_EQ(DateJourneeCourante(), "2027-01-04");
    ASSERT_TRUE(EnregistreJournee(t.Chemin(QStringLiteral("relu.jour"))));
    EXPECT_EQ(Contenu(t.Chemin(QStringLiteral("relu.jour"))), octets);
});

// The meal file shown opens on a table that holds its foods and is written back byte for byte.
const Inscrit fichierRepas("fichier-repas", [](ExemplesTest &t, const Exemple &e) {
    const QByteArray octets = Fichier(e);
    ASSERT_FALSE(octets.isEmpty()) << Ou(e);
    TTableau_aliments aliments = TableauDisponibles;
    const QList<QByteArray> lignes = octets.trimmed().split('\n');
    for (const QByteArray &ligne : lignes.mid(2))
        aliments[DepuisQStringApprox(QString::fromUtf8(ligne.left(ligne.lastIndexOf(';'))))] = {
            50, 10, 10, 100, feculents};
    t.FixeAliments(aliments);
    Ecrit(t.Chemin(QStringLiteral("exemple.repas")), octets);
    ASSERT_TRUE(OuvreRepas(t.Chemin(QStringLiteral("exemple.repas"))));
    EXPECT_EQ(TableauRepas.size(), static_cast<std::size_t>(lignes.size() - 2));
    ASSERT_TRUE(EnregistreRepas(t.Chemin(QStringLiteral("relu.repas"))));
    EXPECT_EQ(Contenu(t.Chemin(QStringLiteral("relu.repas"))), octets);
});

} // namespace
