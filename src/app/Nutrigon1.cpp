// The main window: its actions, menus, tool bar and controls at their design places, and the
// keys of + and −.
#include "app/Nutrigon1.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "app/Apropos.h"
#include "app/ajouts.h"
#include "app/fenetres.h"
#include "app/icones.h"
#include "dessin/diagramme.h"
#include "etat/apercu_diagramme.h"
#include "etat/vos_aliments.h"
#include "plateforme/application.h"
#include "plateforme/boite_recherche.h"
#include "plateforme/commandes_ajoutees.h"
#include "plateforme/controles.h"
#include "plateforme/dialogue_fichier.h"

// ---- Main window --------------------------------------------------------------------------

namespace {
// Decodes the literal as UTF-8, because the captions hold accents: "Paramètres" is 11 bytes for 10
// characters, and a Latin-1 reading would show two wrong characters in place of the è.
QString U(const char *utf8) {
    return QString::fromUtf8(utf8);
}
} // namespace

// The steps depend on one another. CreeBarres puts the actions in menus, so CreeActions comes
// first; Relie connects signals of both actions and controls, and a connection from an object not
// yet made would do nothing; CreeCommandesAjoutees comes last and receives a window whose actions,
// bars and controls all exist.
TForm1::TForm1(QWidget *parent) : QMainWindow(parent) {
    // A new main window starts with no file and has not started up.
    FichierCourant = TFichierCourant();
    Initialise = false;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setFont(PoliceDesFenetres());

    CreeActions();
    CreeBarres();
    CreeControles();
    CreeDialogues();
    Relie();
    CreeCommandesAjoutees(this);

    resize(613, 428);
    move(31, 112);
}

// The two file dialogs are deleted by hand here. The actions, bars and controls have Qt parents
// and go when the base class destroys the window's children, after this body has run.
TForm1::~TForm1() {
    delete DialogueOuvrir;
    delete DialogueEnregistrer;
}

// Each dialog is made once and shown again at every use, so what is set here is only its starting
// state. In Filter the text before the bar is the caption and the part after it is the pattern;
// DefaultExt is written without its dot.
void TForm1::CreeDialogues() {
    DialogueOuvrir = new TDialogueFichier(TDialogueFichier::Ouvrir, this);
    DialogueOuvrir->DefaultExt = QStringLiteral("ngon");
    DialogueOuvrir->Filter = U("Fichier d'aliments|*.ngon");
    DialogueEnregistrer = new TDialogueFichier(TDialogueFichier::Enregistrer, this);
    DialogueEnregistrer->DefaultExt = QStringLiteral("ngon");
    DialogueEnregistrer->FileName = U("Sans titre");
    DialogueEnregistrer->Filter = U("fichiers d'aliments|*.ngon");
}

// Connects actions and controls to the handlers of the form. A new action or button does nothing
// until it gets its line here, and it must have been created before this runs.
void TForm1::Relie() {
    const auto relie = [this](QAction *action, void (TForm1::*gestionnaire)(QObject *)) {
        RelieGestionnaire(this, action, &QAction::triggered, gestionnaire);
    };
    connect(FileOpen1, &QAction::triggered, this, [this] {
        // Another table replaces this one: its unsaved changes are offered for saving first.
        if (PeutAbandonnerModifications() && DialogueOuvrir->Execute())
            ChargeExecute(FileOpen1);
    });
    // The handler runs only after the dialog is accepted; a cancelled dialog leaves the file and
    // the table as they were.
    connect(FileSaveAs1, &QAction::triggered, this, [this] {
        if (DialogueEnregistrer->Execute())
            SauveSousExecute(FileSaveAs1);
    });
    // Goes through close() rather than ending the application, so that quitting from the menu
    // raises the same close event as the window's own close button.
    connect(FileExit1, &QAction::triggered, this, &QWidget::close);
    relie(Enregistre, &TForm1::EnregistreExecute);
    // The two report actions set their check marks themselves: undo Qt's own toggle first.
    for (QAction *rapport : {AlimentsDisponibles, BilanRepas})
        connect(rapport, &QAction::triggered, this, [this, rapport](bool coche) {
            // Qt has already flipped the mark when triggered arrives, and `coche` is the new
            // state. For an unchecked report, a click gives true, this line puts back false, and
            // the handler starts from the state the user saw before clicking. setChecked does not
            // emit triggered, so the lambda is not entered again.
            rapport->setChecked(!coche);
            if (rapport == BilanRepas)
                BilanRepasExecute(rapport);
            else
                AlimentsDisponiblesExecute(rapport);
        });
    relie(BoiteSaisie, &TForm1::BoiteSaisieExecute);
    relie(EnergieEn, &TForm1::EnergieEnExecute);
    relie(PourcentEn, &TForm1::PourcentEnExecute);
    relie(Francais, &TForm1::FrancaisExecute);
    relie(Anglais, &TForm1::AnglaisExecute);
    relie(HelpContents1, &TForm1::HelpContents1Execute);
    relie(Action1, &TForm1::Action1Execute);
    relie(initialisation, &TForm1::initialisationExecute);
    relie(Rafraichit, &TForm1::RafraichitExecute);
    relie(RafraichitEtape2, &TForm1::RafraichitEtape2Execute);
    relie(Charge, &TForm1::ChargeExecute);
    relie(SauveSous, &TForm1::SauveSousExecute);
    relie(ChoixAliment, &TForm1::ChoixAlimentExecute);
    relie(ActiveChoisit, &TForm1::ActiveChoisitExecute);
    relie(ActiveModifie, &TForm1::ActiveModifieExecute);
    relie(PurgeRepas, &TForm1::PurgeRepasExecute);
    relie(AjusteValeurEnergetique, &TForm1::AjusteValeurEnergetiqueExecute);
    relie(Ajoute, &TForm1::AjouteExecute);
    relie(Enleve, &TForm1::EnleveExecute);
    relie(Fixe_increment, &TForm1::Fixe_incrementExecute);

    // The controls call their handlers directly, not through the actions.
    const auto clic = [this](QPushButton *bouton, void (TForm1::*gestionnaire)(QObject *)) {
        RelieGestionnaire(this, bouton, &QPushButton::clicked, gestionnaire);
    };
    // A button and the action of the same purpose share just the handler: disabling ActiveChoisit
    // does not grey Choisir, and the reverse holds too. Code that forbids a command has to deal
    // with both.
    clic(Choisir, &TForm1::ActiveChoisitExecute);
    clic(Modif, &TForm1::ActiveModifieExecute);
    clic(Purge, &TForm1::PurgeRepasExecute);
    clic(Ajuste, &TForm1::AjusteValeurEnergetiqueExecute);
    clic(Boutmoins, &TForm1::EnleveExecute);
    clic(Boutplus, &TForm1::AjouteExecute);
    // However the item was checked (click, keys, accessibility action), the step follows it.
    connect(IncrementElements, &QButtonGroup::idToggled, this, [this](int, bool coche) {
        // The group reports each change twice, once for the item left and once for the item taken.
        // Going from "5 g" to "50 g" gives id 0 with false and id 2 with true; this test keeps the
        // second, so the handler runs once.
        if (coche)
            Fixe_incrementExecute(Increment);
    });
    // Only the user's choices run the choice handler, not the refills of the list: a pick in
    // either list, or a name typed (boite_recherche.h). The diagram shows the new choice at once.
    connect(BoitChoixAlim, &QComboBox::activated, this, [this] {
        // The flag is raised before the refresh because the drawing callback below reads it: a
        // picture made with the flag still down could lack the segment of a food that has no point
        // yet.
        ChoixAlimentExecute(BoitChoixAlim);
        ChoixDeLUtilisateur = true;
        RafraichitEtape2Execute(this);
    });
    // The callback is kept by the paint box and reads the form's fields at the time of drawing. A
    // change of state therefore needs no new callback, only a repaint of Ecran1.
    Ecran1->FixeDessinateur([this] {
        // The day's meals and a proposal's preview, when there are any, over the usual picture.
        const std::vector<TAjoutDiagramme> ajouts = AjoutsDuDiagramme();
        // A food the program selected and no one has eaten yet has no point worth a segment, nor
        // has the placeholder that stands for no choice.
        const bool segment = (ChoixDeLUtilisateur && AlimentChoisiEstUnChoix()) ||
                             Dessin::EstDessine(AlimentChoisi);
        // `ajouts` is local to the callback, so its address is good for this call alone and must
        // not be kept by the drawing code. A null pointer stands for no additions.
        Dessin::DessineDiagramme(Ecran1->Image(), Ecran1->PoliceDuDessin(),
                                 {TableauRepas, TotalAvantChoix, AlimentChoisi, TotalRepas,
                                  EquilibreAffiche, ajouts.empty() ? nullptr : &ajouts, segment});
    });
    // In modify mode + and - change the quantity whichever control has the focus.
    qApp->installEventFilter(this);
}

// Makes an action owned by ActionManager1, which must exist already. A negative `image` means no
// icon, while 0 is a number like the others. The category is stored as a property only: the menus
// are filled from the lists in CreeBarres, so changing a category moves nothing.
QAction *TForm1::NouvelleAction(const char *nom, const QString &libelle, const QString &categorie,
                                int image, bool actif) {
    auto *action = new QAction(libelle, ActionManager1);
    action->setObjectName(QString::fromLatin1(nom));
    action->setProperty("Categorie", categorie);
    if (image >= 0)
        action->setIcon(ImageAction(image));
    // Menu entry and tool button follow this one state, and a disabled action does not answer its
    // shortcut either.
    action->setEnabled(actif);
    return action;
}

namespace {
// Set on the actions that have a hint: the others show no tool tip of Qt's making.
const char *const kAvecIndice = "nutrigon_avec_indice";
} // namespace

// Splits a hint of the form "short|long" into tool tip and status text. Without a bar the whole
// text serves for both, as with "Rubriques d'aide".
void TForm1::FixeHint(QAction *action, const QString &hint) {
    // eventFilter looks for this mark: an action given a tool tip without it would have the tip
    // suppressed on the tool bar.
    action->setProperty(kAvecIndice, true);
    // For "Ouvrir|Ouvrir un fichier existant" the bar is at index 6: left(6) gives "Ouvrir" and
    // mid(7) the sentence after the bar.
    const qsizetype barre = hint.indexOf(QLatin1Char('|'));
    action->setToolTip(barre < 0 ? hint : hint.left(barre));
    action->setStatusTip(barre < 0 ? hint : hint.mid(barre + 1));
}

// Creates the actions without connecting or showing them. Those created with false stay grey until
// other code enables them; nothing in this function does.
void TForm1::CreeActions() {
    ActionManager1 = new QObject(this);
    ActionManager1->setObjectName(QStringLiteral("ActionManager1"));
    const QString fichier = U("Fichier"), outils = U("Outils"), parametres = U("Paramètres"),
                  langage = U("Language"), aide = U("Aide"), aucune;

    FileOpen1 = NouvelleAction("FileOpen1", U("&Ouvrir..."), fichier, 51, true);
    // The shortcut works because CreeBarres adds the action to a menu and to the tool bar; Qt
    // ignores the shortcut of an action that belongs to no widget.
    FileOpen1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    FixeHint(FileOpen1, U("Ouvrir|Ouvrir un fichier existant"));
    Enregistre = NouvelleAction("Enregistre", U("&Enregistre"), fichier, 8, false);
    FileSaveAs1 = NouvelleAction("FileSaveAs1", U("Enregistrer &sous..."), fichier, 52, true);
    FixeHint(FileSaveAs1, U("Enregistrer sous|Enregistrer le fichier actif sous un nouveau nom"));
    FileExit1 = NouvelleAction("FileExit1", U("&Quitter"), fichier, 48, true);
    FixeHint(FileExit1, U("Quitter|Quitter l'application"));

    AlimentsDisponibles =
        NouvelleAction("AlimentsDisponibles", U("&Aliments Disponibles"), outils, 56, false);
    // Being checkable makes Qt flip the mark at each click, which Relie undoes so that the handler
    // alone decides it.
    AlimentsDisponibles->setCheckable(true);
    BilanRepas = NouvelleAction("BilanRepas", U("&Bilan Repas"), outils, 55, false);
    BilanRepas->setCheckable(true);
    BoiteSaisie = NouvelleAction("BoiteSaisie", U("&Editeur d'aliment"), outils, 12, false);

    EnergieEn = NouvelleAction("EnergieEn", U("&EnergieEn"), parametres, -1, false);
    PourcentEn = NouvelleAction("PourcentEn", U("&PourcentEn"), parametres, -1, false);

    Francais = NouvelleAction("Francais", U("&Français"), langage, 53, false);
    Anglais = NouvelleAction("Anglais", U("&English"), langage, 54, false);

    HelpContents1 = NouvelleAction("HelpContents1", U("&Rubriques d'aide"), aide, 50, true);
    FixeHint(HelpContents1, U("Rubriques d'aide"));
    Action1 = NouvelleAction("Action1", U("&A propos"), aide, 45, false);

    // From here on the actions have no icon or category, and CreeBarres places them in no menu or
    // tool bar. They are still wired in Relie, so triggering one from code runs its handler.
    initialisation = NouvelleAction("initialisation", U("initialisation"), aucune, -1, true);
    Rafraichit = NouvelleAction("Rafraichit", U("Rafraichit"), aucune, -1, true);
    RafraichitEtape2 = NouvelleAction("RafraichitEtape2", U("RafraichitEtape2"), aucune, -1, true);
    Charge = NouvelleAction("Charge", U("Charge"), aucune, -1, true);
    SauveSous = NouvelleAction("SauveSous", U("SauveSous"), aucune, -1, true);
    ChoixAliment = NouvelleAction("ChoixAliment", U("ChoixAliment"), aucune, -1, true);
    ActiveChoisit = NouvelleAction("ActiveChoisit", U("ActiveChoisit"), aucune, -1, true);
    ActiveModifie = NouvelleAction("ActiveModifie", U("ActiveModifie"), aucune, -1, true);
    PurgeRepas = NouvelleAction("PurgeRepas", U("PurgeRepas"), aucune, -1, true);
    AjusteValeurEnergetique =
        NouvelleAction("AjusteValeurEnergetique", U("AjusteValeurEnergetique"), aucune, -1, true);
    Ajoute = NouvelleAction("Ajoute", U("Ajoute"), aucune, -1, true);
    Enleve = NouvelleAction("Enleve", U("Enleve"), aucune, -1, true);
    Fixe_increment = NouvelleAction("Fixe_increment", U("Fixe_increment"), aucune, -1, true);
}

// Stacks the menu bar and the tool bar in a single widget, which takes the place of the window's
// menu. The bars ask for 29 + 26 = 55 pixels; a change to either height must go with
// kHauteurBarres, which also shifts every control placed by CreeControles.
void TForm1::CreeBarres() {
    auto *barres = new QWidget(this);
    barres->setObjectName(QStringLiteral("Barres"));
    auto *disposition = new QVBoxLayout(barres);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);

    ActionMainMenuBar1 = new QMenuBar(barres);
    ActionMainMenuBar1->setObjectName(QStringLiteral("ActionMainMenuBar1"));
    // On a platform with a global menu bar, a native one would leave the window and break the
    // fixed stack of bars.
    ActionMainMenuBar1->setNativeMenuBar(false);
    ActionMainMenuBar1->setFixedHeight(29);
    ActionMainMenuBar1->setFont(PoliceDesFenetres());

    // The order of the list is the order on screen. The menu does not own the actions, so one
    // action can stand in a menu and in the tool bar at the same time.
    const auto menu = [this](const char *nom, const QString &titre,
                             std::initializer_list<QAction *> actions) {
        QMenu *m = ActionMainMenuBar1->addMenu(titre);
        m->setObjectName(QString::fromLatin1(nom));
        m->addActions(actions);
    };
    menu("MenuFichier", U("&Fichier"), {FileOpen1, Enregistre, FileSaveAs1, FileExit1});
    menu("MenuOutils", U("&Outils"), {AlimentsDisponibles, BilanRepas, BoiteSaisie});
    menu("MenuParametres", U("&Paramètres"), {EnergieEn, PourcentEn});
    menu("MenuLangage", U("&Langage"), {Francais, Anglais});
    menu("MenuAide", U("&Aide"), {HelpContents1, Action1});

    ActionToolBar1 = new QToolBar(barres);
    ActionToolBar1->setObjectName(QStringLiteral("ActionToolBar1"));
    ActionToolBar1->setFixedHeight(26);
    ActionToolBar1->setMovable(false);
    ActionToolBar1->setFloatable(false);
    ActionToolBar1->setIconSize(QSize(16, 16));
    // Captions are not drawn, and Qt falls back on them for tool tips; eventFilter hides that
    // fallback for actions without a hint.
    ActionToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ActionToolBar1->addActions({FileOpen1, Enregistre, BilanRepas, AlimentsDisponibles, FileExit1});

    disposition->addWidget(ActionMainMenuBar1);
    disposition->addWidget(ActionToolBar1);
    barres->setFixedHeight(kHauteurBarres);
    setMenuWidget(barres);
}

// Builds the controls inside zoneClient, at fixed places. Only Ecran1 follows the window's size,
// through eventFilter; the others stay where they are put here.
void TForm1::CreeControles() {
    zoneClient = new QWidget(this);
    zoneClient->setObjectName(QStringLiteral("ZoneClient"));
    setCentralWidget(zoneClient);

    // Places are given in client coordinates of the whole window, bars included.
    const auto place = [](QWidget *w, const char *nom, int x, int y, int largeur, int hauteur) {
        // zoneClient begins below the bars, so their height is taken off y while x is unchanged.
        // Give y as measured from the top of the window: 72 becomes 72 - kHauteurBarres.
        PlaceControle(w, nom, x, y - kHauteurBarres, largeur, hauteur);
    };

    BoitChoixAlim = new QComboBox(zoneClient);
    BoitChoixAlim->setEditable(true);
    // By default an editable box adds the typed text to its list on Enter; with NoInsert, typing a
    // name cannot create an entry.
    BoitChoixAlim->setInsertPolicy(QComboBox::NoInsert);
    BoitChoixAlim->setEditText(U("ChoixAliment"));
    InstalleRecherche(BoitChoixAlim);
    // The foods the user took at meals of this name first.
    SuitFoisDansBoite(BoitChoixAlim, FoisVosAlimentsDuRepasCourant);
    place(BoitChoixAlim, "BoitChoixAlim", 8, 72, 145, 21);

    const auto bouton = [&](const char *nom, const char *texte, int x, int y, int l, int h) {
        auto *b = new QPushButton(U(texte), zoneClient);
        b->setAutoDefault(false);
        place(b, nom, x, y, l, h);
        return b;
    };
    Choisir = bouton("Choisir", "Choisir", 152, 72, 49, 25);
    Modif = bouton("Modif", "Modif", 152, 104, 49, 25);
    Purge = bouton("Purge", "Purge", 152, 136, 49, 25);
    Ajuste = bouton("Ajuste", "Ajuste", 152, 168, 49, 25);
    Boutmoins = bouton("Boutmoins", "-", 8, 104, 65, 25);
    // Starts from the button's own font so that only the size changes and the family stays that of
    // the window.
    QFont grand = Boutmoins->font();
    grand.setPixelSize(16);
    Boutmoins->setFont(grand);
    Boutplus = bouton("Boutplus", "+", 80, 104, 65, 25);

    AjusteValEn = new QLineEdit(U("AjusteValEn"), zoneClient);
    place(AjusteValEn, "AjusteValEn", 152, 200, 49, 21);

    Increment = new QGroupBox(U("Valeur de l'increment"), zoneClient);
    place(Increment, "Increment", 8, 136, 137, 41);
    // Three columns in 137 pixels: a small indicator keeps "10 g" and "50 g" whole.
    Increment->setStyleSheet(QStringLiteral(
        "QRadioButton { spacing: 3px; } QRadioButton::indicator { width: 11px; height: 11px; }"));
    IncrementElements = new QButtonGroup(Increment);
    IncrementElements->setObjectName(QStringLiteral("IncrementElements"));
    const char *const elements[] = {"5 g", "10 g", "50 g"};
    for (int i = 0; i < 3; ++i) {
        auto *radio = new QRadioButton(U(elements[i]), Increment);
        radio->setObjectName(QStringLiteral("Increment%1").arg(i));
        // The columns start at 4, 47 and 90, and the last ends at 133, inside the 137 pixels of
        // the group.
        radio->setGeometry(4 + i * 43, 18, 43, 19);
        // The id is the position in `elements`: 0 for 5 g, 1 for 10 g, 2 for 50 g. The tab order
        // below finds the items by these ids. None is checked here, so the group has no current
        // step until one is set.
        IncrementElements->addButton(radio, i);
    }

    PoidsRepasUnite = new QLabel(U("PoidsRepasUnite"), zoneClient);
    place(PoidsRepasUnite, "PoidsRepasUnite", 136, 239, 82, 13);

    PoidsRepas = new QProgressBar(zoneClient);
    PoidsRepas->setOrientation(Qt::Vertical);
    PoidsRepas->setTextVisible(false);
    PoidsRepas->setRange(0, 100);
    PoidsRepas->setValue(0);
    place(PoidsRepas, "PoidsRepas", 184, 256, 17, 169);

    Ecran1 = new TBoiteDessin(zoneClient);
    place(Ecran1, "Ecran1", 206, 72, 400, 350);

    // Tab goes through the controls as they are read, row by row, not as they were made.
    QWidget *const lecture[] = {BoitChoixAlim,
                                Choisir,
                                Boutmoins,
                                Boutplus,
                                Modif,
                                IncrementElements->button(0),
                                IncrementElements->button(1),
                                IncrementElements->button(2),
                                Purge,
                                Ajuste,
                                AjusteValEn};
    // Each call puts one control right after the one before it, so the pairs must be linked in
    // reading order. A control added to the form needs its place in `lecture`.
    for (std::size_t i = 1; i < std::size(lecture); ++i)
        setTabOrder(lecture[i - 1], lecture[i]);
    // Installed only now because eventFilter uses Modif and Ecran1. Relie installs the same filter
    // on the application, so zoneClient's events can pass through it twice; that does no harm,
    // since repaint requests are merged and the second resize sets the same rectangle.
    zoneClient->installEventFilter(this);
}

// Once installed on the application, this sees the events of every widget in the program, so each
// branch must check the object as well as the event type. Returning true stops the event there;
// the paint and resize branches only react and let it go on.
bool TForm1::eventFilter(QObject *objet, QEvent *event) {
    // A tool button whose action has no hint would show its caption as a tool tip.
    if (event->type() == QEvent::ToolTip)
        if (auto *bouton = qobject_cast<QToolButton *>(objet);
            bouton && bouton->parentWidget() == ActionToolBar1 && bouton->defaultAction() &&
            !bouton->defaultAction()->property(kAvecIndice).toBool() &&
            !EstCommandeAjoutee(bouton->defaultAction())) {
            // Removes a tip still on screen from a neighbouring button, which would otherwise seem
            // to describe this one.
            QToolTip::hideText();
            return true;
        }
    // The widget test must come before the cast, since an application filter also receives events
    // for objects that are not widgets. The window test leaves + and − to the dialogs, where they
    // are ordinary text. Modif being disabled is the sign of modify mode.
    if (event->type() == QEvent::KeyPress && objet->isWidgetType() &&
        static_cast<QWidget *>(objet)->window() == this && !Modif->isEnabled()) {
        const QString texte = static_cast<QKeyEvent *>(event)->text();
        // Compares the text produced, not the key code, so the main keys and the numeric pad work
        // alike on any keyboard layout. In modify mode these characters never reach the food box's
        // edit line.
        if (texte == QStringLiteral("+") || texte == QStringLiteral("-")) {
            // The narrowing loses nothing, as only the two ASCII characters tested above get here.
            char touche = static_cast<char>(texte[0].unicode());
            AjouteEnleve(objet, touche);
            return true;
        }
    }
    // A paint of the window shows the current state in the diagram too (after Choisit hides
    // the + and - buttons, the meal before the choice appears at once).
    if (objet == zoneClient && event->type() == QEvent::Paint)
        Ecran1->update();
    if (objet == zoneClient && event->type() == QEvent::Resize) {
        // The paint box keeps its design margins on every side: 206 left, 7 right, 6 bottom.
        const QSize client = zoneClient->size();
        // In the design window of 613 by 428 this gives 613 - 206 - 7 = 400 by 428 - 72 - 6 = 350,
        // the size set in CreeControles; the height of the bars cancels out. The floor of 1 keeps
        // the image from having a zero or negative side in a very small window.
        Ecran1->setGeometry(206, 72 - kHauteurBarres, std::max(1, client.width() - 206 - 7),
                            std::max(1, client.height() - (72 - kHauteurBarres) - 6));
    }
    return QMainWindow::eventFilter(objet, event);
}

// The leading :: is essential: without it the name would find this member again and the call would
// recurse without end.
TAliment TForm1::TotalGroupe(const TTableau_aliments &tableau, groupe_d_aliment g) const {
    return ::TotalGroupe(tableau, g);
}

// exec() returns only when the box is closed, and the same box is shown each time.
void TForm1::Action1Execute(QObject *) {
    AboutBox->exec();
}
