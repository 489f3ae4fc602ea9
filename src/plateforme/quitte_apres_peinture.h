// For start-up benchmarks only: the program ends once a window has been painted a first time,
// without its teardown.
#pragma once

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

inline void QuitteApresPremierePeinture(QWidget *fenetre) {
    class TFiltre : public QObject {
    public:
        using QObject::QObject;
        bool eventFilter(QObject *, QEvent *event) override {
            if (event->type() == QEvent::Paint)
                QTimer::singleShot(0, [] { std::_Exit(0); });
            return false;
        }
    };
    fenetre->installEventFilter(new TFiltre(fenetre));
}
