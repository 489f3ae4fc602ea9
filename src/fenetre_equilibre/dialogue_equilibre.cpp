// The balance dialog: the meal's foods and their proposed grams, recomputed at each change of the
// energy aimed at, a lock or a bound.
#include "fenetre_equilibre/dialogue_equilibre.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "equilibrage/equilibrage.h"
#include "equilibrage/suggestion.h"
#include "etat/annulation_repas.h"
#include "etat/apercu_diagramme.h"
#include "etat/etat_module.h"
#include "etat/langue.h"
#include "etat/rafraichissement.h"
#include "fenetre_equilibre/accessibles_equilibre.h"
#include "fenetre_equilibre/place_equilibre.h"
#include "fenetre_equilibre/textes_equilibre.h"
#include "fenetre_equilibre/visee_equilibre.h"
#include "plateforme/calcul_a_part.h"
#include "plateforme/controles.h"
#include "plateforme/locale.h"
#include "plateforme/modele_lignes.h"
#include "plateforme/texte_qt.h"
#include "repas/etat_repas.h"
#include "systeme/nombres.h"

namespace {

// Shows the meal's foods with proposed grams in a modal dialog and writes them to the meal only
// when the user applies them. The dialog works on its own rows, copied from the meal at opening;
// each change of energy, lock or bound alters those rows or the aim, then goes through Resout,
// which solves, redraws and refreshes the preview on the main triangle. Proposed grams are matched
// to rows by index, so both must keep the same order. When the target is out of reach, a search
// for helpful foods starts after a short pause and runs on another thread, and choosing one adds a
// row and solves again.
enum Colonne { Nom, Actuels, Proposes, Verrou, Minimum, Maximum, kColonnes };

// A food of the proposal: its name, and what the solver takes of it.
struct TLigne {
    std::string nom;
    // Nutrients per gram, with the current grams, the bounds and the lock.
    TAlimentAEquilibrer aliment;
};

// The table gives nutrients for a whole quantity and the solver wants them for one gram: 150 g
// holding 30 g of carbohydrate gives 0.2. `grammes` is passed separately because a food not yet in
// the meal starts at 0 whatever quantity the table describes.
TAlimentAEquilibrer ParGramme(const TAliment_contenu &c, double grammes) {
    TAlimentAEquilibrer a;
    // Keeps the division defined for a food whose quantity is zero.
    const double q = c.quantite > 0 ? c.quantite : 0.001;
    a.glucides = c.glucides / q;
    a.protides = c.protides / q;
    a.lipides = c.lipides / q;
    a.grammes = grammes;
    return a;
}

class TDialogueEquilibre : public QDialog {
public:
    // `energieKcal` is in kcal whatever unit is displayed; it is also the value the field returns
    // to when the chosen aim offers none.
    TDialogueEquilibre(QWidget *parent, double energieKcal, bool energieDonnee)
        : QDialog(parent) {
        setObjectName(QStringLiteral("DialogueEquilibre"));
        setWindowTitle(SelonLangue("Équilibrer le repas", "Balance this meal"));
        // Copies the meal into rows, so locks, bounds and added foods stay in the dialog until
        // Apply.
        for (const auto &[nom, contenu] : TableauRepas) {
            TLigne l{nom, ParGramme(contenu, contenu.quantite)};
            BornesParDefaut(l.aliment);
            lignes.push_back(l);
        }

        energie = new QDoubleSpinBox(this);
        energie->setObjectName(QStringLiteral("EnergieVisee"));
        energie->setLocale(LocaleDesNombres());
        energie->setDecimals(0);
        // The limit is set in the displayed unit and before the value, because a spin box cuts a
        // value down to its current range.
        energie->setRange(0, 100000 * UnitesParKcal());
        energie->setSuffix(QLatin1Char(' ') + VersQString(TAliment::UniteEnergie()));
        energie->setValue(energieKcal * UnitesParKcal());
        // On a day already begun, the rest of the day is the aim unless the user says otherwise.
        visee = TChoixVisee::Cree(this, energieDonnee);
        // The field has no connection yet, so this does not start a solve; the first one is
        // explicit, further down.
        if (const auto v = visee.Visee())
            energie->setValue(v->cible.energieKcal * UnitesParKcal());

        table = new QTableView(this);
        table->setObjectName(QStringLiteral("PropositionEquilibre"));
        modele = new TModeleLignes(kColonnes, table);
        modele->FixeEntetes({SelonLangue("Aliment", "Food"), SelonLangue("Grammes", "Grams"),
                             SelonLangue("Proposés", "Proposed"), SelonLangue("Gardés", "Locked"),
                             SelonLangue("Min.", "Min."), SelonLangue("Max.", "Max.")});
        for (int c = Actuels; c < kColonnes; ++c)
            modele->FixeAlignement(c, Qt::AlignRight | Qt::AlignVCenter);
        // A bound left as it was changes nothing.
        modele->FixeModification([this](int ligne, int colonne, const QString &texte, bool change) {
            // A text that ChangeBorne refuses still ends with true here: that method shows the
            // reason itself and redraws the row with the bound in force.
            if (change)
                ChangeBorne(ligne, colonne, texte);
            return true;
        });
        // The column is not looked at because MontreLignes makes only the lock column checkable.
        modele->FixeCoche([this](int ligne, int, bool cochee) { Verrouille(ligne, cochee); });
        table->setModel(modele);
        table->setEditTriggers(QAbstractItemView::DoubleClicked |
                               QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
        table->verticalHeader()->hide();
        table->horizontalHeader()->setSectionResizeMode(Nom, QHeaderView::Stretch);
        for (int c = Actuels; c < kColonnes; ++c)
            table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
        resultat = new QLabel(this);
        resultat->setObjectName(QStringLiteral("ResultatEquilibre"));
        resultat->setWordWrap(true);
        refus = new QLabel(this);
        refus->setObjectName(QStringLiteral("RefusBorne"));
        refus->setWordWrap(true);
        refus->setStyleSheet(QStringLiteral("color: #b00000"));
        refus->hide();
        suggestions = new QListWidget(this);
        suggestions->setObjectName(QStringLiteral("SuggestionsEquilibre"));
        titreSuggestions = new QLabel(SelonLangue("Aliments qui aideraient (un clic l'ajoute) :",
                                                  "Foods that would help (a click adds one):"),
                                      this);

        auto *boutons = new QDialogButtonBox(this);
        appliquer =
            boutons->addButton(SelonLangue("Appliquer", "Apply"), QDialogButtonBox::AcceptRole);
        appliquer->setObjectName(QStringLiteral("Appliquer"));
        auto *annuler =
            boutons->addButton(SelonLangue("Annuler", "Cancel"), QDialogButtonBox::RejectRole);
        annuler->setObjectName(QStringLiteral("Annuler"));

        auto *forme = new QFormLayout;
        // The choice of aim and its explanation can each be absent; the form then has only the
        // energy field.
        if (visee.choix)
            forme->addRow(SelonLangue("V&iser", "A&im at"), visee.choix);
        forme->addRow(SelonLangue("Énergie &visée", "&Energy aimed at"), energie);
        auto *disposition = new QVBoxLayout(this);
        disposition->addLayout(forme);
        if (visee.explication)
            disposition->addWidget(visee.explication);
        disposition->addWidget(table, 1);
        disposition->addWidget(refus);
        disposition->addWidget(resultat);
        disposition->addWidget(titreSuggestions);
        disposition->addWidget(suggestions);
        disposition->addWidget(boutons);
        resize(620, 460);

        attenteSuggestions = new QTimer(this);
        // Starting a running timer begins its delay again, so three keys typed 100 ms apart lead
        // to one search, 150 ms after the last.
        attenteSuggestions->setSingleShot(true);
        attenteSuggestions->setInterval(150);
        connect(attenteSuggestions, &QTimer::timeout, this, [this] { Suggestions(); });
        // The first solve comes after the widgets and the timer are made, since it writes to them,
        // and before the signals are connected.
        Remplit();
        connect(energie, &QDoubleSpinBox::valueChanged, this, [this] { Resout(); });
        if (visee.choix)
            connect(visee.choix, &QComboBox::currentIndexChanged, this, [this, energieKcal] {
                visee.Explique();
                const auto v = visee.Visee();
                // Setting the energy solves again; the same energy would not.
                const double avant = energie->value();
                // An aim that gives nothing falls back to the energy the dialog was opened with.
                energie->setValue((v ? v->cible.energieKcal : energieKcal) * UnitesParKcal());
                // The spin box signals only a real change, yet another aim can bring other shares
                // for the same energy. The comparison is made on the rounded field: 600.2 and
                // 600.4 both show 600, and only this call then solves for the new aim.
                if (energie->value() == avant)
                    Resout();
            });
        connect(suggestions, &QListWidget::itemClicked, this,
                [this](QListWidgetItem *item) { AjouteSuggestion(item); });
        connect(suggestions, &QListWidget::itemActivated, this,
                [this](QListWidgetItem *item) { AjouteSuggestion(item); });
        // The grams are written before the dialog closes, while the rows and the proposal still
        // exist.
        connect(appliquer, &QPushButton::clicked, this, [this] {
            Applique();
            accept();
        });
        connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
        // Comes last because the controls are found by object name and must all have theirs by
        // now.
        AppliqueAccessibles(this, AccessiblesEquilibre());
    }

    // Runs after Apply and Cancel alike. The preview is removed first, so that whoever redraws on
    // the signal no longer finds it.
    ~TDialogueEquilibre() override {
        ApercuDiagramme().reset();
        SignaleRepasChange(nullptr);
    }

private:
    // The proposal, then the rows.
    void Remplit() { Resout(); }

    // The rows from `lignes` and the proposal: only the cells that change are told to the view.
    void MontreLignes() {
        std::vector<TLigneAffichee> affichees;
        affichees.reserve(lignes.size());
        for (std::size_t r = 0; r < lignes.size(); ++r) {
            const TAlimentAEquilibrer &a = lignes[r].aliment;
            QString propose;
            // A solve may give fewer grams than there are rows, for instance none at all; the cell
            // then stays blank instead of showing zero.
            if (r < proposition.grammes.size()) {
                const double g = proposition.grammes[r];
                // A food proposed at none leaves the meal when applied.
                propose = g > 0 ? TexteNombre(g, 1) : SelonLangue("0 (retiré)", "0 (removed)");
            }
            // The masks hold one bit for each column. With Verrou at 3, Minimum at 4 and Maximum
            // at 5, an unlocked row may be edited in columns 16 + 32 = 48, a locked one in none;
            // the check box is always bit 8, and the last value says whether it is ticked.
            affichees.push_back({{VersQString(lignes[r].nom), TexteNombre(a.grammes, 1), propose,
                                  QString(), TexteNombre(a.minimum, 1), TexteNombre(a.maximum, 1)},
                                 false,
                                 a.verrouille ? 0u : (1u << Minimum | 1u << Maximum),
                                 {},
                                 1u << Verrou,
                                 a.verrouille ? 1u << Verrou : 0u});
        }
        modele->FixeLignes(std::move(affichees));
        MesureColonnesAuContenu(table);
    }

    void Verrouille(int ligne, bool verrouille) {
        TLigne &l = lignes.at(static_cast<std::size_t>(ligne));
        l.aliment.verrouille = verrouille;
        // Bounds typed earlier are dropped on locking and on unlocking alike: both are emptied to
        // NaN before BornesParDefaut sets them, with the new state of the lock already in place.
        l.aliment.minimum = l.aliment.maximum = std::nan("");
        BornesParDefaut(l.aliment);
        MontreRefus(QString());
        Remplit();
    }

    void ChangeBorne(int ligne, int colonne, const QString &texte) {
        if (colonne != Minimum && colonne != Maximum)
            return;
        TLigne &l = lignes.at(static_cast<std::size_t>(ligne));
        // A bound refused keeps the one in force, and says why.
        const bool minimum = colonne == Minimum;
        // A reference into the row: assigning it changes the bound the solver will get, and
        // leaving it alone keeps the old one, which the refusal then quotes.
        double &borne = minimum ? l.aliment.minimum : l.aliment.maximum;
        const QString pourquoi =
            RefusBorne(texte, minimum, minimum ? l.aliment.maximum : l.aliment.minimum);
        if (pourquoi.isEmpty()) {
            // The optional can be read without a test because RefusBorne has just parsed the same
            // text with the same separator and found a number.
            borne = *LitDecimal(DepuisQStringApprox(texte), SeparateurDecimalLocal());
            MontreRefus(QString());
        } else {
            MontreRefus((minimum ? SelonLangue("Minimum de « %1 » refusé : %2 ; il reste %3 g.",
                                               "Minimum of \"%1\" refused: %2; it stays %3 g.")
                                 : SelonLangue("Maximum de « %1 » refusé : %2 ; il reste %3 g.",
                                               "Maximum of \"%1\" refused: %2; it stays %3 g."))
                            .arg(VersQString(l.nom), pourquoi, TexteNombre(borne, 1)));
        }
        // Done after a refusal too, so that the cell goes back to the bound in force.
        Remplit();
    }

    // Why a bound typed cannot be taken (`autre`: the food's other bound); empty when it can.
    static QString RefusBorne(const QString &texte, bool minimum, double autre) {
        // The tests go from the text to the number to the other bound, so the first reason found
        // is the most basic one. With a maximum of 60, a minimum of 80 is refused, while 60 is
        // accepted and fixes the food at 60 g.
        const auto v = LitDecimal(DepuisQStringApprox(texte), SeparateurDecimalLocal());
        if (!v)
            return SelonLangue("« %1 » n'est pas un nombre de grammes",
                               "\"%1\" is not a number of grams")
                .arg(texte.trimmed());
        if (*v < 0)
            return SelonLangue("des grammes ne sont jamais négatifs", "grams are never negative");
        if (*v > kGrammesMaximum)
            return SelonLangue("%1 g au plus", "%1 g at most").arg(TexteNombre(kGrammesMaximum, 0));
        if (minimum && *v > autre)
            return SelonLangue("il dépasserait le maximum, %1 g", "it would pass the maximum, %1 g")
                .arg(TexteNombre(autre, 1));
        if (!minimum && *v < autre)
            return SelonLangue("il serait sous le minimum, %1 g",
                               "it would be under the minimum, %1 g")
                .arg(TexteNombre(autre, 1));
        return QString();
    }

    void MontreRefus(const QString &texte) {
        refus->setText(texte);
        refus->setVisible(!texte.isEmpty());
    }

    // The field holds the displayed unit and the aim is in kcal, so the conversion made when
    // filling it is undone here. The solver therefore works from the rounded figure the user sees.
    TCibleEquilibre Cible() const { return visee.Cible(energie->value() / UnitesParKcal()); }
    // Keeps the order of `lignes`, on which every reading of `proposition.grammes` by index
    // relies.
    std::vector<TAlimentAEquilibrer> Aliments() const {
        std::vector<TAlimentAEquilibrer> a;
        for (const TLigne &l : lignes)
            a.push_back(l.aliment);
        return a;
    }

    // The one place where a proposal is made: the rows, the result text, the Apply button, the
    // preview and the suggestions all follow from it, so a change to `lignes` must end here.
    void Resout() {
        proposition = Equilibre(Aliments(), Cible());
        MontreLignes();
        resultat->setText(TexteResultat());
        // An empty meal, an invalid target or a meal with nothing free to move leaves nothing
        // worth applying.
        const bool propose = proposition.issue == TIssueEquilibre::Atteint ||
                             proposition.issue == TIssueEquilibre::Approche;
        appliquer->setEnabled(propose);
        MontreApercu();
        // The suggestions look through the whole table (up to a tenth of a second): once the
        // user pauses, so that each key typed in a field answers at once.
        suggestions->clear();
        candidats.clear();
        // A search still running was started for the previous meal; its answer must not fill the
        // list for this one.
        calcul.Oublie();
        // Another food can help only when a valid target is missed, either by the closest meal
        // found or because every food is fixed. An empty meal or an invalid target gets no search.
        const bool utile =
            !proposition.atteint && (proposition.issue == TIssueEquilibre::Approche ||
                                     proposition.issue == TIssueEquilibre::RienAChanger);
        suggestions->setVisible(utile);
        titreSuggestions->setVisible(utile);
        // Starting again pushes a pending search back; stopping cancels one that the new proposal
        // has made pointless.
        if (utile)
            attenteSuggestions->start();
        else
            attenteSuggestions->stop();
    }

    // What the proposal gives; a distance only to a target aimed at, and why there is none.
    QString TexteResultat() const {
        // The cases return early, from the least information to the most, so that shares appear
        // only when there is energy to divide and a distance only when there is a valid target.
        if (proposition.issue == TIssueEquilibre::RepasVide)
            return SelonLangue("Le repas est vide : il n'y a rien à équilibrer.",
                               "The meal is empty: there is nothing to balance.");
        const QString energie = SelonLangue("Énergie : %1 %2", "Energy: %1 %2")
                                    .arg(TexteNombre(proposition.energieKcal * UnitesParKcal(), 0),
                                         VersQString(TAliment::UniteEnergie()));
        // Written as a negation so that a value that is not a number also ends here.
        if (!(proposition.energieKcal > 0))
            return energie +
                   SelonLangue(" — ces aliments n'apportent aucune énergie, il n'y a "
                               "pas de parts à équilibrer : ajoutez-en un qui en apporte.",
                               " — these foods bring no energy, there are no shares "
                               "to balance: add one that brings some.");
        QString texte = energie + SelonLangue(" — parts de l'énergie : G %1 %, P %2 %, L %3 %",
                                              " — shares of energy: G %1 %, P %2 %, L %3 %")
                                      .arg(TexteNombre(proposition.partGlucides, 1),
                                           TexteNombre(proposition.partProtides, 1),
                                           TexteNombre(proposition.partLipides, 1));
        // The same outcome has two causes, told apart by the energy aimed at: above zero, the
        // reference is what lacks energy; otherwise none was asked for.
        if (proposition.issue == TIssueEquilibre::CibleInvalide)
            return texte + (Cible().energieKcal > 0
                                ? SelonLangue(". La référence n'apporte aucune énergie : il n'y a "
                                              "pas d'équilibre à viser.",
                                              ". The reference brings no energy: there is no "
                                              "balance to aim at.")
                                : SelonLangue(". Aucune énergie n'est visée : tapez sous « Énergie "
                                              "visée » celle que le repas doit apporter.",
                                              ". No energy is aimed at: type under \"Energy aimed "
                                              "at\" the energy the meal should bring."));
        texte += SelonLangue(" — écart à l'équilibre : %1 point(s).",
                             " — distance to the balance: %1 point(s).")
                     .arg(TexteNombre(proposition.ecart, 1));
        // Tested before `atteint`, because a meal with nothing free to move can miss its target
        // too, and advice on the closest meal would not fit it.
        if (proposition.issue == TIssueEquilibre::RienAChanger)
            texte += QLatin1Char(' ') +
                     SelonLangue("Chaque aliment est gardé ou fixé par ses bornes : il n'y a "
                                 "rien à changer.",
                                 "Every food is locked or fixed by its bounds: there is nothing "
                                 "to change.");
        else if (!proposition.atteint)
            texte += QLatin1Char(' ') +
                     SelonLangue("Ces aliments ne peuvent pas atteindre la cible : voici le repas "
                                 "le plus proche ; %1.",
                                 "These foods cannot reach the target: here is the closest "
                                 "meal; %1.")
                         .arg(Conseil(proposition.conseil));
        return texte;
    }

    // The meal the proposal makes, on the main window's triangle.
    void MontreApercu() {
        // Starts from zero and adds each row's nutrients per gram times its proposed grams: 0.2 g
        // of carbohydrate per gram at 80 g adds 16 g. Without proposed grams it stays an empty
        // food.
        TAliment apercu("", 0, 0, 0, 0, tous_les_groupes);
        for (std::size_t i = 0; i < lignes.size() && i < proposition.grammes.size(); ++i) {
            const double g = proposition.grammes[i];
            apercu.Glucides() += static_cast<float>(lignes[i].aliment.glucides * g);
            apercu.Protides() += static_cast<float>(lignes[i].aliment.protides * g);
            apercu.Lipides() += static_cast<float>(lignes[i].aliment.lipides * g);
            apercu.Quantite() += static_cast<float>(g);
        }
        ApercuDiagramme() = apercu;
        // Sent once the preview is in place, so that a redraw finds the new one.
        SignaleRepasChange(nullptr);
    }

    // The foods of the table that would bring an unreachable target closest: looked for on
    // another thread over a copy of the meal and the candidates, shown if the meal is the same.
    void Suggestions() {
        suggestions->clear();
        candidats.clear();
        std::vector<TCandidat> liste;
        std::vector<std::string> noms;
        // The displayed balance and the reference are entries of the same table as the foods, so
        // they are left out by name.
        const std::string reference = EquilibreAffiche.Nom();
        for (const auto &[nom, contenu] : TableauDisponibles) {
            // The meal's table does not yet know the foods added from suggestions, hence the
            // second look, through the dialog's own rows.
            if (nom == reference || nom == EquilibreReference.Nom() || TableauRepas.contains(nom) ||
                EstDansLaProposition(nom))
                continue;
            const TAlimentAEquilibrer a = ParGramme(contenu, 0);
            // The size is read before the name is added, so the index is the place the name is
            // about to take; the search returns it and the name is found again through it.
            liste.push_back({a.glucides, a.protides, a.lipides, noms.size()});
            noms.push_back(nom);
        }
        // The work gets its own copies of the meal, the candidates and the target, and does not
        // touch the dialog or the tables, which may change meanwhile. Only the second function,
        // given the results, uses the widgets.
        calcul.Lance(
            [repas = Aliments(), liste = std::move(liste), noms = std::move(noms),
             cible = Cible()] {
                std::vector<TSuggere> trouves;
                for (const TSuggestion &s : Suggere(repas, liste, cible))
                    trouves.push_back({noms[s.index], s.grammes, s.resultat.ecart});
                return trouves;
            },
            [this](std::vector<TSuggere> trouves) { MontreSuggestions(std::move(trouves)); });
    }
    // Carries the name itself rather than an index, since the list of names belongs to the search
    // and ends with it.
    struct TSuggere {
        std::string nom;
        double grammes = 0, ecart = 0;
    };
    void MontreSuggestions(std::vector<TSuggere> trouves) {
        suggestions->clear();
        candidats.clear();
        for (const TSuggere &s : trouves) {
            auto *item = new QListWidgetItem(
                SelonLangue("%1 : %2 g (écart %3 point(s))", "%1: %2 g (distance %3 point(s))")
                    .arg(VersQString(s.nom), TexteNombre(s.grammes, 0), TexteNombre(s.ecart, 1)),
                suggestions);
            // Each item remembers its place in `candidats`, so the two must be emptied and filled
            // together.
            item->setData(Qt::UserRole, static_cast<qulonglong>(candidats.size()));
            candidats.push_back(s.nom);
        }
    }
    bool EstDansLaProposition(const std::string &nom) const {
        for (const TLigne &l : lignes)
            if (l.nom == nom)
                return true;
        return false;
    }

    void AjouteSuggestion(QListWidgetItem *item) {
        // Read before anything else: the solve at the end empties the list, and the item goes with
        // it.
        const auto index = static_cast<std::size_t>(item->data(Qt::UserRole).toULongLong());
        if (index >= candidats.size())
            return;
        // The food is looked up again by name, and nothing is added if the table no longer has it.
        const auto trouve = TableauDisponibles.find(candidats[index]);
        if (trouve == TableauDisponibles.end())
            return;
        // The row starts at 0 g, between bounds of its own; the grams shown in the suggestion are
        // not copied, because the solve that follows works them out with the rest of the meal.
        TLigne l{trouve->first, ParGramme(trouve->second, 0)};
        l.aliment.minimum = 0;
        l.aliment.maximum = kGrammesSuggeresMaximum;
        lignes.push_back(l);
        Remplit();
    }

    // Hands over all the rows in one call, foods proposed at 0 g included, and signals a change
    // only if that call reports one.
    void Applique() {
        std::vector<std::pair<std::string, float>> grammes;
        for (std::size_t i = 0; i < lignes.size() && i < proposition.grammes.size(); ++i)
            grammes.emplace_back(lignes[i].nom, static_cast<float>(proposition.grammes[i]));
        if (FixeGrammesEnBloc(grammes, EnModeChoix()))
            SignaleRepasChange(this);
    }

    // The dialog's working copy; rows are added at the end and none is removed, so an index stays
    // good while the dialog is open.
    std::vector<TLigne> lignes;
    std::vector<std::string> candidats; // names of the suggestions shown
    // Result of the last solve, valid for `lignes` as they were then; whoever changes the rows
    // must solve again before reading it.
    TResultatEquilibre proposition;
    // In the displayed unit, not in kcal.
    QDoubleSpinBox *energie;
    QTableView *table;
    TModeleLignes *modele;
    QLabel *resultat, *refus, *titreSuggestions;
    QListWidget *suggestions;
    QPushButton *appliquer;
    TChoixVisee visee;
    QTimer *attenteSuggestions;
    // Declared last, so destroyed first, while the members its callback uses still exist.
    TCalculAPart<std::vector<TSuggere>> calcul{this};
};

} // namespace

// Returns only once the dialog is closed. The result of exec is not needed: Apply has already
// written the meal, and leaving this function destroys the dialog, which removes the preview.
void DemandeEquilibre(QWidget *parent, double energieKcal, const QWidget *diagramme,
                      bool energieDonnee) {
    TDialogueEquilibre dialogue(parent, energieKcal, energieDonnee);
    PlaceHorsDuDiagramme(&dialogue, diagramme);
    dialogue.exec();
}
