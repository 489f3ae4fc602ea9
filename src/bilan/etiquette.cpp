// The report's labels laid out and painted with the list's tab columns.
#include "bilan/etiquette.h"

#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace {

// One line of text laid out with the labels' tab columns.
struct LigneTabulee {
    QTextLayout miseEnPage;
    QTextLine ligne;

    LigneTabulee(const QString &texte, const QFont &police, const QPaintDevice *support)
        : miseEnPage(texte, police, support) {
        QTextOption option;
        option.setTabStopDistance(kPasTabulation);
        option.setWrapMode(QTextOption::NoWrap);
        miseEnPage.setTextOption(option);
        miseEnPage.beginLayout();
        ligne = miseEnPage.createLine();
        miseEnPage.endLayout();
    }
};

} // namespace

TEtiquette::TEtiquette(const QString &texte, QWidget *parent) : QLabel(texte, parent) {
    setTextFormat(Qt::PlainText);
}

int TEtiquette::LargeurTexte() const {
    LigneTabulee l(text(), font(), this);
    return l.ligne.isValid() ? static_cast<int>(std::ceil(l.ligne.naturalTextWidth())) : 0;
}

QSize TEtiquette::sizeHint() const {
    return QSize(LargeurTexte(), kHauteurEtiquette);
}

void TEtiquette::FixeTexte(const QString &texte) {
    setText(texte);
    if (LargeurTexte() > width())
        resize(LargeurTexte(), height());
}

void TEtiquette::paintEvent(QPaintEvent *) {
    LigneTabulee l(text(), font(), this);
    if (!l.ligne.isValid())
        return;
    QPainter peintre(this);
    peintre.setPen(palette().color(foregroundRole()));
    // The line's box centred on the design height, whatever the label's height.
    const qreal haut = std::floor((kHauteurEtiquette - l.ligne.height()) / 2);
    l.miseEnPage.draw(&peintre, QPointF(0, haut));
}
