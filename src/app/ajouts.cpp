// Wiring of the added commands: each capability's functions behind its menu items.
#include "app/ajouts.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

#include "app/Nutrigon1.h"
#include "etat/commandes_ajoutees.h"
#include "fenetre_importation/commandes_importation.h"
#include "fenetre_repas/FenetreRepas.h"
#include "fenetre_repas/commandes_repas.h"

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

} // namespace

void CreeCommandesAjoutees(TForm1 *fenetre) {
    // The menus are found by object name, so they must already be built and named when this runs.
    // A renamed menu would make findChild return null, and the lookup must be changed with it.
    auto *fichier = fenetre->findChild<QMenu *>(QStringLiteral("MenuFichier"));
    auto *outils = fenetre->findChild<QMenu *>(QStringLiteral("MenuOutils"));
    // Each capability adds its commands here, one call per capability.
    CreeCommandesImportation(fenetre, fichier);
    CreeCommandesRepas(fenetre, fichier, outils);
    CreeRaccourcis(fenetre);
}
