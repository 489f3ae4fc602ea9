// Work that the first frame must not wait for: run once, after the program's first paint.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <functional>

// Runs `travail` once the event under way is over after the first paint of `fenetre` (of any of
// the program's windows when null), as long as `contexte` lives.
inline void ApresPremierePeinture(QObject *contexte, std::function<void()> travail,
                                  const QObject *fenetre = nullptr) {
    class TFiltre : public QObject {
    public:
        TFiltre(QObject *contexte, std::function<void()> travail, const QObject *fenetre)
            : QObject(contexte), travail(std::move(travail)), fenetre(fenetre) {}
        bool eventFilter(QObject *objet, QEvent *event) override {
            if (event->type() == QEvent::Paint && travail && (!fenetre || objet == fenetre)) {
                qApp->removeEventFilter(this);
                QTimer::singleShot(0, parent(), std::move(travail));
                travail = nullptr;
                deleteLater();
            }
            return false;
        }

    private:
        std::function<void()> travail;
        const QObject *fenetre;
    };
    qApp->installEventFilter(new TFiltre(contexte, std::move(travail), fenetre));
}
