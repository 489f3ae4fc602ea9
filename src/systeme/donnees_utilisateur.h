// Where the program keeps the user's own data (the journal of days): the XDG data folder.
#pragma once

#include <string>

// $XDG_DATA_HOME/Nutrigon when XDG_DATA_HOME is an absolute path, else $HOME/.local/share/Nutrigon;
// empty when neither is known (no HOME).
std::string DossierDonneesUtilisateur();

// Makes `dossier` and the folders above it that are missing; the last one is made with mode 0700
// (the user's days are nobody else's), those above with 0700 too, as the XDG rules ask. True
// when `dossier` is a folder at the end, even one made before with other modes (left as they
// are: the user may have chosen them). `erreur` gets the errno of a failure.
bool CreeDossierPrive(const std::string &dossier, int *erreur = nullptr);
