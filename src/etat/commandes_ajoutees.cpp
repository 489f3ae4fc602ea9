// The added commands in the language of the run.
#include "etat/commandes_ajoutees.h"

#include "langues/traducteur.h"

QAction *AjouteCommande(QMenu *menu, const char *nom, TLibelleAjout libelle, TLibelleAjout indice) {
    return AjouteCommandeEn(Traducteur::LangueCourante(), menu, nom, libelle, indice);
}

void TraduitCommandesAjoutees(QObject *racine) {
    TraduitCommandesAjouteesEn(Traducteur::LangueCourante(), racine);
}
