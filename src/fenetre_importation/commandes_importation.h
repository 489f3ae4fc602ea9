// Fichier menu commands on the food table: add the common foods, import and export CSV.
#pragma once

#include <QString>

class QWidget;

// The common-food table of the current language, where the help files are.
QString CheminAlimentsCourants();
// Merges the common foods into TableauDisponibles and says how many were added.
void AjouteAlimentsCourants(QWidget *fenetre);
// Reads a CSV file, asks for its columns, merges its foods and shows what was done.
void ImporteAliments(QWidget *fenetre, const QString &chemin);
// Writes TableauDisponibles as CSV in the current language's conventions.
void ExporteAliments(QWidget *fenetre, const QString &chemin);
// Ask a CSV file, then import from it or export to it.
void DemandeImportation(QWidget *fenetre);
void DemandeExportation(QWidget *fenetre);
