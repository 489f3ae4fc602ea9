#include "plateforme/application.h"

#include <QDir>
#include <QMessageBox>
#include <exception>

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Nutrigon"));
    setApplicationVersion(QStringLiteral(NUTRIGON_VERSION));
    // The same look on every desktop, so the design's pixel places hold.
    setStyle(QStringLiteral("Fusion"));
}

bool TApplication::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        MontreException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        MontreException(QString());
    }
    return false;
}

QString TApplication::DossierExecutable() {
    QString dossier = QCoreApplication::applicationDirPath();
    if (!dossier.endsWith(QLatin1Char('/')))
        dossier += QLatin1Char('/');
    return dossier;
}

void MontreException(const QString &message) {
    QMessageBox boite(QMessageBox::Critical, QStringLiteral("Nutrigon"), message, QMessageBox::Ok,
                      QApplication::activeWindow());
    boite.setObjectName(QStringLiteral("BoiteException"));
    boite.exec();
}
