// The open list of name suggestions never takes a click or a key meant for another control of
// the editor: the click acts at once, and the clicked control gets the keys that follow.
#include <QAbstractItemView>
#include <QWindow>
#include <functional>

#include "saisie/editeur_support.h"

namespace {

QAbstractItemView *Suggestions() {
    auto *liste = qobject_cast<QAbstractItemView *>(QApplication::activePopupWidget());
    return liste && liste->objectName() == QStringLiteral("SuggestionsNom") ? liste : nullptr;
}

// A click as the window system delivers it: to the editor's window, at the control's middle,
// so that an open list sees the press first, as it does on screen.
void ClicReel(QWidget *controle) {
    QWindow *fenetre = controle->window()->windowHandle();
    ASSERT_NE(fenetre, nullptr);
    const QPoint ici = controle->mapTo(controle->window(), controle->rect().center());
    QTest::mouseClick(fenetre, Qt::LeftButton, Qt::NoModifier, ici);
}

// Keys go where the system sends them: the open list, else the focused control.
void TapeOuVaLeClavier(const QString &texte) {
    for (const QChar c : texte) {
        QWidget *recepteur = QApplication::activePopupWidget();
        if (!recepteur)
            recepteur = QApplication::focusWidget();
        QTest::keyClick(recepteur, static_cast<char>(c.unicode()));
    }
}

class SuggestionsClicsTest : public EditeurTest {
protected:
    void SetUp() override {
        EditeurTest::SetUp();
        FixeAliments({{"Bala", {10, 2, 1, 100, feculents}},
                      {"Balance", {20, 4, 2, 100, laitages}}});
        Ouvre();
        Form2->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form2));
    }
    // Types a name into the name field and sees the list open.
    void TapeNom(const char *nom) {
        Form2->FenNomAlim->setFocus();
        Form2->FenNomAlim->selectAll();
        TapeOuVaLeClavier(U(nom));
        ASSERT_NE(Suggestions(), nullptr) << nom;
        // The user's pause before the click: the window system's answers to the list's showing
        // arrive.
        QCoreApplication::processEvents();
    }
};

TEST_F(SuggestionsClicsTest, TheFirstClickOnAControlActsWhileTheListIsOpen) {
    const struct {
        const char *quoi;
        const char *tape;
        QWidget *(*controle)();
        std::function<bool()> fait;
    } cas[] = {
        {"Ajoute adds", "Bal", []() -> QWidget * { return Form2->Ajoute; },
         [] { return TableauDisponibles.count("Bal") == 1; }},
        {"Modifie changes", "Bala", []() -> QWidget * { return Form2->Modifie; },
         [] { return Sauvegarde.operation == 2 && Form2->Annule->isEnabled(); }},
        {"Supprime deletes", "Bala", []() -> QWidget * { return Form2->Supprime; },
         [] { return TableauDisponibles.count("Bala") == 0; }},
        {"Annule undoes the deletion", "Bal", []() -> QWidget * { return Form2->Annule; },
         [] { return TableauDisponibles.count("Bala") == 1 && Sauvegarde.operation == 0; }},
        {"a number field takes the focus", "Bal", []() -> QWidget * { return Form2->PEdit; },
         [] { return QApplication::focusWidget() == Form2->PEdit; }},
        {"the group box takes the focus", "Bal", []() -> QWidget * { return Form2->NomGroupe; },
         [] {
             return QApplication::focusWidget() == Form2->NomGroupe ||
                    QApplication::focusWidget() == Form2->NomGroupe->lineEdit();
         }},
        {"Renomme opens a rename", "Bala", []() -> QWidget * { return Form2->Renomme; },
         [] { return Form2->Renomme->text() == U("Nouv. nom") && !Form2->NouvNom->isHidden(); }},
    };
    for (const auto &c : cas) {
        TapeNom(c.tape);
        QWidget *controle = c.controle();
        ASSERT_TRUE(controle->isEnabled()) << c.quoi;
        ClicReel(controle);
        EXPECT_TRUE(c.fait()) << c.quoi;
        EXPECT_EQ(Suggestions(), nullptr) << c.quoi;
    }
}

TEST_F(SuggestionsClicsTest, TheKeysTypedAfterAClickOnANumberFieldGoToThatField) {
    TapeNom("Bal");
    ClicReel(Form2->GEdit);
    Form2->GEdit->selectAll();
    TapeOuVaLeClavier(QStringLiteral("12"));
    Entre(Form2->GEdit);
    EXPECT_EQ(Form2->FenNomAlim->text(), U("Bal"));
    EXPECT_TRUE(Form2->GEdit->text().startsWith(U("12"))) << Form2->GEdit->text().toStdString();
    EXPECT_FLOAT_EQ(AlimentSaisi.Glucides(), 12.0f);
    EXPECT_EQ(AlimentSaisi.Nom(), "Bal");
}

// A press on the list itself still picks, and a click in the name field keeps the list's keys.
TEST_F(SuggestionsClicsTest, AClickOnASuggestionStillPicksIt) {
    TapeNom("Bal");
    QAbstractItemView *liste = Suggestions();
    const QModelIndex ligne = liste->model()->index(1, 0);
    ASSERT_EQ(ligne.data().toString(), U("Balance"));
    const QRect rect = liste->visualRect(ligne);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    EXPECT_EQ(Form2->FenNomAlim->text(), U("Balance"));
    EXPECT_TRUE(EstDansEtat(kExistant));
}

} // namespace
