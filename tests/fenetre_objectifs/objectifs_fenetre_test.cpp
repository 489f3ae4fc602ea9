// The goals dialog through the real windows: applied goals move the reference marker and change
// the report's reference; Rétablir puts the built-in one back in the fields; Annuler changes
// nothing; grams a day give their shares and their energy, and reopen as grams; shares that do
// not make 100 cannot be applied.
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include "bilan/BilanRepas.h"
#include "etat/etat_module.h"
#include "etat/fichier_courant.h"
#include "etat/objectifs_courants.h"
#include "support/fenetres_fixture.h"

namespace {

class ObjectifsTest : public AlimentsTest {
protected:
    void SetUp() override {
        AlimentsTest::SetUp();
        // A meal, so that the diagram draws its markers.
        Choisit("Pain");
        Form1->ActiveModifieExecute(Form1);
        Form1->AjouteExecute(Form1);
        FichierCourant.TableModifiee = false;
    }
    // Opens the dialog from its menu and runs `geste` on it.
    static void Objectifs(const std::function<void(QWidget *)> &geste) {
        SurDialogueDe("Objectifs", "DialogueObjectifs", geste);
    }
    // Centre of the red reference disc in the painted diagram.
    static QPointF CentreRouge() {
        Form1->RafraichitEtape2Execute(Form1);
        const QImage &image = Form1->Ecran1->Image();
        double x = 0, y = 0;
        int n = 0;
        for (int j = 0; j < image.height(); ++j)
            for (int i = 0; i < image.width(); ++i)
                if ((image.pixel(i, j) & 0xFFFFFF) == 0xFF0000) {
                    x += i;
                    y += j;
                    ++n;
                }
        EXPECT_GT(n, 50);
        return n ? QPointF(x / n, y / n) : QPointF();
    }
    static QStringList LignesDisponibles() {
        if (!Form1->AlimentsDisponibles->isChecked())
            Form1->AlimentsDisponibles->trigger();
        return Bilan->ListeAliments->toPlainText().split(u'\n');
    }
};

TEST_F(ObjectifsTest, APresetAppliedMovesTheReferenceAndRestoreBringsItBack) {
    const QImage avant = (Form1->RafraichitEtape2Execute(Form1), Form1->Ecran1->Image().copy());
    const QPointF rouge = CentreRouge();
    Objectifs([&](QWidget *d) {
        auto *reglages = Dans<QComboBox>(d, "PreReglages");
        EXPECT_EQ(reglages->currentIndex(), 0); // the built-in reference's shares
        EXPECT_NEAR(Dans<QDoubleSpinBox>(d, "PartGlucides")->value(), 50.0, 0.05);
        // "Moins de glucides": 40 / 25 / 35.
        reglages->setCurrentIndex(1);
        emit reglages->activated(1);
        EXPECT_DOUBLE_EQ(Dans<QDoubleSpinBox>(d, "PartGlucides")->value(), 40);
        QTest::mouseClick(Dans<QPushButton>(d, "Appliquer"), Qt::LeftButton);
    });
    // The table's reference is the 100 g whose energy comes 40/25/35.
    const TAliment_contenu &e = TableauDisponibles.at("Equilibre");
    EXPECT_NEAR(e.glucides, 49.66, 0.01);
    EXPECT_NEAR(e.protides, 31.03, 0.01);
    EXPECT_NEAR(e.lipides, 19.31, 0.01);
    EXPECT_NEAR(EquilibreAffiche.PourcentageGlucides(), 40, 0.01);
    EXPECT_NEAR(EquilibreAffiche.PourcentageLipides(), 35, 0.01);
    EXPECT_TRUE(FichierCourant.TableModifiee);
    // Less carbohydrate: the red disc goes down, towards the base of the triangle.
    const QPointF nouveau = CentreRouge();
    EXPECT_GT(nouveau.y() - rouge.y(), 10);
    // The report of the available foods lists the new reference.
    EXPECT_TRUE(
        LignesDisponibles().contains(QStringLiteral("Equilibre\t049,7\t031,0\t019,3\t100,0")))
        << LignesDisponibles().join(u'|').toStdString();

    Objectifs([&](QWidget *d) {
        EXPECT_EQ(Dans<QComboBox>(d, "PreReglages")->currentIndex(), 1);
        QTest::mouseClick(Dans<QPushButton>(d, "Retablir"), Qt::LeftButton);
        QTest::mouseClick(Dans<QPushButton>(d, "Appliquer"), Qt::LeftButton);
    });
    EXPECT_FLOAT_EQ(TableauDisponibles.at("Equilibre").glucides, 61.4f);
    EXPECT_FLOAT_EQ(TableauDisponibles.at("Equilibre").lipides, 18.2f);
    Form1->RafraichitEtape2Execute(Form1);
    EXPECT_EQ(Form1->Ecran1->Image(), avant);
    EXPECT_TRUE(
        LignesDisponibles().contains(QStringLiteral("Equilibre\t061,4\t020,4\t018,2\t100,0")));
}

TEST_F(ObjectifsTest, CancelChangesNothing) {
    const TTableau_aliments avant = TableauDisponibles;
    Objectifs([&](QWidget *d) {
        Dans<QDoubleSpinBox>(d, "EnergieJour")->setValue(9000);
        auto *reglages = Dans<QComboBox>(d, "PreReglages");
        reglages->setCurrentIndex(2);
        emit reglages->activated(2);
        QTest::mouseClick(Dans<QPushButton>(d, "Annuler"), Qt::LeftButton);
    });
    EXPECT_EQ(TableauDisponibles.at("Equilibre").glucides, avant.at("Equilibre").glucides);
    EXPECT_EQ(TableauDisponibles.size(), avant.size());
    EXPECT_FALSE(FichierCourant.TableModifiee);
    EXPECT_DOUBLE_EQ(EnergieJourCible(), 2000);
}

// Typed on the keyboard: shares that do not make 100 leave Appliquer disabled and say so.
TEST_F(ObjectifsTest, SharesThatDoNotMakeAHundredCannotBeApplied) {
    Objectifs([&](QWidget *d) {
        auto *glucides = Dans<QDoubleSpinBox>(d, "PartGlucides");
        auto *appliquer = Dans<QPushButton>(d, "Appliquer");
        EXPECT_TRUE(appliquer->isEnabled());
        glucides->setFocus();
        glucides->selectAll();
        QTest::keyClicks(glucides, QStringLiteral("60"));
        EXPECT_DOUBLE_EQ(glucides->value(), 60);
        EXPECT_FALSE(appliquer->isEnabled());
        EXPECT_TRUE(Dans<QLabel>(d, "SommeParts")->text().contains(QStringLiteral("100 %")));
        EXPECT_EQ(Dans<QComboBox>(d, "PreReglages")->currentText(), QStringLiteral("Personnalisé"));
        auto *lipides = Dans<QDoubleSpinBox>(d, "PartLipides");
        lipides->setFocus();
        lipides->selectAll();
        QTest::keyClicks(lipides, QStringLiteral("23,4"));
        EXPECT_TRUE(appliquer->isEnabled());
        QTest::mouseClick(appliquer, Qt::LeftButton);
    });
    EXPECT_NEAR(EquilibreAffiche.PourcentageGlucides(), 60, 0.01);
    EXPECT_NEAR(EquilibreAffiche.PourcentageLipides(), 23.4, 0.01);
}

// 250 g of carbohydrate, 90 g of protein and 70 g of fat a day: 1990 kcal, and their shares.
TEST_F(ObjectifsTest, GramsADayGiveTheirEnergyAndShares) {
    Form1->EnergieEnExecute(Form1); // kcal
    ASSERT_EQ(TAliment::UniteEnergie(), kUniteKcal);
    Objectifs([&](QWidget *d) {
        QTest::mouseClick(Dans<QRadioButton>(d, "EnGrammes"), Qt::LeftButton);
        EXPECT_FALSE(Dans<QDoubleSpinBox>(d, "EnergieJour")->isEnabled());
        Dans<QDoubleSpinBox>(d, "PartGlucides")->setValue(250);
        Dans<QDoubleSpinBox>(d, "PartProtides")->setValue(90);
        Dans<QDoubleSpinBox>(d, "PartLipides")->setValue(70);
        EXPECT_DOUBLE_EQ(Dans<QDoubleSpinBox>(d, "EnergieJour")->value(), 1990);
        QTest::mouseClick(Dans<QPushButton>(d, "Appliquer"), Qt::LeftButton);
    });
    EXPECT_NEAR(EnergieJourCible(), 1990, 1e-9);
    EXPECT_NEAR(EquilibreAffiche.PourcentageGlucides(), 100 * 1000 / 1990.0, 0.01);
    EXPECT_NEAR(EquilibreAffiche.PourcentageProtides(), 100 * 360 / 1990.0, 0.01);
}

// In English the reference is "Balance"; the French entry the table also holds follows.
TEST_F(ObjectifsTest, BothLanguagesEntriesFollowTheGoals) {
    Form1->AnglaisExecute(Form1);
    ASSERT_EQ(TableauDisponibles.count("Balance"), 1u);
    ASSERT_EQ(TableauDisponibles.count("Equilibre"), 1u);
    Objectifs([&](QWidget *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Goals"));
        auto *reglages = Dans<QComboBox>(d, "PreReglages");
        reglages->setCurrentIndex(2);
        emit reglages->activated(2);
        QTest::mouseClick(Dans<QPushButton>(d, "Appliquer"), Qt::LeftButton);
    });
    EXPECT_EQ(EquilibreAffiche.Nom(), "Balance");
    EXPECT_NEAR(EquilibreAffiche.PourcentageProtides(), 25, 0.01);
    Form1->FrancaisExecute(Form1);
    EXPECT_EQ(EquilibreAffiche.Nom(), "Equilibre");
    EXPECT_NEAR(EquilibreAffiche.PourcentageProtides(), 25, 0.01);
}

// Rétablir only fills the fields: reached by Tab from the last field (the body's activity, when
// the body proposes nothing), Enter on it keeps the dialog open
// and what was typed elsewhere; Appliquer, the default button, then writes it.
TEST_F(ObjectifsTest, RestoreOnlyFillsTheFields) {
    Form1->EnergieEnExecute(Form1); // kcal
    ASSERT_TRUE(AppliqueParts({40, 25, 35}));
    Objectifs([&](QWidget *d) {
        auto *appliquer = Dans<QPushButton>(d, "Appliquer");
        auto *retablir = Dans<QPushButton>(d, "Retablir");
        EXPECT_TRUE(appliquer->isDefault());
        EXPECT_FALSE(retablir->isDefault());
        auto *energie = Dans<QDoubleSpinBox>(d, "EnergieJour");
        energie->setFocus();
        energie->selectAll();
        QTest::keyClicks(energie, QStringLiteral("1800"));
        auto *lipides = Dans<QDoubleSpinBox>(d, "PartLipides");
        EXPECT_DOUBLE_EQ(lipides->value(), 35);
        auto *activite = Dans<QComboBox>(d, "CorpsActivite");
        activite->setFocus();
        QTest::keyClick(activite, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), retablir);
        QTest::keyClick(retablir, Qt::Key_Return);
        EXPECT_TRUE(d->isVisible());
        EXPECT_DOUBLE_EQ(Dans<QDoubleSpinBox>(d, "PartGlucides")->value(), 50);
        EXPECT_DOUBLE_EQ(Dans<QDoubleSpinBox>(d, "PartProtides")->value(), 16.6);
        EXPECT_DOUBLE_EQ(lipides->value(), 33.4);
        EXPECT_DOUBLE_EQ(energie->value(), 1800);
        EXPECT_EQ(Dans<QComboBox>(d, "PreReglages")->currentIndex(), 0);
        // Nothing written yet.
        EXPECT_NEAR(EquilibreAffiche.PourcentageGlucides(), 40, 0.01);
        EXPECT_DOUBLE_EQ(EnergieJourCible(), 2000);
        QTest::mouseClick(appliquer, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_FLOAT_EQ(TableauDisponibles.at("Equilibre").glucides, 61.4f);
    EXPECT_FLOAT_EQ(TableauDisponibles.at("Equilibre").protides, 20.4f);
    EXPECT_FLOAT_EQ(TableauDisponibles.at("Equilibre").lipides, 18.2f);
    EXPECT_DOUBLE_EQ(EnergieJourCible(), 1800);
}

// Goals applied as grams a day reopen as those grams; applied again unchanged, or said as shares
// with only the day's energy changed, they stay exactly the goals they were.
TEST_F(ObjectifsTest, GramsADayReopenAsGramsAndStayTheSameGoals) {
    Form1->EnergieEnExecute(Form1); // kcal
    const auto tape = [](QDoubleSpinBox *champ, const char *texte) {
        champ->setFocus();
        champ->selectAll();
        QTest::keyClicks(champ, QString::fromLatin1(texte));
    };
    Objectifs([&](QWidget *d) {
        QTest::mouseClick(Dans<QRadioButton>(d, "EnGrammes"), Qt::LeftButton);
        tape(Dans<QDoubleSpinBox>(d, "PartGlucides"), "250");
        tape(Dans<QDoubleSpinBox>(d, "PartProtides"), "90");
        tape(Dans<QDoubleSpinBox>(d, "PartLipides"), "70");
        QTest::mouseClick(Dans<QPushButton>(d, "Appliquer"), Qt::LeftButton);
    });
    const TAliment_contenu applique = TableauDisponibles.at("Equilibre");
    const auto memes = [&] {
        const TAliment_contenu &e = TableauDisponibles.at("Equilibre");
        EXPECT_EQ(e.glucides, applique.glucides);
        EXPECT_EQ(e.protides, applique.protides);
        EXPECT_EQ(e.lipides, applique.lipides);
        EXPECT_EQ(e.quantite, applique.quantite);
    };
    EXPECT_DOUBLE_EQ(EnergieJourCible(), 1990);

    Objectifs([&](QWidget *d) {
        EXPECT_TRUE(Dans<QRadioButton>(d, "EnGrammes")->isChecked());
        EXPECT_DOUBLE_EQ(Dans<QDoubleSpinBox>(d, "PartGlucides")->value(), 250);
        EXPECT_DOUBLE_EQ(Dans<QDoubleSpinBox>(d, "PartProtides")->value(), 90);
        EXPECT_DOUBLE_EQ(Dans<QDoubleSpinBox>(d, "PartLipides")->value(), 70);
        EXPECT_DOUBLE_EQ(Dans<QDoubleSpinBox>(d, "EnergieJour")->value(), 1990);
        auto *appliquer = Dans<QPushButton>(d, "Appliquer");
        ASSERT_TRUE(appliquer->isEnabled());
        QTest::mouseClick(appliquer, Qt::LeftButton);
    });
    memes();
    EXPECT_DOUBLE_EQ(EnergieJourCible(), 1990);

    // Said as shares they make 100 and can be applied; only the day's energy changes.
    Objectifs([&](QWidget *d) {
        QTest::mouseClick(Dans<QRadioButton>(d, "EnParts"), Qt::LeftButton);
        EXPECT_DOUBLE_EQ(Dans<QDoubleSpinBox>(d, "PartGlucides")->value(), 50.2);
        EXPECT_DOUBLE_EQ(Dans<QDoubleSpinBox>(d, "PartProtides")->value(), 18.1);
        EXPECT_DOUBLE_EQ(Dans<QDoubleSpinBox>(d, "PartLipides")->value(), 31.7);
        const QString total = Dans<QLabel>(d, "SommeParts")->text();
        EXPECT_EQ(total, QStringLiteral("Total : 100,0 %"));
        tape(Dans<QDoubleSpinBox>(d, "EnergieJour"), "2200");
        auto *appliquer = Dans<QPushButton>(d, "Appliquer");
        ASSERT_TRUE(appliquer->isEnabled()) << total.toStdString();
        QTest::mouseClick(appliquer, Qt::LeftButton);
    });
    memes();
    EXPECT_DOUBLE_EQ(EnergieJourCible(), 2200);
    // Applied as shares, they reopen as shares.
    Objectifs([&](QWidget *d) {
        EXPECT_TRUE(Dans<QRadioButton>(d, "EnParts")->isChecked());
        EXPECT_DOUBLE_EQ(Dans<QDoubleSpinBox>(d, "PartGlucides")->value(), 50.2);
    });
}

// Applied in English on a table that holds only "Balance", the goals are also "Equilibre": the
// switch to French shows the same reference.
TEST_F(ObjectifsTest, ApplyWritesBothLanguagesNames) {
    Form1->AnglaisExecute(Form1);
    TTableau_aliments sansFrancais = TableauDisponibles;
    sansFrancais.erase("Equilibre");
    FixeAliments(sansFrancais);
    ASSERT_EQ(TableauDisponibles.count("Equilibre"), 0u);
    Objectifs([&](QWidget *d) {
        auto *reglages = Dans<QComboBox>(d, "PreReglages");
        reglages->setFocus();
        reglages->setCurrentIndex(2); // "More protein": 45/25/30
        emit reglages->activated(2);
        QTest::mouseClick(Dans<QPushButton>(d, "Appliquer"), Qt::LeftButton);
    });
    ASSERT_EQ(TableauDisponibles.count("Equilibre"), 1u);
    EXPECT_EQ(TableauDisponibles.at("Equilibre").protides, TableauDisponibles.at("Balance").protides);
    const QPointF anglais = CentreRouge();
    Form1->FrancaisExecute(Form1);
    EXPECT_EQ(EquilibreAffiche.Nom(), "Equilibre");
    EXPECT_NEAR(EquilibreAffiche.PourcentageProtides(), 25, 0.01);
    const QPointF francais = CentreRouge();
    EXPECT_NEAR(francais.x(), anglais.x(), 0.5);
    EXPECT_NEAR(francais.y(), anglais.y(), 0.5);
}

} // namespace
