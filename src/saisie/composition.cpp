// The composition panel of the food editor: the food's fields, shares and energy, and what
// screen readers say of the editor's controls.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "etat/accessibles.h"
#include "etat/fichier_courant.h"
#include "etat/langue.h"
#include "plateforme/locale.h"
#include "plateforme/texte_qt.h"
#include "saisie/saisie.h"
#include "systeme/nombres.h"

namespace {

// An edit's text set from code, the caret kept where it was, so that typing goes on at the
// same place when the display writes a number back in its one-decimal form.
void EcritChamp(QLineEdit *champ, const QString &texte) {
    const int curseur = champ->cursorPosition();
    champ->setText(texte);
    champ->setCursorPosition(std::min(curseur, static_cast<int>(champ->text().size())));
}

void Legende(QLabel *etiquette, const QString &texte) {
    etiquette->setText(texte);
    etiquette->adjustSize();
}

} // namespace

void AfficheComposition(TAliment aliment) {
    TForm2 *f = Form2;
    if (!f || !TableauSaisie)
        return;
    const Traducteur t;
    const char sep = SeparateurDecimalLocal();
    const auto motif = [sep](double valeur, const char *m) {
        return VersQString(FormatMotif(valeur, m, sep));
    };

    f->PourcentDe->show();
    f->ValEnerg->show();
    Legende(f->PourcentDe, Tr(t, "Pourcentage de ") + Tr(t, TAliment::BasePourcentage()));
    // Each write that changes a field runs its handler, which ends with a display of its own;
    // this one then goes on from its own copy. A number the user has typed and not yet
    // entered stays as typed: its own rule comes next.
    const auto nombre = [](QLineEdit *champ, const QString &texte) {
        if (!champ->isModified())
            EcritChamp(champ, texte);
    };
    nombre(f->GEdit, motif(aliment.Glucides(), ".0"));
    Legende(f->GPourcent, motif(aliment.PourcentageGlucides(), "00."));
    nombre(f->PEdit, motif(aliment.Protides(), ".0"));
    Legende(f->PPourcent, motif(aliment.PourcentageProtides(), "00.0"));
    nombre(f->LEdit, motif(aliment.Lipides(), ".0"));
    Legende(f->LPourcent, motif(aliment.PourcentageLipides(), "00.0"));
    {
        const QSignalBlocker bloque(f->NomGroupe);
        const int groupe = aliment.Groupe();
        f->NomGroupe->setCurrentIndex(groupe < f->NomGroupe->count() ? groupe : -1);
        f->NomGroupe->lineEdit()->home(false); // a long name shows from its start
    }
    EcritChamp(f->FenNomAlim, VersQString(aliment.Nom()));
    Legende(f->Effectif, FichierCourant.NomFichier + Tr(t, " contient ") +
                             QString::number(TableauSaisie->size()) + QStringLiteral(" Aliments"));
    Legende(f->ValEnerg, Tr(t, "Valeur \xE9nerg\xE9tique") + QLatin1Char('=') +
                             motif(aliment.ValeurEnergetique(), "0 ") +
                             VersQString(TAliment::UniteEnergie()));
    f->Annule->setEnabled(Sauvegarde.operation != TSauvegarde::kRien);
    ParleValeurs(f);
    const bool renommage = !f->NouvNom->isHidden();
    f->FenNomAlim->setEnabled(!renommage);
    if (renommage) {
        f->Ajoute->setEnabled(false);
        f->Modifie->setEnabled(false);
        f->Supprime->setEnabled(false);
    }
}

void ParleValeurs(TForm2 *f) {
    const QString gabarit = GabaritValeur();
    for (QLabel *part : {f->GPourcent, f->PPourcent, f->LPourcent})
        NommeAvecValeur(part, gabarit, part->text());
    // "Valeur énergétique=1046 kJ": the value follows the sign.
    const QString energie = f->ValEnerg->text();
    NommeAvecValeur(f->ValEnerg, gabarit, energie.mid(energie.indexOf(QLatin1Char('=')) + 1));
}

std::vector<TAccessible> AccessiblesEditeur() {
    return {
        Accessible("FenNomAlim", "Nom de l'aliment", "Food name",
                   "Nom de l'aliment à ajouter, modifier ou supprimer (20 caractères au plus)",
                   "Name of the food to add, change or delete (20 characters at most)"),
        Accessible("GEdit", "Glucides (g pour 100 g)", "Carbohydrate (g per 100 g)",
                   "Grammes de glucides dans 100 grammes de l'aliment",
                   "Grams of carbohydrate in 100 grams of the food"),
        Accessible("PEdit", "Protides (g pour 100 g)", "Protein (g per 100 g)",
                   "Grammes de protides dans 100 grammes de l'aliment",
                   "Grams of protein in 100 grams of the food"),
        Accessible("LEdit", "Lipides (g pour 100 g)", "Fat (g per 100 g)",
                   "Grammes de lipides dans 100 grammes de l'aliment",
                   "Grams of fat in 100 grams of the food"),
        AvecEtiquette(Accessible("NomGroupe", "Groupe d'aliments", "Food group",
                                 "Groupe de l'aliment", "Group of the food")),
        Accessible("NouvNom", "Nouveau nom", "New name",
                   "Nouveau nom de l'aliment ; Renomme le lui donne",
                   "New name of the food; Rename gives it"),
        Accessible("Ajoute", nullptr, nullptr, "Ajoute l'aliment à la liste",
                   "Adds the food to the list"),
        Accessible("Modifie", nullptr, nullptr, "Remplace les valeurs de l'aliment dans la liste",
                   "Replaces the food's values in the list"),
        Accessible("Supprime", nullptr, nullptr, "Supprime l'aliment de la liste",
                   "Deletes the food from the list"),
        Accessible("Renomme", nullptr, nullptr, "Donne un nouveau nom à l'aliment",
                   "Gives the food a new name"),
        Accessible("Annule", nullptr, nullptr, "Annule la dernière modification de la liste",
                   "Undoes the last change to the list"),
        Accessible("GPourcent", "Part des glucides", "Carbohydrate share",
                   "Pourcentage de glucides de l'aliment", "Carbohydrate percentage of the food"),
        Accessible("PPourcent", "Part des protides", "Protein share",
                   "Pourcentage de protides de l'aliment", "Protein percentage of the food"),
        Accessible("LPourcent", "Part des lipides", "Fat share",
                   "Pourcentage de lipides de l'aliment", "Fat percentage of the food"),
        Accessible("ValEnerg", "Valeur énergétique", "Energy value",
                   "Énergie de 100 grammes de l'aliment", "Energy of 100 grams of the food"),
    };
}
