// The food table commands of the Fichier menu: the common foods, CSV import and export.
#include "fenetre_importation/commandes_importation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>

#include "etat/etat_module.h"
#include "etat/fichier_courant.h"
#include "etat/langue.h"
#include "etat/rafraichissement.h"
#include "fenetre_importation/dialogue_importation.h"
#include "importation/importation.h"
#include "langues/traducteur.h"
#include "plateforme/dialogue_fichier.h"
#include "plateforme/donnees.h"
#include "plateforme/messages.h"
#include "plateforme/texte_qt.h"
#include "systeme/sauvegarde.h"

namespace {

const char *const kFiltreCsv = "CSV|*.csv";

std::string CheminSysteme(const QString &nom) {
    return QFile::encodeName(nom).toStdString();
}

QString Titre() {
    return VersQString(Traducteur().Traduit("Nutrigon"));
}

void Message(QWidget *fenetre, const QString &texte, const QString &details = {}) {
    QMessageBox boite(QMessageBox::NoIcon, Titre(), texte, QMessageBox::Ok,
                      fenetre->isVisible() ? fenetre : nullptr);
    boite.setObjectName(QStringLiteral("ResumeImportation"));
    if (!details.isEmpty())
        boite.setDetailedText(details);
    boite.exec();
}

// The windows show the new foods, as after a load, and the unsaved-changes question applies.
void TableChangee(QWidget *fenetre) {
    FichierCourant.TableModifiee = true;
    AppliqueLangue(fenetre, Traducteur::LangueCourante());
    DemandeChoixAliment(fenetre);
}

QString Raison(TRaisonRejet raison) {
    switch (raison) {
    case TRaisonRejet::colonnes_manquantes:
        return SelonLangue("colonnes manquantes", "missing columns");
    case TRaisonRejet::nom_vide:
        return SelonLangue("nom vide", "empty name");
    case TRaisonRejet::nom_non_representable:
        return SelonLangue("caractère que le fichier d'aliments ne peut pas contenir",
                           "a character the food file cannot hold");
    case TRaisonRejet::nombre_illisible:
        return SelonLangue("valeur non numérique", "value not a number");
    case TRaisonRejet::nombre_negatif:
        return SelonLangue("valeur négative", "negative value");
    case TRaisonRejet::total_trop_grand:
        return SelonLangue("G + P + L au-delà de 100 g", "G + P + L above 100 g");
    }
    return {};
}

QString ErreurCsv(TErreurCsv erreur) {
    switch (erreur) {
    case TErreurCsv::vide:
        return SelonLangue("Le fichier est vide.", "The file is empty.");
    case TErreurCsv::binaire:
        return SelonLangue("Ce fichier n'est pas un fichier texte CSV.",
                           "This file is not a CSV text file.");
    case TErreurCsv::trop_grand:
        return SelonLangue("Ce fichier est trop grand (plus de %1 Mo).",
                           "This file is too large (over %1 MB).")
            .arg(kTailleMaxCsv >> 20);
    case TErreurCsv::aucune:
        break;
    }
    return {};
}

// Asks a CSV file to open or to save to, then hands it to `commande` unless cancelled.
void DemandeCsv(QWidget *fenetre, TDialogueFichier::Sorte sorte,
                void (*commande)(QWidget *, const QString &)) {
    TDialogueFichier dialogue(sorte, fenetre);
    dialogue.Filter = QString::fromLatin1(kFiltreCsv);
    dialogue.DefaultExt = QStringLiteral("csv");
    if (dialogue.Execute())
        commande(fenetre, dialogue.FileName);
}

} // namespace

QString CheminAlimentsCourants() {
    return CheminDonnees(Traducteur::LangueCourante() == francais
                             ? QStringLiteral("aliments-courants-fr.ngon")
                             : QStringLiteral("aliments-courants-en.ngon"));
}

void AjouteAlimentsCourants(QWidget *fenetre) {
    const QString chemin = CheminAlimentsCourants();
    const auto courants = LitFichierAliments(CheminSysteme(chemin));
    if (!courants) {
        Message(fenetre, SelonLangue("La table des aliments courants « %1 » est introuvable ou "
                                     "illisible.",
                                     "The common-food table \u201c%1\u201d is missing or "
                                     "unreadable.")
                             .arg(QDir::toNativeSeparators(chemin)));
        return;
    }
    const TFusion fusion = Fusionne(TableauDisponibles, *courants);
    if (fusion.ajoutes > 0)
        TableChangee(fenetre);
    Message(fenetre, SelonLangue("Aliments ajoutés : %1 ; déjà présents : %2.",
                                 "Foods added: %1; already present: %2.")
                         .arg(fusion.ajoutes)
                         .arg(fusion.presents));
}

void ImporteAliments(QWidget *fenetre, const QString &chemin) {
    QFile fichier(chemin);
    if (fichier.open(QIODevice::ReadOnly) && fichier.size() > static_cast<qint64>(kTailleMaxCsv))
        return Message(fenetre, ErreurCsv(TErreurCsv::trop_grand));
    if (!fichier.isOpen()) {
        return Message(fenetre, SelonLangue("Le fichier « %1 » ne peut pas être lu.",
                                            "The file \u201c%1\u201d cannot be read.")
                                    .arg(QDir::toNativeSeparators(chemin)));
    }
    const QByteArray octets = fichier.read(static_cast<qint64>(kTailleMaxCsv) + 1);
    const TTexteCsv csv = LitCsv(std::string_view(octets.constData(), octets.size()));
    if (csv.erreur != TErreurCsv::aucune)
        return Message(fenetre, ErreurCsv(csv.erreur));

    TDialogueImportation dialogue(fenetre->isVisible() ? fenetre : nullptr, csv.lignes);
    if (dialogue.exec() != QDialog::Accepted)
        return;
    const TImportation lu =
        ConvertitLignes(csv.lignes, dialogue.Correspondance(), TableauDisponibles);
    const TFusion fusion = Fusionne(TableauDisponibles, lu.aliments);
    if (fusion.ajoutes > 0)
        TableChangee(fenetre);

    QStringList resume{SelonLangue("Aliments ajoutés : %1 ; déjà présents : %2.",
                                   "Foods added: %1; already present: %2.")
                           .arg(fusion.ajoutes)
                           .arg(fusion.presents + lu.repetes)};
    if (!lu.rejets.empty())
        resume << SelonLangue("Lignes ignorées : %1.", "Rows skipped: %1.").arg(lu.rejets.size());
    if (!lu.raccourcis.empty())
        resume << SelonLangue("Noms trop longs raccourcis : %1.", "Names too long, shortened: %1.")
                      .arg(lu.raccourcis.size());
    if (lu.traces > 0)
        resume << SelonLangue("Valeurs « traces » ou « - » comptées comme 0 : %1.",
                              "Values \u201ctraces\u201d or \u201c-\u201d counted as 0: %1.")
                      .arg(lu.traces);
    if (lu.inferieurs > 0)
        resume << SelonLangue("Valeurs « < x » comptées comme x/2 : %1.",
                              "Values \u201c< x\u201d counted as x/2: %1.")
                      .arg(lu.inferieurs);
    QStringList details;
    for (const TRejet &rejet : lu.rejets)
        details << SelonLangue("Ligne %1 « %2 » ignorée : %3", "Row %1 \u201c%2\u201d skipped: %3")
                       .arg(rejet.ligne)
                       .arg(QString::fromStdString(rejet.nom), Raison(rejet.raison));
    for (const TRaccourci &r : lu.raccourcis)
        details << SelonLangue("Ligne %1 « %2 » devient « %3 »",
                               "Row %1 \u201c%2\u201d becomes \u201c%3\u201d")
                       .arg(r.ligne)
                       .arg(QString::fromStdString(r.complet), VersQString(r.court));
    Message(fenetre, resume.join(QLatin1Char('\n')), details.join(QLatin1Char('\n')));
}

void ExporteAliments(QWidget *fenetre, const QString &chemin) {
    const std::string texte =
        EcritCsv(TableauDisponibles, Traducteur::LangueCourante() == francais);
    if (!EcritFichierTexte(CheminSysteme(chemin), texte))
        Message(fenetre, SelonLangue("Le fichier « %1 » n'a pas pu être écrit.",
                                     "The file \u201c%1\u201d could not be written.")
                             .arg(QDir::toNativeSeparators(chemin)));
}

void DemandeImportation(QWidget *fenetre) {
    DemandeCsv(fenetre, TDialogueFichier::Ouvrir, ImporteAliments);
}

void DemandeExportation(QWidget *fenetre) {
    DemandeCsv(fenetre, TDialogueFichier::Enregistrer, ExporteAliments);
}
