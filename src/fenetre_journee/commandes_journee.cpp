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
#include "etat/journal_courant.h"
#include "etat/journee_courante.h"
#include "etat/langue.h"
#include "etat/objectifs_courants.h"
#include "etat/repas_courant.h"
#include "etat/vos_aliments.h"
#include "fenetre_journee/calendrier_journal.h"
#include "importation/export_csv.h"
#include "journal/dates.h"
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

// Opens, saves, exports and copies the day, and asks the user before anything is lost. Opening and
// saving go through DocumentJournee, which is handed the texts built here and calls back
// ChargeJournee with the file's bytes; these become the current day or, with a journal, a day at a
// chosen date. Both exports draw on the same rows, taken from the current day. Copying works
// inside the journal, so the day shown is written there first. Nothing is replaced until the file
// is decoded and the questions are answered.
TTextesDocument TextesJournee() {
    // Built at each call, so the texts follow a change of language. Both languages must keep the
    // same %1 and %2, since the values are filled in afterwards, and the fields must stay in the
    // order the struct declares them, as designated initialisers require.
    return {
        .filtre = SelonLangue("Journée|*.jour", "Day|*.jour"),
        .nouveau = SelonLangue("Journée.jour", "Day.jour"),
        .tropGrand =
            SelonLangue("La journée « %1 » n'a pas pu être lue : le fichier est trop grand.",
                        "The day \u201c%1\u201d could not be read: the file is too large."),
        .illisible = SelonLangue("La journée « %1 » n'a pas pu être lue : %2.",
                                 "The day \u201c%1\u201d could not be read: %2."),
        .abime = SelonLangue("La journée « %1 » n'a pas été ouverte, la journée en cours reste "
                             "telle quelle. Le fichier est endommagé : %2",
                             "The day \u201c%1\u201d was not opened; the current day stays as it "
                             "was. The file is damaged: %2"),
        .manquant = SelonLangue("Cet aliment de la journée « %1 » manque dans la table "
                                "d'aliments et compte pour rien :\n%2",
                                "This food of the day \u201c%1\u201d is missing from the food "
                                "table and counts for nothing:\n%2"),
        .manquants = SelonLangue("Ces aliments de la journée « %1 » manquent dans la table "
                                 "d'aliments et comptent pour rien :\n%2",
                                 "These foods of the day \u201c%1\u201d are missing from the food "
                                 "table and count for nothing:\n%2"),
        .nomChange = QStringLiteral("QuestionJourneeChange"),
        .change = SelonLangue("La journée « %1 » a changé sur le disque depuis que Nutrigon l'a "
                              "ouverte ou enregistrée.\nL'enregistrer maintenant remplacerait ces "
                              "modifications.",
                              "The day \u201c%1\u201d has changed on the disk since Nutrigon "
                              "opened or saved it.\nSaving it now would replace those changes."),
        .nomAutre = QStringLiteral("QuestionJourneeRemplace"),
        .autre = SelonLangue("Le fichier « %1 » existe déjà et n'est pas celui de cette journée.\n"
                             "Le remplacer par cette journée ?",
                             "The file \u201c%1\u201d already exists and is not this day's file.\n"
                             "Replace it with this day?"),
        .nonEcrit = SelonLangue("La journée n'a pas pu être enregistrée dans « %1 » ; un fichier "
                                "qui s'y trouvait est resté tel quel. Raison : %2.",
                                "The day could not be saved to \u201c%1\u201d; a file that was "
                                "there is unchanged. Reason: %2."),
        .modifie = SelonLangue("La journée a été modifiée depuis qu'elle a été ouverte ou "
                               "enregistrée.\nVoulez-vous l'enregistrer ?",
                               "The day has changed since it was opened or saved.\n"
                               "Do you want to save it?"),
    };
}

// With the journal, a day file is a day to put into it: at the date the file says, or the date
// shown, or another one chosen; a date holding foods is replaced only if the user says so.
TChargement ImporteJournee(TJournal &journal, TJournee journee) {
    // The loading callback receives only the file's bytes, so the parent of the questions is found
    // from the active window.
    QWidget *parent = QApplication::activeWindow();
    // A file dated "2027-01-03" proposes that date whatever is shown; an undated one proposes the
    // date shown if the day belongs to the journal, and today otherwise.
    const std::string propose = !journee.date.empty() ? journee.date
                                : JourneeAuJournal()  ? DateJourneeCourante()
                                                      : Aujourdhui();
    const auto date = DemandeDate(
        parent, QStringLiteral("ImporteJournee"),
        SelonLangue("Mettre la journée dans le journal", "Put the day into the journal"),
        SelonLangue("La journée de ce fichier va dans le journal, à la date choisie :",
                    "This file's day goes into the journal, at the date chosen:"),
        SelonLangue("&Mettre dans le journal", "&Put into the journal"), propose);
    // The third field set to true marks an opening that stopped although the file itself was
    // sound: no reason and no missing foods go with it. The refusals and failures below return the
    // same.
    if (!date)
        return {std::nullopt, {}, true};
    try {
        // The question is asked only when the date holds foods; an empty date is filled without a
        // word.
        if (journal.TientDesEntrees(*date) &&
            !QuestionRemplacer(parent, QStringLiteral("QuestionJourRemplace"),
                               SelonLangue("Le %1 tient déjà des aliments dans le journal.\n"
                                           "Le remplacer par la journée de ce fichier ?",
                                           "%1 already holds foods in the journal.\nReplace it "
                                           "with this file's day?")
                                   .arg(TexteDateLongue(*date)),
                               SelonLangue("Remplacer", "Replace"),
                               SelonLangue("Annuler", "Cancel")))
            return {std::nullopt, {}, true};
    } catch (const TEchecJournal &echec) {
        // The message is shown here because the result returned carries no reason.
        ShowMessage(MessageEchecJournal(echec));
        return {std::nullopt, {}, true};
    }
    // A day of names only takes the table's compositions where it has them; the others cannot
    // be kept, and are said missing.
    CompleteCompositions(journee, TableauDisponibles, FibresDe);
    // Counted after the compositions were completed, so that a food the table could supply is not
    // reported. The day was received by value: completing it leaves the caller's reading as it
    // was.
    const std::vector<std::string> manquants = BilanJournee(journee, TableauDisponibles).manquants;
    // Reached only once both questions are settled, so a Cancel leaves the active state alone.
    ActiveJournee();
    if (!ImporteJourneeAuJournal(journee, *date))
        return {std::nullopt, {}, true};
    return {std::nullopt, manquants};
}

// A day file's meals become the day, its current meal the meal state; the day is active and its
// meal as saved.
TChargement ChargeJournee(std::string_view octets) {
    // The bytes are decoded in full before anything current is touched: a damaged file returns
    // with its reason and the day stays as it was.
    const TLectureJournee lecture = LitJournee(octets);
    if (lecture.erreur != TErreurJournee::Aucune)
        return {
            QString::fromStdString(PourquoiJourneeAbimee(lecture, Traducteur::LangueCourante())),
            {}};
    // With a journal the file's day needs a date and the user's consent, so it takes the other
    // path; the replacement below is for working without one.
    if (TJournal *journal = JournalCourant())
        return ImporteJournee(*journal, lecture.journee);
    // The order matters: the meal is recorded as saved only after the replacement, or the record
    // would be of the meal that was there before.
    ActiveJournee();
    RemplaceJournee(lecture.journee);
    RetientRepasEnregistre();
    // Missing foods do not stop the opening; their names are returned beside the loaded day.
    return {std::nullopt, BilanJournee(lecture.journee, TableauDisponibles).manquants};
}

// The rows of both exports, headings first, in the interface language and the energy unit in use.
// Numbers are written with the local decimal separator, which the CSV field separator must then
// suit.
std::vector<std::vector<std::string>> Lignes() {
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
    // True for the first row only, which becomes the heading cells.
    bool entete = true;
    for (const auto &ligne : Lignes()) {
        html += QStringLiteral("<tr>");
        for (std::size_t c = 0; c < ligne.size(); ++c) {
            // Each style starts with its own space because it is glued to the tag name: a number's
            // cell opens as <td style="white-space: nowrap" align="right">. The verdict gets none,
            // which lets it wrap.
            const QString style =
                c == colonne_verdict ? QString()
                : c == colonne_nom
                    ? QStringLiteral(" style=\"white-space: nowrap\"")
                    : QStringLiteral(" style=\"white-space: nowrap\" align=\"right\"");
            const QString balise = entete ? QStringLiteral("th") : QStringLiteral("td");
            // The three values go in with a single arg call, so a meal named "50 %1" keeps its
            // text instead of having it filled in. Escaping keeps a name holding < or & from being
            // read as markup.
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

// The path may come from the dialog or directly from a caller; no question about an unsaved day is
// asked here, that is DemandeOuvertureJournee's part.
bool OuvreJournee(const QString &chemin) {
    return DocumentJournee().Ouvre(chemin, TextesJournee(), ChargeJournee);
}

bool EnregistreJournee(const QString &chemin) {
    // A save refused or failed stops here: recording the day as saved then would hide its changes
    // from the question asked before it is dropped.
    if (!DocumentJournee().Enregistre(chemin, TextesJournee()))
        return false;
    ActiveJournee();
    RetientJourneeEnregistree();
    return true;
}

// The name's ending decides, in either case: "Day.PDF" gives a PDF, while any other ending, or
// none, gives CSV. An export does not record the day as saved.
bool ExporteJournee(const QString &chemin) {
    if (chemin.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return ExportePdf(chemin);
    // The field separator is derived from the same decimal separator Lignes used, so that a number
    // written 12,5 is not cut into two fields.
    const std::string texte = TexteCsv(Lignes(), SeparateurChampsCsv(SeparateurDecimalLocal()));
    if (EcritFichierTexte(QFile::encodeName(chemin).toStdString(), texte))
        return true;
    ShowMessage(SelonLangue("La journée n'a pas pu être exportée dans « %1 ». Raison : %2.",
                            "The day could not be exported to \u201c%1\u201d. Reason: %2.")
                    .arg(QDir::toNativeSeparators(chemin), RaisonEchecFichier()));
    return false;
}

// The unsaved day is settled before the file dialog opens; a refusal there shows no dialog at all.
// The chosen path then comes back through OuvreJournee.
void DemandeOuvertureJournee(QWidget *parent) {
    if (PeutAbandonnerJournee(parent))
        DocumentJournee().DemandeEtOuvre(parent, TextesJournee(), OuvreJournee);
}

// False means the day is not saved, whether the dialog was cancelled or the writing failed;
// PeutAbandonnerJournee relies on it.
bool DemandeEtEnregistreJournee(QWidget *parent) {
    return DocumentJournee().DemandeEtEnregistre(parent, TextesJournee(), EnregistreJournee);
}

void DemandeExportationJournee(QWidget *parent) {
    TDialogueFichier dialogue(TDialogueFichier::Enregistrer, parent);
    dialogue.DefaultExt = QStringLiteral("csv");
    dialogue.Filter =
        SelonLangue("Tableau CSV|*.csv|Document PDF|*.pdf", "CSV table|*.csv|PDF document|*.pdf");
    // Only the file name is passed on, so its ending, not the filter picked, settles the format.
    // The result is dropped because a failed export brings its own message.
    if (ExecuteDialogueAjout(dialogue, SelonLangue("Journée.csv", "Day.csv")))
        ExporteJournee(dialogue.FileName);
}

void DemandeCopieJournee(QWidget *parent) {
    TJournal *journal = JournalOuvert() ? JournalCourant() : nullptr;
    // The write comes last, once a journal and a day in it are certain. The copy below is made
    // from what the journal holds, so edits not yet written would be missing from it.
    if (!journal || !JourneeAuJournal() || !EcritJourneeAuJournal())
        return;
    // A copy of the day, which nomRepas refers into: it must live until the end of the function.
    const TJournee j = JourneeCourante();
    const std::string source = DateJourneeCourante();
    const std::string &nomRepas = j.repas[j.courant].nom;
    // The day after the one shown is proposed: from "2027-01-03", "2027-01-04".
    const auto choix = DemandeCopie(parent, VersQString(nomRepas), DateDecalee(source, 1));
    if (!choix)
        return;
    // Copying a date onto itself would ask to replace foods with themselves.
    if (choix->date == source) {
        ShowMessage(SelonLangue("C'est la date affichée : rien n'a été copié.",
                                "That is the date shown: nothing was copied."));
        return;
    }
    // The whole day is judged by its total weight, the meal by its own list of foods: a day whose
    // meals are all empty weighs 0 and is not copied.
    const bool vide = choix->journee ? BilanJournee(j, TableauDisponibles).journee.grammes <= 0
                                     : TableauRepas.empty();
    // Identifier 0 means the journal has no such meal to copy from, and is answered as an empty
    // meal.
    if (vide || (!choix->journee && IdRepasCourantAuJournal() == 0)) {
        ShowMessage(choix->journee ? SelonLangue("La journée est vide : rien à copier.",
                                                 "The day is empty: nothing to copy.")
                                   : SelonLangue("Ce repas est vide : rien à copier.",
                                                 "This meal is empty: nothing to copy."));
        return;
    }
    try {
        // Foods already at the date are replaced only if the user says so.
        const TJourJournal cible = journal->Jour(choix->date);
        // A whole-day copy counts foods in any meal of the target, a meal copy only those in the
        // meal of the same name. With foods at breakfast and an empty lunch there, copying lunch
        // asks nothing, while copying breakfast or the day asks first.
        bool tient = false;
        for (const TRepasJournal &r : cible.repas)
            tient = tient || (!r.entrees.empty() && (choix->journee || r.nom == nomRepas));
        if (tient &&
            !QuestionRemplacer(
                parent, QStringLiteral("QuestionCopieRemplace"),
                (choix->journee ? SelonLangue("Le %1 tient déjà des aliments.\nLes remplacer "
                                              "par ceux de cette journée ?",
                                              "%1 already holds foods.\nReplace them with "
                                              "this day's?")
                                : SelonLangue("Le repas « %2 » du %1 tient déjà des aliments."
                                              "\nLes remplacer par ceux de ce repas ?",
                                              "The meal “%2” of %1 already holds "
                                              "foods.\nReplace them with this meal's?"))
                    .arg(TexteDateLongue(choix->date), VersQString(nomRepas)),
                SelonLangue("Remplacer", "Replace"), SelonLangue("Annuler", "Cancel")))
            return;
        // Kept in the same try as the reading: a failure in either shows its message and leaves
        // the window on its present date.
        if (choix->journee)
            journal->CopieJour(source, choix->date);
        else
            journal->CopieRepas(IdRepasCourantAuJournal(), choix->date);
    } catch (const TEchecJournal &echec) {
        ShowMessage(MessageEchecJournal(echec));
        return;
    }
    // Each path that copies nothing has returned above, so the signal and the change of date
    // follow a copy that went through.
    SignaleVosAlimentsChanges();
    // The copy shown where it went.
    OuvreDateJournee(choix->date);
}

// The lambda is how the document saves if the user says yes: it runs the full dialog and reports
// whether the day was written, so a save cancelled midway is not taken for a saved day.
bool PeutAbandonnerJournee(QWidget *parent) {
    return DocumentJournee().PeutAbandonner(
        parent, TextesJournee(), [parent] { return DemandeEtEnregistreJournee(parent); });
}
