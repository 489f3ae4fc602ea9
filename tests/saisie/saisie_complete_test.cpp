// The number fields of the editor take the user's entry as typed, and apply their rules (one
// decimal, the sum of G, P and L at most 100, the old value back for text that is no number)
// once the entry is complete: Enter, the field left, a command.
#include "editeur_support.h"
#include "support/fenetres_fixture.h"

namespace {

enum class Fin { Tabulation, Entree, ClicModifie, CommandeModifie };

struct CasSaisie {
    const char *champ;
    TAliment_contenu depart;
    const char *tape;
    Fin fin;
    float valeur;      // stored in the component typed
    const char *texte; // shown once the entry is complete, in the pattern ".0"
};

void PrintTo(const CasSaisie &c, std::ostream *os) {
    *os << c.champ << " typed \"" << c.tape << "\" ended by " << static_cast<int>(c.fin);
}

class SaisieCompleteTest : public EditeurTest, public ::testing::WithParamInterface<CasSaisie> {};

TEST_P(SaisieCompleteTest, TheTextStaysAsTypedAndTheRulesApplyWhenTheEntryEnds) {
    const CasSaisie c = GetParam();
    FixeAliments({{"Essai", c.depart}});
    Ouvre();
    Form2->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form2));
    Montre("Essai");
    auto *champ = Form2->findChild<QLineEdit *>(QString::fromLatin1(c.champ));
    const auto composante = [&] {
        return champ == Form2->GEdit   ? AlimentSaisi.Glucides()
               : champ == Form2->PEdit ? AlimentSaisi.Protides()
                                       : AlimentSaisi.Lipides();
    };
    const float avant = composante();

    QTest::mouseClick(champ, Qt::LeftButton);
    champ->selectAll();
    for (const char caractere : std::string(c.tape)) {
        QTest::keyClicks(champ, QString(QLatin1Char(caractere)));
        // While typing: the text as typed, the food unchanged.
        EXPECT_TRUE(U(c.tape).startsWith(champ->text())) << champ->text().toStdString();
        EXPECT_FLOAT_EQ(composante(), avant);
    }
    EXPECT_EQ(champ->text(), U(c.tape));

    switch (c.fin) {
    case Fin::Tabulation:
        QTest::keyClick(champ, Qt::Key_Tab);
        EXPECT_FALSE(champ->hasFocus());
        break;
    case Fin::Entree:
        Entre(champ);
        break;
    case Fin::ClicModifie:
        Clic(Form2->Modifie);
        break;
    case Fin::CommandeModifie:
        Form2->ModifieAlExecute(Form2); // a command that does not move the focus
        break;
    }
    EXPECT_FLOAT_EQ(composante(), c.valeur);
    EXPECT_EQ(champ->text(), U(c.texte));
    if (c.fin == Fin::ClicModifie || c.fin == Fin::CommandeModifie) {
        const TAliment_contenu &stocke = Entree("Essai");
        EXPECT_FLOAT_EQ(champ == Form2->GEdit   ? stocke.glucides
                        : champ == Form2->PEdit ? stocke.protides
                                                : stocke.lipides,
                        c.valeur);
    }
}

const TAliment_contenu kVide{0, 0, 0, 100, laitages};
// 50 + 30 + 28 + 0.01 passes 100 by 8.01: L keeps 19.99, shown 20,0.
const TAliment_contenu kPlein{50, 30, 0, 100, laitages};

INSTANTIATE_TEST_SUITE_P(
    Saisies, SaisieCompleteTest,
    ::testing::Values(CasSaisie{"GEdit", kVide, "0,3", Fin::Tabulation, 0.3f, ",3"},
                      CasSaisie{"GEdit", kVide, ",3", Fin::Tabulation, 0.3f, ",3"},
                      CasSaisie{"PEdit", kVide, "0,8", Fin::Tabulation, 0.8f, ",8"},
                      CasSaisie{"LEdit", kPlein, "28", Fin::Tabulation, 19.99f, "20,0"},
                      CasSaisie{"GEdit", kVide, "0,3", Fin::Entree, 0.3f, ",3"},
                      CasSaisie{"LEdit", kPlein, "28", Fin::Entree, 19.99f, "20,0"},
                      CasSaisie{"PEdit", kVide, "0,8", Fin::ClicModifie, 0.8f, ",8"},
                      CasSaisie{"GEdit", kVide, ",3", Fin::CommandeModifie, 0.3f, ",3"},
                      CasSaisie{"GEdit", kPlein, "x", Fin::Tabulation, 50, "50,0"}),
    [](const auto &info) { return std::to_string(info.index); });

// Two fields typed one after the other, then a command: each applies its rule in turn, and
// the display after the first keeps the second as typed.
TEST_F(EditeurTest, TwoFieldsTypedBeforeACommandAreBothKept) {
    FixeAliments({{"Essai", {10, 20, 30, 100, laitages}}});
    Ouvre();
    Montre("Essai");
    Tape(Form2->GEdit, U("0,3"));
    Tape(Form2->LEdit, U(",8"));
    Form2->ModifieAlExecute(Form2);
    EXPECT_FLOAT_EQ(Entree("Essai").glucides, 0.3f);
    EXPECT_FLOAT_EQ(Entree("Essai").lipides, 0.8f);
    EXPECT_EQ(Form2->GEdit->text(), U(",3")); // the pattern ".0" has no digit before the comma
    EXPECT_EQ(Form2->LEdit->text(), U(",8"));
}

// Closing the editor ends the entry: the food shown at the next opening has the typed value.
TEST_F(EditeurTest, ClosingTheEditorEndsTheEntry) {
    FixeAliments({{"Essai", {10, 20, 30, 100, laitages}}});
    Ouvre();
    Montre("Essai");
    Tape(Form2->PEdit, U("4,5"));
    Form2->close();
    EXPECT_FLOAT_EQ(AlimentSaisi.Protides(), 4.5f);
    Ouvre();
    EXPECT_EQ(Form2->PEdit->text(), U("4,5"));
}

} // namespace
