// The report's labels: text in the list's tab columns, on one line of the design height.
#pragma once

#include <QLabel>

// The list's tab stops are given in points; the screen has 96 pixels to the inch.
constexpr double kPixelsParPoint = 96.0 / 72.0;
// Column step of the labels: 30 points, the step of the list's tab stops.
constexpr qreal kPasTabulation = 30 * kPixelsParPoint;
constexpr int kHauteurEtiquette = 13;

// A label whose tabs move the text to the next column of 40 pixels (the report's column step),
// and which widens, never narrows, when a text does not fit its width. text() keeps the tabs.
class TEtiquette : public QLabel {
public:
    TEtiquette(const QString &texte, QWidget *parent);

    // Sets the text; the label grows to it if its width is too small.
    void FixeTexte(const QString &texte);
    // Width of the text with its tabs expanded.
    int LargeurTexte() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
};
