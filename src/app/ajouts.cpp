// Wiring of the added commands: each capability's functions behind its menu items.
#include "app/ajouts.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <cmath>
#include <optional>

#include "app/Nutrigon1.h"
#include "etat/apercu_diagramme.h"
#include "etat/commandes_ajoutees.h"
#include "etat/etat_module.h"
#include "etat/journal_courant.h"
#include "etat/journee_courante.h"
#include "etat/objectifs_journal.h"
#include "etat/periode_courante.h"
#include "etat/rafraichissement.h"
#include "etat/vos_aliments.h"
#include "fenetre_equilibre/dialogue_equilibre.h"
#include "fenetre_importation/commandes_importation.h"
#include "fenetre_journee/FenetreJournee.h"
#include "fenetre_objectifs/dialogue_objectifs.h"
#include "fenetre_repas/FenetreRepas.h"
#include "fenetre_repas/commandes_repas.h"
#include "fenetre_tendances/FenetreTendances.h"
#include "plateforme/apres_peinture.h"
#include "plateforme/locale.h"
#include "plateforme/messages.h"
#include "plateforme/texte_qt.h"
#include "systeme/nombres.h"

namespace {

// Runs `commande` on the main window whenever `action` is triggered.
void Relie(QAction *action, TForm1 *fenetre, void (*commande)(QWidget *)) {
    // The window is the connection's context object: Qt drops the connection when it is destroyed,
    // so the captured pointer is not used after that. The lambda takes no argument, which leaves
    // out the checked state that triggered carries.
    QObject::connect(action, &QAction::triggered, fenetre,
                     [fenetre, commande] { commande(fenetre); });
}

// In each pair of texts the French comes first. The & marks the access key, chosen per language;
// within one menu the letters should differ, also from those CreeCommandesRepas puts in the same
// File menu (p and g in French, m and v in English).
void CreeCommandesImportation(TForm1 *fenetre, QMenu *fichier) {
    Relie(AjouteCommande(fichier, "AjouteAlimentsCourants",
                         {"Ajouter les aliments &courants", "Add &common foods"},
                         {"Ajoute à la table environ 500 aliments courants (données USDA)",
                          "Adds about 500 common foods to the table (USDA data)"}),
          fenetre, AjouteAlimentsCourants);
    Relie(AjouteCommande(fichier, "ImporteAliments", {"&Importer des aliments…", "&Import foods…"},
                         {"Ajoute les aliments d'un fichier CSV", "Adds the foods of a CSV file"}),
          fenetre, DemandeImportation);
    Relie(AjouteCommande(fichier, "ExporteAliments", {"E&xporter les aliments…", "E&xport foods…"},
                         {"Écrit la table des aliments dans un fichier CSV",
                          "Writes the food table to a CSV file"}),
          fenetre, DemandeExportation);
}

// The meal's commands are split over two menus: its window and its use as a food under `outils`,
// opening and saving it under `fichier`.
void CreeCommandesRepas(TForm1 *fenetre, QMenu *fichier, QMenu *outils) {
    QAction *repas = AjouteCommande(
        outils, "Repas", {"&Repas", "Mea&l"},
        {"Le repas, ses aliments et leurs grammes", "The meal, its foods and their grams"});
    repas->setIcon(IconeRepas());
    // The tool bar gets the very action of the menu, so both share its icon, text and state, and
    // the single connection below serves the two.
    fenetre->ActionToolBar1->addAction(repas);
    Relie(repas, fenetre, MontreFenetreRepas);
    Relie(AjouteCommande(outils, "RepasEnAliment",
                         {"Ajouter le repas comme a&liment…", "Add meal as a f&ood…"}),
          fenetre, DemandeRecette);
    Relie(AjouteCommande(fichier, "OuvreRepas", {"Ouvrir un re&pas…", "Open &meal…"}), fenetre,
          DemandeOuvertureRepas);
    Relie(AjouteCommande(fichier, "EnregistreRepas", {"Enre&gistrer le repas…", "Sa&ve meal…"}),
          fenetre, DemandeEnregistrementRepas);
}

void CreeCommandesObjectifs(TForm1 *fenetre, QMenu *parametres) {
    Relie(AjouteCommande(parametres, "Objectifs", {"&Objectifs…", "&Goals…"},
                         {"L'énergie de la journée et l'équilibre visé",
                          "The day's energy and the balance aimed at"}),
          fenetre, DemandeObjectifs);
    // The goals the journal holds for today are the run's as soon as it is open.
    FixeSuiteOuvertureJournal(PrendObjectifsDuJournal);
}

// The energy a balanced meal aims at: one typed under Ajuste (in the unit shown) when it is not
// the meal's own, else the meal's share of the day when the user works by the day, else the
// meal's own.
// Nothing when none was typed.
std::optional<double> EnergieTapee(TForm1 *fenetre) {
    const double affichee = TotalRepas.ValeurEnergetique(); // in the unit shown
    const auto tapee =
        LitDecimal(DepuisQStringApprox(fenetre->AjusteValEn->text()), SeparateurDecimalLocal());
    if (tapee && *tapee > 0 && std::isfinite(*tapee) && std::abs(*tapee - affichee) >= 1)
        return *tapee / UnitesParKcal();
    return std::nullopt;
}

double EnergieProposee(TForm1 *fenetre) {
    const double affichee = TotalRepas.ValeurEnergetique(); // in the unit shown
    if (const auto tapee = EnergieTapee(fenetre))
        return *tapee;
    if (const auto part = EnergieCibleDuRepasCourant(); part && *part > 0)
        return *part;
    return (affichee - 0.01) / UnitesParKcal();
}

void CreeCommandesJournee(TForm1 *fenetre, QMenu *outils, QMenu *parametres) {
    QAction *journee = AjouteCommande(outils, "Journee", {"&Journée", "&Day"},
                                      {"Les repas de la journée, leurs parts et leurs bilans",
                                       "The day's meals, their shares and their balances"});
    journee->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    Relie(journee, fenetre, MontreFenetreJournee);
    QAction *triangle =
        AjouteCommande(parametres, "JourneeSurLeTriangle",
                       {"Afficher la &journée sur le triangle", "Show the &day on the triangle"},
                       {"Chaque repas de la journée et son total sur le diagramme",
                        "Each meal of the day and its total on the diagram"});
    triangle->setCheckable(true);
    QObject::connect(triangle, &QAction::toggled, fenetre, [fenetre](bool montre) {
        JourneeSurLeDiagramme() = montre;
        fenetre->RafraichitEtape2Execute(fenetre);
    });
    // The default meals' names follow the language until the user works by the day.
    InscritRafraichisseur(TOrdreRafraichissement::Ajouts, fenetre,
                          [](QObject *) { TraduitJourneeParDefaut(); });
    // What the journal has to say waits for the event under way to end;
    // while one shows, the failures that follow it are not said again.
    FixeAvertissementJournal([fenetre](const QString &message) {
        QTimer::singleShot(0, fenetre, [message] {
            static bool montre = false;
            if (montre)
                return;
            montre = true;
            ShowMessage(message);
            montre = false;
        });
    });
    // Your foods: the last 60 days of the journal, once it is open (never opened for them).
    FixeSourceVosAliments([] {
        return JournalOuvert() ? JournalCourant()->VosAliments(Aujourdhui())
                               : std::vector<TAlimentFrequent>{};
    });
    FixeSourceVosAlimentsDuRepas([](const std::string &nomRepas) {
        return JournalOuvert() ? JournalCourant()->VosAlimentsDuRepas(Aujourdhui(), nomRepas)
                               : std::vector<TAlimentFrequent>{};
    });
    // The journal (and its daily backup) once the main window's first frame is on the screen.
    ApresPremierePeinture(
        fenetre,
        [] {
            JournalCourant();
            SignaleVosAlimentsChanges();
        },
        fenetre);
}

void CreeCommandesEquilibre(TForm1 *fenetre, QMenu *outils) {
    LiensFenetres().equilibreRepas = [fenetre](QWidget *parent) {
        // An energy typed under Ajuste is the meal's own aim, whatever the rest of the day.
        DemandeEquilibre(parent, EnergieProposee(fenetre), fenetre->Ecran1,
                         EnergieTapee(fenetre).has_value());
    };
    Relie(AjouteCommande(outils, "EquilibreRepas", {"É&quilibrer le repas…", "&Balance this meal…"},
                         {"Propose les grammes qui amènent le repas à l'équilibre visé",
                          "Proposes the grams that bring the meal to the balance aimed at"}),
          fenetre, DemandeEquilibreRepas);
}

void CreeCommandesTendances(TForm1 *fenetre, QMenu *outils, QMenu *parametres) {
    QAction *tendances = AjouteCommande(
        outils, "Tendances", {"&Tendances", "&Trends"},
        {"Les jours d'une période contre les objectifs", "A period's days against the goals"});
    tendances->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    Relie(tendances, fenetre, MontreFenetreTendances);
    QAction *triangle = AjouteCommande(
        parametres, "PeriodeSurLeTriangle",
        {"Afficher la p&ériode sur le triangle", "Show the &period on the triangle"},
        {"Chaque jour de la période des tendances, les 7 derniers reliés, et leur moyenne",
         "Each day of the trends' period, the last 7 joined, and their average"});
    triangle->setCheckable(true);
    QObject::connect(triangle, &QAction::toggled, fenetre, [fenetre](bool montre) {
        PeriodeSurLeDiagramme() = montre;
        fenetre->RafraichitEtape2Execute(fenetre);
    });
    LiensFenetres().periodeChangee = [fenetre] {
        if (PeriodeSurLeDiagramme())
            fenetre->RafraichitEtape2Execute(fenetre);
    };
    // A day of the trends opened in the Day window, at its date.
    LiensFenetres().montreJour = [fenetre](const std::string &date) {
        MontreFenetreJournee(fenetre);
        if (FenetreJournee)
            FenetreJournee->MontreDate(date);
    };
}

} // namespace

void CreeCommandesAjoutees(TForm1 *fenetre) {
    auto *fichier = fenetre->findChild<QMenu *>(QStringLiteral("MenuFichier"));
    auto *outils = fenetre->findChild<QMenu *>(QStringLiteral("MenuOutils"));
    auto *parametres = fenetre->findChild<QMenu *>(QStringLiteral("MenuParametres"));
    // Each capability adds its commands here, one call per capability.
    CreeCommandesImportation(fenetre, fichier);
    CreeCommandesRepas(fenetre, fichier, outils);
    CreeCommandesObjectifs(fenetre, parametres);
    CreeCommandesEquilibre(fenetre, outils);
    CreeCommandesJournee(fenetre, outils, parametres);
    CreeCommandesTendances(fenetre, outils, parametres);
    CreeRaccourcis(fenetre);
}
