// The report on paper and in files: printing, and the export as CSV or PDF.
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTextDocument>

#include "bilan/BilanRepas.h"
#include "etat/fichier_courant.h"
#include "etat/langue.h"
#include "importation/export_csv.h"
#include "plateforme/dialogue_fichier.h"
#include "plateforme/imprimante.h"
#include "plateforme/locale.h"
#include "plateforme/messages.h"
#include "plateforme/texte_qt.h"
#include "systeme/sauvegarde.h"

// Outside an export pdfExporte is empty, so ImprimeListe takes its printer branch.
void TBilan::ImpressionExecute(QObject *Sender) {
    RemplitListe(true);
    // The list widget still holds the printed text, so the screen rows must be put back.
    Affiche_TableauExecute(Sender);
}

void TBilan::ExporteExecute(QObject *) {
    TDialogueFichier dialogue(TDialogueFichier::Enregistrer, this);
    dialogue.DefaultExt = QStringLiteral("csv");
    dialogue.Filter =
        SelonLangue("Tableau CSV|*.csv|Document PDF|*.pdf", "CSV table|*.csv|PDF document|*.pdf");
    if (!ExecuteDialogueAjout(dialogue, SelonLangue("Bilan.csv", "Report.csv")))
        return;
    // The name's ending decides, not the filter picked: "Bilan.PDF" gives a PDF, "Bilan.txt" gets
    // CSV text.
    if (dialogue.FileName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        ExportePdf(dialogue.FileName);
    else
        ExporteCsv(dialogue.FileName);
}

bool TBilan::ExporteCsv(const QString &fichier) {
    // Read once, since the field separator is derived from it and both must agree within one file.
    const char sep = SeparateurDecimalLocal();
    const auto lignes = ChampsCsvBilan(Lignes(), sep);
    const std::string texte = TexteCsv(lignes, SeparateurChampsCsv(sep));
    const bool ecrit = EcritFichierTexte(QFile::encodeName(fichier).toStdString(), texte);
    if (!ecrit)
        MessageBox(this,
                   SelonLangue("Le bilan n'a pas pu être exporté dans « %1 ».",
                               "The report could not be exported to \u201c%1\u201d.")
                       .arg(fichier),
                   TitreDesMessages(), MB_OK);
    return ecrit;
}

// Takes the same path as printing: pdfExporte, set around RemplitListe, is what turns ImprimeListe
// towards the file.
bool TBilan::ExportePdf(const QString &fichier) {
    pdfExporte = fichier;
    // Cleared first, so that an earlier export's success is not returned for this one.
    pdfEcrit = false;
    RemplitListe(true);
    // A path left here would send the next paper print to this file.
    pdfExporte.clear();
    Affiche_TableauExecute(this);
    return pdfEcrit;
}

void TBilan::ImprimeListe() {
    const TRangsBilan lignes = Lignes();
    // A reference into lignes, which must therefore outlive the print calls below.
    const std::string &titre = lignes.titre;
    // The list's own document is what gets printed, hence the relisting done by both callers.
    ListeAliments->DonneTexte(VersQString(TexteImprimeBilan(lignes, SeparateurDecimalLocal())),
                              FormatTabule());
    // A printed list is no screen list: the next listing for the screen gives its lines again.
    lignesDonnees.reset();
    const QString echec = SelonLangue(
        "L'impression sur « %1 » a échoué.\nVérifiez l'imprimante ou le fichier choisi.",
        "Printing to \"%1\" failed.\nCheck the printer or the chosen file.");
    if (pdfExporte.isEmpty())
        ImprimeDocument(this, *ListeAliments->document(), VersQString(titre), echec);
    else
        pdfEcrit = ImprimeDocumentPdf(this, *ListeAliments->document(), VersQString(titre),
                                      pdfExporte, echec);
}
