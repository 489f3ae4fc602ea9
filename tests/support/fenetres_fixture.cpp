#include "support/fenetres_fixture.h"

#include <QDialog>

#include "plateforme/application.h"
#include "plateforme/locale.h"

void FenetresTest::SetUp() {
    ReinitialiseEtatModule();
    TAliment::UnitesParDefaut();
    Traducteur::LangueCourante() = francais;
    SimuleLocale(std::string("fran\xE7" "ais"), ',');
    dossier = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dossier->isValid());
    TApplication::SimuleDossierExecutable(dossier->path());
    CreeFenetres();
}

void FenetresTest::TearDown() {
    DetruitFenetres();
    TApplication::SimuleDossierExecutable(QString());
    SimuleLocale(std::nullopt, std::nullopt);
    ReinitialiseEtatModule();
    TAliment::UnitesParDefaut();
    Traducteur::LangueCourante() = francais;
}

void FenetresTest::SurProchainDialogue(std::function<void(QWidget *)> action) {
    auto *minuterie = new QTimer(qApp);
    minuterie->setInterval(10);
    QObject::connect(minuterie, &QTimer::timeout, minuterie, [minuterie, action] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        minuterie->stop();
        minuterie->deleteLater();
        action(modal);
        if (auto *dialogue = qobject_cast<QDialog *>(modal); dialogue && dialogue->isVisible())
            dialogue->reject();
    });
    minuterie->start();
}


QPoint PlaceDansFenetre(const QWidget *w) { return w->mapTo(w->window(), QPoint(0, 0)); }
