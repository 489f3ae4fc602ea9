// Why a file could not be read or written, said to the user in the interface language.
#pragma once

#include <QString>

#include "systeme/fichiers.h"

// The reason alone ("permission denied"), for the last failure of the file layer by default.
QString RaisonEchecFichier(const TEchecFichier &echec = DernierEchecFichier());
// The file and the reason, one line each, to show below a message.
QString DetailEchecFichier(const QString &fichier,
                           const TEchecFichier &echec = DernierEchecFichier());
