// The command line: an optional food file and day or meal file to open, --help and --version.
#pragma once

#include <QString>
#include <QStringList>

struct TArguments {
    enum Quoi { Lancer, Aide, Version, Erreur };
    Quoi quoi = Lancer;
    QString fichier; // the food file to open instead of the default one; empty for the default
    QString texte;   // what to print for Aide, Version and Erreur (current language)
    QString journee; // a day file (".jour") to open once started; empty for none
    QString repas;   // a meal file (".repas") to open once started; empty for none
};

// Reads the arguments (the first is the program's name); texts in the current language.
TArguments AnalyseArguments(const QStringList &arguments);

// Opens the day or the meal named, and shows its window.
void OuvreDocumentsDemandes(const TArguments &arguments);
