// The docs' examples of the meal window: lines that add a food, texts that open the
// suggestions, a row named by its portions, the breakfast and its count of actions, the Day
// window's verdict and the diagram's description of it.
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QTableView>
#include <cmath>

#include "exemples/gestes.h"
#include "fenetre_journee/FenetreJournee.h"

namespace {

using exemples::Inscrit;

QAbstractItemView *Suggestions() {
    auto *liste = qobject_cast<QAbstractItemView *>(QApplication::activePopupWidget());
    return liste && liste->objectName() == QStringLiteral("SuggestionsRepas") ? liste : nullptr;
}
QStringList Textes(const QAbstractItemView *liste) {
    QStringList textes;
    for (int i = 0; i < liste->model()->rowCount(); ++i)
        textes << liste->model()->index(i, 0).data().toString().simplified();
    return textes;
}
std::string Message() {
    return FenetreRepas->MessageRepas->text().toStdString();
}
// Every "N g" the example says is the grams of one of the meal's foods.
void GrammesDits(const Exemple &e) {
    const QRegularExpression grammes(QStringLiteral("(\\d+) g\\b"));
    for (const auto &m : grammes.globalMatch(e.texte)) {
        const double dit = m.captured(1).toDouble();
        bool trouve = false;
        for (const auto &[nom, aliment] : TableauRepas)
            trouve = trouve || std::lround(aliment.quantite) == std::lround(dit);
        EXPECT_TRUE(trouve) << Ou(e) << ": no food of the meal has " << dit << " g";
    }
}

// Each line, typed alone into an empty meal, adds one food, which the example names.
const Inscrit ajoute("ajoute", [](ExemplesTest &t, const Exemple &e) {
    t.AjouteCourants();
    t.OuvreRepas();
    ASSERT_FALSE(e.citations.isEmpty()) << Ou(e);
    for (const QString &ligne : e.citations) {
        Form1->PurgeRepas->trigger();
        FenetreRepas->AlimentAjoute->clear();
        t.Ligne(ligne);
        EXPECT_EQ(Suggestions(), nullptr) << ligne.toStdString();
        ASSERT_EQ(TableauRepas.size(), 1u) << Ou(e) << " " << ligne.toStdString() << ": " << Message();
        const QString nom = VersQString(TableauRepas.begin()->first);
        EXPECT_TRUE(e.texte.contains(nom, Qt::CaseInsensitive))
            << Ou(e) << " " << ligne.toStdString() << " adds " << nom.toStdString();
    }
});

// Each text opens the ranked suggestions and adds nothing; a quoted suggestion ("name —
// portions") is among those of the text before it.
const Inscrit propose("propose", [](ExemplesTest &t, const Exemple &e) {
    t.AjouteCourants();
    t.OuvreRepas();
    QStringList vues;
    ASSERT_FALSE(e.citations.isEmpty()) << Ou(e);
    for (const QString &citation : e.citations) {
        if (citation.contains(QStringLiteral(" \u2014 "))) {
            EXPECT_TRUE(vues.contains(citation)) << Ou(e) << " " << citation.toStdString() << " not in "
                                                 << vues.join(QStringLiteral(" | ")).toStdString();
            continue;
        }
        FenetreRepas->AlimentAjoute->clear();
        t.Ligne(citation);
        QAbstractItemView *liste = Suggestions();
        ASSERT_NE(liste, nullptr) << Ou(e) << " " << citation.toStdString() << ": " << Message();
        vues = Textes(liste);
        EXPECT_GE(vues.size(), 2) << citation.toStdString();
        EXPECT_TRUE(TableauRepas.empty()) << citation.toStdString();
        t.Touche(Qt::Key_Escape);
    }
});

// "Pain blanc (2 tranches)": the row of that many portions of the food reads so.
const Inscrit ligne("ligne", [](ExemplesTest &t, const Exemple &e) {
    t.AjouteCourants();
    t.OuvreRepas();
    ASSERT_FALSE(e.citations.isEmpty()) << Ou(e);
    const QRegularExpression forme(QStringLiteral("^(.+) \\((\\S+ .+)\\)$"));
    for (const QString &citation : e.citations) {
        const auto m = forme.match(citation);
        ASSERT_TRUE(m.hasMatch()) << Ou(e) << " " << citation.toStdString();
        Form1->PurgeRepas->trigger();
        t.Ligne(m.captured(2) + QLatin1Char(' ') + m.captured(1));
        ASSERT_EQ(TableauRepas.size(), 1u) << citation.toStdString() << ": " << Message();
        EXPECT_EQ(FenetreRepas->TableRepas->model()->index(0, 0).data().toString(), citation);
    }
});

// From a fresh start: the common foods, the meal window, one line each; the actions as said.
const Inscrit petitDejeuner("petit-dejeuner", [](ExemplesTest &t, const Exemple &e) {
    t.AjouteCourants();
    t.OuvreRepas();
    ASSERT_GE(e.citations.size(), 2) << Ou(e);
    for (const QString &ligne : e.citations) {
        const std::size_t avant = TableauRepas.size();
        t.Ligne(ligne);
        EXPECT_EQ(TableauRepas.size(), avant + 1) << ligne.toStdString() << ": " << Message();
    }
    DIT(e, QStringLiteral("%1 actions").arg(t.actions));
    GrammesDits(e);
});

int Colonne(QTableView *table, const QString &titre) {
    for (int c = 0; c < table->model()->columnCount(); ++c)
        if (table->model()->headerData(c, Qt::Horizontal).toString() == titre)
            return c;
    return -1;
}

// The lines typed into the day's first meal; the last quote is its verdict in the Day window,
// in the unit it names.
const Inscrit verdict("verdict", [](ExemplesTest &t, const Exemple &e) {
    ASSERT_GE(e.citations.size(), 2) << Ou(e);
    const QString attendu = e.citations.back();
    t.AjouteCourants();
    if (attendu.contains(QStringLiteral("kcal")) != (TAliment::UniteEnergie() == kUniteKcal))
        t.Menu("MenuParametres", "EnergieEn");
    ExemplesTest::Commande("Journee")->trigger();
    ASSERT_NE(FenetreJournee, nullptr);
    t.OuvreRepas();
    for (const QString &ligne : e.citations.mid(0, e.citations.size() - 1))
        t.Ligne(ligne);
    const int c = Colonne(FenetreJournee->TableJournee, QStringLiteral("Verdict"));
    ASSERT_GE(c, 0);
    (void)QTest::qWaitFor([&] {
        return FenetreJournee->TableJournee->model()->index(0, c).data().toString() == attendu;
    });
    EXPECT_EQ(FenetreJournee->TableJournee->model()->index(0, c).data().toString(), attendu)
        << Ou(e);
});

// The lines typed; the last quote is what a screen reader reads of the diagram.
const Inscrit lecteur("lecteur", [](ExemplesTest &t, const Exemple &e) {
    ASSERT_GE(e.citations.size(), 2) << Ou(e);
    t.AjouteCourants();
    t.OuvreRepas();
    for (const QString &ligne : e.citations.mid(0, e.citations.size() - 1))
        t.Ligne(ligne);
    EXPECT_EQ(Form1->Ecran1->accessibleDescription(), e.citations.back()) << Ou(e);
});

} // namespace
