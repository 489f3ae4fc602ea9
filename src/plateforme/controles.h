// How a window wires its controls: each at its design place under its design name, and each
// event calling the window's handler with the control (or action) as its sender.
#pragma once

#include <QFontMetrics>
#include <QObject>
#include <QString>
#include <QWidget>
#include <algorithm>

// Names a control after its design name and puts it at its design place.
inline void PlaceControle(QWidget *controle, const char *nom, int x, int y, int largeur,
                          int hauteur) {
    controle->setObjectName(QString::fromLatin1(nom));
    controle->setGeometry(x, y, largeur, hauteur);
}

// Runs `gestionnaire` of the window, with the emitter as sender, each time `signal` fires.
template <class Fenetre, class Emetteur, class Signal>
void RelieGestionnaire(Fenetre *fenetre, Emetteur *emetteur, Signal signal,
                       void (Fenetre::*gestionnaire)(QObject *)) {
    QObject::connect(emetteur, signal, fenetre,
                     [fenetre, emetteur, gestionnaire] { (fenetre->*gestionnaire)(emetteur); });
}

// Room the window manager takes in a title bar besides the title: icon and buttons.
constexpr int kMargeTitre = 150;

// Makes a dialog at least as wide as its title bar needs, so that the title is never cut.
inline void LargeurPourTitre(QWidget *dialogue) {
    const int largeur = dialogue->fontMetrics().horizontalAdvance(dialogue->windowTitle());
    dialogue->setMinimumWidth(std::max(dialogue->minimumWidth(), largeur + kMargeTitre));
}
