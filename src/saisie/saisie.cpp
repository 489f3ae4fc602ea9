#include "saisie/saisie.h"

#include <QAction>
#include <QComboBox>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QValidator>
#include <algorithm>
#include <cmath>

#include "etat/accessibles.h"
#include "etat/fichier_courant.h"
#include "etat/langue.h"
#include "etat/noms.h"
#include "etat/rafraichissement.h"
#include "langues/traducteur.h"
#include "model/groupes.h"
#include "plateforme/application.h"
#include "plateforme/controles.h"
#include "plateforme/locale.h"
#include "plateforme/messages.h"
#include "systeme/nombres.h"
#include "systeme/texte.h"
#include "plateforme/texte_qt.h"

// ---- Module state -------------------------------------------------------------------------

TForm2 *Form2 = nullptr;
TTableau_aliments *TableauSaisie = nullptr;
TAliment AlimentSaisi;
TSauvegarde Sauvegarde;

namespace {

constexpr std::uint8_t kRien = 0, kRenommage = 1, kModification = 2, kSuppression = 3, kAjout = 4;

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

// Refuses, as they are typed, names that the food file cannot keep; remembers why.
class TValidateurNom : public QValidator {
public:
    explicit TValidateurNom(QObject *parent) : QValidator(parent) {}
    State validate(QString &texte, int &) const override {
        const auto refus = NomRefuse(texte, false);
        if (refus)
            dernierRefus = *refus;
        return refus ? Invalid : Acceptable;
    }
    mutable QString dernierRefus;
};

void RefuseNomTape(QLineEdit *champ) {
    auto *validateur = new TValidateurNom(champ);
    champ->setValidator(validateur);
    QObject::connect(champ, &QLineEdit::inputRejected, champ,
                     [validateur] { ShowMessage(validateur->dernierRefus); });
}

} // namespace

void ReinitialiseEtatSaisie() {
    TableauSaisie = nullptr;
    AlimentSaisi = TAliment();
    Sauvegarde = TSauvegarde();
    NomLaisse.clear();
}

// ---- Window -------------------------------------------------------------------------------

TForm2::TForm2(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    setModal(true);
    setFont(PoliceDesFenetres());
    resize(490, 155);
    move(58, 429);

    CreeControles();
    CreeActions();
    Relie();
    CreeFicheExecute(this);
}

void TForm2::CreeControles() {
    const auto edition = [this](const char *nom, int x, int y, int largeur, int hauteur) {
        auto *e = new QLineEdit(QString::fromLatin1(nom), this);
        PlaceControle(e, nom, x, y, largeur, hauteur);
        return e;
    };
    const auto bouton = [this](const char *nom, int x, int y) {
        auto *b = new QPushButton(QString::fromLatin1(nom), this);
        b->setAutoDefault(false);
        PlaceControle(b, nom, x, y, 60, 20);
        return b;
    };
    const auto etiquette = [this](const char *nom, const char *texte, int x, int y) {
        auto *l = new QLabel(QString::fromUtf8(texte), this);
        l->setObjectName(QString::fromLatin1(nom));
        l->move(x, y);
        l->adjustSize();
        return l;
    };

    // Focusable controls in their tab order.
    FenNomAlim = edition("FenNomAlim", 8, 24, 121, 21);
    Ajoute = bouton("Ajoute", 352, 96);
    Annule = bouton("Annule", 416, 96);
    Modifie = bouton("Modifie", 288, 96);
    Modifie->setEnabled(false);
    GEdit = edition("GEdit", 144, 24, 41, 21);
    NomGroupe = new QComboBox(this);
    NomGroupe->setEditable(true);
    NomGroupe->setInsertPolicy(QComboBox::NoInsert);
    NomGroupe->setCompleter(nullptr);
    PlaceControle(NomGroupe, "NomGroupe", 320, 24, 145, 21);
    Supprime = bouton("Supprime", 224, 96);
    Supprime->setEnabled(false);
    PEdit = edition("PEdit", 192, 24, 41, 21);
    LEdit = edition("LEdit", 240, 24, 41, 21);
    Renomme = bouton("Renomme", 160, 96);
    Renomme->setEnabled(false);
    NouvNom = edition("NouvNom", 8, 96, 121, 21);
    NouvNom->hide();
    const QWidget *ordre[] = {FenNomAlim, Ajoute, Annule, Modifie, GEdit,  NomGroupe,
                              Supprime,   PEdit,  LEdit,  Renomme, NouvNom};
    for (std::size_t i = 1; i < std::size(ordre); ++i)
        setTabOrder(const_cast<QWidget *>(ordre[i - 1]), const_cast<QWidget *>(ordre[i]));
    RefuseNomTape(FenNomAlim);
    RefuseNomTape(NouvNom);

    EtNomAlim = etiquette("EtNomAlim", "Nom", 56, 8);
    GLabel = etiquette("GLabel", "G", 152, 8);
    PLabel = etiquette("PLabel", "P", 200, 8);
    LLabel = etiquette("LLabel", "L", 248, 8);
    GLabPourCent = etiquette("GLabPourCent", "G%", 152, 48);
    PLabPourCent = etiquette("PLabPourCent", "P%", 200, 48);
    LLabPourCent = etiquette("LLabPourCent", "L%", 248, 48);
    GPourcent = etiquette("GPourcent", "0", 152, 64);
    PPourcent = etiquette("PPourcent", "0", 200, 64);
    LPourcent = etiquette("LPourcent", "0", 248, 64);
    PourcentDe = etiquette("PourcentDe", "Pourcentage de", 8, 56);
    Effectif = etiquette("Effectif", "Effectif", 8, 80);
    ValEnerg = etiquette("ValEnerg", "ValEnerg", 288, 64);
    ValEnerg->hide();
}

void TForm2::CreeActions() {
    ActionManager1 = new QObject(this);
    ActionManager1->setObjectName(QStringLiteral("ActionManager1"));
    const auto action = [this](const char *nom, void (TForm2::*gestionnaire)(QObject *)) {
        auto *a = new QAction(QString::fromLatin1(nom), ActionManager1);
        a->setObjectName(QString::fromLatin1(nom));
        RelieGestionnaire(this, a, &QAction::triggered, gestionnaire);
        return a;
    };
    CreeFiche = action("CreeFiche", &TForm2::CreeFicheExecute);
    nomchange = action("nomchange", &TForm2::nomchangeExecute);
    GChange = action("GChange", &TForm2::GChangeExecute);
    PChange = action("PChange", &TForm2::PChangeExecute);
    LChange = action("LChange", &TForm2::LChangeExecute);
    GroupeChange = action("GroupeChange", &TForm2::GroupeChangeExecute);
    AjouteAl = action("AjouteAl", &TForm2::AjouteAlExecute);
    ModifieAl = action("ModifieAl", &TForm2::ModifieAlExecute);
    SupprimeAl = action("SupprimeAl", &TForm2::SupprimeAlExecute);
    RenommeAl = action("RenommeAl", &TForm2::RenommeAlExecute);
    Annule_saisie = action("Annule_saisie", &TForm2::Annule_saisieExecute);
}

void TForm2::Relie() {
    // A write from code runs these only when it changes the text (QLineEdit's own rule).
    const auto change = [this](QLineEdit *champ, void (TForm2::*gestionnaire)(QObject *)) {
        RelieGestionnaire(this, champ, &QLineEdit::textChanged, gestionnaire);
    };
    change(FenNomAlim, &TForm2::nomchangeExecute);
    // The number fields: a write from code runs the rule at once (QLineEdit's modified flag is
    // clear after it); the user's typing waits for the end of the entry, so that "0,3" is not
    // rewritten at its first character.
    for (QLineEdit *champ : {GEdit, PEdit, LEdit}) {
        connect(champ, &QLineEdit::textChanged, this, [this, champ] {
            if (!champ->isModified())
                TermineSaisie(champ);
        });
        connect(champ, &QLineEdit::editingFinished, this, [this, champ] {
            if (champ->isModified())
                TermineSaisie(champ);
        });
    }

    // The group list: only the user's choices run the handler, never a selection from code.
    connect(NomGroupe, &QComboBox::activated, this, [this] { GroupeChangeExecute(NomGroupe); });
    connect(NomGroupe->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &texte) {
        {
            // Typed text selects the entry it names exactly, otherwise none.
            const QSignalBlocker bloque(NomGroupe);
            NomGroupe->setCurrentIndex(
                NomGroupe->findText(texte, Qt::MatchExactly | Qt::MatchCaseSensitive));
        }
        GroupeChangeExecute(NomGroupe);
    });

    const auto clic = [this](QPushButton *b, void (TForm2::*gestionnaire)(QObject *)) {
        RelieGestionnaire(this, b, &QPushButton::clicked, gestionnaire);
    };
    clic(Ajoute, &TForm2::AjouteAlExecute);
    clic(Modifie, &TForm2::ModifieAlExecute);
    clic(Supprime, &TForm2::SupprimeAlExecute);
    clic(Renomme, &TForm2::RenommeAlExecute);
    clic(Annule, &TForm2::Annule_saisieExecute);
}

void TForm2::showEvent(QShowEvent *event) {
    if (!event->spontaneous())
        CreeFicheExecute(this);
    QDialog::showEvent(event);
}

void TForm2::hideEvent(QHideEvent *event) {
    TermineSaisies();
    QDialog::hideEvent(event);
}

void TForm2::keyPressEvent(QKeyEvent *event) {
    // Escape closes the editor like its close box: every change is already applied.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm2::FixeTableauSaisie(TTableau_aliments *tableau) {
    TableauSaisie = tableau;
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
            // Values are per 100 g, as an added food's: a food typed in without being in the
            // table has no quantity yet, and one of 0 g would keep its grams at any quantity.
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

// ---- Refresh and display ------------------------------------------------------------------

void RafraichitApresSaisie(TAliment aliment) {
    SignaleTableEditee(Form2, TableauSaisie);
    AfficheComposition(std::move(aliment));
}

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
    f->Annule->setEnabled(Sauvegarde.operation != kRien);
    const bool renommage = !f->NouvNom->isHidden();
    f->FenNomAlim->setEnabled(!renommage);
    if (renommage) {
        f->Ajoute->setEnabled(false);
        f->Modifie->setEnabled(false);
        f->Supprime->setEnabled(false);
    }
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
        AvecEtiquette(Accessible("NomGroupe", "Groupe d'aliments", "Food group", "Groupe de l'aliment",
                        "Group of the food")),
        Accessible("NouvNom", "Nouveau nom", "New name", "Nouveau nom de l'aliment ; Renomme le lui donne",
          "New name of the food; Rename gives it"),
        Accessible("Ajoute", nullptr, nullptr, "Ajoute l'aliment à la liste", "Adds the food to the list"),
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
        Accessible("PPourcent", "Part des protides", "Protein share", "Pourcentage de protides de l'aliment",
          "Protein percentage of the food"),
        Accessible("LPourcent", "Part des lipides", "Fat share", "Pourcentage de lipides de l'aliment",
          "Fat percentage of the food"),
        Accessible("ValEnerg", "Valeur énergétique", "Energy value", "Énergie de 100 grammes de l'aliment",
          "Energy of 100 grams of the food"),
    };
}
