// The report window over the program's real windows: helpers to fill the tables, pick a group
// as the user does and read the list back.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <string>

#include "bilan/BilanRepas.h"
#include "support/fenetres_fixture.h"

class BilanTest : public FenetresTest {
protected:
    static QString U(const char *utf8) { return QString::fromUtf8(utf8); }
    // Native name of the French language, in Windows-1252.
    static std::string LangueFrancaise() { return std::string("fran") + '\xE7' + "ais"; }

    static void Mets(TTableau_aliments &table, const std::string &nom, float g, float p, float l,
                     float q, groupe_d_aliment groupe) {
        table[nom] = TAliment_contenu(g, p, l, q, groupe);
    }

    static QStringList Lignes() { return Bilan->ListeAliments->toPlainText().split(u'\n'); }

    // Moves the group box to item `g` with the arrow keys, as the user does.
    static void ChoisitGroupe(int g) {
        QComboBox *boite = Bilan->NomGroupe;
        while (boite->currentIndex() != g)
            QTest::keyClick(boite, boite->currentIndex() > g ? Qt::Key_Up : Qt::Key_Down);
    }

    // Replaces the text of the group box's edit field by typing `texte`.
    static void TapeGroupe(const QString &texte) {
        QLineEdit *champ = Bilan->NomGroupe->lineEdit();
        champ->selectAll();
        QTest::keyClick(champ, Qt::Key_Delete);
        QTest::keyClicks(champ, texte);
    }

    // The meal of the examples: Pain in group 2 (féculents), Beurre in group 3 (corps gras).
    static void RepasExemple() {
        Mets(TableauRepas, "Pain", 55, 8.5f, 1.2f, 100, feculents);
        Mets(TableauRepas, "Beurre", 0.6f, 0.7f, 82, 20, corps_gras);
    }

    static void MontreRepas() {
        Form1->BilanRepas->trigger();
        ASSERT_TRUE(Bilan->isVisible());
    }
};
