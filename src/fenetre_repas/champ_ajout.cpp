// The add field's suggestions: the finder's answers for the food part of the text, each with its
// portions, replacing only that part when picked; the user's own foods while the field is empty.
#include "fenetre_repas/champ_ajout.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <algorithm>

#include "etat/portions_courantes.h"
#include "etat/vos_aliments.h"
#include "plateforme/completeur.h"
#include "plateforme/locale.h"
#include "plateforme/texte_qt.h"
#include "repas/etat_repas.h"

namespace {

// The text a pick puts in the field.
constexpr int kRoleTexte = Qt::UserRole + 1;
constexpr std::size_t kSuggestionsMax = 20;

// The typed text with its food part replaced by the food's name, the quantity kept.
QString Remplace(const QString &texte, const std::string &partie, const std::string &nom) {
    const QString mots = texte.simplified();
    const QString p = VersQString(partie), n = VersQString(nom);
    if (p.isEmpty())
        return n;
    if (mots.endsWith(p, Qt::CaseInsensitive))
        return mots.left(mots.size() - p.size()) + n;
    if (mots.startsWith(p, Qt::CaseInsensitive))
        return n + mots.mid(p.size());
    return n;
}

} // namespace

QString TextePortions(const std::string &nomAliment) {
    QStringList textes;
    for (const TPortion &p : PortionsDe(nomAliment))
        textes << VersQString(p.nom) + QLatin1Char(' ') +
                      VersQString(
                          TexteGrammes(static_cast<float>(p.grammes), SeparateurDecimalLocal())) +
                      QStringLiteral(" g");
    return textes.join(QStringLiteral(", "));
}

TChampAjout::TChampAjout(QLineEdit *champ, std::function<void(const QString &)> ajoute)
    : QObject(champ), champ(champ), ajoute(std::move(ajoute)) {
    modele = new QStandardItemModel(this);
    completion = new QCompleter(modele, this);
    completion->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    SansSurlignagePropre(completion); // Enter adds until the user moves to a suggestion
    completion->setWidget(champ);
    completion->popup()->setObjectName(QStringLiteral("SuggestionsRepas"));
    connect(champ, &QLineEdit::textEdited, this, [this](const QString &texte) { Tape(texte); });
    // Enter reaches the field before the list: on a highlighted suggestion it is the pick's.
    connect(champ, &QLineEdit::returnPressed, this, [this] {
        const QAbstractItemView *liste = completion->popup();
        if (liste->isVisible() && liste->currentIndex().isValid())
            return;
        Ferme();
        this->ajoute(this->champ->text());
    });
    connect(completion, qOverload<const QModelIndex &>(&QCompleter::activated), this,
            [this](const QModelIndex &index) {
                this->champ->setText(index.data(kRoleTexte).toString());
            });
    champ->installEventFilter(this);
    completion->popup()->installEventFilter(this);
}

void TChampAjout::FixeNoms(const TTableau_aliments &table) {
    const std::vector<std::string> &noms = chercheur.Noms();
    if (noms.size() == table.size() &&
        std::equal(table.begin(), table.end(), noms.begin(),
                   [](const TAliment_nomme &entree, const std::string &nom) {
                       return entree.first == nom;
                   }))
        return;
    std::vector<std::string> nouveaux;
    nouveaux.reserve(table.size());
    for (const auto &entree : table)
        nouveaux.push_back(entree.first);
    chercheur.Construit(std::move(nouveaux));
}

TPhraseRepas TChampAjout::Comprend(const QString &texte) {
    chercheur.SuitFois(FoisVosAlimentsDuRepasCourant());
    return ComprendPhraseRepas(
        DepuisQStringApprox(texte), chercheur,
        [this](std::uint32_t i) -> const std::vector<TPortion> & {
            return PortionsDe(chercheur.Noms()[i]);
        },
        SeparateurDecimalLocal());
}

const std::string &TChampAjout::Nom(std::uint32_t position) const {
    return chercheur.Noms()[position];
}

void TChampAjout::Propose(const QString &texte, const TPhraseRepas &phrase) {
    // Only a choice to make opens the list: a text that says one food needs none.
    std::vector<std::uint32_t> positions;
    if (phrase.etat == TPhraseRepas::Ambigue)
        positions = phrase.suggestions;
    if (positions.size() > kSuggestionsMax)
        positions.resize(kSuggestionsMax);
    vosAlimentsMontres = false;
    modele->clear();
    for (std::uint32_t i : positions)
        AjouteLigne(Nom(i), Remplace(texte, phrase.texteAliment, Nom(i)));
    if (positions.empty()) {
        Ferme();
        return;
    }
    completion->complete();
    completion->popup()->setCurrentIndex(QModelIndex());
}

void TChampAjout::ProposeVosAliments(bool premier) {
    if (!champ->text().trimmed().isEmpty())
        return;
    modele->clear();
    // The table's names are in its order, that of their bytes.
    const std::vector<std::string> &noms = chercheur.Noms();
    for (const TAlimentFrequent &aliment : VosAlimentsDuRepasCourant()) {
        if (static_cast<std::size_t>(modele->rowCount()) == kVosAlimentsMax)
            break;
        if (std::binary_search(noms.begin(), noms.end(), aliment.nom))
            AjouteLigne(aliment.nom, Remplace(QString(), std::string(), aliment.nom));
    }
    vosAlimentsMontres = modele->rowCount() > 0;
    vosAlimentsFermes = false;
    if (!vosAlimentsMontres) {
        Ferme();
        return;
    }
    completion->complete();
    completion->popup()->setCurrentIndex(premier ? modele->index(0, 0) : QModelIndex());
}

void TChampAjout::AjouteLigne(const std::string &nom, const QString &texteChoisi) {
    const QString portions = TextePortions(nom);
    auto *ligne = new QStandardItem(
        portions.isEmpty() ? VersQString(nom)
                           : VersQString(nom) + QStringLiteral("  \u2014  ") + portions);
    ligne->setData(texteChoisi, kRoleTexte);
    ligne->setEditable(false);
    modele->appendRow(ligne);
}

bool TChampAjout::eventFilter(QObject *objet, QEvent *evenement) {
    QAbstractItemView *liste = completion->popup();
    if (objet == liste) {
        // Closed with the field still empty (Escape, a pick, Enter): it stays closed.
        if (evenement->type() == QEvent::Hide && vosAlimentsMontres)
            vosAlimentsFermes = champ->text().trimmed().isEmpty();
        return false;
    }
    if (objet != champ)
        return false;
    switch (evenement->type()) {
    case QEvent::FocusIn:
        // The focus back from the list is no new visit of the field. Opened once the focus has
        // settled: the list takes the keyboard as it opens.
        if (static_cast<QFocusEvent *>(evenement)->reason() != Qt::PopupFocusReason &&
            !vosAlimentsFermes)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (champ->hasFocus() && champ->isActiveWindow() &&
                        !completion->popup()->isVisible())
                        ProposeVosAliments(false);
                },
                Qt::QueuedConnection);
        break;
    case QEvent::FocusOut:
        if (static_cast<QFocusEvent *>(evenement)->reason() != Qt::PopupFocusReason)
            vosAlimentsFermes = false;
        break;
    case QEvent::KeyPress:
        // Down in the empty field opens the list on its first food.
        if (static_cast<QKeyEvent *>(evenement)->key() == Qt::Key_Down && !liste->isVisible() &&
            champ->text().trimmed().isEmpty()) {
            ProposeVosAliments(true);
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

void TChampAjout::Ferme() {
    if (!completion->popup()->isVisible())
        return;
    completion->popup()->hide();
    // The list had the keyboard: the typing goes on in the field.
    champ->activateWindow();
    champ->setFocus();
}

void TChampAjout::Tape(const QString &texte) {
    // Text erased: the user's foods again.
    if (texte.trimmed().isEmpty())
        ProposeVosAliments(false);
    else
        Propose(texte, Comprend(texte));
}
