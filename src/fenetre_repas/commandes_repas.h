// The meal commands of the main window: open and save a meal file, add the meal as a food.
#pragma once

#include <QIcon>
#include <QString>

class QWidget;

// The picture of the meal window's command.
QIcon IconeRepas();

// Each asks what it needs in a dialog over `parent`, then runs the command below.
void DemandeOuvertureRepas(QWidget *parent);
void DemandeEnregistrementRepas(QWidget *parent);
// Asks a file name and saves the meal there; whether it was saved.
bool DemandeEtEnregistreRepas(QWidget *parent);
// Whether the meal may be replaced or dropped: true when nothing would be lost, or when the user
// saved it or chose not to; false for Cancel.
bool PeutAbandonnerRepas(QWidget *parent);
// Asks a name and a group, and adds the meal as a food; the dialog stays while refused.
void DemandeRecette(QWidget *parent);

// The commands without their dialogs. Each shows its own message when it fails.
bool OuvreRepas(const QString &chemin);
bool EnregistreRepas(const QString &chemin);
bool AjouteRepasCommeAliment(const QString &nom, int groupe);
