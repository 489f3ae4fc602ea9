// Setting the interface language from the locale, and our texts in the current language.
#include "etat/langue.h"

#include <QLocale>

#include "plateforme/locale.h"
#include "plateforme/messages.h"
#include "plateforme/texte_qt.h"
#include "plateforme/traductions_qt.h"

namespace {
// Every message box is titled as the main window: "Nutrigon", "Mealgon" in English.
QString TitreSelonLangue() {
    return Tr(Traducteur(), "Nutrigon");
}
} // namespace

void DetecteLangue() {
    FixeSourceDuTitre(TitreSelonLangue);
    Traducteur::LangueCourante() = LangueDuLocale();
    TraduitQtEn(QLatin1String(Traducteur::LangueCourante() == francais ? "fr" : "en"));
}

QString Tr(const Traducteur &traducteur, const std::string &cle) {
    return VersQString(traducteur.Traduit(cle));
}

QString SelonLangue(const char *enFrancais, const char *enAnglais) {
    return QString::fromUtf8(Traducteur::LangueCourante() == francais ? enFrancais : enAnglais);
}

QString NombreSelonLangue(qsizetype n) {
    return QLocale(Traducteur::LangueCourante() == francais ? QLocale::French : QLocale::English)
        .toString(static_cast<qlonglong>(n));
}

QString EtAutres(qsizetype n) {
    return (n == 1 ? SelonLangue("… et %1 autre", "… and %1 more")
                   : SelonLangue("… et %1 autres", "… and %1 more"))
        .arg(NombreSelonLangue(n));
}

TLibellesEnregistrer LibellesEnregistrer() {
    return {SelonLangue("&Enregistrer", "&Save"), SelonLangue("&Ne pas enregistrer", "&Don't save"),
            SelonLangue("Annuler", "Cancel")};
}
