/*
 * Changes the shared current language and then has the windows rebuild their texts from it, while
 * the help command looks up its file through the same translator.
 */
#include "app/rafraichissement.h"

#include <QDir>

#include "app/Nutrigon1.h"
#include "app/fenetres.h"
#include "bilan/BilanRepas.h"
#include "plateforme/aide.h"
#include "plateforme/messages.h"
#include "plateforme/texte_qt.h"
#include "plateforme/traductions_qt.h"
#include "saisie/saisie.h"

void AppliqueLangue(TForm1 *fenetre, langues langue) {
    // initialisationExecute does its own refresh and sets Initialise last, so a call made earlier
    // leaves even the language unchanged.
    if (!fenetre->Initialise)
        return;
    // This comes before the refreshes, which read the current language. The unit commands pass
    // that same language back just to get the refreshes.
    Traducteur::LangueCourante() = langue;
    TraduitQtEn(QLatin1String(langue == francais ? "fr" : "en"));
    fenetre->RafraichitExecute(fenetre);
    // Form2 and Bilan are created after the main window, so either may still be null.
    if (Form2)
        Form2->CreeFicheExecute(fenetre);
    if (Bilan)
        RafraichitBilan(Bilan, fenetre);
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
