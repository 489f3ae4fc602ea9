// The meal: choosing a food, the two modes, adding and removing grams, purge, scaling to a target
// energy, and the energy bar.
#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "app/Nutrigon1.h"
#include "app/accessibles_principale.h"
#include "app/fenetres.h"
#include "bilan/BilanRepas.h"
#include "dessin/diagramme.h"
#include "etat/annulation_repas.h"
#include "etat/rafraichissement.h"
#include "etat/repas_courant.h"
#include "plateforme/locale.h"
#include "plateforme/texte_qt.h"
#include "systeme/nombres.h"

namespace {
// The report window shows the meal again after each change of it.
void SuitLeRepas(TForm1 *fenetre) {
    if (fenetre->BilanRepas->isChecked() && Bilan)
        FixeTableauBilan(fenetre, &TableauRepas);
}
// Qt hands the focus of a button that disables itself to the next control (Purge, which Space
// would press): no control keeps it, so keys reach the window's own handler.
void LaisseLeClavierALaFenetre(TForm1 *fenetre) {
    if (QWidget *focus = fenetre->focusWidget())
        focus->clearFocus();
}
} // namespace

void MontreRepasChange(TForm1 *fenetre) {
    SuitLeRepas(fenetre);
    fenetre->RafraichitEtape2Execute(fenetre);
}

void TForm1::ChoixAlimentExecute(QObject *) {
    ChoixDeLUtilisateur = false; // the box's own signal says otherwise after this
    const int index = Form1->BoitChoixAlim->currentIndex();
    if (index >= 0) {
        const std::string nom = DepuisQStringApprox(Form1->BoitChoixAlim->itemText(index));
        if (const auto disponible = TableauDisponibles.find(nom);
            disponible != TableauDisponibles.end()) {
            AlimentChoisi = TAliment(*disponible);
            AlimentChoisi.FixeQuantite(0);
            if (const auto mange = TableauRepas.find(nom);
                mange != TableauRepas.end() && mange->second.quantite > 0)
                AlimentChoisi = TAliment(*mange);
        }
    }
    // In choose mode the meal has not moved since TotalAvantChoix; in modify mode (a file opened
    // meanwhile) only TotalRepas still holds the meal.
    ResteRepas = (Modif->isEnabled() ? TotalAvantChoix : TotalRepas) - AlimentChoisi;
    SuitLeRepas(this);
}

void TForm1::ActiveChoisitExecute(QObject *) {
    Choisir->setEnabled(false);
    Modif->setEnabled(true);
    BoitChoixAlim->setEnabled(true);
    TotalAvantChoix = TotalRepas;
    Boutplus->hide();
    Boutmoins->hide();
    Increment->hide();
    // The box takes the keys at once, its text selected: what is typed replaces it.
    BoitChoixAlim->setFocus(Qt::OtherFocusReason);
    BoitChoixAlim->lineEdit()->selectAll();
}

void TForm1::ActiveModifieExecute(QObject *) {
    Choisir->setEnabled(true);
    Modif->setEnabled(false);
    BoitChoixAlim->setEnabled(false);
    Boutplus->show();
    Boutmoins->show();
    Increment->show();
    LaisseLeClavierALaFenetre(this);
}

void TForm1::AjouteEnleve(QObject *, char &Key) {
    if (Modif->isEnabled())
        return;
    if (Key == '+')
        AugmenteQuantite();
    else if (Key == '-')
        DiminueQuantite();
    TableauRepas[AlimentChoisi.Nom()] = AlimentChoisi.Contenu();
    SuitLeRepas(this);
    RafraichitEtape2Execute(this);
}

void TForm1::AjouteExecute(QObject *Sender) {
    char touche = '+';
    AjouteEnleve(Sender, touche);
}

void TForm1::EnleveExecute(QObject *Sender) {
    char touche = '-';
    AjouteEnleve(Sender, touche);
}

void TForm1::Fixe_incrementExecute(QObject *) {
    switch (IncrementElements->checkedId()) {
    case 1:
        PasIncrement = 10;
        break;
    case 2:
        PasIncrement = 50;
        break;
    default:
        PasIncrement = 5;
        break;
    }
}

void TForm1::PurgeRepasExecute(QObject *Sender) {
    TableauRepas.clear();
    OublieAnnulationsRepas();
    AlimentChoisi = TotalAvantChoix = TotalRepas = TAliment();
    AppliqueLangue(this, Traducteur::LangueCourante());
    ChoixAlimentExecute(Sender);
}

void TForm1::AjusteValeurEnergetiqueExecute(QObject *) {
    const float cible =
        LitDecimal(DepuisQStringApprox(AjusteValEn->text()), SeparateurDecimalLocal())
            .value_or(0.0f);
    if (TableauRepas.empty() || !(cible > 0))
        return;
    const double energie = TotalGroupe(TableauRepas, tous_les_groupes).ValeurEnergetique();
    const float k = VersFloat(cible / energie);
    for (auto &entree : TableauRepas) {
        TAliment aliment(entree);
        aliment.FixeQuantite(aliment.Quantite() * k);
        entree.second = aliment.Contenu();
    }
    for (TAliment *total : {&TotalAvantChoix, &ResteRepas, &TotalRepas, &AlimentChoisi})
        total->FixeQuantite(total->Quantite() * k);
    AppliqueLangue(this, Traducteur::LangueCourante());
}

void TForm1::RafraichitEtape2Execute(QObject *) {
    const bool v = !TableauRepas.empty();
    const float energie = VersFloat(TotalRepas.ValeurEnergetique());
    PoidsRepas->setVisible(v);
    PoidsRepasUnite->setVisible(v);
    // Beyond the scale the bar shows full rather than keeping its old place.
    PoidsRepas->setValue(
        std::clamp(Dessin::VersPixel(energie), PoidsRepas->minimum(), PoidsRepas->maximum()));
    // Qt repaints a bar only for a change of a chunk's width, which a smooth bar does not have.
    PoidsRepas->update();
    AjusteValEn->setVisible(v);
    AjusteValEn->setText(VersQString(FormatMotif(energie, "######", SeparateurDecimalLocal())));
    Ajuste->setVisible(v);
    Ecran1->Redessine();
    DecritRepas(this);
    RafraichitSuivisDuRepas();
}

void TForm1::keyPressEvent(QKeyEvent *event) {
    // A key that reaches the window from a focused control was left by it: Enter on a button
    // presses the button, any other stays out of the meal (the energy target being typed).
    if (QWidget *focus = focusWidget(); focus && focus != this) {
        auto *bouton = qobject_cast<QPushButton *>(focus);
        if (bouton && bouton->isEnabled() &&
            (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
            bouton->click();
            event->accept();
            return;
        }
        QMainWindow::keyPressEvent(event);
        return;
    }
    // With no control focused every key character counts, Enter, Backspace and Escape included;
    // keys that type nothing (Shift, arrows, Delete) are no characters.
    const QString texte = event->text();
    if (!texte.isEmpty() && event->key() != Qt::Key_Delete) {
        std::string touche = DepuisQStringApprox(texte.left(1));
        AjouteEnleve(this, touche[0]);
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
