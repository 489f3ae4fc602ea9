// Message boxes.
#include "plateforme/messages.h"

#include <QApplication>

QMessageBox::StandardButton MessageBox(QWidget *parent, const QString &texte, const QString &titre,
                                       int boutons, const QString &detail) {
    // Any value of `boutons` other than MB_OKCANCEL gives a lone OK button.
    QMessageBox boite(
        QMessageBox::NoIcon, titre, texte,
        boutons == MB_OKCANCEL ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok, parent);
    boite.setObjectName(QStringLiteral("BoiteMessage"));
    boite.setInformativeText(detail);
    return static_cast<QMessageBox::StandardButton>(boite.exec());
}

void ShowMessage(const QString &texte) {
    // With no active window the parent is null, and the box then stands as a window of its own.
    MessageBox(QApplication::activeWindow(), texte, QCoreApplication::applicationName(), MB_OK);
}
