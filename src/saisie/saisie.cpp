// The food editor window: its controls at their design places, its actions, and how the
// fields and buttons reach the handlers.
#include "saisie/saisie.h"

#include <QAction>
#include <QComboBox>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QValidator>

#include "etat/noms.h"
#include "etat/vos_aliments.h"
#include "plateforme/application.h"
#include "plateforme/controles.h"
#include "plateforme/messages.h"
#include "plateforme/placement.h"
#include "plateforme/suggestions_noms.h"

// ---- Module state -------------------------------------------------------------------------

TForm2 *Form2 = nullptr;
TTableau_aliments *TableauSaisie = nullptr;
TAliment AlimentSaisi;
TSauvegarde Sauvegarde;

namespace {
// The editor's outer size, its frame included.
constexpr QSize kTailleEditeur(490, 155);

// Refuses, as they are typed, names that the food file cannot keep; remembers why.
class TValidateurNom : public QValidator {
public:
    explicit TValidateurNom(QObject *parent) : QValidator(parent) {}
    State validate(QString &texte, int &) const override {
        const auto refus = NomRefuse(texte, false);
        if (refus)
            dernierRefus = *refus;
        return refus ? Invalid : Acceptable;
    }
    mutable QString dernierRefus;
};

void RefuseNomTape(QLineEdit *champ) {
    auto *validateur = new TValidateurNom(champ);
    champ->setValidator(validateur);
    QObject::connect(champ, &QLineEdit::inputRejected, champ,
                     [validateur] { ShowMessage(validateur->dernierRefus); });
}

} // namespace

// ---- Window -------------------------------------------------------------------------------

TForm2::TForm2(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    setModal(true);
    setFont(PoliceDesFenetres());
    // The frame is not known yet: the outer size stands for the inner one until it is.
    resize(kTailleEditeur);
    move(58, 429);

    CreeControles();
    CreeActions();
    Relie();
    CreeFicheExecute(this);
}

void TForm2::CreeControles() {
    const auto edition = [this](const char *nom, int x, int y, int largeur, int hauteur) {
        auto *e = new QLineEdit(QString::fromLatin1(nom), this);
        PlaceControle(e, nom, x, y, largeur, hauteur);
        return e;
    };
    const auto bouton = [this](const char *nom, int x, int y) {
        auto *b = new QPushButton(QString::fromLatin1(nom), this);
        b->setAutoDefault(false);
        PlaceControle(b, nom, x, y, 60, 20);
        return b;
    };
    const auto etiquette = [this](const char *nom, const char *texte, int x, int y) {
        auto *l = new QLabel(QString::fromUtf8(texte), this);
        l->setObjectName(QString::fromLatin1(nom));
        l->move(x, y);
        l->adjustSize();
        return l;
    };

    // Focusable controls in their tab order.
    FenNomAlim = edition("FenNomAlim", 8, 24, 121, 21);
    Ajoute = bouton("Ajoute", 352, 96);
    Annule = bouton("Annule", 416, 96);
    Modifie = bouton("Modifie", 288, 96);
    Modifie->setEnabled(false);
    GEdit = edition("GEdit", 144, 24, 41, 21);
    NomGroupe = new QComboBox(this);
    NomGroupe->setEditable(true);
    NomGroupe->setInsertPolicy(QComboBox::NoInsert);
    NomGroupe->setCompleter(nullptr);
    PlaceControle(NomGroupe, "NomGroupe", 320, 24, 145, 21);
    Supprime = bouton("Supprime", 224, 96);
    Supprime->setEnabled(false);
    PEdit = edition("PEdit", 192, 24, 41, 21);
    LEdit = edition("LEdit", 240, 24, 41, 21);
    Renomme = bouton("Renomme", 160, 96);
    Renomme->setEnabled(false);
    NouvNom = edition("NouvNom", 8, 96, 121, 21);
    NouvNom->hide();
    const QWidget *ordre[] = {FenNomAlim, Ajoute, Annule, Modifie, GEdit,  NomGroupe,
                              Supprime,   PEdit,  LEdit,  Renomme, NouvNom};
    for (std::size_t i = 1; i < std::size(ordre); ++i)
        setTabOrder(const_cast<QWidget *>(ordre[i - 1]), const_cast<QWidget *>(ordre[i]));
    RefuseNomTape(FenNomAlim);
    RefuseNomTape(NouvNom);
    // The foods of the table are suggested as their name is typed, those the user took most
    // often first; a new name stays free.
    InstalleSuggestionsNoms(
        FenNomAlim, [this]() -> const TTableau_aliments * { return TableauSaisie; },
        QStringLiteral("SuggestionsNom"), FoisVosAliments);

    EtNomAlim = etiquette("EtNomAlim", "Nom", 56, 8);
    GLabel = etiquette("GLabel", "G", 152, 8);
    PLabel = etiquette("PLabel", "P", 200, 8);
    LLabel = etiquette("LLabel", "L", 248, 8);
    GLabPourCent = etiquette("GLabPourCent", "G%", 152, 48);
    PLabPourCent = etiquette("PLabPourCent", "P%", 200, 48);
    LLabPourCent = etiquette("LLabPourCent", "L%", 248, 48);
    GPourcent = etiquette("GPourcent", "0", 152, 64);
    PPourcent = etiquette("PPourcent", "0", 200, 64);
    LPourcent = etiquette("LPourcent", "0", 248, 64);
    PourcentDe = etiquette("PourcentDe", "Pourcentage de", 8, 56);
    Effectif = etiquette("Effectif", "Effectif", 8, 80);
    ValEnerg = etiquette("ValEnerg", "ValEnerg", 288, 64);
    ValEnerg->hide();
}

void TForm2::CreeActions() {
    ActionManager1 = new QObject(this);
    ActionManager1->setObjectName(QStringLiteral("ActionManager1"));
    const auto action = [this](const char *nom, void (TForm2::*gestionnaire)(QObject *)) {
        auto *a = new QAction(QString::fromLatin1(nom), ActionManager1);
        a->setObjectName(QString::fromLatin1(nom));
        RelieGestionnaire(this, a, &QAction::triggered, gestionnaire);
        return a;
    };
    CreeFiche = action("CreeFiche", &TForm2::CreeFicheExecute);
    nomchange = action("nomchange", &TForm2::nomchangeExecute);
    GChange = action("GChange", &TForm2::GChangeExecute);
    PChange = action("PChange", &TForm2::PChangeExecute);
    LChange = action("LChange", &TForm2::LChangeExecute);
    GroupeChange = action("GroupeChange", &TForm2::GroupeChangeExecute);
    AjouteAl = action("AjouteAl", &TForm2::AjouteAlExecute);
    ModifieAl = action("ModifieAl", &TForm2::ModifieAlExecute);
    SupprimeAl = action("SupprimeAl", &TForm2::SupprimeAlExecute);
    RenommeAl = action("RenommeAl", &TForm2::RenommeAlExecute);
    Annule_saisie = action("Annule_saisie", &TForm2::Annule_saisieExecute);
}

void TForm2::Relie() {
    // A write from code runs these only when it changes the text (QLineEdit's own rule).
    const auto change = [this](QLineEdit *champ, void (TForm2::*gestionnaire)(QObject *)) {
        RelieGestionnaire(this, champ, &QLineEdit::textChanged, gestionnaire);
    };
    change(FenNomAlim, &TForm2::nomchangeExecute);
    // The number fields: a write from code runs the rule at once (QLineEdit's modified flag is
    // clear after it); the user's typing waits for the end of the entry, so that "0,3" is not
    // rewritten at its first character.
    for (QLineEdit *champ : {GEdit, PEdit, LEdit}) {
        connect(champ, &QLineEdit::textChanged, this, [this, champ] {
            if (!champ->isModified())
                TermineSaisie(champ);
        });
        connect(champ, &QLineEdit::editingFinished, this, [this, champ] {
            if (champ->isModified())
                TermineSaisie(champ);
        });
    }

    // The group list: only the user's choices run the handler, never a selection from code.
    connect(NomGroupe, &QComboBox::activated, this, [this] { GroupeChangeExecute(NomGroupe); });
    connect(NomGroupe->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &texte) {
        {
            // Typed text selects the entry it names exactly, otherwise none.
            const QSignalBlocker bloque(NomGroupe);
            NomGroupe->setCurrentIndex(
                NomGroupe->findText(texte, Qt::MatchExactly | Qt::MatchCaseSensitive));
        }
        GroupeChangeExecute(NomGroupe);
    });

    const auto clic = [this](QPushButton *b, void (TForm2::*gestionnaire)(QObject *)) {
        RelieGestionnaire(this, b, &QPushButton::clicked, gestionnaire);
    };
    clic(Ajoute, &TForm2::AjouteAlExecute);
    clic(Modifie, &TForm2::ModifieAlExecute);
    clic(Supprime, &TForm2::SupprimeAlExecute);
    clic(Renomme, &TForm2::RenommeAlExecute);
    clic(Annule, &TForm2::Annule_saisieExecute);
}

void TForm2::showEvent(QShowEvent *event) {
    if (!event->spontaneous())
        CreeFicheExecute(this);
    QDialog::showEvent(event);
    DonneTailleExterieure(this, kTailleEditeur);
}

void TForm2::hideEvent(QHideEvent *event) {
    TermineSaisies();
    QDialog::hideEvent(event);
}

void TForm2::keyPressEvent(QKeyEvent *event) {
    // Escape closes the editor like its close box: every change is already applied.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm2::FixeTableauSaisie(TTableau_aliments *tableau) {
    TableauSaisie = tableau;
}
