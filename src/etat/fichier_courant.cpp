// The current food file and the one the command line asked for.
#include "etat/fichier_courant.h"

TFichierCourant FichierCourant;

namespace {
QString &Demande() {
    static QString fichier;
    return fichier;
}
} // namespace

void RetientFichierDemande(const QString &fichier) {
    Demande() = fichier;
}

const QString &FichierDemande() {
    return Demande();
}
