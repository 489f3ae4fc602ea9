/*
 * Puts module state, units and language back to defaults around each test, and lets a test answer
 * a dialog whose opening call blocks: a 10 ms timer polls for the modal widget, acts once, then
 * rejects what stays visible.
 */
#include "fenetres_fixture.h"

#include <QDialog>

void FenetresTest::SetUp() {
    ReinitialiseEtatModule();
    TAliment::UnitesParDefaut();
    Traducteur::LangueCourante() = francais;
    CreeFenetres();
}

void FenetresTest::TearDown() {
    DetruitFenetres();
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
        // Stopped first: an action that runs an event loop would otherwise let it fire again.
        minuterie->stop();
        minuterie->deleteLater();
        action(modal);
        if (auto *dialogue = qobject_cast<QDialog *>(modal); dialogue && dialogue->isVisible())
            dialogue->reject();
    });
    minuterie->start();
}

QPoint PlaceDansFenetre(const QWidget *w) { return w->mapTo(w->window(), QPoint(0, 0)); }
