// The user's gestures on the real windows, counted as the docs count actions (a click, a menu
// opened, its item, a text typed, a line typed with its Enter: one each), and the registry of
// the cases that drive the docs' examples.
#pragma once

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <map>

#include "etat/etat_module.h"
#include "exemples/exemples.h"
#include "fenetre_repas/FenetreRepas.h"
#include "plateforme/texte_qt.h"
#include "support/fenetres_fixture.h"

class ExemplesTest : public FenetresTest {
public:
    using FenetresTest::ArreteAttentes;
    using FenetresTest::Chemin;
    using FenetresTest::Dans;
    using FenetresTest::FixeAliments;
    using FenetresTest::SurProchainDialogue;
    int actions = 0;

    // A fresh start in `langue` ("fr", "en"), the common foods and their portions beside the
    // program as installed, the main window active.
    void Demarre(const std::string &langue) {
        for (const char *donnee :
             {"aliments-courants-fr.ngon", "aliments-courants-en.ngon", "portions-courantes.csv"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(NUTRIGON_SOURCES "/data/") +
                                        QString::fromLatin1(donnee),
                                    Chemin(QString::fromLatin1(donnee))));
        if (langue == "fr")
            RedemarreAvecLocale("fran\xE7"
                                "ais",
                                ',');
        else
            RedemarreAvecLocale("English", '.');
        Form1->show();
        Active(Form1);
        actions = 0;
    }

    // A window made active, as the window manager does when it opens or is clicked.
    static void Active(QWidget *fenetre) { ASSERT_TRUE(RendActive(fenetre)); }

    // Where a key goes: the open list, else the focused control.
    static QWidget *Recepteur() {
        if (QWidget *liste = QApplication::activePopupWidget())
            return liste;
        if (QWidget *w = QApplication::focusWidget())
            return w;
        return QApplication::activeWindow();
    }

    void Clique(QWidget *w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible() && w->isEnabled()) << w->objectName().toStdString();
        QTest::mouseClick(w, Qt::LeftButton);
        QCoreApplication::processEvents();
        ++actions;
    }
    void Touche(Qt::Key touche, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget *r = Recepteur();
        ASSERT_NE(r, nullptr);
        QTest::keyClick(r, touche, m);
        QCoreApplication::processEvents();
        ++actions;
    }
    // A text typed where the keys go: one action, however long.
    void Tape(const QString &texte) {
        for (const QChar c : texte) {
            QWidget *r = Recepteur();
            ASSERT_NE(r, nullptr);
            if (c.unicode() < 0x80)
                QTest::keyClick(r, static_cast<char>(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, r, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        QCoreApplication::processEvents();
        ++actions;
    }
    // A line typed and its Enter: one action.
    void Ligne(const QString &texte) {
        Tape(texte);
        Touche(Qt::Key_Return);
        --actions;
    }

    // The menu `menu` opened with a click on its title, then its item `item` clicked: two.
    void Menu(const char *menu, const char *item) {
        auto *m = Form1->findChild<QMenu *>(QString::fromLatin1(menu));
        ASSERT_NE(m, nullptr) << menu;
        QMenuBar *barre = Form1->ActionMainMenuBar1;
        QTest::mouseClick(barre, Qt::LeftButton, {},
                          barre->actionGeometry(m->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return m->isVisible(); }));
        ++actions;
        QAction *a = Commande(item);
        ASSERT_NE(a, nullptr) << item;
        ++actions;
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        QCoreApplication::processEvents();
    }
    static QAction *Commande(const char *nom) {
        return Form1->findChild<QAction *>(QString::fromLatin1(nom));
    }
    static QString Libelle(const char *nom) {
        return Commande(nom)->text().remove(QLatin1Char('&'));
    }

    // OK clicked on the next message box, when it opens: one action.
    void OKAuProchainMessage() {
        SurProchainDialogue([this](QWidget *w) {
            auto *boite = qobject_cast<QMessageBox *>(w);
            ASSERT_NE(boite, nullptr);
            ASSERT_EQ(boite->buttons().size(), 1);
            QTest::mouseClick(boite->buttons().front(), Qt::LeftButton);
            ++actions;
        });
    }
    // Once a dialog of the main window is closed, the window manager gives it back.
    static void Revient() { Active(Form1); }

    // Files → Add common foods, OK on its summary.
    void AjouteCourants() {
        OKAuProchainMessage();
        Menu("MenuFichier", "AjouteAlimentsCourants");
        ArreteAttentes();
        ASSERT_GT(TableauDisponibles.size(), 400u);
        Active(Form1); // back from the summary, as the window manager gives it back
    }

    // The plate button of the tool bar; the meal window opens with its field focused.
    void OuvreRepas() {
        Clique(Form1->ActionToolBar1->widgetForAction(Commande("Repas")));
        ASSERT_NE(FenetreRepas, nullptr);
        Active(FenetreRepas);
        ASSERT_EQ(QApplication::focusWidget(), FenetreRepas->AlimentAjoute);
    }

    static double Grammes(const std::string &nom) {
        const auto it = TableauRepas.find(nom);
        return it == TableauRepas.end() ? 0 : it->second.quantite;
    }
    static QAbstractItemView *ListeChoix() { return Form1->BoitChoixAlim->completer()->popup(); }
};

inline void PrintTo(const QString &s, std::ostream *os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const Exemple &e, std::ostream *os) {
    *os << e.document << ":" << e.ligne << " " << e.id;
}

// The example's text, for the messages.
inline std::string Ou(const Exemple &e) {
    return e.document + ":" + std::to_string(e.ligne) + " (" + e.id + ")";
}
// The example says `attendu`, as the program gives it.
#define DIT(e, attendu)                                                                            \
    EXPECT_TRUE((e).texte.contains(attendu))                                                       \
        << Ou(e) << " should say \"" << QString(attendu).toStdString() << "\": "                   \
        << (e).texte.toStdString()

namespace exemples {
using Cas = std::function<void(ExemplesTest &, const Exemple &)>;
inline std::map<std::string, Cas> &Registre() {
    static std::map<std::string, Cas> registre;
    return registre;
}
struct Inscrit {
    Inscrit(const char *id, Cas cas) { Registre()[id] = std::move(cas); }
};
} // namespace exemples
