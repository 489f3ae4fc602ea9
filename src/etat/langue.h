// The interface language of the run: chosen from the user's locale at start-up, and the texts of
// the windows in it.
#pragma once

#include <QString>
#include <string>

#include "langues/traducteur.h"
#include "plateforme/libelles_questions.h"

// French when the native name of the user's language is exactly "français", English otherwise;
// Qt's own texts follow.
void DetecteLangue();

// A key of the translation table, translated and made a QString.
QString Tr(const Traducteur &traducteur, const std::string &cle);
// Texts of our own that the translation table does not hold (UTF-8), in the current language.
QString SelonLangue(const char *enFrancais, const char *enAnglais);
// A count as the interface language writes it ("499 980", "499,980").
QString NombreSelonLangue(qsizetype n);
// The last line of a list cut short, `n` more not shown: "… et 1 autre", "… et 1 234 autres",
// "… and 3 more".
QString EtAutres(qsizetype n);
// Save, Don't save, Cancel.
TLibellesEnregistrer LibellesEnregistrer();
