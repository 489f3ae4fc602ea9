// The application object: an exception escaping an event handler is shown and the program goes on.
#pragma once

#include <QApplication>
#include <QFont>
#include <QString>

class TApplication : public QApplication {
public:
    TApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

    // Folder of the running executable, with its trailing separator.
    static QString DossierExecutable();
    // Makes DossierExecutable answer `dossier` (tests); an empty text goes back to the real one.
    static void SimuleDossierExecutable(const QString &dossier);
};

// The font of every window: a sans-serif of 11 pixels.
QFont PoliceDesFenetres();

// The standard exception box: the message of the exception, the program's name as title.
void MontreException(const QString &message);
