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

// Beyond this a file is not a meal of ours.
constexpr qint64 kTailleMaxRepas = 16 * 1024 * 1024;
// Missing foods named in the message; the others are counted, so that it fits the screen.
constexpr qsizetype kManquantsNommes = 20;

QString &DernierRepas() {
    static QString chemin;
    return chemin;
}

// The last meal file as it was opened or saved: a save over it first checks it is still that.
TEmpreinteFichier &EmpreinteRepas() {
    static TEmpreinteFichier empreinte;
    return empreinte;
}

// The meal file changed on the disk since it was opened or saved here: replace it anyway?
bool RemplaceRepasChange(const QString &chemin) {
    return QuestionRemplacer(
        QApplication::activeWindow(), QStringLiteral("QuestionRepasChange"),
        SelonLangue("Le repas « %1 » a changé sur le disque depuis que Nutrigon l'a ouvert ou "
                    "enregistré (une autre copie de Nutrigon ou un autre programme l'a "
                    "modifié).\nL'enregistrer maintenant remplacerait ces modifications.",
                    "The meal \u201c%1\u201d has changed on the disk since Nutrigon opened or "
                    "saved it (another copy of Nutrigon or another program changed it).\n"
                    "Saving it now would replace those changes.")
            .arg(QDir::toNativeSeparators(chemin)),
        SelonLangue("&Remplacer", "&Replace"), SelonLangue("Annuler", "Cancel"));
}

void Message(const QString &texte) {
    MessageBox(QApplication::activeWindow(), texte, TitreDesMessages(), MB_OK);
}

QString PourquoiAbime(const TLectureRepas &lecture) {
    QString raison;
    switch (lecture.erreur) {
    case TErreurRepas::Vide:
        return SelonLangue("le fichier est vide.", "the file is empty.");
    case TErreurRepas::Version:
        return SelonLangue("sa première ligne n'est pas « %1 » : ce n'est pas un repas de "
                           "Nutrigon, ou d'une autre version.",
                           "its first line is not \u201c%1\u201d: it is not a Nutrigon meal, or "
                           "one of another version.")
            .arg(QString::fromUtf8(kVersionRepas.data(), kVersionRepas.size()));
    case TErreurRepas::Entete:
        return SelonLangue("sa deuxième ligne n'est pas « %1 ».",
                           "its second line is not \u201c%1\u201d.")
            .arg(QString::fromUtf8(kEnteteRepas.data(), kEnteteRepas.size()));
    case TErreurRepas::Separateur:
        raison = SelonLangue("il n'y a pas de « ; » entre le nom et les grammes",
                             "there is no \u201c;\u201d between the name and the grams");
        break;
    case TErreurRepas::Nom:
        raison = SelonLangue("le nom est vide, trop long, hors du jeu de caractères Windows-1252 "
                             "ou a un caractère de contrôle",
                             "the name is empty, too long, outside the Windows-1252 "
                             "character set or has a control character");
        break;
    case TErreurRepas::Grammes:
        raison = SelonLangue("les grammes ne sont pas un nombre positif raisonnable",
                             "the grams are not a reasonable positive number");
        break;
    case TErreurRepas::Double:
        raison =
            SelonLangue("cet aliment est déjà nommé plus haut", "this food is already named above");
        break;
    case TErreurRepas::Aucune:
        break;
    }
    return SelonLangue("ligne %1 : %2.", "line %1: %2.").arg(lecture.ligne).arg(raison);
}

// Asks a meal file; true when one was chosen, which is then dialogue.FileName.
bool DemandeFichierRepas(TDialogueFichier &dialogue) {
    dialogue.DefaultExt = QStringLiteral("repas");
    // A meal saved over a file that is there is asked about by EnregistreRepas.
    dialogue.ConfirmeRemplacement = false;
    dialogue.Filter = SelonLangue("Repas|*.repas", "Meals|*.repas");
    return ExecuteDialogueAjout(dialogue, DernierRepas().isEmpty()
                                              ? SelonLangue("Repas.repas", "Meal.repas")
                                              : DernierRepas());
}

} // namespace

QIcon IconeRepas() {
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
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
    for (int g = aliments_protidiques; g <= sucres; ++g)
        groupe->addItem(VersQString(groupes.NomDuGroupe(static_cast<groupe_d_aliment>(g))));
    auto *boutons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogue);
    auto *disposition = new QFormLayout(&dialogue);
    disposition->addRow(SelonLangue("Nom", "Name"), nom);
    disposition->addRow(SelonLangue("Groupe", "Group"), groupe);
    disposition->addRow(boutons);
    LargeurPourTitre(&dialogue);
    QObject::connect(boutons, &QDialogButtonBox::accepted, &dialogue, [&] {
        if (AjouteRepasCommeAliment(nom->text(), groupe->currentIndex()))
            dialogue.accept();
    });
    QObject::connect(boutons, &QDialogButtonBox::rejected, &dialogue, &QDialog::reject);
    dialogue.exec();
}

bool OuvreRepas(const QString &chemin) {
    const QString nom = QDir::toNativeSeparators(chemin);
    // Read without blocking: a pipe or a device is refused at once, never waited on.
    const TContenuFichier fichier =
        LitFichierEntier(QFile::encodeName(chemin).toStdString(), kTailleMaxRepas);
    if (fichier.etat == TContenuFichier::TropGrand) {
        Message(SelonLangue("Le repas « %1 » n'a pas été ouvert : le fichier est trop grand "
                            "pour être un repas.",
                            "The meal \u201c%1\u201d was not opened: the file is too large to be "
                            "a meal.")
                    .arg(nom));
        return false;
    }
    if (fichier.etat != TContenuFichier::Lu) {
        Message(SelonLangue("Le repas « %1 » n'a pas pu être lu : %2.",
                            "The meal \u201c%1\u201d could not be read: %2.")
                    .arg(nom, RaisonEchecFichier()));
        return false;
    }
    const std::string &octets = fichier.octets;
    const TLectureRepas lecture = LitRepas(octets);
    if (lecture.erreur != TErreurRepas::Aucune) {
        Message(SelonLangue("Le repas « %1 » n'a pas été ouvert, le repas en cours reste tel "
                            "quel. Le fichier est endommagé : %2",
                            "The meal \u201c%1\u201d was not opened; the current meal stays as it "
                            "was. The file is damaged: %2")
                    .arg(nom, PourquoiAbime(lecture)));
        return false;
    }

    TTableau_aliments repas;
    QStringList manquants;
    qsizetype autres = 0; // missing, not named
    for (const auto &[aliment, grammes] : lecture.aliments) {
        const auto trouve = TableauDisponibles.find(aliment);
        if (trouve == TableauDisponibles.end()) {
            if (manquants.size() < kManquantsNommes)
                manquants << VersQString(aliment);
            else
                ++autres;
            continue;
        }
        if (grammes > 0) {
            TAliment a(*trouve);
            a.FixeQuantite(grammes);
            repas[aliment] = a.Contenu();
        }
    }
    DernierRepas() = chemin;
    EmpreinteRepas() = fichier.empreinte;
    RemplaceRepasCourant(std::move(repas));
    RetientRepasEnregistre();
    if (autres > 0)
        manquants << EtAutres(autres);
    if (!manquants.isEmpty())
        Message(SelonLangue("Ces aliments du repas « %1 » manquent dans la table d'aliments et "
                            "n'ont pas été repris :\n%2",
                            "These foods of the meal \u201c%1\u201d are missing from the food "
                            "table and were left out:\n%2")
                    .arg(nom, manquants.join(QLatin1Char('\n'))));
    return true;
}

bool EnregistreRepas(const QString &chemin) {
    const std::string systeme = QFile::encodeName(chemin).toStdString();
    TRemplacement remplacement;
    switch (CibleEnregistrement(chemin, DernierRepas(), EmpreinteRepas())) {
    case TCibleEnregistrement::Propre:
        if (ChangeSurLeDisque(systeme, EmpreinteRepas()) && !RemplaceRepasChange(chemin))
            return false;
        break;
    case TCibleEnregistrement::Autre:
        if (!QuestionRemplacer(
                QApplication::activeWindow(), QStringLiteral("QuestionRepasRemplace"),
                SelonLangue("Le fichier « %1 » existe déjà et n'est pas celui de ce repas.\n"
                            "Le remplacer par ce repas ?",
                            "The file \u201c%1\u201d already exists and is not this meal's "
                            "file.\nReplace it with this meal?")
                    .arg(QDir::toNativeSeparators(chemin)),
                SelonLangue("&Remplacer", "&Replace"), SelonLangue("Annuler", "Cancel")))
            return false;
        // What it held stays as "<name>~".
        remplacement.garderCopie = true;
        break;
    case TCibleEnregistrement::Nouvelle:
        break;
    }
    const std::string octets = EcritRepas(TableauRepas);
    if (!EcritFichierTexte(systeme, octets, &remplacement)) {
        Message(SelonLangue("Le repas n'a pas pu être enregistré dans « %1 » ; un fichier qui "
                            "s'y trouvait est resté tel quel. Raison : %2.",
                            "The meal could not be saved to \u201c%1\u201d; a file that was "
                            "there is unchanged. Reason: %2.")
                    .arg(QDir::toNativeSeparators(chemin), RaisonEchecFichier()));
        return false;
    }
    DernierRepas() = chemin;
    EmpreinteRepas() = remplacement.empreinte;
    RetientRepasEnregistre();
    return true;
}

bool AjouteRepasCommeAliment(const QString &nom, int groupe) {
    const auto recette =
        RecetteDuRepas(TableauRepas, static_cast<groupe_d_aliment>(std::clamp(groupe, 0, 6)));
    if (!recette) {
        Message(SelonLangue("Le repas est vide : il n'y a rien à ajouter comme aliment.",
                            "The meal is empty: there is nothing to add as a food."));
        return false;
    }
    if (const auto refus = NouveauNomRefuse(nom, TableauDisponibles)) {
        Message(*refus);
        return false;
    }
    TableauDisponibles.insert({DepuisQStringApprox(nom), *recette});
    FichierCourant.TableModifiee = true;
    AppliqueLangue(nullptr, Traducteur::LangueCourante());
    return true;
}

void DemandeOuvertureRepas(QWidget *parent) {
    // Another meal replaces this one: its unsaved foods are offered for saving first.
    if (!PeutAbandonnerRepas(parent))
        return;
    TDialogueFichier dialogue(TDialogueFichier::Ouvrir, parent);
    if (DemandeFichierRepas(dialogue))
        OuvreRepas(dialogue.FileName);
}

bool DemandeEtEnregistreRepas(QWidget *parent) {
    TDialogueFichier dialogue(TDialogueFichier::Enregistrer, parent);
    return DemandeFichierRepas(dialogue) && EnregistreRepas(dialogue.FileName);
}

void DemandeEnregistrementRepas(QWidget *parent) {
    DemandeEtEnregistreRepas(parent);
}

QMessageBox::StandardButton DemandeEnregistrerModifications(QWidget *parent,
                                                            const QString &question) {
    return QuestionEnregistrer(parent, question, LibellesEnregistrer());
}

bool PeutAbandonnerRepas(QWidget *parent) {
    if (!RepasNonEnregistre())
        return true;
    switch (DemandeEnregistrerModifications(
        parent, SelonLangue("Le repas a été modifié depuis qu'il a été ouvert ou enregistré.\n"
                            "Voulez-vous l'enregistrer ?",
                            "The meal has changed since it was opened or saved.\n"
                            "Do you want to save it?"))) {
    case QMessageBox::Discard:
        return true;
    case QMessageBox::Save:
        return DemandeEtEnregistreRepas(parent);
    default:
        return false;
    }
}
