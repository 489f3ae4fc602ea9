// The triangle's geometry on the canvas: shares to pixels, the grid and the corner labels.
#include "dessin/triangle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Dessin {

namespace {

// Far beyond any paint box, small enough that sums of a few pixels cannot overflow.
constexpr double kPixelMax = 1'000'000;

} // namespace

double UniteDessin(const Canevas &canevas) {
    return canevas.Largeur() / 60.0;
}

// The height times 6/5 caps the width: a 300 by 200 box gives 240, while a 200 by 200 box keeps
// 200. The product is taken in 64 bits so that it cannot overflow.
int LargeurDuDiagramme(int largeur, int hauteur) {
    const std::int64_t pourLaHauteur = std::max<std::int64_t>(1, std::int64_t{hauteur} * 6 / 5);
    return static_cast<int>(std::min<std::int64_t>(largeur, pourLaHauteur));
}

std::int32_t VersPixel(double v) {
    // std::clamp would let NaN through, and casting NaN or an out-of-range double to an integer is
    // undefined, so both are dealt with before the cast.
    if (std::isnan(v)) {
        return 0;
    }
    return static_cast<std::int32_t>(std::clamp(v, -kPixelMax, kPixelMax));
}

Triangle::Triangle(Canevas &canevas, TPoint cote, TPoint centre, std::string etiquette0,
                   std::string etiquette1, std::string etiquette2)
    : canevas(&canevas), centre(0, 0), sommet(0, 0), cote(0, 0), rot30(0, 0), rot60(0, 0),
      rot120(0, 0), pi(3.1415927f), racine3(1.7320508f) {
    rot30 = std::polar(1.0f, static_cast<float>(pi * (1.0 / 6)));
    rot60 = std::polar(1.0f, static_cast<float>(pi * (1.0 / 3)));
    rot120 = std::polar(1.0f, static_cast<float>(2 * pi * (1.0 / 3)));
    this->centre = Complexe(static_cast<float>(centre.x), static_cast<float>(centre.y));
    this->cote = Complexe(static_cast<float>(cote.x), static_cast<float>(cote.y));
    // The centroid lies side/√3 from each corner. With cote 460 and centre (300, 320), the
    // Protides corner falls near (70, 453), at the lower left since y grows downward.
    sommet = this->centre - (this->cote / rot30) / racine3;
    etiquettes.push_back(std::move(etiquette0));
    etiquettes.push_back(std::move(etiquette1));
    etiquettes.push_back(std::move(etiquette2));
}

TPoint Triangle::Point(float g, float l) const {
    Complexe p = cote / 10.0f;
    const Complexe q = p;
    // Dividing by rot60 turns the side upward on screen, towards the Glucides corner; g and l then
    // each move a hundredth of a side per percent.
    p = p / rot60;
    const Complexe tl = (q * l) / 10.0f;
    const Complexe tg = (p * g) / 10.0f;
    const Complexe P = (sommet + tg) + tl;
    return {VersPixel(P.real()), VersPixel(P.imag())};
}

void Triangle::DessineGrille(Complexe decalage, TCouleur couleur) {
    Complexe b = cote / 10.0f;
    Complexe a = b / rot60;
    // Point measures from sommet, so the corner is put back exactly before the labels are placed;
    // three float rotations could leave it slightly off.
    const Complexe sauve = sommet;
    for (int famille = 0; famille < 3; ++famille) {
        DessineFaisceau(a, b, decalage, couleur);
        b = b * rot120;
        a = a * rot120;
        sommet = (sommet - centre) * rot120 + centre;
    }
    sommet = sauve;
    DessineEtiquettes();
}

void Triangle::DessineFaisceau(Complexe a, Complexe b, Complexe decalage, TCouleur couleur) {
    canevas->CouleurCrayon(couleur);
    // Line k starts k tenths along a and is 10 - k tenths long: k = 0 draws the full side, and k =
    // 10 would have no length.
    for (float k = 0; k < 10; k += 1) {
        const Complexe debut = sommet + a * k;
        const Complexe fin = debut + b * (10 - k);
        canevas->DeplaceVers(
            {VersPixel(debut.real() + decalage.real()), VersPixel(debut.imag() + decalage.imag())});
        canevas->LigneVers(
            {VersPixel(fin.real() + decalage.real()), VersPixel(fin.imag() + decalage.imag())});
    }
}

void Triangle::DessineEtiquettes() {
    const double u = UniteDessin(*canevas);
    const TPoint etendue = canevas->EtendueTexte(etiquettes[2]);
    const int w = etendue.x;
    const int h = etendue.y;
    const TPoint glucides = Point(100, 0);
    const TPoint lipides = Point(0, 100);
    const TPoint protides = Point(0, 0);
    // Same order as etiquettes. Only the Protides label is measured: its width ends it one unit
    // left of its corner, and its height also lifts the Glucides label.
    const std::vector<TPoint> positions = {
        {glucides.x, VersPixel(glucides.y - (h + u))},
        {VersPixel(lipides.x + u), lipides.y},
        {VersPixel(protides.x - (u + w)), protides.y},
    };
    for (std::size_t i = 0; i < positions.size(); ++i) {
        canevas->EcritTexte(positions[i], etiquettes[i]);
    }
}

} // namespace Dessin
