// The questions asked before a file is lost or replaced: save the changes, or replace a file
// that changed on the disk. The caller gives every text, in the interface language.
#pragma once

#include <QMessageBox>
#include <QString>

#include "plateforme/libelles_questions.h"

class QWidget;

// Save (the default), Don't save or Cancel; the box is named "QuestionEnregistrer".
QMessageBox::StandardButton QuestionEnregistrer(QWidget *parent, const QString &question,
                                                const TLibellesEnregistrer &libelles);

// Replace, or Cancel (the default and Escape); true for Replace. `nom` names the box.
bool QuestionRemplacer(QWidget *parent, const QString &nom, const QString &texte,
                       const QString &remplacer, const QString &annuler);
// The same over the active window.
bool QuestionRemplacer(const QString &nom, const QString &texte, const QString &remplacer,
                       const QString &annuler);
