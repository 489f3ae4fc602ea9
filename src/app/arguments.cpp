// Reading the command line: a food file to open, --help and --version.
#include "app/arguments.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include "etat/langue.h"
#include "plateforme/texte_qt.h"

namespace {

QString TexteAide(const QString &programme) {
    return SelonLangue("Usage : %1 [FICHIER.ngon] [JOURNÉE.jour]\n"
                       "Compose un repas et juge de son équilibre nutritionnel.\n"
                       "\n"
                       "  FICHIER.ngon   ouvre ce fichier d'aliments au lieu du fichier par "
                       "défaut\n"
                       "  JOURNÉE.jour   ouvre cette journée de repas\n"
                       "  -h, --help     affiche cette aide et quitte\n"
                       "  -v, --version  affiche la version et quitte\n",
                       "Usage: %1 [FILE.ngon] [DAY.jour]\n"
                       "Compose a meal and judge its nutritional balance.\n"
                       "\n"
                       "  FILE.ngon      opens this food file instead of the default one\n"
                       "  DAY.jour       opens this day of meals\n"
                       "  -h, --help     shows this help and exits\n"
                       "  -v, --version  shows the version and exits\n")
        .arg(programme);
}

TArguments Erreur(const QString &message, const QString &programme) {
    return {
        TArguments::Erreur, QString(),
        message + QLatin1Char('\n') +
            SelonLangue("Essayez « %1 --help ».\n", "Try \u201c%1 --help\u201d.\n").arg(programme),
        QString()};
}

} // namespace

TArguments AnalyseArguments(const QStringList &arguments) {
    const QString programme = QStringLiteral("nutrigon");
    QCommandLineParser analyse;
    const QCommandLineOption aide(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    analyse.addOption(aide);
    analyse.addOption(version);
    analyse.addPositionalArgument(QStringLiteral("fichier"), QString());
    if (!analyse.parse(arguments.isEmpty() ? QStringList{programme} : arguments)) {
        const QStringList inconnues = analyse.unknownOptionNames();
        if (!inconnues.isEmpty()) {
            const QString &nom = inconnues.constFirst();
            const QString option =
                (nom.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + nom;
            return Erreur(SelonLangue("Option inconnue : %1", "Unknown option: %1").arg(option),
                          programme);
        }
        return Erreur(analyse.errorText(), programme);
    }
    if (analyse.isSet(aide))
        return {TArguments::Aide, QString(), TexteAide(programme), QString()};
    if (analyse.isSet(version))
        return {TArguments::Version, QString(),
                QStringLiteral("Nutrigon %1\n").arg(QStringLiteral(NUTRIGON_VERSION)), QString()};
    QStringList fichiers = analyse.positionalArguments();
    // A day file is told by its name; the other file is the food file.
    QString journee;
    for (qsizetype i = 0; i < fichiers.size(); ++i)
        if (journee.isEmpty() &&
            fichiers[i].endsWith(QStringLiteral(".jour"), Qt::CaseInsensitive)) {
            journee = QFileInfo(fichiers[i]).absoluteFilePath();
            fichiers.removeAt(i);
            break;
        }
    for (const QString &autre : fichiers)
        if (autre.endsWith(QStringLiteral(".jour"), Qt::CaseInsensitive))
            return Erreur(SelonLangue("Une seule journée à la fois.", "One day at a time."),
                          programme);
    if (fichiers.size() > 1)
        return Erreur(
            SelonLangue("Un seul fichier d'aliments à la fois.", "One food file at a time."),
            programme);
    if (!fichiers.isEmpty() && fichiers.constFirst().isEmpty())
        return Erreur(SelonLangue("Nom de fichier vide.", "Empty file name."), programme);
    TArguments lancer;
    lancer.journee = journee;
    if (!fichiers.isEmpty())
        lancer.fichier = QFileInfo(fichiers.constFirst()).absoluteFilePath();
    return lancer;
}
