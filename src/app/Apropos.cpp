// The About box: the program's picture, name, version and purpose.
#include "app/Apropos.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QPushButton>
#include <QScreen>

namespace {
// The balance triangle with the balanced reference's red point: the program's picture.
QPixmap Image() {
    QPixmap image(64, 64);
    // A new QPixmap has undefined content, so it is cleared before anything is drawn.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(128, 128, 128), 2));
    p.setBrush(QColor(192, 192, 192));
    p.drawPolygon(QPolygonF({{32, 4}, {60, 56}, {4, 56}}));
    p.setPen(QPen(Qt::white, 1));
    for (int k = 1; k < 4; ++k) {
        // `t` is the fraction of the way from the base (y 56) to the apex (y 4). At k = 1, t is
        // 0.25 and the line runs from (11, 43) to (53, 43), so both ends lie on the slanted sides.
        const double t = k / 4.0;
        p.drawLine(QPointF(4 + 28 * t, 56 - 52 * t), QPointF(60 - 28 * t, 56 - 52 * t));
    }
    p.setPen(Qt::white);
    p.setBrush(QColor(255, 0, 0));
    // The two 5s are radii around the centre (35, 38), which gives a disc 10 pixels across.
    p.drawEllipse(QPointF(35, 38), 5, 5);
    return image;
}
} // namespace

// Labels and button are children of the dialog, which deletes them. No layout manages them: each
// has a fixed rectangle inside the fixed 298 by 213 box, so a longer text needs its rectangle
// changed by hand.
TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("A propos"));
    setModal(true);
    setFixedSize(298, 213);
    QFont police = font();
    // A size in pixels keeps the text in step with the rectangles below, which are in pixels too.
    police.setPixelSize(11);
    setFont(police);

    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("ProgramIcon"));
    image->setPixmap(Image());
    image->setGeometry(12, 12, 64, 64);

    auto *nom = new QLabel(QStringLiteral("Nutrigon"), this);
    nom->setObjectName(QStringLiteral("ProductName"));
    QFont grand = police;
    grand.setPixelSize(16);
    grand.setBold(true);
    nom->setFont(grand);
    nom->setGeometry(90, 14, 196, 22);

    // QStringLiteral works at compile time, so NUTRIGON_VERSION must expand to a quoted string.
    auto *version = new QLabel(QStringLiteral("Version ") + QStringLiteral(NUTRIGON_VERSION), this);
    version->setObjectName(QStringLiteral("Version"));
    version->setGeometry(90, 40, 196, 16);

    auto *description =
        new QLabel(QString::fromUtf8("Composez un repas et jugez de son équilibre nutritionnel : "
                                     "glucides, protides et lipides, énergie en kcal ou en kJ, "
                                     "comparés à un repas équilibré de référence."),
                   this);
    description->setObjectName(QStringLiteral("Comments"));
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description->setGeometry(12, 88, 274, 80);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    ok->setGeometry(111, 176, 75, 25);
    // accept() closes the box and ends its exec() loop.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // move() sets the top left corner, so half the box is subtracted from the centre of the
    // screen: rect().center() is (148, 106) here. Without a primary screen the position is left to
    // the system.
    if (const QScreen *ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}
