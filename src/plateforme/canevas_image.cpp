// The canvas over a QImage, with the pixel rules of the classic drawing calls.
#include "plateforme/canevas_image.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "plateforme/texte_qt.h"

namespace {

// Every coordinate is brought into this range first, so no later sum or product overflows.
constexpr int kBorne = 1'000'000;

// Clamps to [-1000000, 1000000]: the difference of two clamped coordinates stays within 2000000,
// and LigneVers's largest product, about 8e12, fits in 64 bits.
int Borne(int v) {
    return std::clamp(v, -kBorne, kBorne);
}
TPoint Borne(TPoint p) {
    return {Borne(p.x), Borne(p.y)};
}

// Forces the alpha byte to opaque and passes the low 24 bits as they stand, swapping no channel.
QRgb VersQRgb(TCouleur couleur) {
    return 0xFF000000u | (couleur & 0xFFFFFFu);
}

// Columns [gauche, droite] of one row of an ellipse: the pixels whose centre lies inside.
struct Etendue {
    // Both ends are included, so {1, 0} is the empty row: Contient refuses any x for it.
    std::int64_t gauche;
    std::int64_t droite;
    bool Contient(std::int64_t x) const { return x >= gauche && x <= droite; }
};

} // namespace

// The pixel code reads and writes scan lines as 32-bit QRgb, hence the conversion, done on the
// caller's own image. That image must keep this format for as long as the canvas is used.
CanevasImage::CanevasImage(QImage &image, const QFont &police) : image(image), police(police) {
    this->police.setStyleStrategy(QFont::NoAntialias); // whatever font: pixels stay crisp
    if (image.format() != QImage::Format_RGB32) {
        image.convertTo(QImage::Format_RGB32);
    }
}

// Sized in pixels rather than points, so the text's size doesn't follow the resolution of the
// device.
QFont CanevasImage::PoliceParDefaut() {
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setStyleHint(QFont::SansSerif);
    police.setPixelSize(11);
    police.setStyleStrategy(QFont::NoAntialias);
    return police;
}

int CanevasImage::Largeur() const {
    return image.width();
}
int CanevasImage::Hauteur() const {
    return image.height();
}

void CanevasImage::CouleurCrayon(TCouleur couleur) {
    crayon = couleur & 0xFFFFFFu;
}
void CanevasImage::CouleurPinceau(TCouleur couleur) {
    pinceau = couleur & 0xFFFFFFu;
}
void CanevasImage::PinceauPlein(bool estPlein) {
    plein = estPlein;
}

void CanevasImage::Pixel(int x, int y, TCouleur couleur) {
    if (x >= 0 && y >= 0 && x < image.width() && y < image.height()) {
        reinterpret_cast<QRgb *>(image.scanLine(y))[x] = VersQRgb(couleur);
    }
}

// Clips to the image first. When nothing is left in a row, as with x1 = 0 and x2 = -5, the max in
// the fill turns the reversed range into an empty one.
void CanevasImage::Rectangle(int x1, int y1, int x2, int y2, TCouleur couleur) {
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, image.width());
    y2 = std::min(y2, image.height());
    for (int y = y1; y < y2; ++y) {
        QRgb *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::fill(ligne + x1, ligne + std::max(x1, x2), VersQRgb(couleur));
    }
}

// Fills run by run: a seed is taken from the stack, widened to its whole horizontal run and
// painted, then the rows above and below give new seeds. A clear brush, a start outside the image
// or a start on a border pixel leaves the picture unchanged when a border exists.
void CanevasImage::Remplissage(TPoint depart, TCouleur bordure) {
    const int l = image.width();
    const int h = image.height();
    if (!plein || depart.x < 0 || depart.y < 0 || depart.x >= l || depart.y >= h) {
        return;
    }
    bordure &= 0xFFFFFFu;
    // Without a pixel of the border colour every pixel is reached: one plain fill draws the same.
    bool bordureVue = false;
    for (int y = 0; y < h && !bordureVue; ++y) {
        const QRgb *ligne = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        bordureVue =
            std::any_of(ligne, ligne + l, [bordure](QRgb p) { return (p & 0xFFFFFFu) == bordure; });
    }
    if (!bordureVue) {
        image.fill(VersQRgb(pinceau));
        return;
    }
    // Needed for the loop to end: when the brush colour differs from the border's, a painted pixel
    // would still look free and be taken again.
    std::vector<bool> vu(static_cast<std::size_t>(l) * static_cast<std::size_t>(h), false);
    // Border pixels are read from the picture as it was; filled pixels are marked seen.
    const auto libre = [&](int x, int y) {
        const std::size_t k = static_cast<std::size_t>(y) * l + x;
        return !vu[k] &&
               (reinterpret_cast<const QRgb *>(image.constScanLine(y))[x] & 0xFFFFFFu) != bordure;
    };
    std::vector<TPoint> pile{depart};
    while (!pile.empty()) {
        const TPoint p = pile.back();
        pile.pop_back();
        // Two runs can seed the same segment of a row; whichever seed comes second finds it
        // already painted.
        if (!libre(p.x, p.y)) {
            continue;
        }
        int gauche = p.x;
        int droite = p.x;
        while (gauche > 0 && libre(gauche - 1, p.y)) {
            --gauche;
        }
        while (droite + 1 < l && libre(droite + 1, p.y)) {
            ++droite;
        }
        QRgb *ligne = reinterpret_cast<QRgb *>(image.scanLine(p.y));
        for (int x = gauche; x <= droite; ++x) {
            vu[static_cast<std::size_t>(p.y) * l + x] = true;
            ligne[x] = VersQRgb(pinceau);
        }
        // Looks only straight above and below the run, so the fill doesn't slip diagonally between
        // two border pixels that touch by a corner.
        for (int y : {p.y - 1, p.y + 1}) {
            if (y < 0 || y >= h) {
                continue;
            }
            bool dansSegment = false;
            for (int x = gauche; x <= droite; ++x) {
                const bool estLibre = libre(x, y);
                // One seed for each free segment: under a run from 3 to 9 with a border pixel at
                // 6, the seeds are 3 and 7.
                if (estLibre && !dansSegment) {
                    pile.push_back({x, y});
                }
                dansSegment = estLibre;
            }
        }
    }
}

// Corners may come in either order; a box without width or height draws nothing. For (0, 0)-(4, 4)
// the rows cover columns 1-2, 0-3, 0-3 and 1-2, which leaves a 2 by 2 inside for the brush.
void CanevasImage::Ellipse(int x1, int y1, int x2, int y2) {
    x1 = Borne(x1);
    y1 = Borne(y1);
    x2 = Borne(x2);
    y2 = Borne(y2);
    if (x1 > x2) {
        std::swap(x1, x2);
    }
    if (y1 > y2) {
        std::swap(y1, y2);
    }
    if (x1 == x2 || y1 == y2) {
        return;
    }
    const double cx = (static_cast<double>(x1) + x2) / 2;
    const double cy = (static_cast<double>(y1) + y2) / 2;
    const double a = (static_cast<double>(x2) - x1) / 2;
    const double b = (static_cast<double>(y2) - y1) / 2;
    const auto etendue = [&](int y) -> Etendue {
        if (y < y1 || y >= y2) {
            // Rows outside the box are empty, which makes the whole first and last rows of the
            // ellipse outline.
            return {1, 0};
        }
        const double t = std::min(1.0, std::fabs(y + 0.5 - cy) / b);
        const double demi = a * std::sqrt(1 - t * t);
        Etendue e{static_cast<std::int64_t>(std::ceil(cx - demi - 0.5)),
                  static_cast<std::int64_t>(std::floor(cx + demi - 0.5))};
        // In a box 2 wide and 10 high, row 0 gives gauche 1 and droite 0; it keeps column 0, so
        // the outline has no gap at its tips.
        if (e.gauche > e.droite) { // a row too narrow to hold a pixel centre keeps one pixel
            e.gauche = e.droite = static_cast<std::int64_t>(std::floor(cx - 0.5));
        }
        return e;
    };
    // Only the painted rows are clipped: the extents beside them are still the true ones, so an
    // ellipse cut by the image's edge gets no outline along the cut.
    const int haut = std::max(y1, 0);
    const int bas = std::min(y2, image.height());
    // The row's pixels written in place, the colours made once: a meal of thousands of foods
    // draws as many markers at each change.
    const QRgb bordure = VersQRgb(crayon), dedans = VersQRgb(pinceau);
    // Each row's extent computed once, kept for the rows beside it.
    Etendue dessus = etendue(haut - 1), ligne = etendue(haut);
    for (int y = haut; y < bas; ++y) {
        const Etendue dessous = etendue(y + 1);
        const std::int64_t debut = std::max<std::int64_t>(ligne.gauche, 0);
        const std::int64_t fin = std::min<std::int64_t>(ligne.droite, image.width() - 1);
        QRgb *pixels = debut <= fin ? reinterpret_cast<QRgb *>(image.scanLine(y)) : nullptr;
        for (std::int64_t x = debut; x <= fin; ++x) {
            // A pixel is outline when one of its four direct neighbours lies outside the ellipse.
            // Remplissage, which moves by those same neighbours, therefore can't cross a complete
            // outline drawn in its border colour.
            const bool bord = x == ligne.gauche || x == ligne.droite || !dessus.Contient(x) ||
                              !dessous.Contient(x);
            if (bord) {
                pixels[x] = bordure;
            } else if (plein) {
                pixels[x] = dedans;
            }
        }
        dessus = ligne;
        ligne = dessous;
    }
}

void CanevasImage::DeplaceVers(TPoint p) {
    position = Borne(p);
}

// The position moves even when nothing is drawn. In a chain of calls each segment's end pixel is
// drawn as the start of the next, and the very last one stays undrawn.
void CanevasImage::LigneVers(TPoint p) {
    const TPoint debut = position;
    const TPoint fin = Borne(p);
    position = fin;
    const std::int64_t dx = std::int64_t{fin.x} - debut.x;
    const std::int64_t dy = std::int64_t{fin.y} - debut.y;
    const bool horizontale = std::abs(dx) >= std::abs(dy);
    // Steps along the major axis; the minor one moves at the nearest pixel. The end is left out.
    const std::int64_t n = horizontale ? std::abs(dx) : std::abs(dy);
    if (n == 0) {
        return;
    }
    const std::int64_t principalDebut = horizontale ? debut.x : debut.y;
    const std::int64_t secondaireDebut = horizontale ? debut.y : debut.x;
    const std::int64_t pas = (horizontale ? dx : dy) > 0 ? 1 : -1;
    const std::int64_t dSecondaire = horizontale ? dy : dx;
    const std::int64_t pasSecondaire = dSecondaire >= 0 ? 1 : -1;
    const std::int64_t limite = horizontale ? image.width() : image.height();
    // Only the steps whose major coordinate is on the image.
    std::int64_t iMin = 0;
    // From x = -5 to x = 10 on an image 8 wide, n is 15 and i runs from 5 to 12, that is x from 0
    // to 7. A line wholly off this axis leaves iMin above iMax and the loop does nothing.
    std::int64_t iMax = n - 1;
    if (pas > 0) {
        iMin = std::max(iMin, -principalDebut);
        iMax = std::min(iMax, limite - 1 - principalDebut);
    } else {
        iMin = std::max(iMin, principalDebut - (limite - 1));
        iMax = std::min(iMax, principalDebut);
    }
    for (std::int64_t i = iMin; i <= iMax; ++i) {
        const std::int64_t principal = principalDebut + pas * i;
        // Computed from i alone, not accumulated, so starting at iMin gives the same pixels as the
        // unclipped line. Adding n rounds to nearest, halves away from the start: (0, 0) to (4, 2)
        // draws (0, 0), (1, 1), (2, 1), (3, 2).
        const std::int64_t secondaire =
            secondaireDebut + pasSecondaire * ((2 * i * std::abs(dSecondaire) + n) / (2 * n));
        const std::int64_t x = horizontale ? principal : secondaire;
        const std::int64_t y = horizontale ? secondaire : principal;
        // The bounds on i cover the major coordinate only; the minor one can still leave the
        // image.
        if (x >= 0 && y >= 0 && x < image.width() && y < image.height()) {
            Pixel(static_cast<int>(x), static_cast<int>(y), crayon);
        }
    }
}

TPoint CanevasImage::EtendueTexte(const std::string &texte) {
    // Measured against the image, the device EcritTexte paints on, so that the filled box and the
    // text agree.
    const QFontMetrics mesures(police, &image);
    return {mesures.horizontalAdvance(VersQString(texte)), mesures.height()};
}

void CanevasImage::EcritTexte(TPoint p, const std::string &texte) {
    p = Borne(p);
    const QFontMetrics mesures(police, &image);
    const QString q = VersQString(texte);
    // The box is filled before the early return below, and its size is capped so that the sums
    // can't overflow.
    if (plein) {
        const TPoint etendue = EtendueTexte(texte);
        Rectangle(p.x, p.y, p.x + std::min(etendue.x, kBorne), p.y + std::min(etendue.y, kBorne),
                  pinceau);
    }
    if (p.x >= image.width() || p.y >= image.height() || q.isEmpty()) {
        return;
    }
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing, false);
    peintre.setRenderHint(QPainter::TextAntialiasing, false);
    peintre.setFont(police);
    // Text is black whatever CouleurCrayon was given; that colour serves lines and outlines.
    peintre.setPen(QColor(0, 0, 0));
    // drawText places the baseline, so the ascent is added to make p the top-left corner.
    peintre.drawText(QPoint(p.x, p.y + mesures.ascent()), q);
}
