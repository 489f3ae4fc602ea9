// The day's file commands and exports, with their messages in the interface language.
#include "fenetre_journee/commandes_journee.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextDocument>

#include "etat/echecs_fichier.h"
#include "etat/etat_module.h"
#include "etat/fibres_courantes.h"
#include "etat/fichier_courant.h"
#include "etat/journee_courante.h"
#include "etat/langue.h"
#include "etat/objectifs_courants.h"
#include "importation/export_csv.h"
#include "journee/export_journee.h"
#include "journee/format_journee.h"
#include "plateforme/dialogue_fichier.h"
#include "plateforme/imprimante.h"
#include "plateforme/locale.h"
#include "plateforme/messages.h"
#include "plateforme/questions.h"
#include "plateforme/texte_qt.h"
#include "systeme/fichiers.h"
#include "systeme/sauvegarde.h"

namespace {

// Far beyond any day of meals.
constexpr std::size_t kTailleMaxJournee = 16 * 1024 * 1024;

struct TFichierJournee {
    QString chemin;
    TEmpreinteFichier empreinte; // as opened or saved here
};
TFichierJournee &Fichier() {
    static TFichierJournee fichier;
    return fichier;
}

QString Pourquoi(const TLectureJournee &l) {
    QString raison;
    switch (l.erreur) {
    case TErreurJournee::Vide:
        return SelonLangue("le fichier est vide.", "the file is empty.");
    case TErreurJournee::Version:
        return SelonLangue("sa première ligne n'est pas « %1 » : ce n'est pas une journée de "
                           "Nutrigon, ou d'une autre version.",
                           "its first line is not \u201c%1\u201d: it is not a Nutrigon day, or "
                           "one of another version.")
            .arg(QString::fromUtf8(kVersionJournee.data(), kVersionJournee.size()));
    case TErreurJournee::Energie:
        raison = SelonLangue("l'énergie de la journée manque ou n'est pas raisonnable",
                             "the day's energy is missing or not reasonable");
        break;
    case TErreurJournee::Courant:
        raison = SelonLangue("le repas courant manque ou n'existe pas",
                             "the current meal is missing or does not exist");
        break;
    case TErreurJournee::Repas:
    case TErreurJournee::Compte:
        raison = SelonLangue("un repas y est attendu, avec sa part, son nombre d'aliments et son "
                             "nom, et autant de lignes d'aliments",
                             "a meal is expected there, with its share, its number of foods and "
                             "its name, and as many food lines");
        break;
    case TErreurJournee::Part:
        raison = SelonLangue("la part n'est pas un nombre de 0 à 100",
                             "the share is not a number from 0 to 100");
        break;
    case TErreurJournee::NomRepas:
    case TErreurJournee::RepasDouble:
        raison = SelonLangue("le nom du repas est vide, trop long, déjà pris ou a un caractère de "
                             "contrôle",
                             "the meal's name is empty, too long, already taken or has a "
                             "control character");
        break;
    case TErreurJournee::Separateur:
    case TErreurJournee::Nom:
    case TErreurJournee::Double:
        raison = SelonLangue("l'aliment n'a pas de « ; » avant ses grammes, un nom refusé ou est "
                             "déjà nommé dans ce repas",
                             "the food has no \u201c;\u201d before its grams, a refused name or "
                             "is already named in this meal");
        break;
    case TErreurJournee::Grammes:
        raison = SelonLangue("les grammes ne sont pas un nombre positif raisonnable",
                             "the grams are not a reasonable positive number");
        break;
    case TErreurJournee::AucunRepas:
        raison = SelonLangue("la journée n'a aucun repas", "the day has no meal");
        break;
    case TErreurJournee::Aucune:
        break;
    }
    return SelonLangue("ligne %1 : %2.", "line %1: %2.").arg(l.ligne).arg(raison);
}

// Asks a day file (or an export); true when one was chosen, which is then dialogue.FileName.
bool DemandeFichier(TDialogueFichier &dialogue, bool exportation) {
    dialogue.DefaultExt = exportation ? QStringLiteral("csv") : QStringLiteral("jour");
    // A day saved over a file that is there is asked about by EnregistreJournee.
    dialogue.ConfirmeRemplacement = exportation;
    dialogue.Filter = exportation ? SelonLangue("Tableau CSV|*.csv|Document PDF|*.pdf",
                                                "CSV table|*.csv|PDF document|*.pdf")
                                  : SelonLangue("Journée|*.jour", "Day|*.jour");
    const QString nom = exportation ? SelonLangue("Journée.csv", "Day.csv")
                                    : SelonLangue("Journée.jour", "Day.jour");
    return ExecuteDialogueAjout(dialogue,
                                Fichier().chemin.isEmpty() || exportation ? nom : Fichier().chemin);
}

std::vector<std::vector<std::string>> Lignes() {
    RangeRepasCourant();
    return LignesCsvJournee(JourneeCourante(), TableauDisponibles, EquilibreAffiche.Contenu(),
                            Traducteur::LangueCourante(), TAliment::UniteEnergie(),
                            SeparateurDecimalLocal(), FibresDe, FibresJourCible());
}

bool ExportePdf(const QString &chemin) {
    // Thirteen columns on a landscape page: a small type; only the verdict may take two lines.
    QString html = QStringLiteral("<p style=\"font-size: 14pt; font-weight: bold\">%1</p>"
                                  "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
                                  "width=\"100%\" style=\"font-size: 7pt\">")
                       .arg(SelonLangue("Journée", "Day").toHtmlEscaped());
    bool entete = true;
    for (const auto &ligne : Lignes()) {
        html += QStringLiteral("<tr>");
        for (std::size_t c = 0; c < ligne.size(); ++c) {
            const QString style =
                c == colonne_verdict ? QString()
                : c == colonne_nom
                    ? QStringLiteral(" style=\"white-space: nowrap\"")
                    : QStringLiteral(" style=\"white-space: nowrap\" align=\"right\"");
            const QString balise = entete ? QStringLiteral("th") : QStringLiteral("td");
            html +=
                QStringLiteral("<%1%2>%3</%1>")
                    .arg(balise, entete ? QString() : style, VersQString(ligne[c]).toHtmlEscaped());
        }
        html += QStringLiteral("</tr>");
        entete = false;
    }
    html += QStringLiteral("</table>");
    QTextDocument document;
    document.setHtml(html);
    return ImprimeTableauPdf(QApplication::activeWindow(), document, SelonLangue("Journée", "Day"),
                             chemin,
                             SelonLangue("La journée n'a pas pu être exportée dans « %1 ».",
                                         "The day could not be exported to \u201c%1\u201d."));
}

} // namespace

bool OuvreJournee(const QString &chemin) {
    const QString nom = QDir::toNativeSeparators(chemin);
    const TContenuFichier fichier =
        LitFichierEntier(QFile::encodeName(chemin).toStdString(), kTailleMaxJournee);
    if (fichier.etat != TContenuFichier::Lu) {
        ShowMessage(
            SelonLangue("La journée « %1 » n'a pas pu être lue : %2.",
                        "The day \u201c%1\u201d could not be read: %2.")
                .arg(nom, fichier.etat == TContenuFichier::TropGrand
                              ? SelonLangue("le fichier est trop grand", "the file is too large")
                              : RaisonEchecFichier()));
        return false;
    }
    const TLectureJournee lecture = LitJournee(fichier.octets);
    if (lecture.erreur != TErreurJournee::Aucune) {
        ShowMessage(
            SelonLangue("La journée « %1 » n'a pas été ouverte, la journée en cours reste "
                        "telle quelle. Le fichier est endommagé : %2",
                        "The day \u201c%1\u201d was not opened; the current day stays as it "
                        "was. The file is damaged: %2")
                .arg(nom, Pourquoi(lecture)));
        return false;
    }
    ActiveJournee();
    RemplaceJournee(lecture.journee);
    Fichier() = {chemin, fichier.empreinte};
    RetientJourneeEnregistree();
    const std::vector<std::string> manquants =
        BilanJournee(lecture.journee, TableauDisponibles).manquants;
    if (!manquants.empty()) {
        QStringList noms;
        for (std::size_t i = 0; i < manquants.size() && i < 20; ++i)
            noms << VersQString(manquants[i]);
        if (manquants.size() > 20)
            noms << EtAutres(static_cast<qsizetype>(manquants.size() - 20));
        ShowMessage(
            SelonLangue("Ces aliments de la journée « %1 » manquent dans la table d'aliments "
                        "et comptent pour rien :\n%2",
                        "These foods of the day \u201c%1\u201d are missing from the food "
                        "table and count for nothing:\n%2")
                .arg(nom, noms.join(QLatin1Char('\n'))));
    }
    return true;
}

bool EnregistreJournee(const QString &chemin) {
    const std::string systeme = QFile::encodeName(chemin).toStdString();
    const auto demande = [&](const char *nom, const char *francais, const char *anglais) {
        return QuestionRemplacer(
            QApplication::activeWindow(), QString::fromLatin1(nom),
            SelonLangue(francais, anglais).arg(QDir::toNativeSeparators(chemin)),
            SelonLangue("&Remplacer", "&Replace"), SelonLangue("Annuler", "Cancel"));
    };
    TRemplacement remplacement;
    switch (CibleEnregistrement(chemin, Fichier().chemin, Fichier().empreinte)) {
    case TCibleEnregistrement::Propre:
        if (ChangeSurLeDisque(systeme, Fichier().empreinte) &&
            !demande("QuestionJourneeChange",
                     "La journée « %1 » a changé sur le disque depuis que Nutrigon l'a ouverte ou "
                     "enregistrée.\nL'enregistrer maintenant remplacerait ces modifications.",
                     "The day \u201c%1\u201d has changed on the disk since Nutrigon opened or "
                     "saved it.\nSaving it now would replace those changes."))
            return false;
        break;
    case TCibleEnregistrement::Autre:
        if (!demande("QuestionJourneeRemplace",
                     "Le fichier « %1 » existe déjà et n'est pas celui de cette journée.\n"
                     "Le remplacer par cette journée ?",
                     "The file \u201c%1\u201d already exists and is not this day's file.\n"
                     "Replace it with this day?"))
            return false;
        // What it held stays as "<name>~".
        remplacement.garderCopie = true;
        break;
    case TCibleEnregistrement::Nouvelle:
        break;
    }
    if (!EcritFichierTexte(systeme, TexteJournee(), &remplacement)) {
        ShowMessage(
            SelonLangue("La journée n'a pas pu être enregistrée dans « %1 » ; un fichier qui "
                        "s'y trouvait est resté tel quel. Raison : %2.",
                        "The day could not be saved to \u201c%1\u201d; a file that was there "
                        "is unchanged. Reason: %2.")
                .arg(QDir::toNativeSeparators(chemin), RaisonEchecFichier()));
        return false;
    }
    ActiveJournee();
    Fichier() = {chemin, remplacement.empreinte};
    RetientJourneeEnregistree();
    return true;
}

bool ExporteJournee(const QString &chemin) {
    if (chemin.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return ExportePdf(chemin);
    const std::string texte = TexteCsv(Lignes(), SeparateurChampsCsv(SeparateurDecimalLocal()));
    if (EcritFichierTexte(QFile::encodeName(chemin).toStdString(), texte))
        return true;
    ShowMessage(SelonLangue("La journée n'a pas pu être exportée dans « %1 ». Raison : %2.",
                            "The day could not be exported to \u201c%1\u201d. Reason: %2.")
                    .arg(QDir::toNativeSeparators(chemin), RaisonEchecFichier()));
    return false;
}

void DemandeOuvertureJournee(QWidget *parent) {
    if (!PeutAbandonnerJournee(parent))
        return;
    TDialogueFichier dialogue(TDialogueFichier::Ouvrir, parent);
    if (DemandeFichier(dialogue, false))
        OuvreJournee(dialogue.FileName);
}

bool DemandeEtEnregistreJournee(QWidget *parent) {
    TDialogueFichier dialogue(TDialogueFichier::Enregistrer, parent);
    return DemandeFichier(dialogue, false) && EnregistreJournee(dialogue.FileName);
}

void DemandeExportationJournee(QWidget *parent) {
    TDialogueFichier dialogue(TDialogueFichier::Enregistrer, parent);
    if (DemandeFichier(dialogue, true))
        ExporteJournee(dialogue.FileName);
}

bool PeutAbandonnerJournee(QWidget *parent) {
    if (!JourneeNonEnregistree())
        return true;
    switch (QuestionEnregistrer(parent,
                                SelonLangue("La journée a été modifiée depuis qu'elle a été "
                                            "ouverte ou enregistrée.\nVoulez-vous l'enregistrer ?",
                                            "The day has changed since it was opened or saved.\n"
                                            "Do you want to save it?"),
                                LibellesEnregistrer())) {
    case QMessageBox::Discard:
        return true;
    case QMessageBox::Save:
        return DemandeEtEnregistreJournee(parent);
    default:
        return false;
    }
}
