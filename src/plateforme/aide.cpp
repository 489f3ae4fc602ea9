// The help window: a help file shown from its table of contents.
#include "plateforme/aide.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "plateforme/donnees.h"

QString CheminAide(const QString &nomFichier) {
    return CheminDonnees(nomFichier);
}

// The file is read before any widget is made, so a failure leaves nothing to undo. The window is
// not modal: the call returns at once, and each call opens another one.
bool MontreAide(QWidget *parent, const QString &chemin) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return false;
    const QString contenu = QString::fromUtf8(fichier.readAll());

    auto *fenetre = new QDialog(parent);
    fenetre->setObjectName(QStringLiteral("FenetreAide"));
    // Closing frees the dialog along with its child widgets, so no pointer to it should be kept.
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    fenetre->resize(560, 520);
    auto *disposition = new QVBoxLayout(fenetre);
    auto *texte = new QTextBrowser(fenetre);
    texte->setObjectName(QStringLiteral("TexteAide"));
    texte->setOpenExternalLinks(false);
    // Lets relative links and images in the text be found beside the help file, since setHtml is
    // given only the text.
    texte->setSearchPaths({QFileInfo(chemin).absolutePath()});
    texte->setHtml(contenu);
    // The title comes from the parsed document, so this must follow setHtml; without one the file
    // name is used.
    fenetre->setWindowTitle(texte->documentTitle().isEmpty() ? QFileInfo(chemin).fileName()
                                                             : texte->documentTitle());
    disposition->addWidget(texte);
    auto *boutons = new QDialogButtonBox(QDialogButtonBox::Close, fenetre);
    // The Close button has the reject role, so it emits rejected, not accepted.
    QObject::connect(boutons, &QDialogButtonBox::rejected, fenetre, &QDialog::close);
    disposition->addWidget(boutons);
    // Opened at its table of contents: the top of the file.
    texte->scrollToAnchor(QStringLiteral("sommaire"));
    fenetre->show();
    return true;
}
