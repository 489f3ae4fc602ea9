/*
 * Gives each test freshly made windows over reset global state, and answers the modal dialogs that
 * would otherwise hold the test inside their event loop. An answer is queued before the gesture
 * that opens its dialog; one event filter on the application hands the front of the queue to the
 * next modal window shown. The helpers that script a whole command build on this queue and empty
 * it when the command returns. The queue outlives the tests, so tear-down empties it too.
 */
#include "support/fenetres_fixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <deque>

#include "plateforme/application.h"
#include "plateforme/locale.h"
#include "plateforme/texte_qt.h"
#include "saisie/saisie.h"

#include <QComboBox>
#include <QFile>
#include <QTest>

void FenetresTest::SetUp() {
    ReinitialiseEtatModule();
    ReinitialiseEtatSaisie();
    TAliment::UnitesParDefaut();
    Traducteur::LangueCourante() = francais;
    SimuleLocale(std::string("fran\xE7"
                             "ais"),
                 ',');
    dossier = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dossier->isValid());
    TApplication::SimuleDossierExecutable(dossier->path());
    // Each test its own journal of days, made when first used.
    qputenv("XDG_DATA_HOME", QFile::encodeName(Chemin(QStringLiteral("donnees"))));
    CreeFenetres();
}

void FenetresTest::TearDown() {
    // An answer left over would otherwise run on the first modal dialog of a later test.
    ArreteAttentes();
    DetruitFenetres();
    ReinitialiseEtatSaisie();
    TApplication::SimuleDossierExecutable(QString());
    SimuleLocale(std::nullopt, std::nullopt);
    ReinitialiseEtatModule();
    TAliment::UnitesParDefaut();
    Traducteur::LangueCourante() = francais;
}

namespace {
// The actions awaiting the next modal dialogs, in order. A dialog's show takes the first; the
// action runs from the dialog's own event loop, once the dialog is active.
class Attentes : public QObject {
public:
    std::deque<std::function<void(QWidget *)>> actions;

    static Attentes &Instance() {
        // Made and installed once, at the first use, so the application object must exist by then.
        static Attentes *attentes = [] {
            auto *a = new Attentes();
            QCoreApplication::instance()->installEventFilter(a);
            return a;
        }();
        return *attentes;
    }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override {
        // Returning false in every case lets the widget receive its event as usual; a show that is
        // not a modal window's uses up no answer.
        if (evenement->type() != QEvent::Show || actions.empty() || !objet->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(objet);
        if (!w->isWindow() || !w->isModal())
            return false;
        // Taken off the queue before it runs, so an action may itself queue the answer to the next
        // dialog.
        std::function<void(QWidget *)> action = std::move(actions.front());
        actions.pop_front();
        // The show event comes before the dialog's loop starts, so the call is queued for that
        // loop. With the dialog as its context, the call is dropped if the dialog is destroyed
        // first.
        QMetaObject::invokeMethod(
            w,
            [w, action] {
                // As a user answers: once the dialog has the keys (the platform may call it
                // active before the application has made it its active window).
                QPointer<QWidget> suivi(w);
                if (!QTest::qWaitFor([&] {
                        return suivi.isNull() || QApplication::activeWindow() == w;
                    }) ||
                    suivi.isNull())
                    ADD_FAILURE() << "the dialog " << w->objectName().toStdString()
                                  << " did not become active";
                if (suivi.isNull())
                    return;
                action(w);
                // A dialog left open would keep its loop running and the command would never
                // return. One already accepted or closed is hidden, and keeps its result.
                if (auto *dialogue = qobject_cast<QDialog *>(w); dialogue && dialogue->isVisible())
                    dialogue->reject();
            },
            Qt::QueuedConnection);
        return false;
    }
};
} // namespace

// Drops only what is still queued: an action already handed to a dialog still runs.
void FenetresTest::ArreteAttentes() {
    Attentes::Instance().actions.clear();
}

void FenetresTest::SurProchainDialogue(std::function<void(QWidget *)> action) {
    Attentes::Instance().actions.push_back(std::move(action));
}

bool FenetresTest::DialoguesAttendus() {
    return !Attentes::Instance().actions.empty();
}

::testing::AssertionResult RendActive(QWidget *fenetre) {
    for (int essai = 0; essai < 3; ++essai) {
        fenetre->activateWindow();
        // A wait that times out uses up one of the three tries, so a window that never becomes
        // active fails after about fifteen seconds.
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == fenetre; }))
            continue;
        QCoreApplication::processEvents();
        if (QApplication::activeWindow() == fenetre)
            return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << fenetre->objectName().toStdString() << " not active";
}

// Measured from the window's own corner, not the screen's; a window passed as `w` gives (0, 0).
QPoint PlaceDansFenetre(const QWidget *w) {
    return w->mapTo(w->window(), QPoint(0, 0));
}

void FenetresTest::RedemarreAvecLocale(const std::string &nomLangue, char separateur) {
    DetruitFenetres();
    ReinitialiseEtatModule();
    TAliment::UnitesParDefaut();
    SimuleLocale(nomLangue, separateur);
    // No default food file from the previous start may remain for the new one to find.
    QFile::remove(Chemin(QStringLiteral("Defaut.ngon")));
    QFile::remove(Chemin(QStringLiteral("Default.ngon")));
    CreeFenetres();
}

void FenetresTest::FixeAliments(const TTableau_aliments &aliments) {
    TableauDisponibles = aliments;
    Form1->RafraichitExecute(Form1);
}

void FenetresTest::Choisit(const std::string &nom) {
    const int index = Form1->BoitChoixAlim->findText(VersQString(nom));
    ASSERT_GE(index, 0) << nom;
    Form1->BoitChoixAlim->setCurrentIndex(index);
    // Setting the index in code does not emit `activated`, which Qt keeps for the user's choice,
    // so it is sent by hand.
    emit Form1->BoitChoixAlim->activated(index);
}

void AlimentsTest::SetUp() {
    FenetresTest::SetUp();
    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    // Starting from a copy keeps the foods the start-up put in the table.
    TTableau_aliments aliments = TableauDisponibles;
    aliments["Pain"] = {55, 8.5f, 1.2f, 100, feculents};
    aliments["Sucre"] = {100, 0, 0, 100, sucres};
    aliments["Beurre"] = {0.5f, 0.7f, 82, 100, corps_gras};
    aliments["Steak"] = {0, 26, 10, 100, aliments_protidiques};
    FixeAliments(aliments);
}

// Only one answer is queued at a time, each queuing its successor. With two answers, a file dialog
// then a message box, the result is "fichier" and the box's text. Answers left unused are dropped,
// but a dialog beyond the last answer finds the queue empty and stays open.
QStringList FenetresTest::Questions(const std::function<void()> &commande,
                                    std::vector<Reponse> reponses) {
    QStringList questions;
    std::function<void(std::size_t)> attends = [&](std::size_t i) {
        if (i >= reponses.size())
            return;
        // `i` is copied because this call of `attends` has returned when the action runs; the rest
        // is captured by reference and lives until the command is over.
        SurProchainDialogue([&, i](QWidget *w) {
            // Queued before this dialog is answered, since the answer may open the next dialog at
            // once.
            attends(i + 1);
            const Reponse &r = reponses[i];
            if (auto *dialogue = qobject_cast<QFileDialog *>(w)) {
                questions << QStringLiteral("fichier");
                // The file proposed may be selected in the list once the folder is read, which
                // would win over the name typed.
                for (auto *vue : dialogue->findChildren<QAbstractItemView *>())
                    vue->clearSelection();
                dialogue->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                    ->setText(r.fichier);
                // `accept` is protected in QFileDialog but public in QDialog; being virtual, it
                // still runs the file dialog's version.
                static_cast<QDialog *>(dialogue)->accept();
            } else if (auto *boite = qobject_cast<QMessageBox *>(w)) {
                questions << boite->text();
                // A button name wins over the standard button; the one asked for must exist in the
                // box.
                if (!r.nomBouton.isEmpty())
                    boite->findChild<QPushButton *>(r.nomBouton)->click();
                else
                    boite->button(r.bouton)->click();
            }
        });
    };
    attends(0);
    commande();
    ArreteAttentes();
    return questions;
}

void FenetresTest::SurDialogueDe(const char *nomAction, const char *nomDialogue,
                                 const std::function<void(QWidget *)> &geste) {
    auto *action = Form1->findChild<QAction *>(QString::fromLatin1(nomAction));
    ASSERT_NE(action, nullptr) << nomAction;
    // Stays false when no dialog opens as well as when another one does, so the last check covers
    // both.
    bool vu = false;
    SurProchainDialogue([&](QWidget *d) {
        vu = d->objectName() == QString::fromLatin1(nomDialogue);
        geste(d);
    });
    action->trigger();
    ArreteAttentes();
    EXPECT_TRUE(vu) << nomDialogue;
}

void FenetresTest::TapeNomDeFichier(QWidget *dialogue, const QString &nom) {
    auto *fichiers = qobject_cast<QFileDialog *>(dialogue);
    ASSERT_NE(fichiers, nullptr);
    auto *modele = fichiers->findChild<QFileSystemModel *>();
    ASSERT_NE(modele, nullptr);
    const QString dossier = fichiers->directory().absolutePath();
    bool liste = false;
    QObject::connect(modele, &QFileSystemModel::directoryLoaded, fichiers,
                     [&](const QString &charge) { liste = liste || charge == dossier; });
    // Listed already (its entries are there), or once the model says so (some listings are
    // never told: the name is typed after the wait then).
    (void)QTest::qWaitFor([&] { return liste || modele->rowCount(modele->index(dossier)) > 0; });
    // Reactions to the listing still queued run now, before the name is set, not over it
    // afterwards.
    QCoreApplication::processEvents();
    auto *ligne = fichiers->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ligne->setText(nom);
    // The completion list the text may open would take the Enter meant for the dialog.
    if (QCompleter *completion = ligne->completer())
        completion->popup()->hide();
}
