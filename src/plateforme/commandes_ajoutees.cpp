// Added commands keep both captions on the action and show the one asked for.
#include "plateforme/commandes_ajoutees.h"

#include <QAction>
#include <QMenu>
#include <QVariant>

namespace {
// Each added action carries its texts in both languages as dynamic properties, so a change of
// language only has to read them again. AjouteCommandeEn stores them and has Legende show one set;
// TraduitCommandesAjouteesEn calls Legende again later. The French caption property also serves as
// the mark of an added action.
const char *const kFrancais = "nutrigon_fr";
const char *const kAnglais = "nutrigon_en";
const char *const kIndiceFr = "nutrigon_indice_fr";
const char *const kIndiceEn = "nutrigon_indice_en";
const char *const kSeparateur = "SeparateurAjouts";

QString Selon(int langue, const QAction *action, const char *fr, const char *en) {
    return action->property(langue == 0 ? fr : en).toString();
}

void Legende(int langue, QAction *action) {
    action->setText(Selon(langue, action, kFrancais, kAnglais));
    // Without a hint the tips are left alone, and Qt derives the tool tip from the caption.
    if (action->property(kIndiceFr).isValid()) {
        action->setToolTip(Selon(langue, action, kIndiceFr, kIndiceEn));
        action->setStatusTip(action->toolTip());
    }
}
} // namespace

QAction *AjouteCommandeEn(int langue, QMenu *menu, const char *nom, TLibelleAjout libelle,
                          TLibelleAjout indice) {
    // The separator is recognised by its object name, so a second command added to the same menu
    // reuses it.
    bool separe = false;
    for (const QAction *a : menu->actions())
        separe = separe || a->objectName() == QLatin1String(kSeparateur);
    if (!separe)
        menu->addSeparator()->setObjectName(QString::fromLatin1(kSeparateur));
    // The menu as parent owns the action and lets findChildren reach it from any ancestor of the
    // menu.
    auto *action = new QAction(menu);
    action->setObjectName(QString::fromLatin1(nom));
    action->setProperty(kFrancais, QString::fromUtf8(libelle.francais));
    action->setProperty(kAnglais, QString::fromUtf8(libelle.anglais));
    if (indice.francais) {
        action->setProperty(kIndiceFr, QString::fromUtf8(indice.francais));
        action->setProperty(kIndiceEn, QString::fromUtf8(indice.anglais));
    }
    menu->addAction(action);
    Legende(langue, action);
    return action;
}

bool EstCommandeAjoutee(const QAction *action) {
    return action && action->property(kFrancais).isValid();
}

void TraduitCommandesAjouteesEn(int langue, QObject *racine) {
    for (QAction *action : racine->findChildren<QAction *>())
        if (EstCommandeAjoutee(action))
            Legende(langue, action);
}
