// The food choice box: what it shows after every refill, and its type-ahead.
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "etat/rafraichissement.h"
#include "plateforme/texte_qt.h"
#include "saisie/saisie.h"
#include "support/fenetres_fixture.h"

namespace {

// One way to refill the choice box: the parameterised test below presses +, runs `faire`, then
// checks the box and presses + again. `nom` becomes part of the test's name, so it has to be
// unique and hold only letters, digits or underscores.
struct Remplissage {
    const char *nom;
    std::function<void()> faire;
};
// Has to stay in the namespace of Remplissage: googletest finds it by its argument, and otherwise
// prints a failing case as raw bytes.
void PrintTo(const Remplissage &r, std::ostream *os) {
    *os << r.nom;
}

// The box is editable, so this is the text in its field, which can differ from the name of the
// current item.
QString Affiche() {
    return Form1->BoitChoixAlim->currentText();
}

} // namespace

class ApresRemplissageTest : public AlimentsTest,
                             public ::testing::WithParamInterface<Remplissage> {};

// The box shows the food that + changes, whatever refilled it.
TEST_P(ApresRemplissageTest, TheBoxShowsTheFoodThatPlusChanges) {
    Choisit("Sucre");
    Choisit("Pain");
    QTest::mouseClick(Form1->Modif, Qt::LeftButton);
    QTest::mouseClick(Form1->Boutplus, Qt::LeftButton);
    // One press from an empty meal gives 5. `at` throws if Pain never reached the meal.
    ASSERT_NEAR(TableauRepas.at("Pain").quantite, 5, 0.01);
    GetParam().faire();
    // A refill may change the quantity, so the last check measures the gain from here instead of
    // expecting 10.
    const float avant = TableauRepas.at("Pain").quantite;
    EXPECT_EQ(Affiche(), QStringLiteral("Pain"));
    // The right text is not enough: the current item has to be Pain too, at whatever position the
    // refill gave it.
    EXPECT_EQ(Form1->BoitChoixAlim->currentIndex(),
              Form1->BoitChoixAlim->findText(QStringLiteral("Pain")));
    // The cases do not all arrive in the same mode: TexteTapeEnChoix clicks Choisir first, the
    // others leave the form as the test set it.
    if (Form1->Modif->isEnabled())
        QTest::mouseClick(Form1->Modif, Qt::LeftButton);
    QTest::mouseClick(Form1->Boutplus, Qt::LeftButton);
    EXPECT_NEAR(TableauRepas.at("Pain").quantite, avant + 5, 0.01);
    EXPECT_EQ(AlimentChoisi.Nom(), "Pain");
}

INSTANTIATE_TEST_SUITE_P(
    Remplissages, ApresRemplissageTest,
    ::testing::Values(Remplissage{"Langue", [] { Form1->Anglais->trigger(); }},
                      Remplissage{"LangueAllerRetour",
                                  [] {
                                      // Two refills in a row: the second starts from the box that
                                      // the first one left.
                                      Form1->Anglais->trigger();
                                      Form1->Francais->trigger();
                                  }},
                      Remplissage{"Unite", [] { Form1->EnergieEn->trigger(); }},
                      Remplissage{"Ajuste",
                                  [] {
                                      Form1->AjusteValEn->setText(QStringLiteral("800"));
                                      QTest::mouseClick(Form1->Ajuste, Qt::LeftButton);
                                  }},
                      Remplissage{"TexteTapeEnChoix",
                                  [] {
                                      QTest::mouseClick(Form1->Choisir, Qt::LeftButton);
                                      // Setting the text selects no item, so the refill finds an
                                      // unfinished "Pa" in the field and has to replace it with
                                      // Pain.
                                      Form1->BoitChoixAlim->lineEdit()->setText(
                                          QStringLiteral("Pa"));
                                      Form1->Francais->trigger();
                                  }},
                      Remplissage{"Editeur",
                                  [] {
                                      // The editor works on the table of available foods itself.
                                      // Abricot comes before Pain in the alphabet, so in a sorted
                                      // list Pain moves down one place and an index kept from
                                      // before would show another food.
                                      Form2->FixeTableauSaisie(&TableauDisponibles);
                                      Form2->FenNomAlim->setText(QStringLiteral("Abricot"));
                                      Form2->AjouteAlExecute(Form2->Ajoute);
                                  }}),
    [](const auto &info) { return std::string(info.param.nom); });

// Purge forgets the chosen food: the box and the choice agree on the first item.
TEST_F(AlimentsTest, AfterPurgeTheBoxShowsTheFoodChosen) {
    Choisit("Steak");
    QTest::mouseClick(Form1->Modif, Qt::LeftButton);
    QTest::mouseClick(Form1->Boutplus, Qt::LeftButton);
    QTest::mouseClick(Form1->Choisir, Qt::LeftButton);
    QTest::mouseClick(Form1->Purge, Qt::LeftButton);
    // The expected name is read from the choice, not written here, so the test does not depend on
    // which food comes first.
    EXPECT_EQ(Affiche(), VersQString(AlimentChoisi.Nom()));
    EXPECT_EQ(Form1->BoitChoixAlim->currentIndex(), 0);
}

// ---- Type-ahead ---------------------------------------------------------------------------------

class RechercheTest : public AlimentsTest {
protected:
    // The base class has to run first, since the table copied here and Form1 come from it. The
    // foods added give one text several answers (both Pomme) and a name with accents to find
    // without them.
    void SetUp() override {
        AlimentsTest::SetUp();
        TTableau_aliments t = TableauDisponibles;
        t["Pomme crue"] = {11.4f, 0.3f, 0.2f, 100, crudites};
        t["Pomme de terre"] = {15.6f, 2, 0.1f, 100, feculents};
        t["Emmental"] = {0, 28.5f, 29.5f, 100, laitages};
        // The literal is cut in two because a hexadecimal escape takes every hex digit after it:
        // joined, \xEE followed by "che" would be read as \xEEc, too large for a char.
        t["Cr\xE8me fra\xEE"
          "che"] = {3, 2.4f, 30, 100, laitages};
        FixeAliments(t);
        champ = Form1->BoitChoixAlim->lineEdit();
        champ->setFocus();
    }

    // Keys go to the field one by one, even with the list open, so the proposals are worked out
    // again at each letter as for a user.
    void Tape(const QString &texte) {
        champ->clear();
        for (const QChar c : texte)
            if (c.unicode() < 0x80)
                QTest::keyClick(champ, static_cast<char>(c.unicode()));
            else // QTest knows the keys of ASCII only
                QTest::sendKeyEvent(QTest::Click, champ, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
    }

    QAbstractItemView *Liste() const { return Form1->BoitChoixAlim->completer()->popup(); }

    // Reads the rows whether or not the list is on screen, so a test that cares has to check
    // `isVisible` itself.
    QStringList Proposes() const {
        QStringList l;
        const QAbstractItemModel *m = Liste()->model();
        for (int i = 0; i < m->rowCount(); ++i)
            l << m->index(i, 0).data().toString();
        return l;
    }

    // Belongs to the combo box; null until SetUp has run.
    QLineEdit *champ = nullptr;
};

TEST_F(RechercheTest, FindsByAnyPartWhateverCaseAndAccents) {
    // The order of the names counts, as the lists are compared element by element. An accent typed
    // where the name has none ("emmé") must match as well.
    const std::pair<QString, QStringList> cas[] = {
        {QStringLiteral("emmen"), {QStringLiteral("Emmental")}},
        {QStringLiteral("pomme"), {QStringLiteral("Pomme crue"), QStringLiteral("Pomme de terre")}},
        {QStringLiteral("POMME"), {QStringLiteral("Pomme crue"), QStringLiteral("Pomme de terre")}},
        // Each word anywhere: "me" and "cr" are both in either name.
        {QStringLiteral("me cr"),
         {QStringLiteral("Pomme crue"), QString::fromUtf8("Crème fraîche")}},
        {QStringLiteral("creme"), {QString::fromUtf8("Crème fraîche")}},
        {QString::fromUtf8("emmé"), {QStringLiteral("Emmental")}},
        {QStringLiteral("ain"), {QStringLiteral("Pain")}},
    };
    for (const auto &[texte, attendus] : cas) {
        Tape(texte);
        EXPECT_TRUE(Liste()->isVisible()) << texte.toStdString();
        EXPECT_EQ(Proposes(), attendus) << texte.toStdString();
    }
}

TEST_F(RechercheTest, ChoosingFromTheTypeAheadIsChoosingFromTheList) {
    // Chosen from the list first: the choice and the picture to compare with.
    Choisit("Pomme de terre");
    // Draws the picture now, so that the reference shows Pomme de terre.
    Form1->RafraichitEtape2Execute(Form1);
    // `copy` gives the reference its own pixels, which later drawing on Ecran1 cannot change.
    const QImage parLaListe = Form1->Ecran1->Image().copy();
    const TAliment reste = ResteRepas;
    // Moves the choice away, so that the checks at the end cannot pass on what the first choice
    // left behind.
    Choisit("Sucre");
    ASSERT_EQ(AlimentChoisi.Nom(), "Sucre");

    Tape(QStringLiteral("TERRE"));
    ASSERT_EQ(Proposes(), QStringList{QStringLiteral("Pomme de terre")});
    // With a single proposal, one Down highlights it and Return takes it. Both keys go to the
    // list, not to the field.
    QTest::keyClick(Liste(), Qt::Key_Down);
    QTest::keyClick(Liste(), Qt::Key_Return);
    EXPECT_EQ(AlimentChoisi.Nom(), "Pomme de terre");
    EXPECT_EQ(ResteRepas.Quantite(), reste.Quantite());
    EXPECT_EQ(Affiche(), QStringLiteral("Pomme de terre"));
    EXPECT_EQ(Form1->BoitChoixAlim->currentIndex(),
              Form1->BoitChoixAlim->findText(QStringLiteral("Pomme de terre")));
    // Nothing here asks for a redraw after the pick, so choosing from the type-ahead has to do it
    // by itself.
    EXPECT_EQ(Form1->Ecran1->Image(), parLaListe);
}

TEST_F(RechercheTest, TypingAWholeNameStillChoosesIt) {
    Choisit("Sucre");
    Tape(QStringLiteral("Emmental"));
    // Neither Enter nor a pick in the list: the last letter typed is what completes the choice.
    EXPECT_EQ(AlimentChoisi.Nom(), "Emmental");
    // In any case, with or without its accents.
    Tape(QStringLiteral("sucre"));
    // The choice carries the name as the table spells it, not as it was typed.
    EXPECT_EQ(AlimentChoisi.Nom(), "Sucre");
    Tape(QStringLiteral("CREME FRAICHE"));
    EXPECT_EQ(AlimentChoisi.Nom(), "Cr\xE8me fra\xEE"
                                   "che");
}
