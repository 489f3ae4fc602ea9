// Nutrigon: compose a meal and judge its nutritional balance.
#include <QString>
#include <QStringList>
#include <cstdio>
#include <exception>

#include "app/Nutrigon1.h"
#include "app/arguments.h"
#include "app/bureau.h"
#include "app/fenetres.h"
#include "etat/langue.h"
#include "plateforme/application.h"
#include "plateforme/quitte_apres_peinture.h"

namespace {
void Ecrit(std::FILE *flux, const QString &texte) {
    std::fputs(texte.toLocal8Bit().constData(), flux);
}

} // namespace

int main(int argc, char **argv) {
    // --help and --version answer before the application object, so they need no display.
    DetecteLangue();
    QStringList brut;
    for (int i = 0; i < argc; ++i)
        brut << QString::fromLocal8Bit(argv[i]);
    const TArguments avant = AnalyseArguments(brut);
    if (avant.quoi == TArguments::Aide || avant.quoi == TArguments::Version) {
        Ecrit(stdout, avant.texte);
        return 0;
    }

    TApplication application(argc, argv);
    // Qt has taken its own options (-platform, -style...) out of the arguments by now.
    const TArguments arguments = AnalyseArguments(QCoreApplication::arguments());
    if (arguments.quoi != TArguments::Lancer) {
        Ecrit(arguments.quoi == TArguments::Erreur ? stderr : stdout, arguments.texte);
        return arguments.quoi == TArguments::Erreur ? 2 : 0;
    }
    RetientFichierDemande(arguments.fichier);
    PrepareBureauIconeApresPeinture();
    int code = 0;
    try {
        CreeFenetres();
        if (qEnvironmentVariableIsSet("NUTRIGON_QUITTE_APRES_PEINTURE"))
            QuitteApresPremierePeinture(Form1); // the start-up benchmark
        Form1->show();
        OuvreDocumentsDemandes(arguments);
        code = application.exec();
    } catch (const std::exception &e) {
        MontreException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        MontreException(QString());
    }
    DetruitFenetres();
    return code;
}
