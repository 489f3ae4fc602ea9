// Qt's own translation of its texts, swapped with the interface language.
#include "plateforme/traductions_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {
QPointer<QTranslator> &TraducteurInstalle() {
    static QPointer<QTranslator> traducteur;
    return traducteur;
}
QString &LangueInstallee() {
    static QString langue;
    return langue;
}
} // namespace

void TraduitQtEn(const QString &langue) {
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    // Every swap sends a language change to every widget: only a new language is worth one.
    if (TraducteurInstalle() && LangueInstallee() == langue)
        return;
    delete TraducteurInstalle(); // uninstalls itself
    LangueInstallee() = langue;
    auto *traducteur = new QTranslator(application);
    if (traducteur->load(QStringLiteral("qtbase_") + langue,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(traducteur))
        TraducteurInstalle() = traducteur;
    else
        delete traducteur;
}
