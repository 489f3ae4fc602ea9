#include "bilan/BilanRepas.h"

TBilan::TBilan(QWidget *parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Bilan"));
    setWindowTitle(QStringLiteral("Bilan"));
    QFont police = font();
    police.setPixelSize(11);
    setFont(police);
    resize(343, 320);
    move(336, 44);
}
