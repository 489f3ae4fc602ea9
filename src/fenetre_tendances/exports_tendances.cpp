// Writing the Trends out: PDF, PNG and CSV, and printing the chart.
#include "fenetre_tendances/exports_tendances.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>

#include "etat/echecs_fichier.h"
#include "etat/fichier_courant.h"
#include "etat/langue.h"
#include "importation/export_csv.h"
#include "model/aliment.h"
#include "plateforme/canevas_image.h"
#include "plateforme/dialogue_fichier.h"
#include "plateforme/imprimante.h"
#include "plateforme/locale.h"
#include "plateforme/messages.h"
#include "plateforme/texte_qt.h"
#include "systeme/sauvegarde.h"
#include "tendances/lignes_tendances.h"

namespace {

// A landscape picture sharp on paper and light as a file.
constexpr int kLargeurExport = 1600;
// With the width this gives a picture of 8 to 5, wider than high.
constexpr int kHauteurExport = 1000;
// Set in pixels, the type keeps its proportion to the picture, 20 of 1000 in height, whatever the
// screen's resolution.
constexpr int kPoliceExport = 20; // pixels

// The %1 is left unfilled: the text goes as a pattern to ImprimeImagePdf, along with the path.
QString Echec() {
    return SelonLangue("Les tendances n'ont pas pu être exportées dans « %1 ».",
                       "The trends could not be exported to \u201c%1\u201d.");
}

QString Titre(const Dessin::TTextesTendances &textes) {
    return VersQString(textes.titre);
}

// Shared by PNG and CSV, so both fail with the same message. The path is converted to the system's
// file name encoding first.
bool Ecrit(const QString &chemin, std::string_view octets) {
    if (EcritFichierTexte(QFile::encodeName(chemin).toStdString(), octets))
        return true;
    // Both values go into a single arg call, so a path that itself contains %2 is not altered by
    // the second replacement.
    ShowMessage(SelonLangue("Les tendances n'ont pas pu être exportées dans « %1 ». Raison : %2.",
                            "The trends could not be exported to \u201c%1\u201d. Reason: %2.")
                    .arg(QDir::toNativeSeparators(chemin), RaisonEchecFichier()));
    return false;
}

} // namespace

// Uses the same painter as the chart on screen, with a fixed size and font, so the result does not
// depend on the window's size.
QImage ImageTendances(const TBilanPeriode &bilan, const Dessin::TTextesTendances &textes) {
    QImage image(kLargeurExport, kHauteurExport, QImage::Format_RGB32);
    QFont police = CanevasImage::PoliceParDefaut();
    police.setPixelSize(kPoliceExport);
    CanevasImage canevas(image, police);
    Dessin::DessineTendances(canevas, bilan, textes);
    return image;
}

bool ExporteTendances(const QString &chemin, const TBilanPeriode &bilan,
                      const Dessin::TTextesTendances &textes) {
    // Case does not matter: Trends.PDF is a PDF too. A name with neither extension, such as
    // trends.txt, falls through to CSV.
    if (chemin.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return ImprimeImagePdf(QApplication::activeWindow(), ImageTendances(bilan, textes),
                               Titre(textes), chemin, Echec());
    if (chemin.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        // The picture is encoded in memory so that it is written by Ecrit, like the CSV.
        QByteArray octets;
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        ImageTendances(bilan, textes).save(&tampon, "PNG");
        // The size is passed explicitly because PNG data contains zero bytes, which would cut a C
        // string short.
        return Ecrit(chemin, std::string_view(octets.constData(), octets.size()));
    }
    // The field separator is derived from the same decimal separator the rows are written with, so
    // the two are chosen together.
    const std::string texte =
        TexteCsv(LignesCsvTendances(bilan, Traducteur::LangueCourante(), TAliment::UniteEnergie(),
                                    SeparateurDecimalLocal()),
                 SeparateurChampsCsv(SeparateurDecimalLocal()));
    return Ecrit(chemin, texte);
}

// Only the file name reaches the export, so its extension decides the format. The result is
// dropped because a failure has already been reported.
void DemandeExportationTendances(QWidget *parent, const TBilanPeriode &bilan,
                                 const Dessin::TTextesTendances &textes) {
    TDialogueFichier dialogue(TDialogueFichier::Enregistrer, parent);
    dialogue.DefaultExt = QStringLiteral("pdf");
    dialogue.Filter = SelonLangue("Document PDF|*.pdf|Image PNG|*.png|Tableau CSV|*.csv",
                                  "PDF document|*.pdf|PNG picture|*.png|CSV table|*.csv");
    if (ExecuteDialogueAjout(dialogue, SelonLangue("Tendances.pdf", "Trends.pdf")))
        ExporteTendances(dialogue.FileName, bilan, textes);
}

// Prints the same picture as the exports; here %1 in the message stands for the printer, not for a
// file.
bool ImprimeTendances(QWidget *parent, const TBilanPeriode &bilan,
                      const Dessin::TTextesTendances &textes) {
    return ImprimeImage(parent, ImageTendances(bilan, textes), Titre(textes),
                        SelonLangue("Les tendances n'ont pas pu être imprimées sur « %1 ».",
                                    "The trends could not be printed on \u201c%1\u201d."));
}
