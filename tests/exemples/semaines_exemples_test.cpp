// The worked example of the weeks, typed as written: the body's energy in the goals dialog.
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "etat/objectifs_courants.h"
#include "exemples/gestes.h"

namespace {

// A field of the dialog given the text quoted, typed over what it holds.
void TapeDans(ExemplesTest &t, QDoubleSpinBox *champ, const QString &texte) {
    ASSERT_NE(champ, nullptr);
    champ->setFocus();
    champ->selectAll();
    t.Tape(texte);
}

// Quoted in order: the sex, the age, the height, the weight and the activity.
const exemples::Inscrit corps("corps", [](ExemplesTest &t, const Exemple &e) {
    ASSERT_EQ(e.citations.size(), 5) << Ou(e);
    DIT(e, ExemplesTest::Libelle("EnergieEn"));
    t.Menu("MenuParametres", "EnergieEn");
    ASSERT_EQ(TAliment::UniteEnergie(), kUniteKcal);
    QString repos, proposee;
    double energie = 0;
    t.SurProchainDialogue([&](QWidget *d) {
        for (const char *nom : {"CorpsFemme", "CorpsHomme"}) {
            auto *b = ExemplesTest::Dans<QRadioButton>(d, nom);
            if (b->text().remove(QLatin1Char('&')) == e.citations[0])
                t.Clique(b);
        }
        TapeDans(t, ExemplesTest::Dans<QDoubleSpinBox>(d, "CorpsAge"), e.citations[1]);
        TapeDans(t, ExemplesTest::Dans<QDoubleSpinBox>(d, "CorpsTaille"), e.citations[2]);
        TapeDans(t, ExemplesTest::Dans<QDoubleSpinBox>(d, "CorpsPoids"), e.citations[3]);
        auto *activite = ExemplesTest::Dans<QComboBox>(d, "CorpsActivite");
        const int niveau = activite->findText(e.citations[4]);
        ASSERT_GE(niveau, 0) << Ou(e) << ": no activity " << e.citations[4].toStdString();
        activite->setCurrentIndex(niveau);
        repos = ExemplesTest::Dans<QLabel>(d, "CorpsRepos")->text();
        proposee = ExemplesTest::Dans<QLabel>(d, "CorpsProposee")->text();
        t.Clique(ExemplesTest::Dans<QPushButton>(d, "UtiliserEnergie"));
        energie = ExemplesTest::Dans<QDoubleSpinBox>(d, "EnergieJour")->value();
        t.Clique(ExemplesTest::Dans<QPushButton>(d, "Appliquer"));
    });
    t.Menu("MenuParametres", "Objectifs");
    t.ArreteAttentes();
    // The figures the passage gives are the dialog's own.
    const auto kcal = QRegularExpression(QStringLiteral("(\\d+) kcal")).match(repos);
    ASSERT_TRUE(kcal.hasMatch()) << repos.toStdString();
    DIT(e, kcal.captured(0));
    const auto calcul = QRegularExpression(QStringLiteral("\\d+ × [\\d.,]+ = \\d+ kcal")).match(proposee);
    ASSERT_TRUE(calcul.hasMatch()) << proposee.toStdString();
    DIT(e, calcul.captured(0));
    DIT(e, QStringLiteral("%1 kcal").arg(std::lround(energie)));
    EXPECT_NEAR(EnergieJourCible(), energie, 0.5);
});

} // namespace
