// The main window's language commands and its help command.
#include <QDir>

#include "app/Nutrigon1.h"
#include "etat/langue.h"
#include "etat/rafraichissement.h"
#include "plateforme/aide.h"
#include "plateforme/messages.h"
#include "plateforme/texte_qt.h"

// Both language commands only name the language; AppliqueLangue does the rest.
void TForm1::FrancaisExecute(QObject *) {
    AppliqueLangue(this, francais);
}

void TForm1::AnglaisExecute(QObject *) {
    AppliqueLangue(this, anglais);
}

void TForm1::HelpContents1Execute(QObject *) {
    const Traducteur traducteur;
    // The help file's name is itself looked up in the translator, so the current language decides
    // which file is tried. The same path then appears in the message, with native separators, when
    // MontreAide returns false.
    const QString chemin = CheminAide(VersQString(traducteur.Traduit("Nutrigon.hlp")));
    if (!MontreAide(this, chemin))
        MessageBox(this,
                   QString::fromUtf8(Traducteur::LangueCourante() == francais
                                         ? "Le fichier d'aide « %1 » est introuvable ou illisible."
                                         : "The help file \u201c%1\u201d cannot be found or read.")
                       .arg(QDir::toNativeSeparators(chemin)),
                   TitreDesMessages(), MB_OK);
}
