// The meal commands: open and save a meal file, the meal as a new food, and their dialogs.
#include "fenetre_repas/commandes_repas.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cstring>

#include "etat/echecs_fichier.h"
#include "etat/etat_module.h"
#include "etat/fichier_courant.h"
#include "etat/langue.h"
#include "etat/noms.h"
#include "etat/rafraichissement.h"
#include "etat/repas_courant.h"
#include "model/groupes.h"
#include "plateforme/application.h"
#include "plateforme/controles.h"
#include "plateforme/dialogue_fichier.h"
#include "plateforme/messages.h"
#include "plateforme/questions.h"
#include "plateforme/texte_qt.h"
#include "repas/format_repas.h"
#include "repas/recette.h"
#include "systeme/fichiers.h"
#include "systeme/sauvegarde.h"

namespace {

// Moves the meal between its file, the shared meal state and the food table. Opening and saving go
// through DocumentRepas(), which gets its wording from TextesRepas() and, for opening, ChargeRepas
// to turn the bytes into a meal. The asking variants hand it the plain open and save functions as
// callbacks. The recipe path leaves files alone: it reads TableauRepas, adds one entry to
// TableauDisponibles and marks the table as modified.
void Message(const QString &texte) {
    MessageBox(QApplication::activeWindow(), texte, TitreDesMessages(), MB_OK);
}

// Made anew on each call, so the wording can follow a change of language. The French and English
// of a text must carry the same %1 and %2 markers. The two question names are identifiers and stay
// the same in both languages. Designated initializers have to keep the order in which the struct
// declares its members.
TTextesDocument TextesRepas() {
    return {
        .filtre = SelonLangue("Repas|*.repas", "Meals|*.repas"),
        .nouveau = SelonLangue("Repas.repas", "Meal.repas"),
        .tropGrand = SelonLangue(
            "Le repas « %1 » n'a pas été ouvert : le fichier est trop grand pour être un "
            "repas.",
            "The meal \u201c%1\u201d was not opened: the file is too large to be a "
            "meal."),
        .illisible = SelonLangue("Le repas « %1 » n'a pas pu être lu : %2.",
                                 "The meal \u201c%1\u201d could not be read: %2."),
        .abime =
            SelonLangue("Le repas « %1 » n'a pas été ouvert, le repas en cours reste tel quel. Le "
                        "fichier est endommagé : %2",
                        "The meal \u201c%1\u201d was not opened; the current meal stays as it was. "
                        "The file is damaged: %2"),
        .manquant = SelonLangue("Cet aliment du repas « %1 » manque dans la table d'aliments et "
                                "n'a pas été repris :\n%2",
                                "This food of the meal \u201c%1\u201d is missing from the food "
                                "table and was left out:\n%2"),
        .manquants = SelonLangue(
            "Ces aliments du repas « %1 » manquent dans la table d'aliments et n'ont pas "
            "été repris :\n%2",
            "These foods of the meal \u201c%1\u201d are missing from the food table and "
            "were left out:\n%2"),
        .nomChange = QStringLiteral("QuestionRepasChange"),
        .change =
            SelonLangue("Le repas « %1 » a changé sur le disque depuis que Nutrigon l'a ouvert ou "
                        "enregistré (une autre copie de Nutrigon ou un autre programme l'a "
                        "modifié).\nL'enregistrer maintenant remplacerait ces modifications.",
                        "The meal \u201c%1\u201d has changed on the disk since Nutrigon opened or "
                        "saved it (another copy of Nutrigon or another program changed it).\n"
                        "Saving it now would replace those changes."),
        .nomAutre = QStringLiteral("QuestionRepasRemplace"),
        .autre = SelonLangue(
            "Le fichier « %1 » existe déjà et n'est pas celui de ce repas.\nLe remplacer "
            "par ce repas ?",
            "The file \u201c%1\u201d already exists and is not this meal's file.\n"
            "Replace it with this meal?"),
        .nonEcrit =
            SelonLangue("Le repas n'a pas pu être enregistré dans « %1 » ; un fichier qui s'y "
                        "trouvait est resté tel quel. Raison : %2.",
                        "The meal could not be saved to \u201c%1\u201d; a file that was there is "
                        "unchanged. Reason: %2."),
        .modifie = SelonLangue("Le repas a été modifié depuis qu'il a été ouvert ou enregistré.\n"
                               "Voulez-vous l'enregistrer ?",
                               "The meal has changed since it was opened or saved.\n"
                               "Do you want to save it?"),
    };
}

// The foods of a meal file become the meal state; those the food table lacks are left out.
TChargement ChargeRepas(std::string_view octets) {
    // A damaged file returns here, before the meal state is touched, which is what the "current
    // meal stays as it was" text promises.
    const TLectureRepas lecture = LitRepas(octets);
    if (lecture.erreur != TErreurRepas::Aucune)
        return {QString::fromStdString(PourquoiRepasAbime(lecture, Traducteur::LangueCourante())),
                {}};
    TChargement chargement;
    TTableau_aliments repas;
    for (const TLigneRepas &ligne : lecture.aliments) {
        const std::string &aliment = ligne.nom;
        const float grammes = ligne.grammes;
        // The file supplies only a name and grams here; everything else about the food comes from
        // the current table, found by its exact name.
        const auto trouve = TableauDisponibles.find(aliment);
        if (trouve == TableauDisponibles.end()) {
            // The name is tested before the grams, so an unknown food is reported even when its
            // grams are zero.
            chargement.manquants.push_back(aliment);
        } else if (grammes > 0) {
            // Only grams above zero get here; a known food with zero or negative grams is dropped
            // without being reported as missing.
            TAliment a(*trouve);
            a.FixeQuantite(grammes);
            // Assignment by name means the last row wins: 30 g then 50 g of one food would give 50
            // g, not 80 g.
            repas[aliment] = a.Contenu();
        }
    }
    // The new meal is built aside and swapped in whole, even if some foods were missing.
    RemplaceRepasCourant(std::move(repas));
    return chargement;
}

} // namespace

QIcon IconeRepas() {
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawing uses a 16 by 16 grid on a 32 pixel image: the plate, from 1.5 to 14.5 across,
    // covers pixels 3 to 29. Later shapes cover earlier ones.
    p.scale(2, 2);
    p.setPen(QColor(90, 90, 90));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(1.5, 3.5, 13, 10));
    p.setBrush(QColor(235, 235, 235));
    p.drawEllipse(QRectF(4, 5.5, 8, 6));
    p.setBrush(QColor(120, 180, 60));
    p.drawEllipse(QRectF(5, 6.5, 3.5, 3));
    p.setBrush(QColor(220, 140, 40));
    p.drawEllipse(QRectF(7.5, 8, 3.5, 3));
    return QIcon(image);
}

// Asks a name and a group, and adds the meal as a food; the dialog stays while refused.
void DemandeRecette(QWidget *parent) {
    // Tested before the dialog is built, so nobody fills in a form for an empty meal. The call
    // with an empty name relies on stopping at the same recipe test, ahead of the name check.
    if (!RecetteDuRepas(TableauRepas, tous_les_groupes)) {
        AjouteRepasCommeAliment(QString(), 0); // says why
        return;
    }
    QDialog dialogue(parent);
    dialogue.setObjectName(QStringLiteral("DialogueRecette"));
    dialogue.setWindowTitle(SelonLangue("Le repas comme aliment", "The meal as a food"));
    auto *nom = new QLineEdit(&dialogue);
    nom->setObjectName(QStringLiteral("NomRecette"));
    auto *groupe = new QComboBox(&dialogue);
    groupe->setObjectName(QStringLiteral("GroupeRecette"));
    Tgroupes groupes;
    // The row index is later passed as the group's number, so the rows must stay in enum order,
    // unsorted and without gaps.
    for (int g = aliments_protidiques; g <= sucres; ++g)
        groupe->addItem(VersQString(groupes.NomDuGroupe(static_cast<groupe_d_aliment>(g))));
    auto *boutons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogue);
    auto *disposition = new QFormLayout(&dialogue);
    disposition->addRow(SelonLangue("Nom", "Name"), nom);
    disposition->addRow(SelonLangue("Groupe", "Group"), groupe);
    disposition->addRow(boutons);
    LargeurPourTitre(&dialogue);
    // The dialog closes only once the food was added; a refusal leaves it open with the typed name
    // intact. Capturing by reference works because exec() returns before these locals go away.
    QObject::connect(boutons, &QDialogButtonBox::accepted, &dialogue, [&] {
        if (AjouteRepasCommeAliment(nom->text(), groupe->currentIndex()))
            dialogue.accept();
    });
    QObject::connect(boutons, &QDialogButtonBox::rejected, &dialogue, &QDialog::reject);
    dialogue.exec();
}

// The question about unsaved foods is not put here but in DemandeOuvertureRepas; a caller with its
// own path has to see to it first.
bool OuvreRepas(const QString &chemin) {
    return DocumentRepas().Ouvre(chemin, TextesRepas(), ChargeRepas);
}

bool EnregistreRepas(const QString &chemin) {
    return DocumentRepas().Enregistre(chemin, TextesRepas());
}

bool AjouteRepasCommeAliment(const QString &nom, int groupe) {
    // The group is held within 0 to 6 before the cast: -1, a combo box with no selection, becomes
    // 0, and 9 becomes 6.
    const auto recette =
        RecetteDuRepas(TableauRepas, static_cast<groupe_d_aliment>(std::clamp(groupe, 0, 6)));
    if (!recette) {
        Message(SelonLangue("Le repas est vide : il n'y a rien à ajouter comme aliment.",
                            "The meal is empty: there is nothing to add as a food."));
        return false;
    }
    // Both refusals come before any change, so a false return leaves the table and its modified
    // mark as they were.
    if (const auto refus = NouveauNomRefuse(nom, TableauDisponibles)) {
        Message(*refus);
        return false;
    }
    // insert does not overwrite an entry that has the same key, so the name check has to come
    // first.
    TableauDisponibles.insert({DepuisQStringApprox(nom), *recette});
    // It is the food table that now needs saving; the meal itself has not changed.
    FichierCourant.TableModifiee = true;
    // The language stays the same; it is applied again after the insertion, so whatever this
    // redoes already finds the new food.
    AppliqueLangue(nullptr, Traducteur::LangueCourante());
    return true;
}

// If the user does not agree to give up the current meal, no file is asked for.
void DemandeOuvertureRepas(QWidget *parent) {
    // Another meal replaces this one: its unsaved foods are offered for saving first.
    if (PeutAbandonnerRepas(parent))
        DocumentRepas().DemandeEtOuvre(parent, TextesRepas(), OuvreRepas);
}

// The result tells whether the meal was saved, which PeutAbandonnerRepas needs when saving is
// chosen at its question.
bool DemandeEtEnregistreRepas(QWidget *parent) {
    return DocumentRepas().DemandeEtEnregistre(parent, TextesRepas(), EnregistreRepas);
}

void DemandeEnregistrementRepas(QWidget *parent) {
    DemandeEtEnregistreRepas(parent);
}

// True means the caller may replace or drop the meal. The callback lets the question lead straight
// into the save dialog, under the same parent.
bool PeutAbandonnerRepas(QWidget *parent) {
    return DocumentRepas().PeutAbandonner(parent, TextesRepas(),
                                          [parent] { return DemandeEtEnregistreRepas(parent); });
}
