// A window's refresh asked many times during one event (a change reaches it through the refresh
// and the repaint both), run once that event is over, and only while the window is shown.
#pragma once

#include <QMetaObject>
#include <QWidget>
#include <functional>

class TRafraichissementDiffere {
public:
    TRafraichissementDiffere(QWidget *fenetre, std::function<void()> rafraichit)
        : fenetre(fenetre), rafraichit(std::move(rafraichit)) {}

    void Demande() {
        if (!fenetre->isVisible() || demande)
            return;
        demande = true;
        QMetaObject::invokeMethod(
            fenetre,
            [this] {
                demande = false;
                if (fenetre->isVisible())
                    rafraichit();
            },
            Qt::QueuedConnection);
    }

private:
    QWidget *fenetre;
    std::function<void()> rafraichit;
    bool demande = false;
};
