// The docs' examples of the main window: a meal composed with the choice box and the steps,
// its count of actions, and what the choice box lists for a few letters.
#include <QButtonGroup>
#include <QRegularExpression>
#include <cmath>

#include "exemples/gestes.h"

namespace {

using exemples::Inscrit;

QComboBox *Boite() {
    return Form1->BoitChoixAlim;
}
QStringList Proposes() {
    QStringList noms;
    QAbstractItemView *liste = ExemplesTest::ListeChoix();
    if (liste->isVisible())
        for (int i = 0; i < liste->model()->rowCount(); ++i)
            noms << liste->model()->index(i, 0).data().toString();
    return noms;
}

// A name typed into the box: clicked first unless it has the keys with its text selected, so
// that the name replaces it (after Choisit it has).
void TapeNom(ExemplesTest &t, const QString &nom) {
    const QLineEdit *champ = Boite()->lineEdit();
    if (!champ->hasFocus() || champ->selectedText() != champ->text())
        t.Clique(Boite()->lineEdit());
    t.Tape(nom);
}

// The grams added with the fewest clicks of + and of the steps (5, 10, 50 g), the step shown
// used first.
void AjouteGrammes(ExemplesTest &t, int grammes) {
    const int pas[] = {5, 10, 50};
    ASSERT_EQ(grammes % 5, 0) << grammes << " g cannot be reached in steps of 5 g";
    int compte[3] = {0, 0, 0};
    int reste = grammes;
    for (int i = 2; i >= 0; --i) {
        compte[i] = reste / pas[i];
        reste -= compte[i] * pas[i];
    }
    const int courant = Form1->IncrementElements->checkedId();
    ASSERT_GE(courant, 0);
    for (int i : {courant, 2, 1, 0}) {
        if (compte[i] == 0)
            continue;
        if (Form1->IncrementElements->checkedId() != i)
            t.Clique(Form1->IncrementElements->button(i));
        for (; compte[i] > 0; --compte[i])
            t.Clique(Form1->Boutplus);
    }
}

// Each quoted name typed in the box, Modifie, the grams the example gives in its order by + and
// the steps, Choisit before the next: the meal as said, in the actions said.
const Inscrit principale("principale", [](ExemplesTest &t, const Exemple &e) {
    QList<int> grammes;
    for (const auto &m : QRegularExpression(QStringLiteral("(\\d+) g\\b")).globalMatch(e.texte))
        grammes << m.captured(1).toInt();
    ASSERT_EQ(grammes.size(), e.citations.size()) << Ou(e);
    t.AjouteCourants();
    for (int i = 0; i < e.citations.size(); ++i) {
        TapeNom(t, e.citations[i]);
        const std::string choisi = AlimentChoisi.Nom();
        EXPECT_EQ(VersQString(choisi).compare(e.citations[i], Qt::CaseInsensitive), 0)
            << e.citations[i].toStdString() << " chose " << choisi;
        t.Clique(Form1->Modif);
        AjouteGrammes(t, grammes[i]);
        EXPECT_NEAR(ExemplesTest::Grammes(choisi), grammes[i], 0.01) << choisi;
        if (i + 1 < e.citations.size())
            t.Clique(Form1->Choisir);
    }
    EXPECT_EQ(TableauRepas.size(), static_cast<std::size_t>(e.citations.size()));
    DIT(e, QStringLiteral("%1 actions").arg(t.actions));
});

// Each name typed (its letters), Enter, Modifie, + once, Choisit: each is in the meal.
const Inscrit premiersPas("premiers-pas", [](ExemplesTest &t, const Exemple &e) {
    t.AjouteCourants();
    ASSERT_FALSE(e.citations.isEmpty()) << Ou(e);
    for (const QString &nom : e.citations) {
        TapeNom(t, nom);
        t.Touche(Qt::Key_Return);
        EXPECT_EQ(VersQString(AlimentChoisi.Nom()), nom) << Ou(e);
        t.Clique(Form1->Modif);
        t.Clique(Form1->Boutplus);
        EXPECT_GT(ExemplesTest::Grammes(DepuisQStringApprox(nom)), 0) << nom.toStdString();
        t.Clique(Form1->Choisir);
    }
    EXPECT_EQ(TableauRepas.size(), static_cast<std::size_t>(e.citations.size()));
});

// Each text typed over the box's text opens the list; `text` for "Name": Name is among it.
// The arrow and Enter pick the first.
const Inscrit cherche("cherche", [](ExemplesTest &t, const Exemple &e) {
    t.AjouteCourants();
    ASSERT_FALSE(e.citations.isEmpty()) << Ou(e);
    for (const QString &texte : e.citations) {
        Boite()->lineEdit()->setFocus(Qt::MouseFocusReason);
        Boite()->lineEdit()->selectAll();
        t.Tape(texte);
        const QStringList noms = Proposes();
        ASSERT_FALSE(noms.isEmpty()) << Ou(e) << " " << texte.toStdString();
        const QString suite = QLatin1Char('`') + texte + QStringLiteral("` for \"");
        if (const qsizetype i = e.texte.indexOf(suite); i >= 0) {
            const qsizetype debut = i + suite.size();
            EXPECT_TRUE(noms.contains(
                e.texte.mid(debut, e.texte.indexOf(QLatin1Char('"'), debut) - debut)))
                << texte.toStdString();
        }
        t.Touche(Qt::Key_Down);
        t.Touche(Qt::Key_Return);
        EXPECT_EQ(VersQString(AlimentChoisi.Nom()), noms.front()) << texte.toStdString();
    }
});

} // namespace
