// Fichier menu commands on the food table: add the common foods, import and export CSV.
#pragma once

#include <QString>

class TForm1;

void CreeCommandesImportation(TForm1 *fenetre);

// The common-food table of the current language, where the help files are.
QString CheminAlimentsCourants();
// Merges the common foods into TableauDisponibles and says how many were added.
void AjouteAlimentsCourants(TForm1 *fenetre);
// Reads a CSV file, asks for its columns, merges its foods and shows what was done.
void ImporteAliments(TForm1 *fenetre, const QString &chemin);
// Writes TableauDisponibles as CSV in the current language's conventions.
void ExporteAliments(TForm1 *fenetre, const QString &chemin);
