// Commands added to a menu, captioned in the current language (plateforme/commandes_ajoutees.h).
#pragma once

#include "plateforme/commandes_ajoutees.h"

QAction *AjouteCommande(QMenu *menu, const char *nom, TLibelleAjout libelle,
                        TLibelleAjout indice = {nullptr, nullptr});
// Captions every added command under `racine` in the current language.
void TraduitCommandesAjoutees(QObject *racine);
