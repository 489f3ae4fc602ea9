#include "app/ajouts.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>

#include "app/Nutrigon1.h"
#include "importation/commandes_importation.h"
#include "langues/traducteur.h"
#include "repas/FenetreRepas.h"

namespace {
const char *const kFrancais = "nutrigon_fr";
const char *const kAnglais = "nutrigon_en";
const char *const kIndiceFr = "nutrigon_indice_fr";
const char *const kIndiceEn = "nutrigon_indice_en";
const char *const kSeparateur = "SeparateurAjouts";

QString Selon(const QAction *action, const char *fr, const char *en) {
    return action->property(Traducteur::LangueCourante() == francais ? fr : en).toString();
}
} // namespace

QAction *AjouteCommande(QMenu *menu, const char *nom, TLibelleAjout libelle, TLibelleAjout indice) {
    bool separe = false;
    for (const QAction *a : menu->actions())
        separe = separe || a->objectName() == QLatin1String(kSeparateur);
    if (!separe)
        menu->addSeparator()->setObjectName(QString::fromLatin1(kSeparateur));
    auto *action = new QAction(menu);
    action->setObjectName(QString::fromLatin1(nom));
    action->setProperty(kFrancais, QString::fromUtf8(libelle.francais));
    action->setProperty(kAnglais, QString::fromUtf8(libelle.anglais));
    if (indice.francais) {
        action->setProperty(kIndiceFr, QString::fromUtf8(indice.francais));
        action->setProperty(kIndiceEn, QString::fromUtf8(indice.anglais));
    }
    menu->addAction(action);
    action->setText(Selon(action, kFrancais, kAnglais));
    if (indice.francais) {
        action->setToolTip(Selon(action, kIndiceFr, kIndiceEn));
        action->setStatusTip(action->toolTip());
    }
    return action;
}

bool EstCommandeAjoutee(const QAction *action) {
    return action && action->property(kFrancais).isValid();
}

void TraduitCommandesAjoutees(TForm1 *fenetre) {
    for (QAction *action : fenetre->findChildren<QAction *>()) {
        if (!EstCommandeAjoutee(action))
            continue;
        action->setText(Selon(action, kFrancais, kAnglais));
        if (action->property(kIndiceFr).isValid()) {
            action->setToolTip(Selon(action, kIndiceFr, kIndiceEn));
            action->setStatusTip(action->toolTip());
        }
    }
}

void CreeCommandesAjoutees(TForm1 *fenetre) {
    // Each capability adds its commands here, one call per capability.
    CreeCommandesImportation(fenetre);
    CreeCommandesRepas(fenetre);
    CreeRaccourcis(fenetre);
}
