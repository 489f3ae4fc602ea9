// The refresh that reaches every window, and the few requests one window makes of another. The
// windows register what they do and the shell wires the requests at start-up: nothing here
// knows a window.
#pragma once

#include <functional>
#include <string>

#include "langues/traducteur.h"
#include "model/tableau.h"

class QObject;
class QWidget;

// Set once the main window has finished its start-up; AppliqueLangue does nothing before.
extern bool Initialise;

// Places in the order of a refresh: the main window, the food editor, the report window, then
// the windows added since, in the order they registered.
enum class TOrdreRafraichissement { Principale, Editeur, Rapport, Ajouts };
using TRafraichisseur = std::function<void(QObject *Sender)>;

// Registers the refresh of `fenetre` at its place of the order, for as long as `fenetre` lives.
void InscritRafraichisseur(TOrdreRafraichissement ordre, QObject *fenetre,
                           TRafraichisseur rafraichit);

// Sets the language and refreshes every registered window in order; does nothing until the main
// window has finished its start-up. The language commands, and the commands that change what
// several windows show (units, load, purge, adjustment), end with it.
void AppliqueLangue(QObject *Sender, langues langue);

// Registers a window that shows the meal: `suit` runs at each repaint of the main window, as
// long as `fenetre` lives.
void InscritSuiviDuRepas(QObject *fenetre, std::function<void()> suit);
// Runs the registered `suit` of every window that shows the meal.
void RafraichitSuivisDuRepas();

// What one window asks of another; the shell sets each at start-up.
struct TLiensFenetres {
    // The main window chooses again the food its box shows (its ChoixAlimentExecute).
    std::function<void(QObject *Sender)> choixAliment;
    // After a change of the meal made elsewhere than by a step: the report and the energy bar
    // follow.
    std::function<void(QObject *Sender)> repasChange;
    // After the food editor changed `table`: the main window, and the report when it lists the
    // available foods.
    std::function<void(QObject *Sender, TTableau_aliments *table)> tableEditee;
    // The report window was closed: the command that showed it loses its mark.
    std::function<void(QObject *Sender)> rapportFerme;
    // Whether the main window is in choose mode, where no step changes the selected food.
    std::function<bool()> modeChoix;
    // The balance dialog for the current meal, over `parent`.
    std::function<void(QWidget *parent)> equilibreRepas;
    // The Day window shown at `date` (ISO "YYYY-MM-DD").
    std::function<void(const std::string &date)> montreJour;
    // The period the Trends show changed: the diagram draws it again when it shows it.
    std::function<void()> periodeChangee;
};
TLiensFenetres &LiensFenetres();

// Each runs its link, and does nothing while the shell has not set it.
void DemandeChoixAliment(QObject *Sender);
void SignaleRepasChange(QObject *Sender);
void SignaleTableEditee(QObject *Sender, TTableau_aliments *table);
void SignaleRapportFerme(QObject *Sender);
void DemandeEquilibreRepas(QWidget *parent);
void DemandeJour(const std::string &date);
void SignalePeriodeChangee();
// True while the link is not set: without a main window, no step is under way.
bool EnModeChoix();
