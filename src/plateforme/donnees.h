// Where the program's data files (help, common-food tables) are: beside the executable in the
// build tree, or in the installed share folder.
#pragma once

#include <QString>
#include <QStringList>

// Folders searched, in order, each with its trailing separator: the executable's folder,
// ../share/nutrigon beside it, then /usr/share/nutrigon.
QStringList DossiersDonnees(const QString &dossierExecutable);
// The first existing file of that name in those folders of the running executable, or the name
// in the executable's folder when none has it.
QString CheminDonnees(const QString &nomFichier);
