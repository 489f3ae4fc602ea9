// The Trends' exports: the chart as a PDF page or a PNG picture, the days as CSV rows, and the
// chart printed.
#pragma once

#include <QImage>
#include <QString>

#include "dessin/tendances.h"
#include "tendances/bilan_periode.h"

// The chart at the size the exports take, its type at that scale.
QImage ImageTendances(const TBilanPeriode &bilan, const Dessin::TTextesTendances &textes);
// By the name's extension: ".pdf" the chart on a landscape page, ".png" the chart, otherwise CSV
// with a row per day (the locale's separators). A failure is said; true when written.
bool ExporteTendances(const QString &chemin, const TBilanPeriode &bilan,
                      const Dessin::TTextesTendances &textes);
// The same through the save dialog.
void DemandeExportationTendances(QWidget *parent, const TBilanPeriode &bilan,
                                 const Dessin::TTextesTendances &textes);
// The chart through the print dialog.
bool ImprimeTendances(QWidget *parent, const TBilanPeriode &bilan,
                      const Dessin::TTextesTendances &textes);
