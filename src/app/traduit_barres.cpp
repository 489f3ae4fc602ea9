// Walking the menu bar to caption its titles and items in the current language.
#include "app/traduit_barres.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "langues/traducteur.h"
#include "plateforme/texte_qt.h"

void TraduitElement(QAction *element) {
    if (!element || element->isSeparator())
        return;
    const Traducteur traducteur;
    const std::string libelle = DepuisQStringApprox(element->text());
    element->setText(VersQString(traducteur.TraduitLibelle(libelle)));
}

void TraduitBarres(QMenuBar *barre, bool (*laisse)(const QAction *)) {
    const auto traduit = [laisse](QAction *element) {
        if (!laisse || !laisse(element))
            TraduitElement(element);
    };
    for (QAction *titre : barre->actions()) {
        traduit(titre);
        if (QMenu *menu = titre->menu())
            for (QAction *element : menu->actions())
                traduit(element);
    }
    // Every tool-bar button is an action of a menu, already translated above.
}
