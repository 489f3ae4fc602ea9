// Where the Day window first shows: under the main window, once the window manager has framed
// both.
#include <QPointer>
#include <QWindow>

#include "etat/journee_courante.h"
#include "fenetre_journee/FenetreJournee.h"

namespace {

bool CadreConnu(const QWidget *fenetre) {
    return fenetre->windowHandle() && !fenetre->windowHandle()->frameMargins().isNull();
}

void PlaceSous(QWidget *fenetre, const QWidget *principale) {
    fenetre->move(principale->frameGeometry().bottomLeft() + QPoint(0, 8));
}

// At start-up the Day window comes before the window manager has framed the main window, whose
// frame's bottom is then unknown, and the manager may frame the Day window after it was moved:
// once both frames are known the Day window is put under the main window again, so that it does
// not cover the energy bar. Without a manager the first place was right.
class TSuitCadrePrincipal : public QObject {
public:
    TSuitCadrePrincipal(QWidget *fenetre, QWidget *principale)
        : QObject(principale), fenetre(fenetre), principale(principale) {
        principale->installEventFilter(this);
        fenetre->installEventFilter(this);
    }
    bool eventFilter(QObject *objet, QEvent *event) override {
        const QEvent::Type type = event->type();
        if (!fenetre || (objet != principale && objet != fenetre) ||
            (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Paint))
            return false;
        const bool cadres = CadreConnu(principale) && CadreConnu(fenetre);
        if (cadres)
            PlaceSous(fenetre, principale);
        // Framed, or shown on the screen without a frame: a later move is the user's.
        if (cadres || (objet == fenetre && type == QEvent::Paint)) {
            principale->removeEventFilter(this);
            fenetre->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> fenetre;
    QWidget *principale;
};

} // namespace

void MontreFenetreJournee(QWidget *principale) {
    ActiveJournee();
    if (!FenetreJournee) {
        FenetreJournee = new TFenetreJournee(principale);
        // First shown under the main window.
        PlaceSous(FenetreJournee, principale);
        if (!CadreConnu(principale) || !CadreConnu(FenetreJournee))
            new TSuitCadrePrincipal(FenetreJournee, principale);
    }
    FenetreJournee->show();
    FenetreJournee->raise();
    FenetreJournee->activateWindow();
}
