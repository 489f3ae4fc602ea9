// The food editor under test: the program's windows, a few foods, and the gestures of a user.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>

#include "etat/rafraichissement.h"
#include "plateforme/texte_qt.h"
#include "saisie/saisie.h"
#include "support/fenetres_fixture.h"

inline QString U(const char *utf8) {
    return QString::fromUtf8(utf8);
}

// A table in words, to compare two of them and show the difference.
inline std::string Decrit(const TTableau_aliments &tableau) {
    std::string texte;
    for (const auto &[nom, e] : tableau)
        texte += nom + " " + std::to_string(e.glucides) + "/" + std::to_string(e.protides) + "/" +
                 std::to_string(e.lipides) + "/" + std::to_string(e.quantite) + " g" +
                 std::to_string(e.groupe) + "; ";
    return texte;
}

// Gestures of the user on the editor.
// Opens the editor as the menu does, without waiting for it to be closed.
inline void Ouvre() {
    Form2->FixeTableauSaisie(&TableauDisponibles);
    Form2->show();
}

// Replaces a field's text by typing, one key at a time.
inline void Tape(QLineEdit *champ, const QString &texte) {
    champ->setFocus();
    champ->selectAll();
    QTest::keyClicks(champ, texte);
}
// Ends the entry of a field with Enter: a number field applies its rules then.
inline void Entre(QLineEdit *champ) {
    QTest::keyClick(champ, Qt::Key_Return);
}
// Types characters that have no key of their own (outside Latin-1).
inline void TapeCaractere(QWidget *champ, const QString &texte) {
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, texte);
    QApplication::sendEvent(champ, &appui);
    QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, texte);
    QApplication::sendEvent(champ, &relache);
}
// Replaces a field's text by pasting, in one change.
inline void Colle(QLineEdit *champ, const QString &texte) {
    QGuiApplication::clipboard()->setText(texte);
    champ->setFocus();
    champ->selectAll();
    QTest::keyClick(champ, Qt::Key_V, Qt::ControlModifier);
}
inline void Clic(QPushButton *bouton) {
    QTest::mouseClick(bouton, Qt::LeftButton);
}
// Shows a food of the table by typing its name.
inline void Montre(const std::string &nom) {
    Tape(Form2->FenNomAlim, VersQString(nom));
}

class EditeurTest : public FenetresTest {
protected:
    void SetUp() override {
        ReinitialiseEtatSaisie();
        FenetresTest::SetUp();
    }
    void TearDown() override {
        FenetresTest::TearDown();
        ReinitialiseEtatSaisie();
    }

    // Three foods besides the balanced reference, as a load leaves them.
    static void Aliments() {
        FixeAliments({{"Pain", {55, 8.5f, 1.2f, 100, feculents}},
                      {"Beurre", {0.5f, 0.7f, 82, 100, corps_gras}},
                      {"Pomme", {12, 0.3f, 0.2f, 100, crudites}}});
    }

    // The text of the message box that `geste` opens; empty when none opens.
    static QString Message(const std::function<void()> &geste) {
        QString texte;
        SurProchainDialogue([&texte](QWidget *w) {
            if (auto *boite = qobject_cast<QMessageBox *>(w))
                texte = boite->text();
        });
        geste();
        ArreteAttentes();
        return texte;
    }

    static const TAliment_contenu &Entree(const std::string &nom) {
        return TableauDisponibles.at(nom);
    }
    // Names of the main window's food list, in order.
    static QStringList ListePrincipale() {
        QStringList noms;
        for (int i = 0; i < Form1->BoitChoixAlim->count(); ++i)
            noms << Form1->BoitChoixAlim->itemText(i);
        return noms;
    }
};

// The enabled states and captions that the command-state table gives for each state.
struct EtatCommandes {
    bool nom, ajoute, modifie, supprime, renomme;
    const char *legendeRenomme;
    bool nouvNom;
};

inline EtatCommandes EtatActuel() {
    return {Form2->FenNomAlim->isEnabled(), Form2->Ajoute->isEnabled(),
            Form2->Modifie->isEnabled(),    Form2->Supprime->isEnabled(),
            Form2->Renomme->isEnabled(),    nullptr,
            !Form2->NouvNom->isHidden()};
}

inline constexpr EtatCommandes kExistant{true, false, true, true, true, "Renomme", false};
inline constexpr EtatCommandes kNouveau{true, true, false, false, false, "Renomme", false};
inline constexpr EtatCommandes kSansNom{true, false, false, false, false, "Renomme", false};
inline constexpr EtatCommandes kAjoute{true, false, false, false, false, "Renomme", false};
inline constexpr EtatCommandes kRenommage{false, false, false, false, true, "Nouv. nom", true};

// Compares the current states with one row of the table.
inline ::testing::AssertionResult EstDansEtat(const EtatCommandes &attendu) {
    const EtatCommandes e = EtatActuel();
    const QString legende = Form2->Renomme->text();
    if (e.nom == attendu.nom && e.ajoute == attendu.ajoute && e.modifie == attendu.modifie &&
        e.supprime == attendu.supprime && e.renomme == attendu.renomme &&
        e.nouvNom == attendu.nouvNom && legende == U(attendu.legendeRenomme))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "nom " << e.nom << ", Ajoute " << e.ajoute << ", Modifie " << e.modifie
           << ", Supprime " << e.supprime << ", Renomme " << e.renomme << " \""
           << legende.toStdString() << "\", NouvNom " << e.nouvNom;
}
