// The help viewer: shows a help file (HTML) from its table of contents.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Folders searched for help files, in order: the executable's folder, then the installed data
// folders.
QStringList DossiersAide();
// The first existing file of that name in DossiersAide(), or the name in the executable's folder.
QString CheminAide(const QString &nomFichier);
// Shows the file in the help window; false (and nothing shown) when it cannot be read.
bool MontreAide(QWidget *parent, const QString &chemin);
