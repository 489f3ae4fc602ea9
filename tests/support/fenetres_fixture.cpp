#include "support/fenetres_fixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>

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
    CreeFenetres();
}

void FenetresTest::TearDown() {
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
// Owns the timers that wait for dialogs, so that none outlives its test.
QObject *&Attentes() {
    static QObject *attentes = nullptr;
    return attentes;
}
} // namespace

void FenetresTest::ArreteAttentes() {
    delete Attentes();
    Attentes() = new QObject();
}

void FenetresTest::SurProchainDialogue(std::function<void(QWidget *)> action) {
    if (!Attentes())
        Attentes() = new QObject();
    auto *minuterie = new QTimer(Attentes());
    minuterie->setInterval(10);
    QObject::connect(minuterie, &QTimer::timeout, minuterie, [minuterie, action] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        minuterie->stop();
        minuterie->deleteLater();
        action(modal);
        if (auto *dialogue = qobject_cast<QDialog *>(modal); dialogue && dialogue->isVisible())
            dialogue->reject();
    });
    minuterie->start();
}

QPoint PlaceDansFenetre(const QWidget *w) {
    return w->mapTo(w->window(), QPoint(0, 0));
}

void FenetresTest::RedemarreAvecLocale(const std::string &nomLangue, char separateur) {
    DetruitFenetres();
    ReinitialiseEtatModule();
    TAliment::UnitesParDefaut();
    SimuleLocale(nomLangue, separateur);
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
    emit Form1->BoitChoixAlim->activated(index);
}

void AlimentsTest::SetUp() {
    FenetresTest::SetUp();
    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    TTableau_aliments aliments = TableauDisponibles;
    aliments["Pain"] = {55, 8.5f, 1.2f, 100, feculents};
    aliments["Sucre"] = {100, 0, 0, 100, sucres};
    aliments["Beurre"] = {0.5f, 0.7f, 82, 100, corps_gras};
    aliments["Steak"] = {0, 26, 10, 100, aliments_protidiques};
    FixeAliments(aliments);
}

QStringList FenetresTest::Questions(const std::function<void()> &commande,
                                    std::vector<Reponse> reponses) {
    QStringList questions;
    std::function<void(std::size_t)> attends = [&](std::size_t i) {
        if (i >= reponses.size())
            return;
        SurProchainDialogue([&, i](QWidget *w) {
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
                static_cast<QDialog *>(dialogue)->accept();
            } else if (auto *boite = qobject_cast<QMessageBox *>(w)) {
                questions << boite->text();
                if (!r.nomBouton.isEmpty())
                    boite->findChild<QPushButton *>(r.nomBouton)->click();
                else
                    boite->button(r.bouton)->click();
            }
        });
    };
    attends(0);
    commande();
    QTest::qWait(20);
    ArreteAttentes();
    return questions;
}

void FenetresTest::SurDialogueDe(const char *nomAction, const char *nomDialogue,
                                 const std::function<void(QWidget *)> &geste) {
    auto *action = Form1->findChild<QAction *>(QString::fromLatin1(nomAction));
    ASSERT_NE(action, nullptr) << nomAction;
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
    // Listed already (its entries are there), or once the model says so.
    for (int i = 0; i < 1000 && !liste && modele->rowCount(modele->index(dossier)) == 0; ++i)
        QTest::qWait(5);
    QTest::qWait(0);
    auto *ligne = fichiers->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ligne->setText(nom);
    // The completion list the text may open would take the Enter meant for the dialog.
    if (QCompleter *completion = ligne->completer())
        completion->popup()->hide();
}
