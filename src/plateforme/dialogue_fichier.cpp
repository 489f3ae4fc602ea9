// The open and save dialogs over Qt's file dialog.
#include "plateforme/dialogue_fichier.h"

#include <QFileDialog>
#include <QFileInfo>

QString FiltreQt(const QString &filtre) {
    const QStringList parties = filtre.split(QLatin1Char('|'));
    QStringList filtres;
    for (qsizetype i = 0; i + 1 < parties.size(); i += 2)
        filtres << parties[i] + QStringLiteral(" (") +
                       QString(parties[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                       QLatin1Char(')');
    return filtres.join(QStringLiteral(";;"));
}

bool TDialogueFichier::Execute() {
    QFileDialog dialogue(parent);
    dialogue.setObjectName(QStringLiteral("DialogueFichier"));
    // Qt's own dialog: the same on every desktop, and it can be driven in tests.
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setOption(QFileDialog::DontConfirmOverwrite, !ConfirmeRemplacement);
    dialogue.setAcceptMode(sorte == Ouvrir ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Opening a name that does not exist yet creates that food file: the open dialog takes it.
    dialogue.setFileMode(QFileDialog::AnyFile);
    dialogue.setNameFilter(FiltreQt(Filter));
    dialogue.setDefaultSuffix(DefaultExt);
    const QFileInfo fichier(FileName);
    QString dossier = InitialDir;
    if (!FileName.isEmpty() && fichier.isAbsolute())
        dossier = fichier.absolutePath();
    if (!dossier.isEmpty())
        dialogue.setDirectory(dossier);
    if (!FileName.isEmpty())
        dialogue.selectFile(fichier.fileName());
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return false;
    FileName = dialogue.selectedFiles().constFirst();
    return true;
}
