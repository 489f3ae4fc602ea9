// The editor's commands on the table: the name, number and group fields, add, modify, delete,
// rename, and the one level of undo.
#include <QAction>
#include <cmath>

#include "saisie/editeur_support.h"

namespace {

// ---- The name field and the command states -----------------------------------------------

struct CasNom {
    const char *nom;
    EtatCommandes etat;
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const CasNom &c, std::ostream *os) {
    *os << '"' << c.nom << '"';
}

// The window fixture and the parameter come from two bases; TEST_P needs both in one class.
class NomSaisiTest : public EditeurTest, public ::testing::WithParamInterface<CasNom> {};

TEST_P(NomSaisiTest, CommandStatesFollowTheNameField) {
    Aliments();
    Ouvre();
    Montre("Pain");
    ASSERT_TRUE(EstDansEtat(kExistant));
    Form2->FenNomAlim->selectAll();
    // Erases the selected name first, which also makes the empty case work: with no keys to type
    // after it, the field simply stays empty.
    QTest::keyClick(Form2->FenNomAlim, Qt::Key_Backspace);
    QTest::keyClicks(Form2->FenNomAlim, U(GetParam().nom));
    EXPECT_TRUE(EstDansEtat(GetParam().etat));
    // The name in the food went through the conversion from QString, so the expected one goes
    // through the same conversion.
    EXPECT_EQ(AlimentSaisi.Nom(), DepuisQStringApprox(U(GetParam().nom)));
    EXPECT_FALSE(Form1->TableModifiee);
}

// Names are compared with their case: pomme is a new food although Pomme is in the table.
// Equilibre counts as an existing food like the others.
INSTANTIATE_TEST_SUITE_P(Etats, NomSaisiTest,
                         ::testing::Values(CasNom{"Pomme", kExistant}, CasNom{"Kiwi", kNouveau},
                                           CasNom{"pomme", kNouveau}, CasNom{"", kSansNom},
                                           CasNom{"Equilibre", kExistant}));

TEST_F(EditeurTest, NewNameCopiesTheShownFoodAndAddStoresIt) {
    Aliments();
    Ouvre();
    Montre("Pain");
    Tape(Form2->FenNomAlim, U("Brioche"));
    EXPECT_TRUE(EstDansEtat(kNouveau));
    // Only the name changed: values and group are those of the food shown before.
    EXPECT_FLOAT_EQ(AlimentSaisi.Glucides(), 55);
    EXPECT_FLOAT_EQ(AlimentSaisi.Protides(), 8.5f);
    EXPECT_EQ(AlimentSaisi.Groupe(), feculents);
    EXPECT_EQ(Form2->GEdit->text(), U("55,0"));

    Clic(Form2->Ajoute);
    ASSERT_TRUE(TableauDisponibles.contains("Brioche"));
    const TAliment_contenu &e = Entree("Brioche");
    EXPECT_FLOAT_EQ(e.glucides, 55);
    EXPECT_FLOAT_EQ(e.protides, 8.5f);
    EXPECT_FLOAT_EQ(e.lipides, 1.2f);
    EXPECT_FLOAT_EQ(e.quantite, 100);
    EXPECT_EQ(e.groupe, feculents);
    EXPECT_TRUE(EstDansEtat(kAjoute));
    EXPECT_TRUE(Form2->Annule->isEnabled());
    // The undo record holds 4 after an add. AddThenUndo shows it back at 0 once the undo is used
    // up.
    EXPECT_EQ(Sauvegarde.operation, 4);
    EXPECT_TRUE(Form1->TableModifiee);
    EXPECT_TRUE(ListePrincipale().contains(U("Brioche")));
    // The name field changing again leaves the Added state.
    QTest::keyClick(Form2->FenNomAlim, Qt::Key_Backspace);
    EXPECT_TRUE(EstDansEtat(kNouveau));
}

// ---- Number fields ---------------------------------------------------------------------

struct CasNombre {
    // The object name of the field, looked up with findChild; a name that matches no QLineEdit
    // would give a null pointer.
    const char *champ;
    // What the table holds under Essai before the typing, for 100 g.
    TAliment_contenu depart;
    const char *tape;
    float g, p, l; // AlimentSaisi afterwards
    const char *texte;
};

void PrintTo(const CasNombre &c, std::ostream *os) {
    *os << c.champ << " typed \"" << c.tape << '"';
}

class NombreTapeTest : public EditeurTest, public ::testing::WithParamInterface<CasNombre> {};

// Typing may bring the three values to 99.99 g together at most. Only the field typed in is cut:
// 60 with 30 and 20 in the others becomes 49.99, and 100 with nothing else becomes 99.99. The
// field then shows one decimal, which hides the difference, so the food and the text are checked
// separately.
TEST_P(NombreTapeTest, TypedValueIsClampedAndReadBack) {
    const CasNombre c = GetParam();
    FixeAliments({{"Essai", c.depart}});
    Ouvre();
    Montre("Essai");
    auto *champ = Form2->findChild<QLineEdit *>(QString::fromLatin1(c.champ));
    Tape(champ, U(c.tape));
    Entre(champ);
    EXPECT_FLOAT_EQ(AlimentSaisi.Glucides(), c.g);
    EXPECT_FLOAT_EQ(AlimentSaisi.Protides(), c.p);
    EXPECT_FLOAT_EQ(AlimentSaisi.Lipides(), c.l);
    EXPECT_EQ(champ->text(), U(c.texte));
    // Typing changes the food being edited, not the table.
    EXPECT_FLOAT_EQ(Entree("Essai").glucides, c.depart.glucides);
    EXPECT_FLOAT_EQ(Entree("Essai").lipides, c.depart.lipides);
}

// The cases are named by their position, because test names allow only letters, digits and
// underscores, and several typed texts hold other characters. The abc case shows that letters
// leave the old value of 10 in place.
INSTANTIATE_TEST_SUITE_P(
    Nombres, NombreTapeTest,
    ::testing::Values(
        // 50.01 - 0 + 60 - 100 = 10.01 too much: G keeps 49.99, then reads back 50.0.
        CasNombre{"GEdit", {0, 30, 20, 100, laitages}, "60", 49.99f, 30, 20, "50,0"},
        CasNombre{"LEdit", {0, 0, 0, 100, laitages}, "100", 0, 0, 99.99f, "100,0"},
        // Typing goes on where the caret is when the field is written back.
        CasNombre{"PEdit", {1, 2, 3, 100, laitages}, "12,5", 1, 12.5f, 3, "12,5"},
        CasNombre{"GEdit", {1, 2, 3, 100, laitages}, "7", 7, 2, 3, "7,0"},
        CasNombre{"GEdit", {10, 2, 3, 100, laitages}, "abc", 10, 2, 3, "10,0"},
        // Shown as 3,3, read back as 3.3 before anything is typed.
        CasNombre{"LEdit", {10, 2, 3.25f, 100, laitages}, "x", 10, 2, 3.3f, "3,3"}),
    [](const auto &info) { return std::to_string(info.index); });

struct CasColle {
    const char *colle;
    // When this is false the value beside it is not used, and the test expects the 20 that was
    // there before.
    bool convertit;
    float valeur;
};

void PrintTo(const CasColle &c, std::ostream *os) {
    *os << "pasted \"" << c.colle << '"';
}

class NombreColleTest : public EditeurTest, public ::testing::WithParamInterface<CasColle> {};

TEST_P(NombreColleTest, TextThatDoesNotConvertPutsTheLastValueBack) {
    FixeAliments({{"Essai", {10, 20, 30, 100, laitages}}});
    Ouvre();
    Montre("Essai");
    Colle(Form2->PEdit, U(GetParam().colle));
    Entre(Form2->PEdit);
    EXPECT_FLOAT_EQ(AlimentSaisi.Protides(), GetParam().convertit ? GetParam().valeur : 20);
    // A number such as 1e39 is above the largest float, about 3.4e38. If it were let through as an
    // infinity, the mass would become infinite as well.
    EXPECT_TRUE(std::isfinite(AlimentSaisi.Masse()));
    if (!GetParam().convertit) {
        EXPECT_EQ(Form2->PEdit->text(), U("20,0"));
    }
}

// Blanks around the number and an exponent are accepted, so 2,5e1 gives 25, and so is a minus
// sign. The decimal separator is the comma here, which is why 12.5 does not convert.
INSTANTIATE_TEST_SUITE_P(Textes, NombreColleTest,
                         ::testing::Values(CasColle{"-5", true, -5}, CasColle{" 2,5e1 ", true, 25},
                                           CasColle{"abc", false, 0}, CasColle{"12.5", false, 0},
                                           CasColle{"1e39", false, 0}, CasColle{"-1e39", false, 0},
                                           CasColle{"nan", false, 0}, CasColle{"inf", false, 0},
                                           CasColle{"\xE2\x88\x9E", false, 0},
                                           CasColle{"1,2,3", false, 0}),
                         [](const auto &info) { return std::to_string(info.index); });

TEST_F(EditeurTest, ErasingANumberFieldPutsTheValueBackWhenTheEntryEnds) {
    FixeAliments({{"Essai", {10, 20, 30, 100, laitages}}});
    Ouvre();
    Montre("Essai");
    Form2->LEdit->setFocus();
    Form2->LEdit->selectAll();
    QTest::keyClick(Form2->LEdit, Qt::Key_Backspace);
    // The empty field does not change the food; ending the entry writes the kept value back into
    // it.
    Entre(Form2->LEdit);
    EXPECT_EQ(Form2->LEdit->text(), U("30,0"));
    EXPECT_FLOAT_EQ(AlimentSaisi.Lipides(), 30);
}

TEST_F(EditeurTest, MinusTypedBeforeTheNumberStoresANegativeValue) {
    FixeAliments({{"Essai", {10, 20, 30, 100, laitages}}});
    Ouvre();
    Montre("Essai");
    Tape(Form2->GEdit, U("5"));
    // The caret stands after the digit, and a minus there would not make a number.
    QTest::keyClick(Form2->GEdit, Qt::Key_Home);
    QTest::keyClick(Form2->GEdit, Qt::Key_Minus);
    Entre(Form2->GEdit);
    EXPECT_FLOAT_EQ(AlimentSaisi.Glucides(), -5);
    EXPECT_EQ(Form2->GEdit->text(), U("-5,0"));
    // No lower limit is applied on the way to the table either: Modifie stores the -5 as it is.
    Clic(Form2->Modifie);
    EXPECT_FLOAT_EQ(Entree("Essai").glucides, -5);
}

// The order of the four pastes matters. The first makes glucides hugely negative, and the last
// replaces it with a huge positive value: a step of 3e38 + 3.4e38 = 6.4e38, more than a float can
// hold. The test asks only for finite values, not for particular ones.
TEST_F(EditeurTest, HugeValuesOfBothSignsNeverStoreAnInfinity) {
    FixeAliments({{"Essai", {0, 0, 0, 100, laitages}}});
    Ouvre();
    Montre("Essai");
    // The excess of the last one overflows a float.
    for (const auto &[champ, texte] :
         {std::pair{Form2->GEdit, "-3e38"}, std::pair{Form2->PEdit, "3,4e38"},
          std::pair{Form2->LEdit, "3,4e38"}, std::pair{Form2->GEdit, "3,4e38"}}) {
        Colle(champ, U(texte));
        Entre(champ);
    }
    for (float v : {AlimentSaisi.Glucides(), AlimentSaisi.Protides(), AlimentSaisi.Lipides()})
        EXPECT_TRUE(std::isfinite(v)) << v;
}

// ---- Group list --------------------------------------------------------------------------

TEST_F(EditeurTest, GroupTypedAsTextIsGroupZero) {
    Aliments();
    Ouvre();
    Montre("Pomme");
    ASSERT_EQ(AlimentSaisi.Groupe(), crudites);
    QLineEdit *texte = Form2->NomGroupe->lineEdit();
    texte->setFocus();
    texte->selectAll();
    // No group matches this text, so the list falls back to its first entry and the typed text is
    // replaced by the name of that group.
    QTest::keyClicks(texte, U("xyz"));
    EXPECT_EQ(AlimentSaisi.Groupe(), aliments_protidiques);
    EXPECT_EQ(Form2->NomGroupe->currentIndex(), 0);
    EXPECT_EQ(Form2->NomGroupe->currentText(), U("aliments protidiques"));
    EXPECT_EQ(Entree("Pomme").groupe, crudites); // the table waits for Modifie
    Clic(Form2->Modifie);
    EXPECT_EQ(Entree("Pomme").groupe, aliments_protidiques);
}

TEST_F(EditeurTest, UserChoiceOfGroupRunsTheHandlerASelectionFromCodeDoesNot) {
    Aliments();
    Ouvre();
    Montre("Pomme");
    // The key moves one entry down, from crudites to cuidites, and counts as a choice by the user.
    QTest::keyClick(Form2->NomGroupe, Qt::Key_Down);
    EXPECT_EQ(AlimentSaisi.Groupe(), cuidites);
    // The list now shows sucres while the food keeps cuidites. Code that selects an entry must
    // therefore set the group of the food itself.
    Form2->NomGroupe->setCurrentIndex(sucres);
    EXPECT_EQ(AlimentSaisi.Groupe(), cuidites);
}

// The group tous_les_groupes has no entry in the list, hence the index of -1. The default food
// shown after a delete has this group, and typing a new name over it changes only the name, so the
// added food is stored with it.
TEST_F(EditeurTest, AfterDeleteANewFoodKeepsGroupSevenWithNoEntrySelected) {
    Aliments();
    Ouvre();
    Montre("Pomme");
    Clic(Form2->Supprime);
    EXPECT_EQ(Form2->FenNomAlim->text(), U("Inconnu"));
    EXPECT_EQ(Form2->NomGroupe->currentIndex(), -1);
    EXPECT_TRUE(EstDansEtat(kNouveau));
    Tape(Form2->FenNomAlim, U("Kiwi"));
    Clic(Form2->Ajoute);
    ASSERT_TRUE(TableauDisponibles.contains("Kiwi"));
    EXPECT_EQ(Entree("Kiwi").groupe, tous_les_groupes);
    EXPECT_EQ(Form2->NomGroupe->currentIndex(), -1);
}

// ---- Changes and their undo -----------------------------------------------------------

TEST_F(EditeurTest, AddThenUndo) {
    Aliments();
    Ouvre();
    Montre("Pomme");
    Tape(Form2->FenNomAlim, U("Kiwi"));
    Clic(Form2->Ajoute);
    ASSERT_TRUE(TableauDisponibles.contains("Kiwi"));
    Clic(Form2->Annule);
    EXPECT_FALSE(TableauDisponibles.contains("Kiwi"));
    // The same count as before the add, so the undo took out Kiwi and nothing else.
    EXPECT_EQ(TableauDisponibles.size(), 4u);
    EXPECT_FALSE(ListePrincipale().contains(U("Kiwi")));
    EXPECT_FALSE(Form2->Annule->isEnabled());
    EXPECT_EQ(Sauvegarde.operation, 0);
    // The default food shows; it is not in the table.
    EXPECT_EQ(Form2->FenNomAlim->text(), U("Inconnu"));
    EXPECT_TRUE(EstDansEtat(kNouveau));
}

TEST_F(EditeurTest, ModifyThenUndoBringsBackTheStoredValues) {
    Aliments();
    Ouvre();
    Montre("Pain");
    Tape(Form2->GEdit, U("40"));
    Tape(Form2->LEdit, U("9"));
    Clic(Form2->Modifie);
    EXPECT_FLOAT_EQ(Entree("Pain").glucides, 40);
    EXPECT_FLOAT_EQ(Entree("Pain").lipides, 9);
    EXPECT_TRUE(EstDansEtat(kExistant));
    EXPECT_TRUE(Form2->Annule->isEnabled());
    EXPECT_TRUE(Form1->TableModifiee);
    // The undo takes the values the table held before Modifie, 55 and 1.2, not those typed in the
    // editor.
    Clic(Form2->Annule);
    EXPECT_FLOAT_EQ(Entree("Pain").glucides, 55);
    EXPECT_FLOAT_EQ(Entree("Pain").lipides, 1.2f);
    EXPECT_EQ(Entree("Pain").groupe, feculents);
}

TEST_F(EditeurTest, ModifyStoresQuantity100) {
    FixeAliments({{"Riz", {20, 2, 1, 250, feculents}}});
    Ouvre();
    Montre("Riz");
    Clic(Form2->Modifie);
    // Modifie writes 100 whatever quantity the entry had. The undo record keeps the old quantity
    // along with the values, so 250 comes back.
    EXPECT_FLOAT_EQ(Entree("Riz").quantite, 100);
    Clic(Form2->Annule);
    EXPECT_FLOAT_EQ(Entree("Riz").quantite, 250);
}

// The second Modifie replaces the undo record of the first. The glucides go from 55 to 40 to 30,
// and the undo leads back to 40, not to 55.
TEST_F(EditeurTest, TwoModificationsOnlyTheSecondIsUndone) {
    Aliments();
    Ouvre();
    Montre("Pain");
    Tape(Form2->GEdit, U("40"));
    Clic(Form2->Modifie);
    Tape(Form2->GEdit, U("30"));
    Clic(Form2->Modifie);
    EXPECT_FLOAT_EQ(Entree("Pain").glucides, 30);
    Clic(Form2->Annule);
    EXPECT_FLOAT_EQ(Entree("Pain").glucides, 40);
    EXPECT_FALSE(Form2->Annule->isEnabled());
    // Called directly, because a click on the disabled button would do nothing. The handler itself
    // has to refuse when no undo is left.
    Form2->Annule_saisieExecute(Form2); // an undo cannot be undone
    EXPECT_FLOAT_EQ(Entree("Pain").glucides, 40);
}

TEST_F(EditeurTest, DeleteThenUndoBringsBackTheValuesShownAtDeletion) {
    Aliments();
    Ouvre();
    Montre("Pain");
    // Not stored with Modifie, so the table still holds 55 when the food is deleted. The undo
    // below gives 40, which shows that the record is filled from the editor and not from the
    // table.
    Tape(Form2->GEdit, U("40"));
    Clic(Form2->Supprime);
    EXPECT_FALSE(TableauDisponibles.contains("Pain"));
    EXPECT_FALSE(ListePrincipale().contains(U("Pain")));
    EXPECT_TRUE(Form2->Annule->isEnabled());
    EXPECT_TRUE(Form1->TableModifiee);
    EXPECT_EQ(AlimentSaisi.Nom(), "Inconnu");
    EXPECT_FLOAT_EQ(AlimentSaisi.Glucides(), 0);
    Clic(Form2->Annule);
    ASSERT_TRUE(TableauDisponibles.contains("Pain"));
    EXPECT_FLOAT_EQ(Entree("Pain").glucides, 40);
    EXPECT_FLOAT_EQ(Entree("Pain").protides, 8.5f);
    EXPECT_TRUE(ListePrincipale().contains(U("Pain")));
}

// A renamed food keeps the quantity its values are for: bread kept per 50 g stays per 50 g with
// the same grams; a food typed in outside the table, which has none, is per 100 g.
TEST_F(EditeurTest, ARenameKeepsTheQuantityTheFoodWasLoadedWith) {
    FixeAliments({{"Pain", {27.5f, 4.25f, 0.6f, 50, feculents}},
                  {"Pomme", {12, 0.3f, 0.2f, 100, crudites}}});
    Ouvre();
    Montre("Pain");
    // The first press only opens the field for the new name; the second one carries out the
    // rename.
    Clic(Form2->Renomme);
    Tape(Form2->NouvNom, U("Pain de mie"));
    Clic(Form2->Renomme);
    ASSERT_TRUE(TableauDisponibles.contains("Pain de mie"));
    EXPECT_FLOAT_EQ(Entree("Pain de mie").quantite, 50);
    EXPECT_FLOAT_EQ(Entree("Pain de mie").glucides, 27.5f);

    // A food that is not in the table, renamed from code: it has no quantity of its own.
    Montre("Pomme");
    Clic(Form2->Supprime);
    Tape(Form2->FenNomAlim, U("Kiwi"));
    // The default food shown after the delete has quantity 0, and typing a name over it does not
    // change that.
    ASSERT_FLOAT_EQ(AlimentSaisi.Quantite(), 0);
    // The action is run without going through the button, and like the button it takes two runs.
    Form2->RenommeAl->trigger();
    Tape(Form2->NouvNom, U("Kiwi jaune"));
    Form2->RenommeAl->trigger();
    ASSERT_TRUE(TableauDisponibles.contains("Kiwi jaune"));
    // A quantity of 0 would leave the values without a weight to count for, so 100 is stored
    // instead.
    EXPECT_FLOAT_EQ(Entree("Kiwi jaune").quantite, 100);
}

TEST_F(EditeurTest, RenameInTwoPressesThenUndo) {
    Aliments();
    Ouvre();
    Montre("Pain");
    Tape(Form2->GEdit, U("40"));
    Clic(Form2->Renomme);
    EXPECT_TRUE(EstDansEtat(kRenommage));
    EXPECT_TRUE(Form2->NouvNom->text().isEmpty());
    // Nothing in the table changes between the two presses.
    EXPECT_TRUE(TableauDisponibles.contains("Pain"));
    Tape(Form2->NouvNom, U("Pain de mie"));
    Clic(Form2->Renomme);
    EXPECT_FALSE(TableauDisponibles.contains("Pain"));
    ASSERT_TRUE(TableauDisponibles.contains("Pain de mie"));
    // The 40 was typed but not stored with Modifie; the rename stores it together with the new
    // name.
    EXPECT_FLOAT_EQ(Entree("Pain de mie").glucides, 40); // the values in the editor
    EXPECT_TRUE(EstDansEtat(kExistant));
    EXPECT_EQ(Form2->FenNomAlim->text(), U("Pain de mie"));
    EXPECT_TRUE(Form2->Annule->isEnabled());
    EXPECT_TRUE(Form1->TableModifiee);
    EXPECT_TRUE(ListePrincipale().contains(U("Pain de mie")));

    // Another food shown before the undo: the undo still finds the renamed entry.
    Montre("Pomme");
    // The undo has to go by the names in its record. Going by the name field it would act on
    // Pomme, which is shown now.
    Clic(Form2->Annule);
    EXPECT_FALSE(TableauDisponibles.contains("Pain de mie"));
    ASSERT_TRUE(TableauDisponibles.contains("Pain"));
    // The undo brings back the old name but not the old value: 40 stays, since the record holds
    // what the editor showed at the rename and not the 55 of the table.
    EXPECT_FLOAT_EQ(Entree("Pain").glucides, 40);
    EXPECT_FLOAT_EQ(Entree("Pomme").glucides, 12);
    EXPECT_EQ(TableauDisponibles.size(), 4u);
}

TEST_F(EditeurTest, ModifyThenAnotherNameTypedUndoTouchesOnlyTheModifiedFood) {
    Aliments();
    Ouvre();
    Montre("Pain");
    Tape(Form2->GEdit, U("40"));
    Clic(Form2->Modifie);
    // Changes the name field and the food in the editor but leaves the undo record alone, so the
    // undo below must still reach Pain.
    Montre("Beurre");
    Clic(Form2->Annule);
    EXPECT_FLOAT_EQ(Entree("Pain").glucides, 55);
    EXPECT_FLOAT_EQ(Entree("Beurre").lipides, 82);
    EXPECT_EQ(TableauDisponibles.size(), 4u);
}

struct CasRefus {
    // Chooses the language of the window before it opens, and with it the message expected.
    langues langue;
    const char *nouveau;
    const char *message;
};

void PrintTo(const CasRefus &c, std::ostream *os) {
    *os << (c.langue == francais ? "fr" : "en") << " \"" << c.nouveau << '"';
}

class RenommageRefuseTest : public EditeurTest, public ::testing::WithParamInterface<CasRefus> {};

TEST_P(RenommageRefuseTest, NameEmptyOrPresentShowsTheMessageAndTheRenameStaysOpen) {
    const CasRefus c = GetParam();
    Aliments();
    AppliqueLangue(Form1, c.langue);
    Ouvre();
    Montre("Pain");
    Tape(Form2->FenNomAlim, U("Kiwi"));
    Clic(Form2->Ajoute); // an undo that the rename then discards
    Montre("Pain");
    Clic(Form2->Renomme);
    // Read after the first press, so this is the caption of an open rename; finding it again after
    // the refusal shows that the rename is still open.
    const QString legende = Form2->Renomme->text();
    // Opening a rename drops the undo of the add just made, even though the new name is then
    // refused.
    EXPECT_FALSE(Form2->Annule->isEnabled());
    Tape(Form2->NouvNom, U(c.nouveau));
    // A copy, to prove below that the refused rename left the whole table as it was.
    const auto avant = TableauDisponibles;
    // The click is handed over as a function: Message runs it and gives back the text that it
    // brought up.
    EXPECT_EQ(Message([] { Clic(Form2->Renomme); }), U(c.message));
    EXPECT_EQ(Decrit(TableauDisponibles), Decrit(avant));
    EXPECT_EQ(Form2->Renomme->text(), legende);
    EXPECT_FALSE(Form2->NouvNom->isHidden());
    EXPECT_EQ(Form2->NouvNom->text(), U(c.nouveau));
    // While a rename is open the name field and the other commands stay disabled, so the food
    // being renamed cannot be swapped or changed in the table halfway.
    EXPECT_FALSE(Form2->FenNomAlim->isEnabled());
    EXPECT_FALSE(Form2->Ajoute->isEnabled());
    EXPECT_FALSE(Form2->Modifie->isEnabled());
    EXPECT_FALSE(Form2->Supprime->isEnabled());
    EXPECT_FALSE(Form2->Annule->isEnabled());
    // Another name then succeeds.
    Tape(Form2->NouvNom, U("Pain blanc"));
    Clic(Form2->Renomme);
    EXPECT_TRUE(TableauDisponibles.contains("Pain blanc"));
    EXPECT_TRUE(Form2->NouvNom->isHidden());
}

// The current name, Pain, is refused as well, since it is present in the table. An empty name gets
// the same message as a name already taken.
INSTANTIATE_TEST_SUITE_P(Refus, RenommageRefuseTest,
                         ::testing::Values(CasRefus{francais, "Pomme", "Impossible! existe déjà!"},
                                           CasRefus{francais, "", "Impossible! existe déjà!"},
                                           CasRefus{francais, "Pain", "Impossible! existe déjà!"},
                                           CasRefus{anglais, "Pomme",
                                                    "Try again! already present"}));

TEST_F(EditeurTest, RenameLeftOpenIsAbandonedWhenTheWindowOpensAgain) {
    Aliments();
    Ouvre();
    Montre("Pain");
    Clic(Form2->Renomme);
    Tape(Form2->NouvNom, U("Pain de mie"));
    // The window object outlives its closing, so the half-done rename is still in it until it
    // opens again.
    Form2->close();
    Ouvre();
    EXPECT_EQ(Form2->Renomme->text(), U("Renomme"));
    EXPECT_TRUE(Form2->NouvNom->isHidden());
    EXPECT_TRUE(Form2->FenNomAlim->isEnabled());
    EXPECT_EQ(Form2->FenNomAlim->text(), U("Pain"));
    // Until the name field changes the buttons stay as the rename left them.
    EXPECT_FALSE(Form2->Ajoute->isEnabled());
    EXPECT_FALSE(Form2->Modifie->isEnabled());
    EXPECT_FALSE(Form2->Supprime->isEnabled());
    EXPECT_TRUE(TableauDisponibles.contains("Pain"));
    EXPECT_FALSE(TableauDisponibles.contains("Pain de mie"));
    // Showing another food changes the name field, and that sets the command states afresh.
    Montre("Pomme");
    EXPECT_TRUE(EstDansEtat(kExistant));
}

TEST_F(EditeurTest, DeletingTheBalancedReferenceInsertsItAgain) {
    Aliments();
    Ouvre();
    Montre("Equilibre");
    // Stored first, so that the values found after the delete can be told apart: 61.4 can come
    // only from the built-in reference, not from the changed entry.
    Tape(Form2->GEdit, U("30"));
    Clic(Form2->Modifie);
    ASSERT_FLOAT_EQ(Entree("Equilibre").glucides, 30);
    Montre("Equilibre");
    Clic(Form2->Supprime);
    // The main window's refresh puts the reference back with its built-in values.
    ASSERT_TRUE(TableauDisponibles.contains("Equilibre"));
    const TAliment_contenu &e = Entree("Equilibre");
    EXPECT_FLOAT_EQ(e.glucides, 61.4f);
    EXPECT_FLOAT_EQ(e.protides, 20.4f);
    EXPECT_FLOAT_EQ(e.lipides, 18.2f);
    EXPECT_EQ(e.groupe, laitages);
    // The same count as before the delete, since the reference counts as a food of the table; the
    // label of the window agrees with it.
    EXPECT_EQ(TableauDisponibles.size(), 4u);
    EXPECT_TRUE(ListePrincipale().contains(U("Equilibre")));
    EXPECT_TRUE(Form2->Effectif->text().endsWith(U(" contient 4 Aliments")));
}

} // namespace
