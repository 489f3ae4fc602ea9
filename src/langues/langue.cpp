/*
 * Chooses the interface language and puts the menus into it: DetecteLangue sets the shared
 * Traducteur::LangueCourante, which the caption functions read through Traducteur, so it has to
 * run before TraduitBarres for captions to follow the user's locale.
 */
#include "langues/langue.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "plateforme/locale.h"
#include "plateforme/texte_qt.h"
#include "plateforme/traductions_qt.h"

void DetecteLangue() {
    Traducteur::LangueCourante() = NomLangueNative() == "fran\xE7"
                                                        "ais"
                                       ? francais
                                       : anglais;
    TraduitQtEn(QLatin1String(Traducteur::LangueCourante() == francais ? "fr" : "en"));
}

void TraduitElement(QAction *element) {
    if (!element || element->isSeparator())
        return;
    const Traducteur traducteur;
    const std::string libelle = DepuisQStringApprox(element->text());
    // A caption the table lacks comes back unchanged, and one already translated is recognised, so
    // this can run again after a language change.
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
