// The program on the desktop: its icon, its desktop entry's name, windows kept on the screen.
#include "app/bureau.h"

#include <QApplication>
#include <QEvent>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <map>

#include "plateforme/apres_peinture.h"
#include "plateforme/placement.h"

namespace {

// Brings each ordinary window or dialog onto the screen as it is shown.
class TGardePlacement : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objet, QEvent *event) override {
        if (event->type() == QEvent::Show && objet->isWidgetType()) {
            auto *w = static_cast<QWidget *>(objet);
            const Qt::WindowType type = w->windowType();
            if (w->isWindow() && (type == Qt::Window || type == Qt::Dialog))
                RamenePlacement(w);
        }
        return QObject::eventFilter(objet, event);
    }
};

constexpr int kTaillesIcone[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The program's picture in each size it comes in, each read when first asked, then kept: the
// first frame needs none.
class TMoteurIconeProgramme : public QIconEngine {
public:
    QPixmap pixmap(const QSize &taille, QIcon::Mode, QIcon::State) override {
        // The smallest picture at least as large as asked, otherwise the largest, scaled down.
        const int voulu = std::min(taille.width(), taille.height());
        int cote = kTaillesIcone[std::size(kTaillesIcone) - 1];
        for (const int t : kTaillesIcone)
            if (t >= voulu) {
                cote = t;
                break;
            }
        QPixmap &image = images[cote];
        if (image.isNull())
            image.load(QStringLiteral(":/icones/nutrigon-%1.png").arg(cote));
        if (cote == voulu || image.isNull())
            return image;
        return image.scaled(voulu, voulu, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    void paint(QPainter *peintre, const QRect &cadre, QIcon::Mode mode,
               QIcon::State etat) override {
        peintre->drawPixmap(cadre, pixmap(cadre.size(), mode, etat));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> tailles;
        for (const int t : kTaillesIcone)
            tailles.append(QSize(t, t));
        return tailles;
    }
    QIconEngine *clone() const override { return new TMoteurIconeProgramme(*this); }

private:
    std::map<int, QPixmap> images;
};

} // namespace

QIcon IconeProgramme() {
    return QIcon(new TMoteurIconeProgramme);
}

namespace {

void PrepareBureauSansIcone() {
    QGuiApplication::setDesktopFileName(QStringLiteral("nutrigon"));
    static TGardePlacement *garde = nullptr;
    if (!garde) {
        garde = new TGardePlacement(qApp);
        qApp->installEventFilter(garde);
    }
}

} // namespace

void PrepareBureau() {
    QApplication::setWindowIcon(IconeProgramme());
    PrepareBureauSansIcone();
}

void PrepareBureauIconeApresPeinture() {
    PrepareBureauSansIcone();
    // Eight sizes decoded for X11: once a first window is on the screen.
    ApresPremierePeinture(qApp, [] { QApplication::setWindowIcon(IconeProgramme()); });
}
