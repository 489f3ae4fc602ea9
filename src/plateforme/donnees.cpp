// Finding the program's data files beside the executable or in the share folders.
#include "plateforme/donnees.h"

#include <QDir>
#include <QFileInfo>

#include "plateforme/application.h"

// Builds the search folders in order of preference, and CheminDonnees returns the first path that
// exists. The list always holds at least the executable's folder, so a file found nowhere still
// gets a path there, and the caller must handle its absence.
QStringList DossiersDonnees(const QString &dossierExecutable) {
    QStringList dossiers;
    const auto ajoute = [&dossiers](const QString &dossier) {
        // Cleaning comes before the duplicate test: from /usr/bin, "/usr/bin/../share/nutrigon"
        // becomes "/usr/share/nutrigon/" and is listed once.
        QString d = QDir::cleanPath(dossier);
        if (!d.endsWith(QLatin1Char('/')))
            d += QLatin1Char('/');
        if (!dossiers.contains(d))
            dossiers << d;
    };
    ajoute(dossierExecutable);
    ajoute(dossierExecutable + QStringLiteral("/../share/nutrigon"));
    ajoute(QStringLiteral("/usr/share/nutrigon"));
    return dossiers;
}

QString CheminDonnees(const QString &nomFichier) {
    const QStringList dossiers = DossiersDonnees(TApplication::DossierExecutable());
    for (const QString &dossier : dossiers)
        if (QFileInfo::exists(dossier + nomFichier))
            return dossier + nomFichier;
    return dossiers.constFirst() + nomFichier;
}
