#include "saisie/saisie.h"

TForm2::TForm2(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    setModal(true);
    QFont police = font();
    police.setPixelSize(11);
    setFont(police);
    resize(490, 155);
    move(58, 429);
}
