#include "langues/langue.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>

#include "app/Nutrigon1.h"
#include "app/ajouts.h"
#include "app/fenetres.h"
#include "bilan/BilanRepas.h"
#include "plateforme/aide.h"
#include "plateforme/locale.h"
#include "plateforme/messages.h"
#include "plateforme/texte_qt.h"
#include "plateforme/traductions_qt.h"
#include "saisie/saisie.h"

void DetecteLangue() {
    Traducteur::LangueCourante() = NomLangueNative() == "fran\xE7"
                                                        "ais"
                                       ? francais
                                       : anglais;
    TraduitQtEn(QLatin1String(Traducteur::LangueCourante() == francais ? "fr" : "en"));
}

void AppliqueLangue(TForm1 *fenetre, langues langue) {
    if (!fenetre->Initialise)
        return;
    Traducteur::LangueCourante() = langue;
    TraduitQtEn(QLatin1String(langue == francais ? "fr" : "en"));
    fenetre->RafraichitExecute(fenetre);
    if (Form2)
        Form2->CreeFicheExecute(fenetre);
    if (Bilan)
        RafraichitBilan(Bilan, fenetre);
}

void TraduitElement(QAction *element) {
    if (!element || element->isSeparator() || EstCommandeAjoutee(element))
        return;
    const Traducteur traducteur;
    const std::string libelle = DepuisQStringApprox(element->text());
    element->setText(VersQString(traducteur.TraduitLibelle(libelle)));
}

void TraduitBarres(TForm1 *fenetre) {
    for (QAction *titre : fenetre->ActionMainMenuBar1->actions()) {
        TraduitElement(titre);
        if (QMenu *menu = titre->menu())
            for (QAction *element : menu->actions())
                TraduitElement(element);
    }
    // Every tool-bar button is an action of a menu, already translated above.
}

void TForm1::FrancaisExecute(QObject *) {
    AppliqueLangue(this, francais);
}

void TForm1::AnglaisExecute(QObject *) {
    AppliqueLangue(this, anglais);
}

void TForm1::HelpContents1Execute(QObject *) {
    const Traducteur traducteur;
    const QString chemin = CheminAide(VersQString(traducteur.Traduit("Nutrigon.hlp")));
    if (!MontreAide(this, chemin))
        MessageBox(this,
                   QString::fromUtf8(Traducteur::LangueCourante() == francais
                                         ? "Le fichier d'aide « %1 » est introuvable ou illisible."
                                         : "The help file \u201c%1\u201d cannot be found or read.")
                       .arg(QDir::toNativeSeparators(chemin)),
                   VersQString(traducteur.Traduit("Nutrigon")), MB_OK);
}
