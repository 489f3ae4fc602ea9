// Keys, focus and paints of the main window in the first minutes of use: a key after Modifie or
// Choisit goes to the window, not to Purge; every key character counts in modify mode; the
// diagram shows the current state at every paint; the step follows the checked item.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <functional>

#include "dessin/diagramme.h"
#include "plateforme/canevas_image.h"
#include "support/fenetres_fixture.h"

namespace {

struct ComptePeintures : QObject {
    int nombre = 0;
    bool eventFilter(QObject *, QEvent *event) override {
        nombre += event->type() == QEvent::Paint;
        return false;
    }
};

class ClavierTest : public AlimentsTest {
protected:
    void SetUp() override {
        AlimentsTest::SetUp();
        ASSERT_TRUE(RendActive(Form1));
    }
    // A key as the window system delivers it: to the control with the focus, or to the window.
    static void Touche(Qt::Key touche) { QTest::keyClick(Form1->windowHandle(), touche); }
    static void Clic(QPushButton *bouton) { QTest::mouseClick(bouton, Qt::LeftButton); }
    static float Grammes(const std::string &nom) {
        const auto entree = TableauRepas.find(nom);
        return entree == TableauRepas.end() ? -1 : entree->second.quantite;
    }
};

// Clicking a mode button disables it; Qt would hand its focus to Purge, which Space presses:
// after Modifie no control keeps it, after Choisit the choice box takes it.
TEST_F(ClavierTest, ASpaceAfterModifieOrChoisitLeavesTheMeal) {
    Choisit("Pain");
    Clic(Form1->Modif);
    EXPECT_EQ(Form1->focusWidget(), nullptr);
    Clic(Form1->Boutplus);
    Clic(Form1->Boutplus);
    ASSERT_FLOAT_EQ(Grammes("Pain"), 10.001f);

    Clic(Form1->Choisir);
    EXPECT_EQ(Form1->focusWidget(), Form1->BoitChoixAlim); // to type the next food's name
    Touche(Qt::Key_Space); // choose mode: nothing happens to the meal
    EXPECT_FLOAT_EQ(Grammes("Pain"), 10.001f);
    EXPECT_EQ(TableauRepas.size(), 1u);

    Choisit("Sucre");
    Clic(Form1->Modif);
    EXPECT_EQ(Form1->focusWidget(), nullptr);
    Touche(Qt::Key_Space); // modify mode: the selected food enters the meal
    EXPECT_FLOAT_EQ(Grammes("Pain"), 10.001f);
    EXPECT_FLOAT_EQ(Grammes("Sucre"), 0.001f);
    Touche(Qt::Key_Plus);
    EXPECT_FLOAT_EQ(Grammes("Sucre"), 5.001f);
}

class ToucheTest : public ClavierTest, public ::testing::WithParamInterface<Qt::Key> {};

// In modify mode every key character puts the selected food into the meal, control characters
// included.
TEST_P(ToucheTest, EveryKeyCharacterCountsInModifyMode) {
    Choisit("Beurre");
    Clic(Form1->Modif);
    ASSERT_TRUE(TableauRepas.empty());
    Touche(GetParam());
    EXPECT_FLOAT_EQ(Grammes("Beurre"), 0.001f);
    EXPECT_TRUE(Form1->AjusteValEn->isVisible()); // the energy controls of a meal appear
}

INSTANTIATE_TEST_SUITE_P(Touches, ToucheTest,
                         ::testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Backspace,
                                           Qt::Key_Escape, Qt::Key_A, Qt::Key_Space));

TEST_F(ClavierTest, KeysThatTypeNothingAreNoCharacters) {
    Choisit("Beurre");
    Clic(Form1->Modif);
    Touche(Qt::Key_Shift);
    Touche(Qt::Key_F5);
    Touche(Qt::Key_Delete); // Qt gives it a character, DEL, that no key types
    EXPECT_TRUE(TableauRepas.empty());
}

class ChampTest : public ClavierTest, public ::testing::WithParamInterface<Qt::Key> {};

// A key that the energy field leaves (Enter, Escape) reaches the window, but stays out of the
// meal: the target typed is kept, and Ajuste then scales the meal to it.
TEST_P(ChampTest, KeysTheEnergyFieldLeavesKeepTheTargetTyped) {
    Choisit("Beurre");
    Clic(Form1->Modif);
    Touche(Qt::Key_Plus);
    ASSERT_FLOAT_EQ(Grammes("Beurre"), 5.001f);
    ASSERT_TRUE(Form1->AjusteValEn->isVisible());
    Form1->AjusteValEn->setFocus();
    Form1->AjusteValEn->selectAll();
    QTest::keyClicks(Form1->AjusteValEn, QStringLiteral("900"));
    Touche(GetParam());
    EXPECT_EQ(Form1->AjusteValEn->text(), QStringLiteral("900"));
    EXPECT_FLOAT_EQ(Grammes("Beurre"), 5.001f);
    EXPECT_EQ(TableauRepas.size(), 1u);
    Clic(Form1->Ajuste);
    EXPECT_NEAR(TotalRepas.ValeurEnergetique(), 900, 1);
}

INSTANTIATE_TEST_SUITE_P(Touches, ChampTest,
                         ::testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape));

class BoutonTest : public ClavierTest, public ::testing::WithParamInterface<Qt::Key> {};

// Enter and Space on a focused button press it: + adds one step, it does not put the food in
// the meal at the grams it has.
TEST_P(BoutonTest, EnterOrSpaceOnAFocusedButtonPressesIt) {
    Choisit("Beurre");
    Clic(Form1->Modif);
    Form1->Boutplus->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), Form1->Boutplus);
    Touche(GetParam());
    EXPECT_FLOAT_EQ(Grammes("Beurre"), 5.001f);
}

INSTANTIATE_TEST_SUITE_P(Touches, BoutonTest,
                         ::testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space));

// The bar's pixels on the screen follow each change of its value: 10 g of butter, about 310 kJ,
// move its top.
TEST_F(ClavierTest, TheEnergyBarIsRepaintedAtEachChangeOfItsValue) {
    Choisit("Beurre");
    Clic(Form1->Modif);
    Form1->IncrementElements->button(1)->click(); // 10 g
    // The bar on the screen once it has painted what `geste` changed.
    const auto barre = [](const std::function<void()> &geste) {
        ComptePeintures peintures;
        Form1->PoidsRepas->installEventFilter(&peintures);
        geste();
        EXPECT_TRUE(QTest::qWaitFor([&] { return peintures.nombre > 0; })) << "no paint";
        Form1->PoidsRepas->removeEventFilter(&peintures);
        const QPixmap ecran = Form1->screen()->grabWindow(Form1->winId());
        const qreal ratio = ecran.devicePixelRatio();
        const QRect place(Form1->PoidsRepas->mapTo(Form1, QPoint(0, 0)), Form1->PoidsRepas->size());
        const QRect pixels((QPointF(place.topLeft()) * ratio).toPoint(),
                           (QSizeF(place.size()) * ratio).toSize());
        return ecran.copy(pixels).toImage();
    };
    Touche(Qt::Key_Plus);
    const QImage avant = barre([] { Touche(Qt::Key_Plus); });
    const int valeurAvant = Form1->PoidsRepas->value();
    const QImage apres = barre([] { Touche(Qt::Key_Plus); });
    ASSERT_GT(Form1->PoidsRepas->value() - valeurAvant, 290);
    ASSERT_FALSE(avant.isNull());
    EXPECT_NE(avant, apres);
}

// After Choisit the meal before the choice is the meal itself: its gray disc shows at the next
// paint, in the middle of the meal total's ring, without any other command.
TEST_F(ClavierTest, TheGrayDiscOfTheMealBeforeTheChoiceShowsAtOnce) {
    Choisit("Sucre");
    Clic(Form1->Modif);
    for (int i = 0; i < 4; ++i)
        Clic(Form1->Boutplus);
    const QImage image = Form1->Ecran1->Image();
    const auto milieu = [] {
        QImage mesure(Form1->Ecran1->Image().size(), QImage::Format_RGB32);
        CanevasImage canevas(mesure);
        const float u = static_cast<float>(Dessin::UniteDessin(canevas));
        Dessin::Triangle t(canevas, {Dessin::VersPixel(46.0 * u), 0},
                           {Dessin::VersPixel(30.0 * u), Dessin::VersPixel(32.0 * u)}, "", "", "");
        return t.Point(static_cast<float>(TotalRepas.PourcentageGlucides()),
                       static_cast<float>(TotalRepas.PourcentageLipides()));
    }();
    const auto couleur = [&] {
        return Form1->Ecran1->Image().pixel(milieu.x, milieu.y + 3) & 0xFFFFFF;
    };
    ASSERT_EQ(couleur(), qRgb(0, 255, 0) & 0xFFFFFF); // the selected food over the total
    Clic(Form1->Choisir);
    // The window system's paints, nothing else.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return couleur() == (qRgb(128, 128, 128) & 0xFFFFFF); }, 5000));
    // And the paints stop there: painting the diagram does not ask for another paint (a loop
    // would paint at every turn of the event loop).
    ComptePeintures peintures;
    Form1->Ecran1->installEventFilter(&peintures);
    Form1->findChild<QWidget *>(QStringLiteral("ZoneClient"))->installEventFilter(&peintures);
    for (int tour = 0; tour < 20; ++tour)
        QCoreApplication::processEvents();
    EXPECT_LE(peintures.nombre, 2);
}

// A screen reader checks an item through its accessibility action, not by a click.
TEST_F(ClavierTest, TheStepFollowsTheItemCheckedThroughItsAccessibilityAction) {
    Choisit("Pain");
    Clic(Form1->Modif);
    struct Cas {
        int element;
        float grammes;
    };
    float attendu = 0.001f;
    for (const Cas c : {Cas{1, 10}, Cas{2, 50}, Cas{0, 5}}) {
        QAccessibleInterface *radio =
            QAccessible::queryAccessibleInterface(Form1->IncrementElements->button(c.element));
        ASSERT_NE(radio, nullptr);
        ASSERT_NE(radio->actionInterface(), nullptr);
        const QStringList actions = radio->actionInterface()->actionNames();
        const QString action = actions.contains(QAccessibleActionInterface::toggleAction())
                                   ? QAccessibleActionInterface::toggleAction()
                                   : QAccessibleActionInterface::pressAction();
        radio->actionInterface()->doAction(action);
        // An animated press clicks after a moment.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return Form1->IncrementElements->checkedId() == c.element; }));
        ASSERT_EQ(Form1->IncrementElements->checkedId(), c.element);
        Clic(Form1->Boutplus);
        attendu += c.grammes;
        EXPECT_FLOAT_EQ(Grammes("Pain"), attendu) << c.element;
    }
}

} // namespace

// Keyboard only: Tab goes through the controls a mode shows as they are read, row by row and
// left to right, then back to the first; Shift+Tab goes the other way.
TEST_F(ClavierTest, TabFollowsTheReadingOrderInBothModes) {
    const auto ordre = [](QWidget *premier) {
        premier->setFocus(Qt::TabFocusReason);
        std::vector<QWidget *> suite{QApplication::focusWidget()};
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == suite.front())
                break;
            suite.push_back(QApplication::focusWidget());
        }
        return suite;
    };
    const auto place = [](QWidget *w) {
        // A combo box's field stands for the box, a step for its group.
        if (qobject_cast<QComboBox *>(w->parentWidget()) ||
            qobject_cast<QGroupBox *>(w->parentWidget()))
            w = w->parentWidget();
        return w->mapTo(Form1, QPoint(0, 0));
    };
    const auto verifie = [&](const std::vector<QWidget *> &suite, std::size_t attendus) {
        std::string noms;
        for (QWidget *w : suite)
            noms += w->objectName().toStdString() + " ";
        ASSERT_EQ(suite.size(), attendus) << noms;
        for (std::size_t i = 1; i < suite.size(); ++i) {
            const QPoint a = place(suite[i - 1]), b = place(suite[i]);
            EXPECT_TRUE(a.y() < b.y() || (a.y() == b.y() && a.x() < b.x()))
                << suite[i - 1]->objectName().toStdString() << " before "
                << suite[i]->objectName().toStdString();
        }
        // From the first, Shift+Tab goes back to the last, then to the one before it.
        ASSERT_EQ(QApplication::focusWidget(), suite.front());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), suite.back());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), suite[suite.size() - 2]);
    };

    // A meal, so that Ajuste and its field are shown.
    Choisit("Pain");
    Clic(Form1->Modif);
    Clic(Form1->Boutplus);
    // Modify mode: Choisir, -, +, the steps (one stop for the group, its arrows move in it),
    // Purge, Ajuste, the energy field.
    const auto modifie = ordre(Form1->Choisir);
    verifie(modifie, 7);
    EXPECT_EQ(modifie[1], Form1->Boutmoins);
    EXPECT_EQ(modifie[2], Form1->Boutplus);
    EXPECT_EQ(modifie[3]->parentWidget(), static_cast<QWidget *>(Form1->Increment));
    EXPECT_EQ(modifie.back(), Form1->AjusteValEn);

    // Choose mode: the box, Modif, Purge, Ajuste, the energy field.
    Clic(Form1->Choisir);
    const auto choisit = ordre(Form1->BoitChoixAlim);
    verifie(choisit, 5);
    EXPECT_EQ(choisit[1], Form1->Modif);
    EXPECT_EQ(choisit[2], Form1->Purge);
}
