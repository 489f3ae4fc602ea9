// The About box: name, version and purpose of the program (the same in every language).
#pragma once

#include <QDialog>

class TAboutBox : public QDialog {
public:
    explicit TAboutBox(QWidget *parent = nullptr);
};
