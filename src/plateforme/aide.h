// The help viewer: shows a help file (HTML) from its table of contents.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The help file of that name where the data files are (CheminDonnees).
QString CheminAide(const QString &nomFichier);
// Shows the file in the help window; false (and nothing shown) when it cannot be read.
bool MontreAide(QWidget *parent, const QString &chemin);
