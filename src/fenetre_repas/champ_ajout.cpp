// The add field's suggestions: the finder's answers for the food part of the text, each with its
// portions, replacing only that part when picked.
#include "fenetre_repas/champ_ajout.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QStandardItemModel>

#include "etat/portions_courantes.h"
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
}

void TChampAjout::FixeNoms(std::vector<std::string> noms) {
    if (noms != chercheur.Noms())
        chercheur.Construit(std::move(noms));
}

TPhraseRepas TChampAjout::Comprend(const QString &texte) {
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
    modele->clear();
    for (std::uint32_t i : positions) {
        const std::string &nom = Nom(i);
        const QString portions = TextePortions(nom);
        auto *ligne = new QStandardItem(
            portions.isEmpty() ? VersQString(nom)
                               : VersQString(nom) + QStringLiteral("  \u2014  ") + portions);
        ligne->setData(Remplace(texte, phrase.texteAliment, nom), kRoleTexte);
        ligne->setEditable(false);
        modele->appendRow(ligne);
    }
    if (positions.empty()) {
        Ferme();
        return;
    }
    completion->complete();
    completion->popup()->setCurrentIndex(QModelIndex());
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
    Propose(texte, Comprend(texte));
}
