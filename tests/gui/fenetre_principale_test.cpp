/*
 * Checks the main window, and the windows that come with it, against their designed geometry,
 * texts, actions and menus, then how they behave when resized, when a dialog opens and when a
 * handler throws. Two sources of windows are used: the fixture's global Form1, and a local TForm1
 * built inside a test so that design values are read before start-up can change them. Rows of
 * Controle and Action feed the parameterised tests, one test run per row. Tests that measure
 * laid-out widgets first show Form1 and wait until it is exposed. Tests that open a dialog
 * register their reaction with SurProchainDialogue before the trigger or click that opens it.
 */
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <stdexcept>

#include "app/Apropos.h"
#include "bilan/BilanRepas.h"
#include "etat/commandes_ajoutees.h"
#include "plateforme/application.h"
#include "saisie/saisie.h"
#include "support/fenetres_fixture.h"

namespace {

using FenetrePrincipaleTest = FenetresTest;

TEST_F(FenetrePrincipaleTest, FourWindowsExistThroughTheirPointers) {
    // ASSERT_NE ends the test here on a null pointer, so the objectName() calls below never
    // dereference one.
    ASSERT_NE(Form1, nullptr);
    ASSERT_NE(AboutBox, nullptr);
    ASSERT_NE(Form2, nullptr);
    ASSERT_NE(Bilan, nullptr);
    EXPECT_EQ(Form1->objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(AboutBox->objectName(), QStringLiteral("AboutBox"));
    EXPECT_EQ(Form2->objectName(), QStringLiteral("Form2"));
    EXPECT_EQ(Bilan->objectName(), QStringLiteral("Bilan"));
    // Only the main window shows at start-up; the others are owned by it.
    EXPECT_FALSE(AboutBox->isVisible());
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(Bilan->isVisible());
    // A QObject parent deletes its children, so this parent link also means that AboutBox does not
    // outlive Form1.
    EXPECT_EQ(AboutBox->parent(), Form1);
}

// One expected control, in pixels. x and y are measured in the client area of the window and not
// in the control's parent, so nested controls compare on the same scale as top-level ones.
struct Controle {
    // Serves both as the objectName looked up and as the suffix of the test name, so it must be
    // unique in the table and hold only letters, digits and underscores.
    const char *nom;
    int x, y, largeur, hauteur;
};

// Combines the window fixture with a table row; SetUp and TearDown run around every row, so no row
// sees the widgets of the one before.
class PlaceControleTest : public FenetresTest, public ::testing::WithParamInterface<Controle> {};

TEST_P(PlaceControleTest, ControlAtItsDesignPlaceAndSize) {
    const Controle c = GetParam();
    // Geometry is read only after the window is exposed, because layouts and tool bars may not
    // have their final place before that.
    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    // findChild searches the whole tree below Form1, so a control inside a group box or panel is
    // found too.
    auto *w = Form1->findChild<QWidget *>(QString::fromLatin1(c.nom));
    ASSERT_NE(w, nullptr) << c.nom;
    EXPECT_EQ(PlaceDansFenetre(w), QPoint(c.x, c.y)) << c.nom;
    EXPECT_EQ(w->size(), QSize(c.largeur, c.hauteur)) << c.nom;
}

// The figures fit a client area of 613 by 428: the tool bar starts at 29, where the menu bar ends,
// and Ecran1 ends at 206 + 400 = 606 and 72 + 350 = 422. Moving a control in the form means
// changing its row here.
INSTANTIATE_TEST_SUITE_P(
    Controles, PlaceControleTest,
    ::testing::Values(
        Controle{"ActionMainMenuBar1", 0, 0, 613, 29}, Controle{"ActionToolBar1", 0, 29, 613, 26},
        Controle{"BoitChoixAlim", 8, 72, 145, 21}, Controle{"Choisir", 152, 72, 49, 25},
        Controle{"Modif", 152, 104, 49, 25}, Controle{"Purge", 152, 136, 49, 25},
        Controle{"Ajuste", 152, 168, 49, 25}, Controle{"AjusteValEn", 152, 200, 49, 21},
        Controle{"Boutmoins", 8, 104, 65, 25}, Controle{"Boutplus", 80, 104, 65, 25},
        Controle{"Increment", 8, 136, 137, 41}, Controle{"PoidsRepasUnite", 136, 239, 82, 13},
        Controle{"PoidsRepas", 184, 256, 17, 169}, Controle{"Ecran1", 206, 72, 400, 350}),
    [](const auto &info) { return std::string(info.param.nom); });

TEST_F(FenetrePrincipaleTest, WindowAndControlTextsAtDesign) {
    const TForm1 f; // as built, before its start-up runs
    EXPECT_EQ(f.size(), QSize(613, 428));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Form1"));
    // pixelSize() returns -1 for a font set in points, so this also requires a size given in
    // pixels, which keeps the text widths independent of the screen's DPI.
    EXPECT_EQ(f.font().pixelSize(), 11);
    EXPECT_EQ(f.BoitChoixAlim->currentText(), QStringLiteral("ChoixAliment"));
    EXPECT_TRUE(f.BoitChoixAlim->isEditable());
    EXPECT_EQ(f.Boutmoins->text(), QStringLiteral("-"));
    EXPECT_EQ(f.Boutmoins->font().pixelSize(), 16);
    EXPECT_EQ(f.Boutplus->text(), QStringLiteral("+"));
    EXPECT_EQ(f.AjusteValEn->text(), QStringLiteral("AjusteValEn"));
    EXPECT_EQ(f.PoidsRepas->orientation(), Qt::Vertical);
    EXPECT_EQ(f.PoidsRepas->minimum(), 0);
    EXPECT_EQ(f.PoidsRepas->maximum(), 100);
    EXPECT_EQ(f.IncrementElements->checkedId(), -1); // no item selected
    EXPECT_TRUE(f.NomFichier.isEmpty());
    EXPECT_FALSE(f.Initialise);
    QStringList elements;
    // The texts are gathered in the group's own order and compared as a list, so a reordered
    // choice fails as well as a renamed one.
    for (QAbstractButton *b : f.IncrementElements->buttons())
        elements << b->text();
    EXPECT_EQ(elements,
              (QStringList{QStringLiteral("5 g"), QStringLiteral("10 g"), QStringLiteral("50 g")}));
}

// Expected design state of one QAction; nom is its objectName and also names the test. The & in
// libelle marks the keyboard mnemonic and is part of the text compared.
struct Action {
    const char *nom;
    const char *libelle; // UTF-8
    const char *categorie;
    bool actif;
    // Whether the action can be checked, not whether it is: the test expects every row to start
    // unchecked.
    bool coche;
    bool image;
};

class ActionTest : public FenetresTest, public ::testing::WithParamInterface<Action> {};

TEST_P(ActionTest, CaptionCategoryStateAndPictureAtDesign) {
    const Action a = GetParam();
    const TForm1 conception; // as built, before its start-up runs
    auto *action = conception.findChild<QAction *>(QString::fromLatin1(a.nom));
    ASSERT_NE(action, nullptr) << a.nom;
    EXPECT_EQ(action->text(), QString::fromUtf8(a.libelle));
    // A property that was never set gives an invalid QVariant, whose toString() is empty, so rows
    // with an empty category also pass when the action has no such property.
    EXPECT_EQ(action->property("Categorie").toString(), QString::fromUtf8(a.categorie));
    EXPECT_EQ(action->isEnabled(), a.actif);
    EXPECT_EQ(action->isCheckable(), a.coche);
    EXPECT_FALSE(action->isChecked());
    EXPECT_EQ(!action->icon().isNull(), a.image);
    if (a.image) { // a real picture, not an empty pixmap
        // A blank or null image counts as all gray, so one coloured pixel is enough to pass. An
        // icon drawn purely in grays would fail here.
        EXPECT_FALSE(action->icon().pixmap(16, 16).toImage().allGray());
    }
}

// Rows with an empty category share one pattern: enabled, not checkable and without a picture.
// Several of the others are disabled at design, so a test that triggers one on the running window
// may have to enable it first.
INSTANTIATE_TEST_SUITE_P(
    Actions, ActionTest,
    ::testing::Values(
        Action{"FileOpen1", "&Ouvrir...", "Fichier", true, false, true},
        Action{"Enregistre", "&Enregistre", "Fichier", false, false, true},
        Action{"FileSaveAs1", "Enregistrer &sous...", "Fichier", true, false, true},
        Action{"FileExit1", "&Quitter", "Fichier", true, false, true},
        Action{"AlimentsDisponibles", "&Aliments Disponibles", "Outils", false, true, true},
        Action{"BilanRepas", "&Bilan Repas", "Outils", false, true, true},
        Action{"BoiteSaisie", "&Editeur d'aliment", "Outils", false, false, true},
        Action{"EnergieEn", "&EnergieEn", "Paramètres", false, false, false},
        Action{"PourcentEn", "&PourcentEn", "Paramètres", false, false, false},
        Action{"Francais", "&Français", "Language", false, false, true},
        Action{"Anglais", "&English", "Language", false, false, true},
        Action{"HelpContents1", "&Rubriques d'aide", "Aide", true, false, true},
        Action{"Action1", "&A propos", "Aide", false, false, true},
        Action{"initialisation", "initialisation", "", true, false, false},
        Action{"Rafraichit", "Rafraichit", "", true, false, false},
        Action{"RafraichitEtape2", "RafraichitEtape2", "", true, false, false},
        Action{"Charge", "Charge", "", true, false, false},
        Action{"SauveSous", "SauveSous", "", true, false, false},
        Action{"ChoixAliment", "ChoixAliment", "", true, false, false},
        Action{"ActiveChoisit", "ActiveChoisit", "", true, false, false},
        Action{"ActiveModifie", "ActiveModifie", "", true, false, false},
        Action{"PurgeRepas", "PurgeRepas", "", true, false, false},
        Action{"AjusteValeurEnergetique", "AjusteValeurEnergetique", "", true, false, false},
        Action{"Ajoute", "Ajoute", "", true, false, false},
        Action{"Enleve", "Enleve", "", true, false, false},
        Action{"Fixe_increment", "Fixe_increment", "", true, false, false}),
    [](const auto &info) { return std::string(info.param.nom); });

TEST_F(FenetrePrincipaleTest, HintsAndShortcut) {
    const TForm1 f;
    // Joins tool tip and status tip with a bar so that one comparison covers both, as in
    // "Quitter|Quitter l'application". nom has to name an existing action.
    const auto tips = [&f](const char *nom) {
        auto *a = f.findChild<QAction *>(QString::fromLatin1(nom));
        return a->toolTip() + QLatin1Char('|') + a->statusTip();
    };
    EXPECT_EQ(tips("FileExit1"), QStringLiteral("Quitter|Quitter l'application"));
    EXPECT_EQ(tips("FileOpen1"), QStringLiteral("Ouvrir|Ouvrir un fichier existant"));
    EXPECT_EQ(tips("FileSaveAs1"),
              QStringLiteral("Enregistrer sous|Enregistrer le fichier actif sous un nouveau nom"));
    EXPECT_EQ(tips("HelpContents1"), QStringLiteral("Rubriques d'aide|Rubriques d'aide"));
    EXPECT_EQ(f.FileOpen1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    // The design's shortcut value 16463 is Ctrl (0x4000) with the key 'O' (0x4F).
    EXPECT_EQ(16463 & 0x4000, 0x4000);
    // 16463 is 16384 + 79, so the mask 0xFF leaves 79, the code of Qt::Key_O. key() drops the
    // modifier, which the checks above cover.
    EXPECT_EQ(f.FileOpen1->shortcut()[0].key(), Qt::Key(16463 & 0xFF));
}

TEST_F(FenetrePrincipaleTest, MenusAndToolBarListTheActionsInOrder) {
    const TForm1 f;
    QStringList menus;
    QList<QStringList> elements;
    for (QAction *titre : f.ActionMainMenuBar1->actions()) {
        menus << titre->text();
        // The described items; commands added beyond them follow one separator.
        QStringList noms;
        // Reset for each menu: before the separator, names are collected for the exact comparison;
        // after it, each action only has to satisfy EstCommandeAjoutee. An unexpected action or
        // another separator placed earlier lands in noms and makes the lists differ.
        bool ajoutees = false;
        for (QAction *a : titre->menu()->actions()) {
            if (a->objectName() == QLatin1String("SeparateurAjouts"))
                ajoutees = true;
            else if (ajoutees)
                EXPECT_TRUE(EstCommandeAjoutee(a)) << a->objectName().toStdString();
            else
                noms << a->objectName();
        }
        elements << noms;
    }
    EXPECT_EQ(menus, (QStringList{QStringLiteral("&Fichier"), QStringLiteral("&Outils"),
                                  QString::fromUtf8("&Paramètres"), QStringLiteral("&Langage"),
                                  QStringLiteral("&Aide")}));
    const auto liste = [](std::initializer_list<const char *> noms) {
        QStringList l;
        for (const char *n : noms)
            l << QString::fromLatin1(n);
        return l;
    };
    EXPECT_EQ(elements, (QList<QStringList>{
                            liste({"FileOpen1", "Enregistre", "FileSaveAs1", "FileExit1"}),
                            liste({"AlimentsDisponibles", "BilanRepas", "BoiteSaisie"}),
                            liste({"EnergieEn", "PourcentEn"}), liste({"Francais", "Anglais"}),
                            liste({"HelpContents1", "Action1"})}));
    QStringList outils;
    // Only the first five tool bar actions are compared, so commands appended after them do not
    // affect this test.
    for (QAction *a : f.ActionToolBar1->actions().mid(0, 5))
        outils << a->objectName();
    EXPECT_EQ(outils,
              liste({"FileOpen1", "Enregistre", "BilanRepas", "AlimentsDisponibles", "FileExit1"}));
    EXPECT_EQ(f.ActionToolBar1->toolButtonStyle(), Qt::ToolButtonIconOnly);
}

TEST_F(FenetrePrincipaleTest, NothingClippedAtPixelFontEleven) {
    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    // Buttons must hold their captions in both languages.
    const std::pair<QPushButton *, QStringList> boutons[] = {
        {Form1->Choisir, {QStringLiteral("Choisit"), QStringLiteral("Choose")}},
        {Form1->Modif, {QStringLiteral("Modifie"), QStringLiteral("Change")}},
        {Form1->Purge, {QStringLiteral("Purge"), QStringLiteral("Clear")}},
        {Form1->Ajuste, {QStringLiteral("Ajuste"), QStringLiteral("Adjust")}},
    };
    // The extra 6 pixels leave room for the button's border: at the designed width of 49, a
    // caption may take at most 43.
    for (const auto &[bouton, textes] : boutons)
        for (const QString &texte : textes)
            EXPECT_LE(bouton->fontMetrics().horizontalAdvance(texte) + 6, bouton->width())
                << texte.toStdString();
    for (QAbstractButton *radio : Form1->IncrementElements->buttons()) {
        // sizeHint() covers the round indicator and its spacing as well as the text, so no margin
        // is added by hand.
        EXPECT_LE(radio->sizeHint().width(), radio->width()) << radio->text().toStdString();
        EXPECT_LE(radio->geometry().right(), Form1->Increment->contentsRect().right());
        EXPECT_LE(radio->geometry().bottom(), Form1->Increment->height());
    }
    // The title of the group box gets a margin of 16 pixels, which leaves 121 of the designed 137
    // for the text in either language.
    for (const QString &titre :
         {QString::fromUtf8("Valeur de l'incrément"), QStringLiteral("Increment step")})
        EXPECT_LE(Form1->Increment->fontMetrics().horizontalAdvance(titre) + 16,
                  Form1->Increment->width());
    EXPECT_LE(Form1->PoidsRepasUnite->fontMetrics().horizontalAdvance(QStringLiteral("20900 kJ")),
              Form1->PoidsRepasUnite->width());
    EXPECT_LE(Form1->PoidsRepasUnite->fontMetrics().height(), Form1->PoidsRepasUnite->height());
    // Every menu title fits in the menu bar.
    int largeur = 0;
    // The widths are added up rather than checked one by one, because titles that each fit can
    // still overflow the bar together and wrap to a second row.
    for (QAction *titre : Form1->ActionMainMenuBar1->actions())
        largeur += Form1->ActionMainMenuBar1->actionGeometry(titre).width();
    EXPECT_LE(largeur, Form1->ActionMainMenuBar1->width());
}

TEST_F(FenetrePrincipaleTest, PaintBoxFollowsTheWindowOnEverySide) {
    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    // The window grows by 400 and 200 from 613 by 428, and the paint box must take up all of it:
    // 400 + 400 = 800 wide and 350 + 200 = 550 high, with its top-left corner unmoved.
    Form1->resize(1013, 628);
    // The new size may reach the children only once events are processed, so the test polls
    // instead of reading it at once. The check is repeated below so that a timeout reports the
    // actual size.
    EXPECT_TRUE(QTest::qWaitFor([] { return Form1->Ecran1->size() == QSize(800, 550); }));
    EXPECT_EQ(PlaceDansFenetre(Form1->Ecran1), QPoint(206, 72));
    EXPECT_EQ(Form1->Ecran1->size(), QSize(800, 550));
    // The image behind the paint box must be resized along with the widget, or drawing would still
    // use the old dimensions.
    EXPECT_EQ(Form1->Ecran1->Image().size(), QSize(800, 550));
}

TEST_F(FenetrePrincipaleTest, AboutBoxOpensModallyWithTheSameTextsInBothLanguages) {
    // Action1 is disabled at design, and trigger() does nothing on a disabled action.
    Form1->Action1->setEnabled(true);
    for (langues langue : {francais, anglais}) {
        Traducteur::LangueCourante() = langue;
        QStringList textes;
        bool modal = false;
        // Registered before trigger(), because the dialog has already been answered and closed
        // when that call returns. The lambda fills modal and textes by reference, and the checks
        // read them afterwards.
        SurProchainDialogue([&](QWidget *w) {
            modal = w == AboutBox && AboutBox->isModal();
            for (QLabel *l : w->findChildren<QLabel *>())
                if (!l->text().isEmpty())
                    textes << l->text();
            QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("OKButton")),
                              Qt::LeftButton);
        });
        Form1->Action1->trigger();
        EXPECT_TRUE(modal);
        EXPECT_FALSE(AboutBox->isVisible());
        EXPECT_EQ(AboutBox->windowTitle(), QStringLiteral("A propos"));
        EXPECT_EQ(AboutBox->size(), QSize(298, 213));
        EXPECT_TRUE(textes.contains(QStringLiteral("Nutrigon")));
        EXPECT_TRUE(
            textes.contains(QStringLiteral("Version ") + QCoreApplication::applicationVersion()));
        // Counts the non-empty labels exactly, so a text added to the box fails here even if the
        // two expected ones are still present.
        EXPECT_EQ(textes.size(), 3);
    }
}

TEST_F(FenetrePrincipaleTest, AnExceptionInAHandlerIsShownAndTheProgramGoesOn) {
    Form1->show();
    int clics = 0;
    // Adds a throwing handler to the button; handlers already connected to it stay in place. Form1
    // as context object ties the connection to the window's lifetime.
    QObject::connect(Form1->Purge, &QPushButton::clicked, Form1, [&clics] {
        ++clics;
        throw std::runtime_error("panne de test");
    });
    // The second round shows that the first exception left event delivery working: the click must
    // reach the handler again and open another message box.
    for (int fois = 0; fois < 2; ++fois) {
        QString message;
        SurProchainDialogue([&](QWidget *w) {
            // If no message box opens, message stays empty and the comparison below fails, so an
            // exception swallowed silently is caught too.
            if (auto *boite = qobject_cast<QMessageBox *>(w))
                message = boite->text();
        });
        QTest::mouseClick(Form1->Purge, Qt::LeftButton);
        EXPECT_EQ(message, QStringLiteral("panne de test"));
    }
    EXPECT_EQ(clics, 2);
    EXPECT_TRUE(Form1->isVisible());
}

} // namespace
