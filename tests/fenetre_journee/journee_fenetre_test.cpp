// The day through the real windows: choosing a meal swaps the meal state and keeps the rules of
// the totals; a two-meal day saved, the program started again and the day reopened gives the
// same totals; names and shares typed in the table; the question on quitting; the day on the
// triangle only when asked; the exports; a balanced meal aims at its share of the day.
#include <QAction>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "etat/annulation_repas.h"
#include "etat/etat_module.h"
#include "etat/journal_courant.h"
#include "etat/journee_courante.h"
#include "etat/repas_courant.h"
#include "fenetre_journee/FenetreJournee.h"
#include "fenetre_journee/commandes_journee.h"
#include "journee/format_journee.h"
#include "journee/lignes_journee.h"
#include "plateforme/modele_lignes.h"
#include "plateforme/texte_qt.h"
#include "support/enregistrements.h"
#include "support/fenetres_fixture.h"
#include "support/manquants.h"

namespace {

class JourneeTest : public FenetresTest {
protected:
    void SetUp() override {
        FenetresTest::SetUp();
        Demarre();
    }
    void Demarre() {
        Form1->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
        TTableau_aliments aliments = TableauDisponibles;
        aliments["Pain"] = {49, 9, 3.2f, 100, feculents};
        aliments["Beurre"] = {0.6f, 0.9f, 81, 100, corps_gras};
        aliments["Steak"] = {0, 26, 10, 100, aliments_protidiques};
        aliments["Riz"] = {28, 2.7f, 0.3f, 100, feculents};
        FixeAliments(aliments);
        Form1->EnergieEnExecute(Form1); // kcal
    }
    static void Ouvre() {
        auto *action = Form1->findChild<QAction *>(QStringLiteral("Journee"));
        ASSERT_NE(action, nullptr);
        action->trigger();
        ASSERT_NE(FenetreJournee, nullptr);
        ASSERT_TRUE(FenetreJournee->isVisible());
    }
    // A cell's text as the table's model gives it to the view.
    static QString Cellule(int r, int c) {
        return FenetreJournee->TableJournee->model()->index(r, c).data().toString();
    }
    static int Lignes() { return FenetreJournee->TableJournee->model()->rowCount(); }
    static bool EditeurOuvert() {
        for (auto *e : FenetreJournee->TableJournee->viewport()->findChildren<QLineEdit *>())
            if (e->isVisible())
                return true;
        return false;
    }
    // Types into cell (r, c) as the user does: the cell opened, its text replaced, then Enter.
    static void TapeCellule(int r, int c, const QString &texte) {
        QTableView *table = FenetreJournee->TableJournee;
        const QModelIndex index = table->model()->index(r, c);
        table->setCurrentIndex(index);
        table->edit(index);
        QLineEdit *editeur = nullptr;
        for (auto *e : table->viewport()->findChildren<QLineEdit *>())
            if (e->isVisible())
                editeur = e;
        ASSERT_NE(editeur, nullptr);
        editeur->selectAll();
        editeur->insert(texte); // as typed over the selection, accents included
        QPointer<QLineEdit> suivi(editeur);
        QTest::keyClick(editeur, Qt::Key_Return);
        // The delegate commits the text and closes its editor once back in the event loop.
        ASSERT_TRUE(QTest::qWaitFor([&] { return suivi.isNull() || !suivi->isVisible(); }));
    }
    static float Grammes(const char *nom) {
        const auto e = TableauRepas.find(nom);
        return e == TableauRepas.end() ? 0 : e->second.quantite;
    }
    // Breakfast of bread and butter, lunch of steak and rice, lunch current.
    static void DeuxRepas() {
        Ouvre();
        ASSERT_TRUE(FixeGrammesAnnulable("Pain", 60, true));
        ASSERT_TRUE(FixeGrammesAnnulable("Beurre", 10, true));
        FenetreJournee->Choisit(1);
        EXPECT_TRUE(TableauRepas.empty());
        ASSERT_TRUE(FixeGrammesAnnulable("Steak", 120, true));
        ASSERT_TRUE(FixeGrammesAnnulable("Riz", 200, true));
        FenetreJournee->Rafraichit();
    }
};

TEST_F(JourneeTest, ChoosingAnotherMealSwapsTheMealAndItsTotals) {
    DeuxRepas();
    EXPECT_EQ(JourneeCourante().courant, 1u);
    EXPECT_TRUE(Cellule(1, 0).startsWith(QStringLiteral("\u25B6")));
    // Breakfast again: its foods, and totals that are its foods' sum, the meal before any choice.
    FenetreJournee->Choisit(0);
    EXPECT_EQ(TableauRepas.size(), 2u);
    EXPECT_FLOAT_EQ(Grammes("Pain"), 60);
    EXPECT_FLOAT_EQ(Grammes("Beurre"), 10);
    const TAliment somme = TotalGroupe(TableauRepas, tous_les_groupes);
    EXPECT_NEAR(TotalRepas.Quantite(), somme.Quantite(), 1e-3);
    EXPECT_NEAR(TotalAvantChoix.Quantite(), somme.Quantite(), 1e-3);
    // The report and the main window follow: the energy bar shows breakfast.
    EXPECT_EQ(Form1->PoidsRepas->value(), static_cast<int>(TotalRepas.ValeurEnergetique()));
    // The day's rows, worked by hand. Breakfast: 60 g of bread (100 g: 196 + 36 + 28.8 = 260.8
    // kcal) 156.48 kcal and 10 g of butter (100 g: 2.4 + 3.6 + 729 = 735) 73.5: 229.98. Lunch:
    // 120 g of steak (100 g: 104 + 90 = 194) 232.8 and 200 g of rice (100 g: 112 + 10.8 + 2.7 =
    // 125.5) 251: 483.8. The day: 713.78.
    EXPECT_EQ(Cellule(0, 3), QStringLiteral("230"));
    EXPECT_EQ(Cellule(1, 3), QStringLiteral("484"));
    EXPECT_EQ(Cellule(4, 3), QStringLiteral("714"));
    // Targets: 25 % and 35 % of 2000 kcal.
    EXPECT_EQ(Cellule(0, 4), QStringLiteral("500"));
    EXPECT_EQ(Cellule(1, 4), QStringLiteral("700"));
    EXPECT_FALSE(Cellule(1, 11).isEmpty());
    EXPECT_EQ(Cellule(2, 11), QStringLiteral("vide"));
}

TEST_F(JourneeTest, ATwoMealDaySavedAndReopenedAfterARestartGivesTheSameTotals) {
    SansJournal(); // the day file alone
    DeuxRepas();
    const QString fichier = Chemin(QStringLiteral("lundi.jour"));
    ASSERT_TRUE(EnregistreJournee(fichier));
    const TBilanJournee avant = BilanJournee(JourneeCourante(), TableauDisponibles);
    QStringList lignes;
    for (int r = 0; r < Lignes(); ++r)
        lignes << Cellule(r, 3) + QLatin1Char('/') + Cellule(r, 11);

    // Quit and start again, with the same foods.
    RedemarreAvecLocale("fran\xE7"
                        "ais",
                        ',');
    Demarre();
    SansJournal();
    EXPECT_TRUE(TableauRepas.empty());
    ASSERT_TRUE(OuvreJournee(fichier));
    MontreFenetreJournee(Form1);
    EXPECT_EQ(JourneeCourante().courant, 1u);
    EXPECT_FLOAT_EQ(Grammes("Steak"), 120);
    const TBilanJournee apres = BilanJournee(JourneeCourante(), TableauDisponibles);
    ASSERT_EQ(apres.repas.size(), avant.repas.size());
    for (std::size_t i = 0; i < avant.repas.size(); ++i)
        EXPECT_DOUBLE_EQ(apres.repas[i].energieKcal, avant.repas[i].energieKcal) << i;
    EXPECT_DOUBLE_EQ(apres.journee.energieKcal, avant.journee.energieKcal);
    QStringList relues;
    for (int r = 0; r < Lignes(); ++r)
        relues << Cellule(r, 3) + QLatin1Char('/') + Cellule(r, 11);
    EXPECT_EQ(relues, lignes);
    // Nothing changed since it was opened: quitting asks nothing.
    EXPECT_FALSE(JourneeNonEnregistree());
}

TEST_F(JourneeTest, NamesAndSharesTypedInTheTable) {
    Ouvre();
    // The table shows what a change made once its refresh, queued by the edit, has run.
    const auto message = [] { return FenetreJournee->MessageJournee->text(); };
    TapeCellule(0, 1, QStringLiteral("Matin"));
    EXPECT_EQ(JourneeCourante().repas[0].nom, "Matin");
    // A name another meal has is refused, and said.
    TapeCellule(1, 1, QStringLiteral("Matin"));
    EXPECT_NE(JourneeCourante().repas[1].nom, "Matin");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !message().isEmpty(); }));
    // A share of 40 % for breakfast: the shares make 115 %, which is said.
    TapeCellule(0, 2, QStringLiteral("40"));
    EXPECT_FLOAT_EQ(JourneeCourante().repas[0].part, 40);
    EXPECT_TRUE(QTest::qWaitFor([&] { return message().contains(QStringLiteral("115")); }))
        << message().toStdString();
    EXPECT_EQ(Cellule(0, 4), QStringLiteral("800"));
    // Back to 25 %: the message goes.
    TapeCellule(0, 2, QStringLiteral("25"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return message().isEmpty(); })) << message().toStdString();
    // The day's energy typed: the targets follow.
    FenetreJournee->EnergieJour->setValue(2400);
    EXPECT_EQ(Cellule(1, 4), QStringLiteral("840"));
}

TEST_F(JourneeTest, TheTableShowsTheDaysRowsThroughTheModel) {
    DeuxRepas();
    auto *modele = dynamic_cast<TModeleLignes *>(FenetreJournee->TableJournee->model());
    ASSERT_NE(modele, nullptr);
    const auto lignes = LignesJournee(JourneeCourante(), TableauDisponibles,
                                      EquilibreAffiche.Contenu(), francais, kUniteKcal);
    ASSERT_EQ(Lignes(), static_cast<int>(lignes.size()));
    const auto gras = [&](int r) {
        return modele->index(r, 1).data(Qt::FontRole).value<QFont>().bold();
    };
    const auto modifiable = [&](int r, int c) {
        return bool(modele->flags(modele->index(r, c)) & Qt::ItemIsEditable);
    };
    for (int r = 0; r < Lignes(); ++r) {
        const auto &l = lignes[static_cast<std::size_t>(r)];
        EXPECT_EQ(Cellule(r, 1), VersQString(l.nom)) << r;
        EXPECT_EQ(Cellule(r, 11), VersQString(l.verdict)) << r;
        EXPECT_EQ(gras(r), l.courant || l.journee) << r;
        for (int c = 0; c < 12; ++c)
            EXPECT_EQ(modifiable(r, c), !l.journee && (c == 1 || c == 2)) << r << ' ' << c;
    }
    // Enter on a name left as it was: nothing refused, nothing said; the row stays current.
    TapeCellule(1, 1, Cellule(1, 1));
    ASSERT_TRUE(QTest::qWaitFor([] { return !EditeurOuvert(); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(FenetreJournee->MessageJournee->text().isEmpty());
    EXPECT_EQ(Cellule(1, 1), VersQString(lignes[1].nom));
    // A share typed: the row stays current, the day's sum follows (25 + 30 + 30 + 10).
    TapeCellule(1, 2, QStringLiteral("30"));
    ASSERT_TRUE(QTest::qWaitFor([] { return Cellule(Lignes() - 1, 2) == QStringLiteral("95,0"); }));
    EXPECT_FLOAT_EQ(JourneeCourante().repas[1].part, 30);
    EXPECT_EQ(FenetreJournee->TableJournee->currentIndex().row(), 1);
}

TEST_F(JourneeTest, WithoutAJournalAnUnsavedDayIsAskedAboutOnQuitting) {
    SansJournal();
    DeuxRepas();
    const QStringList questions =
        Questions([] { Form1->close(); }, {{QMessageBox::Cancel, {}, {}}});
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.front().startsWith(QStringLiteral("La journée a été modifiée")));
    EXPECT_TRUE(Form1->isVisible());
    // Saved: the day's file, and no other question (the meal is the day's).
    const QString fichier = Chemin(QStringLiteral("mardi.jour"));
    const QStringList ensuite =
        Questions([] { Form1->close(); }, {{QMessageBox::Save, {}, {}}, {{}, {}, fichier}});
    EXPECT_EQ(ensuite.size(), 2);
    EXPECT_FALSE(Form1->isVisible());
    const QByteArray octets = LitFichier(fichier);
    EXPECT_TRUE(octets.startsWith(
        QByteArray(kVersionJournee.data(), static_cast<qsizetype>(kVersionJournee.size()))));
    EXPECT_TRUE(octets.contains("Steak;120"));
    EXPECT_TRUE(octets.contains("Pain;60"));
}

TEST_F(JourneeTest, TheDayOnTheTriangleOnlyWhenAsked) {
    DeuxRepas();
    Form1->RafraichitEtape2Execute(Form1);
    const QImage sans = Form1->Ecran1->Image().copy();
    const auto compte = [](const QImage &image, QRgb couleur) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) == couleur;
        return n;
    };
    EXPECT_EQ(compte(sans, 0x0000FF), 0);
    EXPECT_EQ(compte(sans, 0x000080), 0);
    auto *option = Form1->findChild<QAction *>(QStringLiteral("JourneeSurLeTriangle"));
    ASSERT_NE(option, nullptr);
    EXPECT_FALSE(option->isChecked());
    option->trigger();
    const QImage avec = Form1->Ecran1->Image().copy();
    EXPECT_GT(compte(avec, 0x0000FF), 20); // the two meals
    EXPECT_GT(compte(avec, 0x000080), 20); // the day's ring
    option->trigger();
    EXPECT_EQ(Form1->Ecran1->Image(), sans);
}

TEST_F(JourneeTest, TheDayExportsAsCsvAndPdf) {
    DeuxRepas();
    const QString csv = Chemin(QStringLiteral("jour.csv"));
    ASSERT_TRUE(ExporteJournee(csv));
    const QString texte = QString::fromUtf8(LitFichier(csv));
    EXPECT_TRUE(texte.contains(QStringLiteral("Steak;120")));
    EXPECT_TRUE(texte.contains(QString::fromUtf8("Déjeuner")));
    const QString pdf = Chemin(QStringLiteral("jour.pdf"));
    ASSERT_TRUE(ExporteJournee(pdf));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString lu = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(lu.contains(QStringLiteral("Steak"))) << lu.toStdString();
    EXPECT_TRUE(lu.contains(QString::fromUtf8("Petit-déjeuner"))) << lu.toStdString();
}

// A damaged day file changes nothing and says why.
TEST_F(JourneeTest, ADamagedDayFileChangesNothing) {
    DeuxRepas();
    const QString fichier = Chemin(QStringLiteral("abime.jour"));
    ASSERT_TRUE(EcritFichier(fichier, "Nutrigon journ\xC3\xA9"
                                      "e 1\nenergie;2000\ncourant;0\nrepas;25;3;Matin\nPain;10\n"));
    const TTableau_aliments avant = TableauRepas;
    const QStringList questions =
        Questions([&] { EXPECT_FALSE(OuvreJournee(fichier)); }, {{QMessageBox::Ok, {}, {}}});
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.front().contains(QStringLiteral("ligne 4")))
        << questions.front().toStdString();
    EXPECT_EQ(TableauRepas.size(), avant.size());
    EXPECT_EQ(JourneeCourante().repas[1].aliments.size(), 2u);
}

// Working by the day, a balanced meal aims at its share of the day's energy; an energy typed
// under Ajuste comes first.
TEST_F(JourneeTest, ABalancedMealAimsAtItsShareOfTheDay) {
    SansJournal(); // the day of the run alone: no rest of the day to aim at
    DeuxRepas(); // lunch current: 35 % of 2000 kcal
    double visee = 0;
    SurDialogueDe("EquilibreRepas", "DialogueEquilibre", [&](QWidget *d) {
        visee = Dans<QDoubleSpinBox>(d, "EnergieVisee")->value();
        QTest::mouseClick(Dans<QPushButton>(d, "Annuler"), Qt::LeftButton);
    });
    EXPECT_DOUBLE_EQ(visee, 700);
    Form1->AjusteValEn->setText(QStringLiteral("650"));
    SurDialogueDe("EquilibreRepas", "DialogueEquilibre", [&](QWidget *d) {
        visee = Dans<QDoubleSpinBox>(d, "EnergieVisee")->value();
        QTest::mouseClick(Dans<QPushButton>(d, "Annuler"), Qt::LeftButton);
    });
    EXPECT_DOUBLE_EQ(visee, 650);
}

// A day file changed on the disk since it was saved here is replaced only when the user says so.
TEST_F(JourneeTest, ADayFileChangedOnTheDiskIsNotReplacedUnasked) {
    DeuxRepas();
    const QString fichier = Chemin(QStringLiteral("jeudi.jour"));
    ASSERT_TRUE(EnregistreJournee(fichier));
    {
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("repas;0;0;Goûter\n");
    }
    const auto contenu = [&] { return LitFichier(fichier); };
    const QByteArray ailleurs = contenu();
    bool ecrit = true;
    QStringList questions = Questions([&] { ecrit = EnregistreJournee(fichier); },
                                      {{{}, QStringLiteral("Annuler"), {}}});
    ASSERT_EQ(questions.size(), 1);
    EXPECT_FALSE(ecrit);
    EXPECT_EQ(contenu(), ailleurs);
    questions = Questions([&] { ecrit = EnregistreJournee(fichier); },
                          {{{}, QStringLiteral("Remplacer"), {}}});
    EXPECT_EQ(questions.size(), 1);
    EXPECT_TRUE(ecrit);
    EXPECT_FALSE(contenu().contains("Goûter"));
    // Its own save is no change from elsewhere: no question the next time.
    EXPECT_TRUE(Questions([&] { ecrit = EnregistreJournee(fichier); }, {}).isEmpty());
    EXPECT_TRUE(ecrit);
}

// Beyond twenty missing foods the others are counted, as the meal window counts them: one
// "autre", the digits grouped in the interface language.
TEST_F(JourneeTest, MissingFoodsBeyondTwentyAreCountedInWords) {
    SansJournal(); // the day file alone
    for (const CasManquants &c : kCasManquants) {
        SCOPED_TRACE(c.manquants);
        Traducteur::LangueCourante() = c.langue;
        const QString fichier = Chemin(QStringLiteral("inconnus.jour"));
        ASSERT_TRUE(EcritFichier(fichier, "Nutrigon journ\xC3\xA9"
                                          "e 1\nenergie;2000\ncourant;0\nrepas;100;" +
                                              QByteArray::number(c.manquants + 1) +
                                              ";Matin\nPain;60\n" + LignesManquantes(c.manquants)));
        const QStringList messages =
            Questions([&] { EXPECT_TRUE(OuvreJournee(fichier)); }, {{QMessageBox::Ok, {}, {}}});
        ASSERT_EQ(messages.size(), 1);
        VerifieMessageManquants(messages.front(), c);
    }
}

// A food of the day that the food table lacks (another table is open) is not in the meal state,
// but stays in the day through every switch and save.
TEST_F(JourneeTest, AFoodTheTableLacksStaysInTheDay) {
    SansJournal(); // the day file alone
    const QString fichier = Chemin(QStringLiteral("vendredi.jour"));
    ASSERT_TRUE(EcritFichier(fichier, "Nutrigon journ\xC3\xA9"
                                      "e 1\nenergie;2000\ncourant;0\nrepas;50;2;Matin\n"
                                      "Pain;60\nCaviar;20\nrepas;50;0;Soir\n"));
    QStringList messages =
        Questions([&] { ASSERT_TRUE(OuvreJournee(fichier)); }, {{QMessageBox::Ok, {}, {}}});
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains(QStringLiteral("Caviar")));
    EXPECT_EQ(TableauRepas.size(), 1u);
    MontreFenetreJournee(Form1);
    FenetreJournee->Choisit(1);
    FenetreJournee->Choisit(0);
    ASSERT_TRUE(FixeGrammesAnnulable("Beurre", 10, true));
    ASSERT_TRUE(EnregistreJournee(fichier));
    const QByteArray octets = LitFichier(fichier);
    EXPECT_TRUE(octets.contains("Caviar;20")) << octets.toStdString();
    EXPECT_TRUE(octets.contains("Beurre;10"));
    EXPECT_TRUE(octets.contains("Pain;60"));
}

} // namespace
