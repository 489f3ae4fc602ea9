// The paint box of a window: a widget owning the image a drawing function paints into.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

// Paint box: owns the image the diagram is drawn into and shows it. The drawing function runs
// at every paint, so what is shown is always the current state, and on Redessine. The image
// has the box's size in device pixels: on a screen of ratio 2 it is twice as wide and high.
class TBoiteDessin : public QWidget {
public:
    explicit TBoiteDessin(QWidget *parent);

    QImage &Image() { return image; }
    void FixeDessinateur(std::function<void()> dessinateur);
    // Draws the image now and shows it.
    void Redessine();
    // The box's font at the image's scale.
    QFont PoliceDuDessin() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void AjusteImage();
    void Dessine();

    QImage image;
    std::function<void()> dessinateur;
};
