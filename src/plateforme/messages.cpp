// Message boxes.
#include "plateforme/messages.h"

#include <QApplication>

// Shows the program's modal message boxes, OK alone unless MB_OKCANCEL is given, and keeps the
// function that supplies their title, asked afresh for each ShowMessage so a language change is
// followed.
QMessageBox::StandardButton MessageBox(QWidget *parent, const QString &texte, const QString &titre,
                                       int boutons, const QString &detail) {
    QMessageBox boite(
        QMessageBox::NoIcon, titre, texte,
        boutons == MB_OKCANCEL ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok, parent);
    boite.setObjectName(QStringLiteral("BoiteMessage"));
    boite.setInformativeText(detail);
    return static_cast<QMessageBox::StandardButton>(boite.exec());
}

namespace {
// Returns a reference to the stored function pointer, so the same call serves to read it and to
// assign it; null until FixeSourceDuTitre sets one.
QString (*&SourceDuTitre())() {
    static QString (*source)() = nullptr;
    return source;
}
} // namespace

QString TitreDesMessages() {
    return SourceDuTitre() ? SourceDuTitre()() : QCoreApplication::applicationName();
}

void FixeSourceDuTitre(QString (*source)()) {
    SourceDuTitre() = source;
}

void ShowMessage(const QString &texte) {
    MessageBox(QApplication::activeWindow(), texte, TitreDesMessages(), MB_OK);
}
