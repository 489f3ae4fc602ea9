// Printing a text document or a picture, through the print dialog or straight to a PDF file.
#include "plateforme/imprimante.h"
#include "plateforme/messages.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <memory>

namespace {

// Prints text documents and pictures, either on the printer chosen in the dialog or into a PDF
// file. ImprimeDocument and ImprimeImage first look at the file name kept here: when it is set
// they hand over to their PDF counterparts, otherwise they ask through DemandeImprimante.
// Documents are then painted page by page by Imprime and pictures by ImprimePage, while
// ImprimeTableauPdf leaves the pagination to Qt. A failed print ends in SignaleEchec and false; a
// cancelled dialog returns false with no message.
QString &FichierPdfImpose() {
    static QString fichier;
    return fichier;
}

// The output format decides which name fills %1: the file for a PDF, the printer otherwise. The
// box is modal, so the caller returns its false after the user has closed it.
void SignaleEchec(QWidget *parent, const QPrinter &imprimante, const QString &echec) {
    const QString destination = imprimante.outputFormat() == QPrinter::PdfFormat
                                    ? imprimante.outputFileName()
                                    : imprimante.printerName();
    const QString texte = QString(echec).arg(destination);
    QMessageBox boite(QMessageBox::Warning, TitreDesMessages(), texte, QMessageBox::Ok, parent);
    boite.setObjectName(QStringLiteral("BoiteImpression"));
    boite.exec();
}

// Paints the lines of the laid-out document whose tops fall in [haut, bas), moved up to the top
// of the page. Each line is painted on one page only, even when its paragraph spans two.
void DessinePage(QPainter &peintre, const QTextDocument &document, qreal haut, qreal bas) {
    peintre.save();
    peintre.setPen(Qt::black);
    for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next()) {
        const QTextLayout *lignes = bloc.layout();
        // QTextLine::draw adds the line's own offset within the paragraph, so it is given the
        // paragraph's origin, not the line's.
        const QPointF origine = lignes->position() - QPointF(0, haut);
        for (int i = 0; i < lignes->lineCount(); ++i) {
            const QTextLine ligne = lignes->lineAt(i);
            // A line's y counts from its paragraph, so the paragraph's position is added to
            // compare it with the page bounds. With pages 1000 high, a line at exactly 1000 fails
            // y < bas on page 1 and is painted on page 2.
            const qreal y = lignes->position().y() + ligne.y();
            if (y >= haut && y < bas)
                ligne.draw(&peintre, origine);
        }
    }
    peintre.restore();
}

// Lays the document out on the printer's pages and paints them; false when the printer fails.
bool Imprime(QPrinter &imprimante, const QTextDocument &document) {
    // Font, margin, paint device and page size all change below; working on a copy leaves the
    // caller's document, perhaps on screen, as it was.
    const std::unique_ptr<QTextDocument> copie(document.clone());
    // Screen fonts are given in pixels: on paper they keep their size, at 96 pixels to the inch.
    QFont police = copie->defaultFont();
    // pixelSize() is -1 for a font given in points, which is then kept as it is. A 16 pixel font
    // becomes 16 * 72 / 96 = 12 points.
    if (police.pixelSize() > 0)
        police.setPointSizeF(police.pixelSize() * 72.0 / 96.0);
    copie->setDefaultFont(police);
    // The printer's page margins already leave the white border; the document's own would add to
    // it.
    copie->setDocumentMargin(0);

    QPainter peintre;
    if (!peintre.begin(&imprimante))
        return false;
    // Measures text at the printer's resolution, so that line positions and the page size set
    // below are in the same device pixels.
    copie->documentLayout()->setPaintDevice(&imprimante);
    const QSizeF page = imprimante.pageRect(QPrinter::DevicePixel).size();
    copie->setPageSize(page);

    // Asking for the page count also finishes the layout, whose lines DessinePage reads.
    const int pages = copie->pageCount();
    int premiere = 1, derniere = pages;
    // A fromPage of 0 means no range was set. For 5 pages, a range of 2 to 9 prints 2 to 5, and a
    // range of 4 to 2 prints page 4 alone.
    if (imprimante.printRange() == QPrinter::PageRange && imprimante.fromPage() > 0) {
        premiere = std::max(1, imprimante.fromPage());
        derniere = std::min(pages, std::max(premiere, imprimante.toPage()));
    }
    // A printer that makes the copies itself gets the pages once; for the others the loop below
    // repeats the whole range, which keeps the copies collated.
    const int exemplaires = imprimante.supportsMultipleCopies() ? 1 : imprimante.copyCount();
    bool debut = true;
    for (int e = 0; e < std::max(1, exemplaires); ++e) {
        for (int p = premiere; p <= derniere; ++p) {
            // begin() has already opened the first sheet, so newPage() comes before every page but
            // the very first, including the first page of a further copy: 2 copies of 3 pages call
            // it 5 times.
            if (!debut && !imprimante.newPage())
                return false;
            debut = false;
            // Page 2 of height 1000 takes the lines from 1000 up to, but not including, 2000.
            DessinePage(peintre, *copie, (p - 1) * page.height(), p * page.height());
        }
    }
    // The painter is ended before the state is read, since an error may show up only when the last
    // output is sent.
    return peintre.end() && imprimante.printerState() != QPrinter::Error &&
           imprimante.printerState() != QPrinter::Aborted;
}

} // namespace

void ImprimeVersPdf(const QString &fichier) {
    FichierPdfImpose() = fichier;
}

namespace {
void PrepareImprimante(QPrinter &imprimante, const QString &titre) {
    imprimante.setDocName(titre);
    imprimante.setCreator(QCoreApplication::applicationName());
    imprimante.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
}
} // namespace

bool ImprimeDocumentPdf(QWidget *parent, const QTextDocument &document, const QString &titre,
                        const QString &fichier, const QString &echec) {
    QPrinter imprimante(QPrinter::HighResolution);
    PrepareImprimante(imprimante, titre);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(fichier);
    if (Imprime(imprimante, document))
        return true;
    SignaleEchec(parent, imprimante, echec);
    return false;
}

bool ImprimeTableauPdf(QWidget *parent, const QTextDocument &document, const QString &titre,
                       const QString &fichier, const QString &echec) {
    QPrinter imprimante(QPrinter::HighResolution);
    PrepareImprimante(imprimante, titre);
    imprimante.setPageOrientation(QPageLayout::Landscape);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(fichier);
    document.print(&imprimante);
    // QTextDocument::print returns nothing, so success is judged from the printer's state and from
    // the file; a missing file has size 0 and counts as a failure.
    if (imprimante.printerState() != QPrinter::Error &&
        imprimante.printerState() != QPrinter::Aborted && QFileInfo(fichier).size() > 0)
        return true;
    SignaleEchec(parent, imprimante, echec);
    return false;
}

namespace {
bool ImprimePage(QPrinter &imprimante, const QImage &image) {
    QPainter peintre;
    if (!peintre.begin(&imprimante))
        return false;
    // The painter's origin is the corner of the printable area, so only the size of pageRect is
    // used; its own top left would count the margins twice.
    const QRect page(QPoint(0, 0), imprimante.pageRect(QPrinter::DevicePixel).size().toSize());
    // Small pictures are enlarged too. An 800 x 600 picture on a 4000 x 2400 page grows 4 times,
    // the smaller of 5 and 4, to 3200 x 2400, and sits at the top left.
    const QSize taille = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    peintre.drawImage(QRect(page.topLeft(), taille), image);
    return peintre.end() && imprimante.printerState() != QPrinter::Error &&
           imprimante.printerState() != QPrinter::Aborted;
}
// The print dialog over `parent`, printing to a file allowed, a page range only when `pages`;
// false for Cancel.
bool DemandeImprimante(QWidget *parent, QPrinter &imprimante, bool pages) {
    QPrintDialog dialogue(&imprimante, parent);
    dialogue.setOption(QAbstractPrintDialog::PrintToFile, true);
    // Imprime honours a page range but knows neither a selection nor a current page, so those two
    // choices are turned off below.
    dialogue.setOption(QAbstractPrintDialog::PrintPageRange, pages);
    dialogue.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialogue.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialogue.exec() == QDialog::Accepted;
}
} // namespace

bool ImprimeImagePdf(QWidget *parent, const QImage &image, const QString &titre,
                     const QString &fichier, const QString &echec) {
    QPrinter imprimante(QPrinter::HighResolution);
    PrepareImprimante(imprimante, titre);
    imprimante.setPageOrientation(QPageLayout::Landscape);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(fichier);
    if (ImprimePage(imprimante, image) && QFileInfo(fichier).size() > 0)
        return true;
    SignaleEchec(parent, imprimante, echec);
    return false;
}

bool ImprimeImage(QWidget *parent, const QImage &image, const QString &titre,
                  const QString &echec) {
    if (!FichierPdfImpose().isEmpty())
        return ImprimeImagePdf(parent, image, titre, FichierPdfImpose(), echec);
    QPrinter imprimante(QPrinter::HighResolution);
    PrepareImprimante(imprimante, titre);
    imprimante.setPageOrientation(QPageLayout::Landscape);
    // The landscape setting is made before the dialog opens, so the user's choices there come
    // last.
    if (!DemandeImprimante(parent, imprimante, false))
        return false;
    if (ImprimePage(imprimante, image))
        return true;
    SignaleEchec(parent, imprimante, echec);
    return false;
}

bool ImprimeDocument(QWidget *parent, const QTextDocument &document, const QString &titre,
                     const QString &echec) {
    if (!FichierPdfImpose().isEmpty())
        return ImprimeDocumentPdf(parent, document, titre, FichierPdfImpose(), echec);
    QPrinter imprimante(QPrinter::HighResolution);
    PrepareImprimante(imprimante, titre);
    if (!DemandeImprimante(parent, imprimante, true))
        return false;
    if (Imprime(imprimante, document))
        return true;
    SignaleEchec(parent, imprimante, echec);
    return false;
}
