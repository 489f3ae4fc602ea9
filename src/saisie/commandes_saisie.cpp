// The food editor's handlers: the fields' rules and the changes to the table, each undoable once.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <cmath>

#include "etat/fichier_courant.h"
#include "etat/langue.h"
#include "etat/noms.h"
#include "etat/rafraichissement.h"
#include "model/groupes.h"
#include "plateforme/locale.h"
#include "plateforme/messages.h"
#include "plateforme/texte_qt.h"
#include "saisie/saisie.h"
#include "systeme/nombres.h"

namespace {

constexpr std::uint8_t kRien = TSauvegarde::kRien, kRenommage = TSauvegarde::kRenommage,
                       kModification = TSauvegarde::kModification,
                       kSuppression = TSauvegarde::kSuppression, kAjout = TSauvegarde::kAjout;

// Name of the entry that the last rename, modification or addition left in the table: the one
// an undo takes out, whatever has been typed in the name field since.
std::string NomLaisse;

// The model's form of a name typed in a field; a character the file cannot hold (only possible
// from code, the fields refuse it) becomes '?'.
std::string NomDuChamp(const QLineEdit *champ) {
    return DepuisQStringApprox(champ->text());
}

// Load count of the food table when the undo record was last written: an undo acts only on
// the table it was made in.
int ChargementDeLaSauvegarde = 0;

void MarqueTableModifiee() {
    FichierCourant.TableModifiee = true;
    ChargementDeLaSauvegarde = FichierCourant.ChargementsDeTable;
}

// After another food file was loaded, the undo record belongs to a table that is gone.
void OublieSauvegardeDUneAutreTable() {
    if (FichierCourant.ChargementsDeTable != ChargementDeLaSauvegarde)
        Sauvegarde.operation = kRien;
}

} // namespace

void ReinitialiseEtatSaisie() {
    TableauSaisie = nullptr;
    AlimentSaisi = TAliment();
    Sauvegarde = TSauvegarde();
    NomLaisse.clear();
}

// ---- Handlers -----------------------------------------------------------------------------

void TForm2::CreeFicheExecute(QObject *) {
    const Traducteur t;
    setWindowTitle(Tr(t, "Editeur d'aliments"));
    PourcentDe->hide();
    {
        Tgroupes groupes;
        const QSignalBlocker bloque(NomGroupe);
        NomGroupe->clear();
        for (int g = aliments_protidiques; g <= sucres; ++g)
            NomGroupe->addItem(VersQString(groupes.NomDuGroupe(static_cast<groupe_d_aliment>(g))));
        NomGroupe->setCurrentIndex(0);
    }
    Supprime->setText(Tr(t, "Supprime"));
    Modifie->setText(Tr(t, "Modifie"));
    Ajoute->setText(Tr(t, "Ajoute"));
    Annule->setText(Tr(t, "Annule"));
    Renomme->setText(Tr(t, "Renomme"));
    AppliqueAccessibles(this, AccessiblesEditeur());
    ParleValeurs(this);

    OublieSauvegardeDUneAutreTable();

    if (!TableauSaisie || FichierCourant.NomFichier == Tr(t, "Sans titre"))
        return;
    TAliment montre = AlimentSaisi;
    if (!TableauSaisie->contains(AlimentSaisi.Nom()) && !TableauSaisie->empty())
        montre = TAliment(*TableauSaisie->begin());
    FenNomAlim->setEnabled(true);
    NouvNom->hide();
    AfficheComposition(montre);
}

void TForm2::nomchangeExecute(QObject *) {
    TermineSaisies();
    const std::string nom = NomDuChamp(FenNomAlim);
    const auto trouve = TableauSaisie ? TableauSaisie->find(nom) : TTableau_aliments::iterator();
    if (TableauSaisie && trouve != TableauSaisie->end()) {
        Supprime->setEnabled(true);
        Modifie->setEnabled(true);
        Renomme->setEnabled(true);
        Ajoute->setEnabled(false);
        AlimentSaisi = TAliment(*trouve);
    } else {
        Supprime->setEnabled(false);
        Modifie->setEnabled(false);
        Renomme->setEnabled(false);
        Ajoute->setEnabled(!nom.empty());
        AlimentSaisi.Nom() = nom;
    }
    AfficheComposition(AlimentSaisi);
}

void TForm2::ChangeComposante(QLineEdit *champ, float &composante) {
    const auto texte = DepuisQString(champ->text());
    const auto v = texte ? LitDecimal(*texte, SeparateurDecimalLocal()) : std::nullopt;
    if (v) {
        const float masse = AlimentSaisi.Masse();
        const float exces = masse - composante + *v - 100.0f;
        const float valeur = exces >= 0 ? *v - exces : *v;
        // Huge values of opposite signs can still overflow here: such a result does not count.
        if (std::isfinite(valeur))
            composante = valeur;
    }
    AfficheComposition(AlimentSaisi);
}

void TForm2::TermineSaisie(QLineEdit *champ) {
    champ->setModified(false);
    if (champ == GEdit)
        GChangeExecute(champ);
    else if (champ == PEdit)
        PChangeExecute(champ);
    else
        LChangeExecute(champ);
}

void TForm2::TermineSaisies() {
    for (QLineEdit *champ : {GEdit, PEdit, LEdit})
        if (champ->isModified())
            TermineSaisie(champ);
}

void TForm2::GChangeExecute(QObject *) {
    ChangeComposante(GEdit, AlimentSaisi.Glucides());
}

void TForm2::PChangeExecute(QObject *) {
    ChangeComposante(PEdit, AlimentSaisi.Protides());
}

void TForm2::LChangeExecute(QObject *) {
    ChangeComposante(LEdit, AlimentSaisi.Lipides());
}

void TForm2::GroupeChangeExecute(QObject *) {
    TermineSaisies();
    const int index = NomGroupe->currentIndex();
    AlimentSaisi.Groupe() = static_cast<groupe_d_aliment>(index < 0 ? 0 : index);
    AfficheComposition(AlimentSaisi);
}

void TForm2::AjouteAlExecute(QObject *) {
    TermineSaisies();
    // Enabled only for a new name; from code too, an addition never stands for an existing food.
    if (!TableauSaisie || AlimentSaisi.Nom().empty() || TableauSaisie->contains(AlimentSaisi.Nom()))
        return;
    if (const auto refus = NomRefuse(VersQString(AlimentSaisi.Nom()), true)) {
        ShowMessage(*refus);
        return;
    }
    Sauvegarde.aliment = AlimentSaisi;
    Sauvegarde.operation = kAjout;
    AlimentSaisi.Quantite() = 100;
    TableauSaisie->insert(AlimentSaisi.Nomme());
    MarqueTableModifiee();
    NomLaisse = AlimentSaisi.Nom();
    Ajoute->setEnabled(false);
    RafraichitApresSaisie(AlimentSaisi);
}

void TForm2::ModifieAlExecute(QObject *) {
    TermineSaisies();
    if (!TableauSaisie)
        return;
    Sauvegarde.operation = kRien;
    const auto trouve = TableauSaisie->find(NomDuChamp(FenNomAlim));
    AlimentSaisi.Quantite() = 100;
    if (trouve == TableauSaisie->end())
        return;
    Sauvegarde.aliment = TAliment(*trouve);
    Sauvegarde.operation = kModification;
    TableauSaisie->erase(trouve);
    TableauSaisie->insert(AlimentSaisi.Nomme());
    NomLaisse = AlimentSaisi.Nom();
    MarqueTableModifiee();
    RafraichitApresSaisie(AlimentSaisi);
}

void TForm2::SupprimeAlExecute(QObject *) {
    TermineSaisies();
    if (!TableauSaisie)
        return;
    Sauvegarde.aliment = AlimentSaisi;
    Sauvegarde.operation = kRien;
    if (TableauSaisie->erase(NomDuChamp(FenNomAlim)) == 1) {
        Sauvegarde.operation = kSuppression;
        MarqueTableModifiee();
    }
    AlimentSaisi = TAliment();
    RafraichitApresSaisie(AlimentSaisi);
}

void TForm2::RenommeAlExecute(QObject *) {
    TermineSaisies();
    if (!TableauSaisie)
        return;
    const Traducteur t;
    const std::string ancien = NomDuChamp(FenNomAlim);
    Sauvegarde.operation = kRien;
    if (Renomme->text() == Tr(t, "Renomme")) {
        Renomme->setText(Tr(t, "Nouv. nom"));
        NouvNom->clear();
        NouvNom->show();
    } else {
        const std::string nouveau = NomDuChamp(NouvNom);
        if (const auto refus = NouveauNomRefuse(NouvNom->text(), *TableauSaisie)) {
            ShowMessage(*refus);
        } else {
            Sauvegarde.aliment = AlimentSaisi;
            Sauvegarde.operation = kRenommage;
            TableauSaisie->erase(ancien);
            AlimentSaisi.Nom() = nouveau;
            // The food keeps the quantity its values are given for; only a food typed in
            // without being in the table has none yet, and is per 100 g as an added one is.
            if (!(AlimentSaisi.Quantite() > 0))
                AlimentSaisi.Quantite() = 100;
            TableauSaisie->insert(AlimentSaisi.Nomme());
            NomLaisse = nouveau;
            MarqueTableModifiee();
            Renomme->setText(Tr(t, "Renomme"));
            NouvNom->hide();
        }
    }
    RafraichitApresSaisie(AlimentSaisi);
}

void TForm2::Annule_saisieExecute(QObject *) {
    TermineSaisies();
    if (!TableauSaisie)
        return;
    OublieSauvegardeDUneAutreTable();
    switch (Sauvegarde.operation) {
    case kRenommage:
    case kModification:
        TableauSaisie->erase(NomLaisse);
        TableauSaisie->insert(Sauvegarde.aliment.Nomme());
        break;
    case kSuppression:
        TableauSaisie->insert(Sauvegarde.aliment.Nomme());
        break;
    case kAjout:
        TableauSaisie->erase(Sauvegarde.aliment.Nom());
        break;
    default:
        break;
    }
    if (Sauvegarde.operation != kRien)
        MarqueTableModifiee();
    Sauvegarde.operation = kRien;
    AlimentSaisi = TAliment();
    RafraichitApresSaisie(AlimentSaisi);
}

void RafraichitApresSaisie(TAliment aliment) {
    SignaleTableEditee(Form2, TableauSaisie);
    AfficheComposition(std::move(aliment));
}
