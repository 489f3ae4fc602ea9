// Bringing a window onto the available area of its screen.
#include "plateforme/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

QRect PlaceSurEcran(const QRect &cadre, const QRect &zone) {
    if (zone.isEmpty() || zone.contains(cadre))
        return cadre;
    const int largeur = std::min(cadre.width(), zone.width());
    const int hauteur = std::min(cadre.height(), zone.height());
    const int x = std::clamp(cadre.x(), zone.x(), zone.x() + zone.width() - largeur);
    const int y = std::clamp(cadre.y(), zone.y(), zone.y() + zone.height() - hauteur);
    return {x, y, largeur, hauteur};
}

void RamenePlacement(QWidget *fenetre) {
    const QRect cadre = fenetre->frameGeometry();
    QScreen *ecran = QGuiApplication::screenAt(cadre.center());
    if (!ecran)
        ecran = fenetre->screen();
    if (!ecran)
        return;
    const QRect place = PlaceSurEcran(cadre, ecran->availableGeometry());
    if (place == cadre)
        return;
    // The frame is what must fit; the window's own size is the frame less its borders.
    if (place.size() != cadre.size())
        fenetre->resize(place.size() - (cadre.size() - fenetre->size()));
    fenetre->move(place.topLeft());
}

namespace {

const char *const kInterieure = "nutrigon_taille_interieure";

// Waits for the window system to frame a window, then gives it its outer size once. A window
// manager frames a window some time after it is shown (after the show's own events): the window
// then hears of its new place (Move) and is exposed; offscreen, the frame is known at once.
class TTailleExterieure : public QObject {
public:
    TTailleExterieure(QWidget *fenetre, QSize exterieure)
        : QObject(fenetre), fenetre(fenetre), exterieure(exterieure) {
        fenetre->installEventFilter(this);
    }
    void Suit(QWindow *surface) {
        if (surface && surface != suivie) {
            suivie = surface;
            surface->installEventFilter(this);
        }
        QMetaObject::invokeMethod(this, [this] { Essaie(); }, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject *, QEvent *evenement) override {
        switch (evenement->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Expose:
            Essaie();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Essaie() {
        if (fait || !fenetre->isVisible() || !fenetre->windowHandle())
            return;
        const QMargins cadre = fenetre->windowHandle()->frameMargins();
        if (cadre.isNull())
            return; // not framed yet
        fait = true;
        fenetre->removeEventFilter(this);
        if (suivie)
            suivie->removeEventFilter(this);
        const QSize interieure = exterieure.shrunkBy(cadre);
        fenetre->setProperty(kInterieure, interieure); // before the resize, which reads it
        fenetre->resize(interieure);
    }

    QWidget *fenetre;
    QSize exterieure;
    QPointer<QWindow> suivie;
    bool fait = false;
};

} // namespace

void DonneTailleExterieure(QWidget *fenetre, QSize exterieure) {
    static const char *const kSuivi = "nutrigon_taille_exterieure";
    auto *taille = static_cast<TTailleExterieure *>(fenetre->property(kSuivi).value<QObject *>());
    if (!taille) {
        taille = new TTailleExterieure(fenetre, exterieure);
        fenetre->setProperty(kSuivi, QVariant::fromValue<QObject *>(taille));
    }
    taille->Suit(fenetre->windowHandle());
}

QSize TailleInterieureDeConception(const QWidget *fenetre, QSize exterieure) {
    const QVariant donnee = fenetre->property(kInterieure);
    return donnee.isValid() ? donnee.toSize() : exterieure;
}
