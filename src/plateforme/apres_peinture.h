// Work that the first frame must not wait for: run once, after a window's first paint.
#pragma once

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

inline void ApresPremierePeinture(QWidget *fenetre, std::function<void()> travail) {
    class TFiltre : public QObject {
    public:
        TFiltre(QWidget *fenetre, std::function<void()> travail)
            : QObject(fenetre), travail(std::move(travail)) {}
        bool eventFilter(QObject *objet, QEvent *event) override {
            if (event->type() == QEvent::Paint && travail) {
                objet->removeEventFilter(this);
                QTimer::singleShot(0, parent(), std::move(travail));
                travail = nullptr;
                deleteLater();
            }
            return false;
        }

    private:
        std::function<void()> travail;
    };
    fenetre->installEventFilter(new TFiltre(fenetre, std::move(travail)));
}
