// The food file commands of the main window: open, save, save as, and the default file.
#pragma once

#include <QString>

// Folder of the default food file: the executable's folder, or the user's data folder when the
// executable's folder cannot be written (an installed program). With its trailing separator.
QString DossierFichierParDefaut();

// The message shown whenever a file command fails (always in French), with the file and the
// reason below it in the interface language.
void MessageErreurFichier(const QString &detail);
