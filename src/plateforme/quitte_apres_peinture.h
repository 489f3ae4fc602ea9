// For start-up benchmarks only: the program ends once a window has been painted a first time,
// without its teardown. Installed on the application after the program's own filters, it sees
// the paint first: what the program leaves until after the first frame (the windows' icon) is
// not timed.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

inline void QuitteApresPremierePeinture(QWidget *fenetre) {
    class TFiltre : public QObject {
    public:
        using QObject::QObject;
        bool eventFilter(QObject *objet, QEvent *event) override {
            if (objet == parent() && event->type() == QEvent::Paint)
                QTimer::singleShot(0, [] { std::_Exit(0); });
            return false;
        }
    };
    qApp->installEventFilter(new TFiltre(fenetre));
}
