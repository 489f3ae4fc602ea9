// The report on paper and in files: printing, and the export as CSV or PDF.
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTextDocument>

#include "bilan/BilanRepas.h"
#include "bilan/lignes_bilan.h"
#include "etat/fichier_courant.h"
#include "etat/langue.h"
#include "importation/export_csv.h"
#include "model/groupes.h"
#include "plateforme/dialogue_fichier.h"
#include "plateforme/imprimante.h"
#include "plateforme/messages.h"
#include "plateforme/texte_qt.h"
#include "systeme/sauvegarde.h"

void TBilan::ImpressionExecute(QObject *Sender) {
    RemplitListe(true);
    Affiche_TableauExecute(Sender);
}

void TBilan::ExporteExecute(QObject *) {
    TDialogueFichier dialogue(TDialogueFichier::Enregistrer, this);
    dialogue.DefaultExt = QStringLiteral("csv");
    dialogue.Filter =
        SelonLangue("Tableau CSV|*.csv|Document PDF|*.pdf", "CSV table|*.csv|PDF document|*.pdf");
    if (!ExecuteDialogueAjout(dialogue, SelonLangue("Bilan.csv", "Report.csv")))
        return;
    if (dialogue.FileName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        ExportePdf(dialogue.FileName);
    else
        ExporteCsv(dialogue.FileName);
}

bool TBilan::ExporteCsv(const QString &fichier) {
    const Traducteur t;
    const char sep = SeparateurDecimalLocal();
    const auto n = [sep](double x) { return FormatMotif(x, "0.0", sep); };
    const groupe_d_aliment g = Octet(GroupeChoisi());
    std::vector<std::vector<std::string>> lignes;
    lignes.push_back({t.Traduit("nom"), Premiers3(t.Traduit("Glucides")),
                      Premiers3(t.Traduit("Protides")), Premiers3(t.Traduit("Lipides")),
                      t.Traduit("Qt\xE9")});
    for (const auto &[nom, contenu] : TableAffichee())
        if (EstListe(contenu, g))
            lignes.push_back({nom, n(contenu.glucides), n(contenu.protides), n(contenu.lipides),
                              n(contenu.quantite)});
    const TAliment T = TotalGroupe(TableAffichee(), g);
    lignes.push_back({t.Traduit("masse"), n(T.Glucides()), n(T.Protides()), n(T.Lipides()),
                      n(T.Quantite()), "gr"});
    lignes.push_back({t.Traduit("Pourcentage de ") + t.Traduit(TAliment::BasePourcentage()),
                      n(T.PourcentageGlucides()), n(T.PourcentageProtides()),
                      n(T.PourcentageLipides()), n(T.ValeurEnergetique()),
                      TAliment::UniteEnergie()});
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

bool TBilan::ExportePdf(const QString &fichier) {
    pdfExporte = fichier;
    pdfEcrit = false;
    RemplitListe(true);
    pdfExporte.clear();
    Affiche_TableauExecute(this);
    return pdfEcrit;
}

void TBilan::AjouteLigne(const std::string &ligne) {
    if (!listeVide)
        texteListe += '\n';
    texteListe += ligne;
    listeVide = false;
}

void TBilan::ImprimeListe() {
    const groupe_d_aliment g = Octet(GroupeChoisi());
    const auto listee = [g](const TAliment_contenu &c) { return EstListe(c, g); };
    const char separateur = SeparateurDecimalLocal();
    const Traducteur t;
    Tgroupes groupes;
    texteListe.clear();
    listeVide = true;
    AjouteLigne(std::string());
    AjouteLigne(t.Traduit("nom") + kTab + Premiers3(t.Traduit("Glucides")) + kTab +
                Premiers3(t.Traduit("Protides")) + kTab + Premiers3(t.Traduit("Lipides")) + kTab +
                t.Traduit("Qt\xE9"));
    for (const auto &[nom, contenu] : TableAffichee())
        if (listee(contenu))
            AjouteLigne(Ligne({nom, Valeurs(contenu)}, separateur));
    const std::string titre =
        t.Traduit("Bilan repas") + " " + t.Traduit("pour le groupe ") + groupes.NomDuGroupe(g);
    AjouteResume(titre);
    ListeAliments->DonneTexte(VersQString(texteListe), FormatTabule());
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

void TBilan::AjouteResume(const std::string &titre) {
    const Traducteur t;
    const TAliment T = TotalGroupe(TableAffichee(), Octet(GroupeChoisi()));
    AjouteLigne(std::string());
    AjouteLigne(titre);
    AjouteLigne(std::string());
    AjouteLigne(t.Traduit("masse") + kTab + F(T.Glucides()) + kTab + F(T.Protides()) + kTab +
                F(T.Lipides()) + kTab + Fq(T.Quantite()) + "gr");
    AjouteLigne(t.Traduit("Pourcentage de ") + t.Traduit(TAliment::BasePourcentage()) + kTab +
                Fp(T.PourcentageGlucides()) + kTab + Fp(T.PourcentageProtides()) + kTab +
                Fp(T.PourcentageLipides()) + kTab + Fq(T.ValeurEnergetique()) +
                TAliment::UniteEnergie());
}
