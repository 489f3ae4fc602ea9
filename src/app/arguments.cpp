// Reading the command line: a food file, a day or a meal to open, --help and --version.
#include "app/arguments.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include "app/Nutrigon1.h"
#include "app/fenetres.h"
#include "etat/langue.h"
#include "fenetre_journee/FenetreJournee.h"
#include "fenetre_journee/commandes_journee.h"
#include "fenetre_repas/FenetreRepas.h"
#include "fenetre_repas/commandes_repas.h"
#include "plateforme/texte_qt.h"

namespace {

// Each text holds the program name once as %1, filled by the single arg() call, so a translation
// that adds another numbered marker would leave it unfilled.
QString TexteAide(const QString &programme) {
    return SelonLangue("Usage : %1 [FICHIER.ngon] [JOURNÉE.jour | REPAS.repas]\n"
                       "Compose un repas et juge de son équilibre nutritionnel.\n"
                       "\n"
                       "  FICHIER.ngon   ouvre ce fichier d'aliments au lieu du fichier par "
                       "défaut\n"
                       "  JOURNÉE.jour   ouvre cette journée de repas\n"
                       "  REPAS.repas    ouvre ce repas\n"
                       "  -h, --help     affiche cette aide et quitte\n"
                       "  -v, --version  affiche la version et quitte\n",
                       "Usage: %1 [FILE.ngon] [DAY.jour | MEAL.repas]\n"
                       "Compose a meal and judge its nutritional balance.\n"
                       "\n"
                       "  FILE.ngon      opens this food file instead of the default one\n"
                       "  DAY.jour       opens this day of meals\n"
                       "  MEAL.repas     opens this meal\n"
                       "  -h, --help     shows this help and exits\n"
                       "  -v, --version  shows the version and exits\n")
        .arg(programme);
}

// Builds the result by position, so the values must stay in the field order of TArguments. arg()
// applies to the hint line only, so a percent sign in the message stays as typed. For --foo the
// text is "Unknown option: --foo", then the line suggesting "nutrigon --help".
TArguments Erreur(const QString &message, const QString &programme) {
    return {
        TArguments::Erreur, QString(),
        message + QLatin1Char('\n') +
            SelonLangue("Essayez « %1 --help ».\n", "Try \u201c%1 --help\u201d.\n").arg(programme),
        QString(), QString()};
}

} // namespace

// Settles each case by an early return: parse errors first, then help, version, and finally the
// files. An unknown option therefore wins over --help given beside it. The file system is not
// asked whether a file exists; only names and counts are judged.
TArguments AnalyseArguments(const QStringList &arguments) {
    const QString programme = QStringLiteral("nutrigon");
    QCommandLineParser analyse;
    const QCommandLineOption aide(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    analyse.addOption(aide);
    analyse.addOption(version);
    analyse.addPositionalArgument(QStringLiteral("fichier"), QString());
    // parse() reports failure instead of exiting as process() would, and it needs at least a
    // program name, hence the stand-by list when there are no arguments.
    if (!analyse.parse(arguments.isEmpty() ? QStringList{programme} : arguments)) {
        const QStringList inconnues = analyse.unknownOptionNames();
        if (!inconnues.isEmpty()) {
            const QString &nom = inconnues.constFirst();
            // The parser gives names without dashes, so they are put back by length: "x" becomes
            // "-x", "foo" becomes "--foo".
            const QString option =
                (nom.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + nom;
            return Erreur(SelonLangue("Option inconnue : %1", "Unknown option: %1").arg(option),
                          programme);
        }
        // Failures other than an unknown name, such as a value given to a flag (--help=1), come
        // with the parser's own wording.
        return Erreur(analyse.errorText(), programme);
    }
    if (analyse.isSet(aide))
        return {TArguments::Aide, QString(), TexteAide(programme), QString(), QString()};
    if (analyse.isSet(version))
        return {TArguments::Version, QString(),
                QStringLiteral("Nutrigon %1\n").arg(QStringLiteral(NUTRIGON_VERSION)), QString(),
                QString()};
    QStringList fichiers = analyse.positionalArguments();
    // A day or a meal file is told by its name, never taken for a food file; the other file is
    // the food file.
    const auto prend = [&fichiers](const QString &extension, QString &document) {
        // Matching names leave the list, so what remains after both calls is the food file:
        // "a.ngon b.jour" leaves only "a.ngon".
        for (qsizetype i = 0; i < fichiers.size(); ++i)
            if (fichiers[i].endsWith(extension, Qt::CaseInsensitive)) {
                // An already filled document means a second file of the same kind.
                if (!document.isEmpty())
                    return false;
                document = QFileInfo(fichiers[i]).absoluteFilePath();
                // Stepping back keeps the element that slides into this place from being skipped;
                // the index is signed, so -1 is fine at the first one.
                fichiers.removeAt(i--);
            }
        return true;
    };
    TArguments lancer;
    if (!prend(QStringLiteral(".jour"), lancer.journee))
        return Erreur(SelonLangue("Une seule journée à la fois.", "One day at a time."), programme);
    if (!prend(QStringLiteral(".repas"), lancer.repas))
        return Erreur(SelonLangue("Un seul repas à la fois.", "One meal at a time."), programme);
    if (!lancer.journee.isEmpty() && !lancer.repas.isEmpty())
        return Erreur(
            SelonLangue("Une journée ou un repas, pas les deux.", "A day or a meal, not both."),
            programme);
    if (fichiers.size() > 1)
        return Erreur(
            SelonLangue("Un seul fichier d'aliments à la fois.", "One food file at a time."),
            programme);
    // An empty path in the result means the default food file, so an explicitly empty argument is
    // refused here rather than confused with it.
    if (!fichiers.isEmpty() && fichiers.constFirst().isEmpty())
        return Erreur(SelonLangue("Nom de fichier vide.", "Empty file name."), programme);
    if (!fichiers.isEmpty())
        lancer.fichier = QFileInfo(fichiers.constFirst()).absoluteFilePath();
    return lancer;
}

// Each window is shown only when its file opened successfully. Help, version and error results
// carry empty paths and do nothing here.
void OuvreDocumentsDemandes(const TArguments &arguments) {
    if (!arguments.journee.isEmpty() && OuvreJournee(arguments.journee))
        MontreFenetreJournee(Form1);
    if (!arguments.repas.isEmpty() && OuvreRepas(arguments.repas))
        MontreFenetreRepas(Form1);
}
