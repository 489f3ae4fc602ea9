// The suggestions of a name field: the finder over the current names, its answers in a list
// under the field, and a pick written back as the user's edit.
#include "plateforme/suggestions_noms.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStringListModel>
#include <QWindow>

#include "plateforme/completeur.h"
#include "plateforme/texte_qt.h"
#include "recherche/recherche.h"

namespace {

constexpr std::size_t kSuggestionsMax = 20;

class TSuggestionsNoms : public QObject {
public:
    TSuggestionsNoms(QLineEdit *champ, std::function<const TTableau_aliments *()> table,
                     const QString &nomListe, std::function<TFoisAliments()> fois)
        : QObject(champ), champ(champ), table(std::move(table)), fois(std::move(fois)) {
        modele = new QStringListModel(this);
        completion = new QCompleter(modele, this);
        completion->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
        SansSurlignagePropre(completion); // Enter never gives an old name for a new one
        completion->setWidget(champ);
        QAbstractItemView *liste = completion->popup();
        liste->setObjectName(nomListe);
        // A press outside the list is the user's press on another control: it closes the list
        // and reaches that control here, at once. Qt's own replay is off: some platforms have
        // none, and where it runs it comes after the release, so a button would not click.
        liste->setAttribute(Qt::WA_NoMouseReplay);
        liste->installEventFilter(this); // after the completer's own: this one sees it first
        connect(champ, &QLineEdit::textEdited, this, [this](const QString &t) { Tape(t); });
        connect(completion, qOverload<const QModelIndex &>(&QCompleter::activated), this,
                [this](const QModelIndex &i) { Choisit(i.data(Qt::DisplayRole).toString()); });
    }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override {
        if (objet != completion->popup() || evenement->type() != QEvent::MouseButtonPress)
            return false;
        const auto *appui = static_cast<QMouseEvent *>(evenement);
        if (completion->popup()->rect().contains(appui->position().toPoint()))
            return false;
        completion->popup()->hide();
        PasseAppui(*appui);
        return true;
    }

private:
    // Gives the press to the field's window as the window system would have: the control under
    // it gets the focus and the press, and the release that follows.
    void PasseAppui(const QMouseEvent &appui) {
        QWidget *fenetre = champ->window();
        QWidget *dessous = QApplication::widgetAt(appui.globalPosition().toPoint());
        if (!dessous || dessous->window() != fenetre || !fenetre->windowHandle())
            return;
        const QPointF ici = fenetre->windowHandle()->mapFromGlobal(appui.globalPosition());
        QMouseEvent passe(QEvent::MouseButtonPress, ici, ici, appui.globalPosition(),
                          appui.button(), appui.buttons(), appui.modifiers(),
                          appui.pointingDevice());
        QCoreApplication::sendEvent(fenetre->windowHandle(), &passe);
    }

    void Tape(const QString &texte) {
        if (choisit)
            return;
        MetAJour();
        if (fois)
            chercheur.SuitFois(fois());
        const std::string cherche = DepuisQStringApprox(texte);
        std::vector<std::uint32_t> trouves = chercheur.Cherche(cherche, kSuggestionsMax);
        // The name itself alone needs no list.
        if (trouves.size() == 1 && noms[trouves[0]] == cherche)
            trouves.clear();
        QStringList lignes;
        for (std::uint32_t i : trouves)
            lignes << VersQString(noms[i]);
        modele->setStringList(lignes);
        if (lignes.isEmpty()) {
            completion->popup()->hide();
            return;
        }
        completion->complete();
        completion->popup()->setCurrentIndex(QModelIndex());
    }

    // The names kept are the table's, compared in place: a key allocates nothing while the table
    // stays as it was.
    void MetAJour() {
        const TTableau_aliments *t = table();
        const std::size_t nombre = t ? t->size() : 0;
        bool memes = construit && nombre == noms.Taille();
        if (memes && t) {
            std::size_t i = 0;
            for (const auto &entree : *t)
                if (noms[i++] != entree.first) {
                    memes = false;
                    break;
                }
        }
        if (memes)
            return;
        std::size_t octets = 0;
        if (t)
            for (const auto &entree : *t)
                octets += entree.first.size();
        noms = TNomsAliments();
        noms.Reserve(nombre, octets);
        if (t)
            for (const auto &entree : *t)
                noms.Ajoute(entree.first);
        chercheur.ConstruitSur(noms);
        construit = true;
    }

    void Choisit(const QString &nom) {
        // As if typed: the field's own change handlers see it, and undo can take it back.
        choisit = true;
        champ->selectAll();
        champ->insert(nom);
        choisit = false;
    }

    QLineEdit *champ;
    std::function<const TTableau_aliments *()> table;
    std::function<TFoisAliments()> fois;
    QStringListModel *modele;
    QCompleter *completion;
    TNomsAliments noms;           // the table's names when last looked at
    TChercheurAliments chercheur; // over `noms`
    bool construit = false;
    bool choisit = false; // the pick's own edit asks for no suggestions
};

} // namespace

void InstalleSuggestionsNoms(QLineEdit *champ, std::function<const TTableau_aliments *()> table,
                             const QString &nomListe, std::function<TFoisAliments()> fois) {
    new TSuggestionsNoms(champ, std::move(table), nomListe, std::move(fois));
}
