// The yardstick of the start-up benchmark: a bare Qt window with a menu bar and an empty editable
// combo box at a fixed geometry, which ends after its first paint as the program does under
// NUTRIGON_QUITTE_APRES_PEINTURE.
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <cstdlib>

namespace {
class TQuitteApresPeinture : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, [] { std::_Exit(0); });
        return false;
    }
};
} // namespace

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    QMainWindow fenetre;
    fenetre.menuBar()->addMenu(QStringLiteral("Fichier"));
    auto *zone = new QWidget(&fenetre);
    fenetre.setCentralWidget(zone);
    auto *boite = new QComboBox(zone);
    boite->setEditable(true);
    boite->setGeometry(8, 72, 145, 21);
    fenetre.resize(613, 428);
    fenetre.installEventFilter(new TQuitteApresPeinture(&fenetre));
    fenetre.show();
    return application.exec();
}
