// Start-up of the main window, the refresh of its texts, and the two unit commands.
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "app/Nutrigon1.h"
#include "app/accessibles_principale.h"
#include "app/ajouts.h"
#include "app/commandes_fichier.h"
#include "app/traduit_barres.h"
#include "etat/commandes_ajoutees.h"
#include "etat/fichier_courant.h"
#include "etat/langue.h"
#include "etat/rafraichissement.h"
#include "plateforme/application.h"
#include "plateforme/boite_recherche.h"
#include "plateforme/dialogue_fichier.h"
#include "plateforme/locale.h"
#include "plateforme/texte_qt.h"
#include "systeme/nombres.h"

void TForm1::initialisationExecute(QObject *) {
    DetecteLangue();
    if (NomFichier.isEmpty()) {
        const Traducteur t;
        const QString dossier = DossierFichierParDefaut();
        // A file named on the command line takes the place of the default one.
        const QString demande = FichierDemande();
        DialogueOuvrir->InitialDir =
            demande.isEmpty() ? dossier : QFileInfo(demande).absolutePath() + QLatin1Char('/');
        DialogueOuvrir->FileName =
            demande.isEmpty() ? dossier + Tr(t, "Defaut") + QStringLiteral(".ngon") : demande;
        // The file becomes the current one once read or created: after a failed load there is
        // none, and Save asks for a name rather than replace a file it never read.
        ChargeExecute(this);
    }
    ActiveChoisitExecute(this);
    for (QAction *action : {Anglais, Francais, BoiteSaisie, BilanRepas, AlimentsDisponibles,
                            Action1, Enregistre, EnergieEn, PourcentEn})
        action->setEnabled(true);
    RafraichitExecute(this);
    ChoixAlimentExecute(this);
    Initialise = true;
}

void TForm1::RafraichitExecute(QObject *) {
    const Traducteur t;
    setWindowTitle(Tr(t, "Nutrigon"));
    TraduitBarres(ActionMainMenuBar1, EstCommandeAjoutee);
    TraduitCommandesAjoutees(this);
    FixeHint(FileExit1, Tr(t, "Quitter"));
    DialogueEnregistrer->FileName = NomFichier;
    EnergieEn->setText(Tr(t, "\xE9nergie") + QLatin1Char(' ') +
                       VersQString(TAliment::UniteEnergie()));
    PourcentEn->setText(Tr(t, "Pourcentage de ") + Tr(t, TAliment::BasePourcentage()));
    FixeHint(BilanRepas, Tr(t, "Bilan repas"));
    FixeHint(AlimentsDisponibles, Tr(t, "Aliments disponibles"));
    Choisir->setText(Tr(t, "Choisit"));
    Choisir->setToolTip(Tr(t, "Choisit") + QLatin1Char(' ') +
                        Tr(t, "parmi les aliments diponibles"));
    Modif->setText(Tr(t, "Modifie"));
    Modif->setToolTip(Tr(t, "Modifie") + Tr(t, " la quantit\xE9 de l'aliment choisi"));
    Increment->setTitle(Tr(t, "Valeur de l'incr\xE9ment"));
    if (IncrementElements->checkedId() < 0)
        IncrementElements->button(0)->setChecked(true);
    Purge->setText(Tr(t, "Purge"));

    const int b = TAliment::UniteEnergie() == kUniteKJ ? 1 : 0;
    const int maximum = static_cast<int>((b * 3.18 + 1) * 5000);
    PoidsRepas->setRange(0, maximum);
    PoidsRepasUnite->setText(
        VersQString(FormatMotif(maximum / 100 * 100, "######", SeparateurDecimalLocal())) +
        QLatin1Char(' ') + VersQString(TAliment::UniteEnergie()));

    Ajuste->setText(Tr(t, "Ajuste"));
    Ajuste->setToolTip(Tr(t, "Ajuste") +
                       Tr(t, " La valeur \xE9nerg\xE9tique totale du repas en cours"));

    InsereEquilibre(TableauDisponibles, EquilibreAffiche, EquilibreReference);
    // Refilling the list must not run the choice handler; it shows the food that + changes, or
    // item 0 while none is chosen (never a food named like the placeholder).
    if (!TableauDisponibles.empty())
        RemplitBoite(BoitChoixAlim, TableauDisponibles,
                     AlimentChoisiEstUnChoix() ? AlimentChoisi.Nom() : std::string());
    AppliqueAccessibles(this, AccessiblesPrincipale());
    RafraichitEtape2Execute(this);
}

void TForm1::EnergieEnExecute(QObject *) {
    TAliment::UniteEnergie() = TAliment::UniteEnergie() == kUniteKcal ? kUniteKJ : kUniteKcal;
    AppliqueLangue(this, Traducteur::LangueCourante());
}

void TForm1::PourcentEnExecute(QObject *) {
    TAliment::BasePourcentage() =
        TAliment::BasePourcentage() == kBaseMasse ? kBaseEnergie : kBaseMasse;
    AppliqueLangue(this, Traducteur::LangueCourante());
}
