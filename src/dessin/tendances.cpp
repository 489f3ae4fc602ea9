// Drawing the Trends chart: background, title, legend, the three panels and the dates.
#include "dessin/tendances.h"

#include <algorithm>
#include <cmath>

#include "dessin/ajouts_diagramme.h"
#include "dessin/diagramme.h"
#include "dessin/interne_tendances.h"
#include "journal/dates.h"

namespace Dessin {

namespace {

// The width of a legend's sample, in text heights.
constexpr int kEchantillon = 2;

// Draws x1 up to but not including x2, so callers pass one past the last column.
void Horizontale(Canevas &c, int x1, int x2, int y) {
    c.DeplaceVers({x1, y});
    c.LigneVers({x2, y});
}
void Verticale(Canevas &c, int x, int y1, int y2) {
    c.DeplaceVers({x, y1});
    c.LigneVers({x, y2});
}

// Columns [x1, x2), rows [y1, y2), in the pen's colour.
void Rectangle(Canevas &c, int x1, int y1, int x2, int y2) {
    for (int x = x1; x < x2; ++x)
        Verticale(c, x, y1, y2);
}

// Dashes of 4 pixels every 8, their phase the column's, so that neighbouring days' dashes join.
void Tirets(Canevas &c, int x1, int x2, int y) {
    // Each pass runs to the next multiple of 4 and draws only in even groups of 4 columns. From x
    // = 5 the first pass stops at 8 and draws nothing (5 / 4 = 1), the next draws columns 8 to 11
    // (8 / 4 = 2).
    for (int x = x1; x < x2;) {
        const int fin = std::min(x2, (x / 4 + 1) * 4);
        if ((x / 4) % 2 == 0)
            Horizontale(c, x, fin, y);
        x = fin;
    }
}

void Disque(Canevas &c, TPoint p, int r, TCouleur couleur) {
    c.CouleurCrayon(couleur);
    c.CouleurPinceau(couleur);
    c.PinceauPlein(true);
    // At this size one pixel stands for the disc.
    if (r <= 1) {
        Horizontale(c, p.x, p.x + 1, p.y);
        return;
    }
    // The box ends one past the last pixel, which keeps the disc centred on `p`: with p.x = 10 and
    // r = 3 it goes from 7 to 14, seven columns.
    c.Ellipse(p.x - r, p.y - r, p.x + r + 1, p.y + r + 1);
}

// Words with their top left at `p`, no box behind them.
void Ecrit(Canevas &c, TPoint p, const std::string &texte) {
    // The brush stays off afterwards, so whatever needs a fill turns it back on first, as Disque
    // does.
    c.PinceauPlein(false);
    c.EcritTexte(p, texte);
}

void DessineLegende(Canevas &c, const TPlaceLegende &legende, int ht) {
    for (const TArticleLegende &a : legende.articles) {
        const int x = a.place.x;
        const int milieu = a.place.y + ht / 2;
        // This width and the gap of ht / 3 before the words must match what PlaceLegende reserves,
        // or entries would run into each other.
        const int largeur = kEchantillon * ht;
        c.CouleurCrayon(a.couleur);
        switch (a.sorte) {
        case TArticleLegende::Barre:
            // The bar is one text height wide, centred in the sample: with ht = 16 it takes
            // columns x + 8 to x + 23 of 32.
            Rectangle(c, x + ht / 2, a.place.y + 2, x + largeur - ht / 2, a.place.y + ht - 1);
            break;
        case TArticleLegende::Trait:
            Horizontale(c, x, x + largeur, milieu);
            Horizontale(c, x, x + largeur, milieu + 1);
            break;
        case TArticleLegende::Tirets:
            Tirets(c, x, x + largeur, milieu);
            break;
        case TArticleLegende::Point:
            Disque(c, {x + largeur / 2, milieu}, std::max(1, ht / 5), a.couleur);
            break;
        }
        Ecrit(c, {x + largeur + ht / 3, a.place.y}, a.texte);
    }
}

// An axis: its marks' grid lines and texts from 0 to `maximum` every `pas`, then its two lines.
void DessineAxe(Canevas &c, const TCadreTendances &k, int haut, int bas, double maximum, double pas,
                double echelle, const std::string &suite, const TTextesTendances &textes, int ht) {
    // `v` counts in the unit shown while `maximum` is in the panel's own unit, hence `echelle`.
    // The 1e-9 keeps the top mark when repeated additions overshoot it by a rounding error. `pas`
    // must be above 0 for the loop to end.
    for (double v = 0; v <= maximum * echelle + 1e-9; v += pas) {
        const double part = maximum > 0 ? v / (maximum * echelle) : 0;
        const int y = bas - static_cast<int>(std::lround(part * (bas - haut)));
        // The mark at 0 gets no grid line, since the black base line is drawn on that row.
        if (v > 0) {
            c.CouleurCrayon(kCouleurGrilleTendances);
            Horizontale(c, k.gauche + 1, k.droite, y);
        }
        const std::string texte = TexteAxe(v, textes) + suite;
        // Right-aligned: the text ends half a text height left of the axis and is centred on its
        // mark's row.
        Ecrit(c, {k.gauche - ht / 2 - c.EtendueTexte(texte).x, y - ht / 2}, texte);
    }
    c.CouleurCrayon(kNoir);
    Verticale(c, k.gauche, haut, bas + 1);
    Horizontale(c, k.gauche, k.droite, bas);
}

void DessineEnergie(Canevas &c, const TCadreTendances &k, const TBilanPeriode &bilan, int ht) {
    for (std::size_t i = 0; i < bilan.jours.size(); ++i) {
        const TJourPeriode &j = bilan.jours[i];
        // A day not logged shows neither a bar nor a target tick.
        if (!j.note)
            continue;
        c.CouleurCrayon(kCouleurEnergie);
        Rectangle(c, GaucheBarre(k, i), YEnergie(k, j.totaux.energieKcal), DroiteBarre(k, i),
                  k.basEnergie);
        // The day's target across its slot, thicker once the type is large.
        c.CouleurCrayon(kCouleurCible);
        // Drawn after the bar so that it stays visible across it. The extra rows go upwards from
        // the target's own row: 2 rows up to ht = 23, 3 from ht = 24.
        const int y = YEnergie(k, j.totaux.cibleKcal);
        for (int e = 0; e < std::max(2, ht / 8); ++e)
            Horizontale(c, GaucheJour(k, i), DroiteJour(k, i), y - e);
    }
}

// `n` is 0 for carbohydrate, 1 for protein and 2 for fat, the same order as in But and in
// DessineParts' colours; the three must change together.
double Part(const TTotaux &t, int n) {
    return n == 0 ? t.partGlucides : n == 1 ? t.partProtides : t.partLipides;
}
double But(const TPartsEnergie &p, int n) {
    return n == 0 ? p.glucides : n == 1 ? p.protides : p.lipides;
}

void DessineParts(Canevas &c, const TCadreTendances &k, const TBilanPeriode &bilan, int ht) {
    const TCouleur couleurs[] = {kCouleurGlucides, kCouleurProtides, kCouleurLipides};
    const int epaisseur = ht >= 16 ? 2 : 1;
    // The goals come first, so that the lines and points lie over them. They are drawn for days
    // not logged too, and each day uses its own goals, so a change of goal shows as a step.
    for (int n = 0; n < 3; ++n) {
        c.CouleurCrayon(couleurs[n]);
        for (std::size_t i = 0; i < bilan.jours.size(); ++i)
            for (int e = 0; e < epaisseur; ++e)
                Tirets(c, GaucheJour(k, i), DroiteJour(k, i),
                       YPart(k, But(bilan.jours[i].objectifs, n)) + e);
    }
    // Each share's line joins the days logged one after the other; a day not logged breaks it.
    const int r = std::clamp((DroiteJour(k, 0) - GaucheJour(k, 0)) / 4, 1, std::max(1, ht / 5));
    // The radius above is a quarter of a day's slot, between 1 and a fifth of the text height: a
    // slot of 40 pixels with ht = 15 gives 10, cut to 3. The inner max keeps clamp's upper limit
    // from falling below its lower one.
    for (int n = 0; n < 3; ++n) {
        for (std::size_t i = 0; i < bilan.jours.size(); ++i) {
            const TJourPeriode &j = bilan.jours[i];
            if (!j.note)
                continue;
            const TPoint p{CentreJour(k, i), YPart(k, Part(j.totaux, n))};
            // Only the day just before counts: after a gap the line starts again at this day's
            // point, and a logged day between two gaps shows as a point alone.
            if (i > 0 && bilan.jours[i - 1].note) {
                c.CouleurCrayon(couleurs[n]);
                for (int e = 0; e < epaisseur; ++e) {
                    c.DeplaceVers(
                        {CentreJour(k, i - 1), YPart(k, Part(bilan.jours[i - 1].totaux, n)) + e});
                    c.LigneVers({p.x, p.y + e});
                }
            }
            Disque(c, p, r, couleurs[n]);
        }
    }
}

void DessineFibres(Canevas &c, const TCadreTendances &k, const TBilanPeriode &bilan, double cible,
                   int ht) {
    // One target serves the whole period, so its dashes cross the plot in one go; 0 means there is
    // none.
    if (cible > 0) {
        c.CouleurCrayon(kCouleurFibres);
        Tirets(c, k.gauche + 1, k.droite, YFibres(k, cible));
    }
    const int r = std::clamp((DroiteJour(k, 0) - GaucheJour(k, 0)) / 3, 1, std::max(1, ht / 4));
    for (std::size_t i = 0; i < bilan.jours.size(); ++i) {
        const TJourPeriode &j = bilan.jours[i];
        // A logged day may still have no fibre total. It then gets no point, rather than one at 0
        // g that would read as a measured value.
        const auto f = j.note ? j.totaux.fibres.Total() : std::nullopt;
        if (f)
            Disque(c, {CentreJour(k, i), YFibres(k, *f)}, r, kCouleurFibres);
    }
}

// `d.mois` must be from 1 to 12, as it indexes the month names unchecked.
std::string DateCourte(const TDate &d, const TTextesTendances &textes) {
    const std::string &mois = textes.mois[static_cast<std::size_t>(d.mois - 1)];
    return textes.moisDAbord ? mois + " " + std::to_string(d.jour)
                             : std::to_string(d.jour) + " " + mois;
}

// Dates under the plot: every day, or every few days, or the months' first days, never two
// texts over each other.
void DessineDates(Canevas &c, const TCadreTendances &k, const TBilanPeriode &bilan,
                  const TTextesTendances &textes, int ht) {
    if (bilan.jours.empty())
        return;
    // The widest date is measured over the twelve months with a two-digit day, so that the spacing
    // chosen below suits them all.
    int large = 0;
    for (int m = 1; m <= 12; ++m)
        large = std::max(large, c.EtendueTexte(DateCourte({2000, m, 28}, textes)).x);
    const double parJour = static_cast<double>(k.droite - k.gauche) / bilan.jours.size();
    // How many days one text and a gap of one text height cover: a text of 40 pixels with ht = 15,
    // at 10 pixels a day, needs 5.5 days, so the step below becomes 7.
    const double besoin = (large + ht) / std::max(parJour, 1e-9);
    // Stays 0 when even 14 days are too few; the marks then go to the first days of months.
    int pas = 0;
    for (const int p : {1, 2, 3, 7, 14})
        if (!pas && p >= besoin)
            pas = p;
    // Months count as 30 days here: a need of 50 days gives a step of 2, which marks January,
    // March, May and so on. Counting from January keeps the marks on the same months every year.
    int moisPas = 1;
    for (const int m : {1, 2, 3, 6, 12})
        if (m * 30 >= besoin) {
            moisPas = m;
            break;
        }
    // Starts a full text width left of the plot, because the first date, centred on its day, may
    // stick out on that side.
    int finPrecedente = k.gauche - large;
    c.CouleurCrayon(kNoir);
    for (std::size_t i = 0; i < bilan.jours.size(); ++i) {
        const auto d = LitDate(bilan.jours[i].date);
        if (!d)
            continue;
        // A step in days counts from the period's first day, not from the calendar.
        const bool marque = pas ? i % static_cast<std::size_t>(pas) == 0
                                : d->jour == 1 && (d->mois - 1) % moisPas == 0;
        if (!marque)
            continue;
        const std::string texte = DateCourte(*d, textes);
        const int x = CentreJour(k, i);
        const int gauche = std::max(0, x - c.EtendueTexte(texte).x / 2);
        // The step in days or months is an estimate, so this check has the last word; a date
        // dropped here loses its tick as well.
        if (gauche < finPrecedente + ht / 2)
            continue;
        Verticale(c, x, k.basFibres, k.basFibres + ht / 3);
        Ecrit(c, {gauche, k.basFibres + ht / 3}, texte);
        finPrecedente = gauche + c.EtendueTexte(texte).x;
    }
}

} // namespace

TPlaceLegende PlaceLegende(Canevas &canevas, const TTextesTendances &textes, int gauche, int droite,
                           int haut) {
    const int ht = HauteurTexte(canevas);
    TPlaceLegende legende;
    legende.articles = {
        {TArticleLegende::Barre, kCouleurEnergie, textes.energie, {}},
        {TArticleLegende::Trait, kCouleurCible, textes.cible, {}},
        {TArticleLegende::Trait, kCouleurGlucides, textes.glucides, {}},
        {TArticleLegende::Trait, kCouleurProtides, textes.protides, {}},
        {TArticleLegende::Trait, kCouleurLipides, textes.lipides, {}},
        {TArticleLegende::Tirets, kNoir, textes.objectifs, {}},
        {TArticleLegende::Point, kCouleurFibres, textes.fibres, {}},
    };
    int x = gauche;
    int y = haut;
    for (TArticleLegende &a : legende.articles) {
        // Sample, gap, words, then one text height before the next entry: with ht = 12 and words
        // of 30 pixels, 24 + 4 + 30 + 12 = 70.
        const int largeur = kEchantillon * ht + ht / 3 + canevas.EtendueTexte(a.texte).x + ht;
        // An entry already at the left edge is not moved down, since one wider than the plot would
        // fit no better there and would leave an empty line.
        if (x > gauche && x + largeur > droite) {
            x = gauche;
            y += ht + ht / 4;
        }
        a.place = {x, y};
        x += largeur;
    }
    legende.bas = y + ht;
    return legende;
}

TCadreTendances DessineTendances(Canevas &canevas, const TBilanPeriode &bilan,
                                 const TTextesTendances &textes) {
    Canevas &c = canevas;
    c.CouleurPinceau(kBlanc);
    c.PinceauPlein(true);
    c.Remplissage({0, 0}, kFuchsia); // never drawn here: the whole canvas
    // The panels, the dates and the caller all use this one layout, so what is drawn agrees with
    // what JourSous finds under a point.
    const TCadreTendances k = CadreTendances(c, bilan, textes);
    const int ht = HauteurTexte(c);
    if (k.legende) {
        // The title takes one text height from row ht / 2, and the legend starts half a height
        // below it: rows 8 and 32 for ht = 16.
        Ecrit(c, {k.gauche, ht / 2}, textes.titre);
        DessineLegende(c, PlaceLegende(c, textes, k.gauche, k.droite, ht / 2 + ht + ht / 2), ht);
    }

    // A factor of 0 would make DessineAxe divide 0 by 0 at its first mark.
    const double upk = textes.unitesParKcal > 0 ? textes.unitesParKcal : 1;
    DessineAxe(c, k, k.hautEnergie, k.basEnergie, k.energieMax, k.pasEnergie, upk, "", textes, ht);
    DessineAxe(c, k, k.hautParts, k.basParts, k.partMax, 20, 1, textes.pourcent, textes, ht);
    // With the step equal to the maximum, this axis has just two marks, 0 and the top.
    DessineAxe(c, k, k.hautFibres, k.basFibres, k.fibresMax, k.fibresMax, 1, " g", textes, ht);
    // The data follow the axes so that the grid lines stay behind them.
    DessineEnergie(c, k, bilan, ht);
    DessineParts(c, k, bilan, ht);
    DessineFibres(c, k, bilan, textes.cibleFibres, ht);
    DessineDates(c, k, bilan, textes, ht);
    if (bilan.joursNotes == 0) {
        const TPoint etendue = c.EtendueTexte(textes.aucunJour);
        Ecrit(
            c,
            {(k.gauche + k.droite - etendue.x) / 2, (k.hautEnergie + k.basEnergie - etendue.y) / 2},
            textes.aucunJour);
    }
    // The texts switched the brush off; the canvas is handed back with it on.
    c.PinceauPlein(true);
    return k;
}

} // namespace Dessin
