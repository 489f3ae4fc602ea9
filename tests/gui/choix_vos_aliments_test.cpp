// The main window's choice box lists first the foods the user took at meals named as the current
// one (all meals while the day is not worked on), never before the food the text names, and
// follows a change of them.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QTest>

#include "etat/journee_courante.h"
#include "etat/vos_aliments.h"
#include "support/fenetres_fixture.h"

namespace {

using TListe = std::vector<TAlimentFrequent>;

class ChoixVosAlimentsTest : public AlimentsTest {
protected:
    void SetUp() override {
        AlimentsTest::SetUp();
        TTableau_aliments aliments = TableauDisponibles;
        for (const char *nom : {"Pain blanc", "Pain complet", "Pain de seigle"})
            aliments[nom] = {50, 9, 3, 100, feculents};
        FixeAliments(aliments);
        FixeSourceVosAliments([this] { return tous; });
        FixeSourceVosAlimentsDuRepas([this](const std::string &) { return duRepas; });
        ASSERT_TRUE(RendActive(Form1));
    }
    // Types `texte` over what the box shows, key by key as the window system delivers them, and
    // gives the names then listed under the box ("" when none is).
    static std::string TapeEtListe(const char *texte) {
        QComboBox *boite = Form1->BoitChoixAlim;
        boite->setFocus();
        boite->lineEdit()->selectAll();
        for (const char *c = texte; *c; ++c)
            QTest::keyClick(Form1->windowHandle(), *c);
        QAbstractItemView *liste = boite->completer()->popup();
        if (!QTest::qWaitFor([liste] { return liste->isVisible(); }))
            return "";
        QStringList noms;
        for (int r = 0; r < liste->model()->rowCount(); ++r)
            noms << liste->model()->index(r, 0).data().toString();
        QTest::keyClick(liste, Qt::Key_Escape);
        return noms.join(QStringLiteral(", ")).toStdString();
    }

    TListe tous, duRepas;
};

TEST_F(ChoixVosAlimentsTest, TypingPainListsTheEatenBreadsFirst) {
    EXPECT_EQ(TapeEtListe("pain"), "Pain, Pain blanc, Pain complet, Pain de seigle");
    // The name itself first all the same.
    tous = {{"Pain de seigle", 2}, {"Pain complet", 5}, {"Pain", 0}};
    SignaleVosAlimentsChanges();
    EXPECT_EQ(TapeEtListe("pain"), "Pain, Pain complet, Pain de seigle, Pain blanc");
    tous = {{"Pain blanc", 1}};
    SignaleVosAlimentsChanges();
    EXPECT_EQ(TapeEtListe("pain"), "Pain, Pain blanc, Pain complet, Pain de seigle");
    // Nor over a better match: "c" only inside "blanc".
    EXPECT_EQ(TapeEtListe("pain c"), "Pain complet, Pain blanc");

    // The day worked on: the current meal's foods.
    duRepas = {{"Pain de seigle", 1}};
    ActiveJournee();
    EXPECT_EQ(TapeEtListe("pain"), "Pain, Pain de seigle, Pain blanc, Pain complet");
}

} // namespace
