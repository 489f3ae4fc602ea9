// The application object, the windows' font, and the box that shows an exception.
#include "plateforme/application.h"

#include <QDir>
#include <QMessageBox>
#include <exception>

#include "plateforme/messages.h"

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Nutrigon"));
    setApplicationVersion(QStringLiteral(NUTRIGON_VERSION));
    // The same look on every desktop, so the design's pixel places hold.
    setStyle(QStringLiteral("Fusion"));
    setFont(PoliceDesFenetres());
}

QFont PoliceDesFenetres() {
    // Liberation Sans has the widths of the classic Windows dialog fonts the layout was made for.
    QFont police(QStringLiteral("Liberation Sans"));
    police.setStyleHint(QFont::SansSerif);
    police.setPixelSize(11);
    return police;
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

namespace {
QString &DossierSimule() {
    static QString dossier;
    return dossier;
}
} // namespace

void TApplication::SimuleDossierExecutable(const QString &dossier) {
    DossierSimule() = dossier;
}

QString TApplication::DossierExecutable() {
    QString dossier =
        DossierSimule().isEmpty() ? QCoreApplication::applicationDirPath() : DossierSimule();
    if (!dossier.endsWith(QLatin1Char('/')))
        dossier += QLatin1Char('/');
    return dossier;
}

void MontreException(const QString &message) {
    QMessageBox boite(QMessageBox::Critical, TitreDesMessages(), message, QMessageBox::Ok,
                      QApplication::activeWindow());
    boite.setObjectName(QStringLiteral("BoiteException"));
    boite.exec();
}
