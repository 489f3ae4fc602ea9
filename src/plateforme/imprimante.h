// The printer: prints a text document or a picture through the print dialog (the system's
// printers or a PDF file), or straight to a PDF file when a test asks for it.
#pragma once

#include <QString>

class QImage;
class QTextDocument;
class QWidget;

// Prints the document, `titre` being the title of the print job and of the printed document.
// The print dialog asks first (cancelling prints nothing). A print that fails shows `echec`, its
// %1 replaced by the printer or file. True when the document was printed.
bool ImprimeDocument(QWidget *parent, const QTextDocument &document, const QString &titre,
                     const QString &echec);

// Prints the document straight to a PDF file, without the dialog (export). A failure shows
// `echec` as ImprimeDocument does. True when written.
bool ImprimeDocumentPdf(QWidget *parent, const QTextDocument &document, const QString &titre,
                        const QString &fichier, const QString &echec);

// A document laid out by Qt's own pagination (tables and all), straight to a PDF file in
// landscape, for wide tables; a failure shows `echec` as ImprimeDocument does. True when written.
bool ImprimeTableauPdf(QWidget *parent, const QTextDocument &document, const QString &titre,
                       const QString &fichier, const QString &echec);

// A picture on one landscape page, as large as the page allows, its proportions kept: through the
// print dialog (or the PDF file a test imposed), or straight to a PDF file. A failure shows
// `echec` as ImprimeDocument does. True when printed or written.
bool ImprimeImage(QWidget *parent, const QImage &image, const QString &titre, const QString &echec);
bool ImprimeImagePdf(QWidget *parent, const QImage &image, const QString &titre,
                     const QString &fichier, const QString &echec);

// From now on every print goes to this PDF file, with no dialog (tests); an empty name brings
// the dialog back.
void ImprimeVersPdf(const QString &fichier);
