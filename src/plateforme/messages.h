// Message boxes of the program.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

constexpr int MB_OK = 0;
constexpr int MB_OKCANCEL = 1;

// A box with the given buttons and no icon; returns the button pressed. A `detail` shows below
// the text.
QMessageBox::StandardButton MessageBox(QWidget *parent, const QString &texte, const QString &titre,
                                       int boutons, const QString &detail = QString());
// A text with an OK button, under the program's name.
void ShowMessage(const QString &texte);

// The title of every message box: the program's name as the interface language says it, given
// by the layer that knows the language; the application's name until then.
QString TitreDesMessages();
void FixeSourceDuTitre(QString (*source)());
