// Painting the balance diagram: background, graduated triangle and the markers of the meal.
#include "dessin/diagramme.h"

#include <QImage>
#include <algorithm>

#include "langues/traducteur.h"
#include "plateforme/canevas_image.h"

namespace Dessin {

namespace {
TPoint PointAliment(const TAliment &aliment, const Triangle &triangle) {
    return triangle.Point(VersFloat(aliment.PourcentageGlucides()),
                          VersFloat(aliment.PourcentageLipides()));
}

// The triangle laid out on the diagram's canvas, its corners labelled.
Triangle TriangleDuDiagramme(Canevas &canevas, std::string glucides, std::string lipides,
                             std::string protides) {
    const float u = static_cast<float>(UniteDessin(canevas));
    const TPoint cote{VersPixel(46.0 * u), 0};
    const TPoint centre{VersPixel(30.0 * u), VersPixel(32.0 * u)};
    return Triangle(canevas, cote, centre, std::move(glucides), std::move(lipides),
                    std::move(protides));
}
} // namespace

TPoint PointDuDiagramme(int largeur, int hauteur, float g, float l) {
    const int partie = LargeurDuDiagramme(largeur, hauteur);
    QImage ligne(std::max(1, partie), 1, QImage::Format_RGB32);
    CanevasImage canevas(ligne);
    TPoint p = TriangleDuDiagramme(canevas, {}, {}, {}).Point(g, l);
    p.x += (largeur - partie) / 2;
    return p;
}

void EffaceFond(Canevas &canevas) {
    canevas.CouleurPinceau(kArgent);
    canevas.PinceauPlein(true);
    canevas.Remplissage({5, 5}, kFuchsia);
}

void DessineMarqueur(Canevas &canevas, std::int8_t sorte, TPoint p) {
    int r = VersPixel(UniteDessin(canevas));
    canevas.CouleurCrayon(kBlanc);
    switch (sorte) {
    case 0:
    case 1:
    case 2:
    case 4: {
        const TCouleur couleurs[] = {kRouge, kVert, kGris, 0, kCitron};
        canevas.CouleurPinceau(couleurs[sorte]);
        canevas.Ellipse(p.x - r, p.y - r, p.x + r, p.y + r);
        break;
    }
    case 3:
        canevas.CouleurPinceau(kJaune);
        canevas.Ellipse(p.x - 2 * r, p.y - 2 * r, p.x + 2 * r, p.y + 2 * r);
        r = VersPixel(UniteDessin(canevas));
        canevas.PinceauPlein(false);
        canevas.Ellipse(p.x - r, p.y - r, p.x + r, p.y + r);
        canevas.PinceauPlein(true);
        break;
    default:
        break;
    }
}

bool EstDessine(const TAliment &aliment) {
    // The stored single-precision quantity against the number 0.1 itself: the float nearest
    // 0.1 lies just above it.
    return aliment.Quantite() > 0.1;
}

void DessineAliment(Canevas &canevas, std::int8_t sorte, const TAliment &aliment,
                    const Triangle &triangle) {
    const Marqueur marqueur(sorte, PointAliment(aliment, triangle));
    if (EstDessine(aliment))
        marqueur.Dessine(canevas);
}

void DessineDiagramme(QImage &image, const QFont &police, const EtatDiagramme &etat) {
    // The diagram is laid out in the paint box's width, or in a centred part of it narrow
    // enough for the triangle and its labels to fit the box's height: the same pixels, seen
    // through an image of that width. The box beside that part is cleared too.
    const int largeur = LargeurDuDiagramme(image.width(), image.height());
    QImage partie;
    if (largeur != image.width()) {
        CanevasImage boite(image, police);
        EffaceFond(boite);
        partie = QImage(image.bits() + static_cast<qsizetype>((image.width() - largeur) / 2) * 4,
                        largeur, image.height(), image.bytesPerLine(), QImage::Format_RGB32);
    }
    CanevasImage canevas(largeur != image.width() ? partie : image, police);
    const Traducteur traducteur;
    EffaceFond(canevas);
    Triangle triangle =
        TriangleDuDiagramme(canevas, traducteur.Traduit("Glucides"), traducteur.Traduit("Lipides"),
                            traducteur.Traduit("Protides"));
    triangle.DessineGrille({1, 1}, kGris);
    triangle.DessineGrille({0, 0}, kBlanc);
    // The day's other meals show even while this one is empty.
    if (etat.repas.empty()) {
        if (etat.ajouts)
            DessineAjouts(canevas, triangle, *etat.ajouts);
        return;
    }
    for (const auto &entree : etat.repas) {
        const TAliment aliment(entree);
        if (aliment.Quantite() > 0)
            DessineAliment(canevas, 1, aliment, triangle);
    }
    if (etat.segment) {
        canevas.CouleurCrayon(kGris);
        canevas.DeplaceVers(PointAliment(etat.avantChoix, triangle));
        canevas.LigneVers(PointAliment(etat.choisi, triangle));
    }
    DessineAliment(canevas, 3, etat.total, triangle);
    DessineAliment(canevas, 4, etat.choisi, triangle);
    DessineAliment(canevas, 2, etat.avantChoix, triangle);
    DessineAliment(canevas, 0, etat.equilibre, triangle);
    if (etat.ajouts)
        DessineAjouts(canevas, triangle, *etat.ajouts);
}

} // namespace Dessin
