// Accessible texts chosen by the current language.
#include "etat/accessibles.h"

#include "etat/langue.h"

// Builds the accessible texts in the current language; a null nomFr leaves the name empty,
// whatever nomEn holds, so that the control's caption serves.
TAccessible Accessible(const char *objet, const char *nomFr, const char *nomEn, const char *descFr,
                       const char *descEn) {
    return {objet, nomFr ? SelonLangue(nomFr, nomEn) : QString(), SelonLangue(descFr, descEn)};
}

TAccessible AvecEtiquette(TAccessible t) {
    t.etiquette = true;
    return t;
}

QString GabaritValeur() {
    return SelonLangue("%1 : %2", "%1: %2");
}
