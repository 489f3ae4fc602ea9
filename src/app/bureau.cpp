// The program on the desktop: its icon, its desktop entry's name, windows kept on the screen.
#include "app/bureau.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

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

} // namespace

QIcon IconeProgramme() {
    QIcon icone;
    for (int taille : {16, 22, 24, 32, 48, 64, 128, 256})
        icone.addFile(QStringLiteral(":/icones/nutrigon-%1.png").arg(taille),
                      QSize(taille, taille));
    return icone;
}

void PrepareBureau() {
    QApplication::setWindowIcon(IconeProgramme());
    QGuiApplication::setDesktopFileName(QStringLiteral("nutrigon"));
    static TGardePlacement *garde = nullptr;
    if (!garde) {
        garde = new TGardePlacement(qApp);
        qApp->installEventFilter(garde);
    }
}
