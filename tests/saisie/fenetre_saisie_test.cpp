// The editor window itself: its controls, tab order, opening from the menu, closing.
#include <QAction>

#include "saisie/editeur_support.h"

namespace {

// Checks the editor window as a whole: the place and size of its controls, its state at creation,
// the tab order, and the ways it is opened, closed and driven through its actions. The
// parameterized test looks each control up by object name, so the names in the table must match
// those set in the window. The other tests read Form2 directly, before a first opening, after
// Ouvre(), or from inside the modal loop that the menu command starts.
struct Controle {
    const char *nom;
    int x, y, largeur, hauteur; // a label's size follows its text: 0
};

void PrintTo(const Controle &c, std::ostream *os) {
    *os << c.nom;
}

// EditeurTest brings the windows and resets the entry state around each case; WithParamInterface
// adds the parameter to that existing fixture.
class PlaceSaisieTest : public EditeurTest, public ::testing::WithParamInterface<Controle> {};

TEST_P(PlaceSaisieTest, ControlAtItsDesignPlaceAndSize) {
    const Controle c = GetParam();
    auto *w = Form2->findChild<QWidget *>(QString::fromLatin1(c.nom));
    ASSERT_NE(w, nullptr) << c.nom;
    EXPECT_EQ(PlaceDansFenetre(w), QPoint(c.x, c.y)) << c.nom;
    // Width 0 marks a label: its size depends on the text and font, so the check is that the text
    // fits, not an exact size.
    if (c.largeur > 0)
        EXPECT_EQ(w->size(), QSize(c.largeur, c.hauteur)) << c.nom;
    else
        EXPECT_GE(w->width(), w->sizeHint().width()) << c.nom << " is clipped";
}

// The last argument names each case after its control. GoogleTest wants such names unique and made
// of letters, digits or underscores, so a control can be listed once.
INSTANTIATE_TEST_SUITE_P(
    Controles, PlaceSaisieTest,
    ::testing::Values(Controle{"FenNomAlim", 8, 24, 121, 21}, Controle{"Ajoute", 352, 96, 60, 20},
                      Controle{"Annule", 416, 96, 60, 20}, Controle{"Modifie", 288, 96, 60, 20},
                      Controle{"GEdit", 144, 24, 41, 21}, Controle{"NomGroupe", 320, 24, 145, 21},
                      Controle{"Supprime", 224, 96, 60, 20}, Controle{"PEdit", 192, 24, 41, 21},
                      Controle{"LEdit", 240, 24, 41, 21}, Controle{"Renomme", 160, 96, 60, 20},
                      Controle{"NouvNom", 8, 96, 121, 21}, Controle{"EtNomAlim", 56, 8, 0, 0},
                      Controle{"GLabel", 152, 8, 0, 0}, Controle{"PLabel", 200, 8, 0, 0},
                      Controle{"LLabel", 248, 8, 0, 0}, Controle{"GLabPourCent", 152, 48, 0, 0},
                      Controle{"PLabPourCent", 200, 48, 0, 0},
                      Controle{"LLabPourCent", 248, 48, 0, 0}, Controle{"GPourcent", 152, 64, 0, 0},
                      Controle{"PPourcent", 200, 64, 0, 0}, Controle{"LPourcent", 248, 64, 0, 0},
                      Controle{"PourcentDe", 8, 56, 0, 0}, Controle{"Effectif", 8, 80, 0, 0},
                      Controle{"ValEnerg", 288, 64, 0, 0}),
    [](const auto &info) { return std::string(info.param.nom); });

// Ouvre() is not called here: these are the values the window has before a table is given to it.
TEST_F(EditeurTest, WindowAsCreatedAtStartUp) {
    EXPECT_EQ(Form2->size(), QSize(490, 155));
    EXPECT_EQ(Form2->pos(), QPoint(58, 429));
    // The size is set in pixels, which keeps the fixed places and sizes valid whatever the
    // screen's resolution; pixelSize() would be -1 for a font set in points.
    EXPECT_EQ(Form2->font().pixelSize(), 11);
    EXPECT_TRUE(Form2->isModal());
    EXPECT_FALSE(Form2->isVisible());
    // Creation already ran CreeFicheExecute, without a table: texts but no food.
    EXPECT_EQ(Form2->windowTitle(), U("Editeur d'aliments"));
    ASSERT_EQ(Form2->NomGroupe->count(), 7); // "Tous les groupes" is not offered
    EXPECT_EQ(Form2->NomGroupe->itemText(0), U("aliments protidiques"));
    EXPECT_EQ(Form2->NomGroupe->itemText(5), U("cuidités"));
    EXPECT_EQ(Form2->NomGroupe->itemText(6), U("sucres"));
    EXPECT_EQ(Form2->NomGroupe->currentIndex(), 0);
    // With no food loaded, the field still shows its own object name.
    EXPECT_EQ(Form2->FenNomAlim->text(), U("FenNomAlim"));
    // Ajoute and Annule start enabled; once a food of the table is shown at the first opening,
    // both are disabled.
    EXPECT_TRUE(Form2->Ajoute->isEnabled());
    EXPECT_TRUE(Form2->Annule->isEnabled());
    EXPECT_FALSE(Form2->Modifie->isEnabled());
    EXPECT_FALSE(Form2->Supprime->isEnabled());
    EXPECT_FALSE(Form2->Renomme->isEnabled());
    EXPECT_TRUE(Form2->NouvNom->isHidden());
    EXPECT_TRUE(Form2->ValEnerg->isHidden());
    EXPECT_TRUE(Form2->PourcentDe->isHidden());
    for (const char *fixe : {"EtNomAlim", "GLabel", "PLabel", "LLabel"})
        EXPECT_FALSE(Form2->findChild<QLabel *>(QString::fromLatin1(fixe))->text().isEmpty());
}

TEST_F(EditeurTest, TabOrderOfTheFocusableControls) {
    const QStringList attendu{
        QStringLiteral("FenNomAlim"), QStringLiteral("Ajoute"), QStringLiteral("Annule"),
        QStringLiteral("Modifie"),    QStringLiteral("GEdit"),  QStringLiteral("NomGroupe"),
        QStringLiteral("Supprime"),   QStringLiteral("PEdit"),  QStringLiteral("LEdit"),
        QStringLiteral("Renomme"),    QStringLiteral("NouvNom")};
    QStringList suite;
    QWidget *w = Form2->FenNomAlim;
    // The test comes after the step because the walk starts on the control that also ends it. The
    // focus chain is a ring that includes hidden and disabled widgets, which is why NouvNom is
    // expected. The size limit stops the walk at 12 names, one more than expected, enough to make
    // the comparison fail.
    do {
        // The group box's own edit follows the box itself.
        if (w->parentWidget() == Form2 && (w->focusPolicy() & Qt::TabFocus))
            suite << w->objectName();
        w = w->nextInFocusChain();
    } while (w != Form2->FenNomAlim && suite.size() <= attendu.size());
    EXPECT_EQ(suite, attendu);
}

TEST_F(EditeurTest, MenuOpensTheEditorModallyOnTheAvailableFoods) {
    Aliments();
    // Proves that the callback ran; without it, an editor that never opened would skip the checks
    // inside unnoticed.
    bool vu = false;
    // Registered before the trigger, because trigger() does not return while the editor is open:
    // the checks have to run from inside its modal loop.
    SurProchainDialogue([&vu](QWidget *modal) {
        vu = true;
        EXPECT_EQ(modal, Form2);
        EXPECT_EQ(TableauSaisie, &TableauDisponibles);
        // First opening: "Inconnu" is not in the table, so the first food in key order shows,
        // and the name rule loads it.
        EXPECT_EQ(Form2->FenNomAlim->text(), U("Beurre"));
        EXPECT_EQ(AlimentSaisi.Nom(), "Beurre");
        EXPECT_FLOAT_EQ(AlimentSaisi.Lipides(), 82);
        EXPECT_EQ(AlimentSaisi.Groupe(), corps_gras);
        EXPECT_EQ(Form2->LEdit->text(), U("82,0"));
        // The list follows the order of the group values, so an index can be compared with a group
        // directly.
        EXPECT_EQ(Form2->NomGroupe->currentIndex(), corps_gras);
        EXPECT_TRUE(EstDansEtat(kExistant));
        EXPECT_FALSE(Form2->Annule->isEnabled());
        EXPECT_FALSE(Form2->PourcentDe->isHidden());
        EXPECT_FALSE(Form2->ValEnerg->isHidden());
    });
    Form1->BoiteSaisie->trigger(); // returns when the editor is closed
    EXPECT_TRUE(vu);
    EXPECT_FALSE(Form2->isVisible());
}

TEST_F(EditeurTest, EscapeOrTheCloseBoxClosesTheEditorEnterPressesNoButton) {
    Aliments();
    Ouvre();
    // A QDialog can turn Enter into a click on its default button; with "Beurre" shown, a click on
    // Supprime would leave 3 foods instead of 4.
    QTest::keyClick(Form2->FenNomAlim, Qt::Key_Return);
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(TableauDisponibles.size(), 4u); // Enter pressed no button
    QTest::keyClick(Form2->FenNomAlim, Qt::Key_Escape);
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_EQ(TableauDisponibles.size(), 4u); // nothing more applied on closing
    Ouvre();
    Form2->close();
    EXPECT_FALSE(Form2->isVisible());
}

TEST_F(EditeurTest, EachHandlerIsAlsoAnActionOfTheActionList) {
    const QStringList noms{
        QStringLiteral("CreeFiche"), QStringLiteral("nomchange"),    QStringLiteral("GChange"),
        QStringLiteral("PChange"),   QStringLiteral("LChange"),      QStringLiteral("GroupeChange"),
        QStringLiteral("AjouteAl"),  QStringLiteral("ModifieAl"),    QStringLiteral("SupprimeAl"),
        QStringLiteral("RenommeAl"), QStringLiteral("Annule_saisie")};
    // The actions are looked up as children of this object, so it must exist before the loop uses
    // it.
    auto *liste = Form2->findChild<QObject *>(QStringLiteral("ActionManager1"));
    ASSERT_NE(liste, nullptr);
    for (const QString &nom : noms)
        EXPECT_NE(liste->findChild<QAction *>(nom), nullptr) << nom.toStdString();

    // Actions run their handlers: delete then undo through the list.
    Aliments();
    Ouvre();
    Montre("Pomme");
    // Triggering the action goes round the button: the deletion and its undo must work without a
    // click.
    liste->findChild<QAction *>(QStringLiteral("SupprimeAl"))->trigger();
    EXPECT_FALSE(TableauDisponibles.contains("Pomme"));
    liste->findChild<QAction *>(QStringLiteral("Annule_saisie"))->trigger();
    EXPECT_TRUE(TableauDisponibles.contains("Pomme"));
}

} // namespace
