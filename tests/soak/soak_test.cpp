// Random use of the real windows: a seeded stream of clicks, keys, typed texts, menu commands
// and answers to whatever dialog opens, with the program's invariants checked after each event.
// NUTRIGON_SOAK_EVENTS (2000) events per seed; NUTRIGON_SOAK_SEEDS (5) seeds shared out among
// the tests below; NUTRIGON_SOAK_SEED replays one seed alone, NUTRIGON_SOAK_TRACE lists the events.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "bilan/BilanRepas.h"
#include "langues/traducteur.h"
#include "plateforme/texte_qt.h"
#include "saisie/saisie.h"
#include "support/fenetres_fixture.h"

namespace {

// Drives the program's windows from inside a private event loop and stops at the first broken
// invariant. Each test works through its share of the seeds: it restarts the program, fixes the
// food table, then runs one Soak per seed. A zero timer calls Tick again and again; a tick first
// checks the state the last event left, then performs one event drawn from the seeded generator.
// Because the next tick is queued before the event runs, the stream goes on inside modal dialogs,
// and a depth counter tells whether a command is still waiting. A second thread watches the event
// index for hangs.
constexpr int kTests = 5; // the seeds are shared out among this many tests

// An unset, non-numeric or negative value gives the default, while 0 is accepted. So -1 as a
// default can stand for "not given": no value of the variable yields it otherwise.
int Environnement(const char *nom, int defaut) {
    const QByteArray v = qgetenv(nom);
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok && n >= 0 ? n : defaut;
}

// What a user may type: digits, separators, signs, letters (none that spells NAN or INF, which
// the check of shown numbers looks for), accented letters, characters Windows-1252 lacks.
const QString kChiffres = QStringLiteral("0123456789");
const QString kSignes = QStringLiteral(",.+-eE ");
const QString kLettres = QStringLiteral("bcdghjklmopqrstuvwxyzBCDEGH");
const QString kAccents = QString::fromUtf8("éèàçùüœŒ€ÿÉ");
// The emoji takes two QChar units here, which is why Texte looks at surrogates; the last character
// is a zero-width space.
const QString kAutres = QString::fromUtf8("ąĳΩ漢字😀\u200b");

// One object serves one seed and one call of Lance. Every choice draws from the single generator
// alea, so adding, removing or reordering a draw changes all later events of every seed. The
// standard distributions are not specified bit for bit, so another standard library may turn the
// same seed into another stream.
class Soak {
public:
    Soak(unsigned graine, int evenements, const QString &dossier)
        : graine(graine), total(evenements), dossier(dossier), alea(graine) {}

    // Runs the stream; the failure, if any, names the seed and the event.
    std::optional<std::string> Lance() {
        // Events may close the last visible window. Without this Qt would then ask the application
        // to quit in the middle of the stream.
        QApplication::setQuitOnLastWindowClosed(false);
        std::atomic<bool> termine{false};
        // A run that stops moving is a hang: say where, and stop.
        std::thread chien([&] {
            // Starts at a value index never has, so the first poll sets the clock. A separate
            // thread is needed because a blocked GUI thread runs no timers. Events inside a modal
            // dialog also raise index, so a long dialog is not taken for a hang.
            int dernier = -2;
            auto depuis = std::chrono::steady_clock::now();
            while (!termine) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                const int i = index.load();
                if (i != dernier) {
                    dernier = i;
                    depuis = std::chrono::steady_clock::now();
                } else if (std::chrono::steady_clock::now() - depuis > std::chrono::seconds(30)) {
                    std::fprintf(stderr, "soak stuck: seed %u, event %d (%s)\n", graine, i,
                                 description.c_str());
                    std::abort();
                }
            }
        });
        // The flag is read and cleared by SuitLaMarge at the next check. With boucle as context,
        // the connection ends with this Soak and a later seed's clicks cannot reach a dead object.
        QObject::connect(Form1->Ajuste, &QPushButton::clicked, &boucle,
                         [this] { ajustement = true; });
        QTimer::singleShot(0, &boucle, [this] { Tick(); });
        boucle.exec();
        termine = true;
        // The thread uses locals and members by reference, so it has to end before the function
        // returns. It sees termine after its current sleep, up to 200 ms later.
        chien.join();
        QApplication::setQuitOnLastWindowClosed(true);
        return echec;
    }

private:
    void Tick() {
        // The next tick is due before this event runs, so that it also comes inside any modal
        // dialog the event opens.
        QTimer::singleShot(0, &boucle, [this] { Tick(); });
        QWidget *modal = QApplication::activeModalWidget();
        // Winding down takes one dialog per tick: closing the top one lets the command under it
        // return, which may uncover or open another. The loop is left only at depth 0, when no
        // event is still on the stack.
        if (fini) {
            if (modal)
                Ferme(modal);
            else if (profondeur == 0)
                boucle.quit();
            return;
        }
        // Invariants hold between events, not inside a command waiting for a dialog.
        if ((profondeur == 0 && !modal) || (profondeur == 1 && modal == Form2)) {
            // The check comes before the end-of-stream test below, so a replay limited to the
            // failing index meets the same failure: if event 37 broke something, 37 events run and
            // the next tick checks once more. Index 0 with "start" means the state was wrong
            // before any event.
            if (auto faute = Verifie()) {
                std::ostringstream s;
                s << "seed " << graine << ", after event " << index.load() << " (" << description
                  << "): " << *faute << "\n  replay: NUTRIGON_SOAK_SEED=" << graine
                  << " NUTRIGON_SOAK_EVENTS=" << index.load();
                echec = s.str();
                fini = true;
                return;
            }
        }
        if (index >= total) {
            fini = true;
            return;
        }
        ++index;
        // Counts the events still on the stack. If event 12 opens a dialog from the main window,
        // its call does not return; the tick inside sees depth 1, and the answer runs as event 13
        // at depth 2.
        ++profondeur;
        Evenement(modal);
        --profondeur;
    }

    void Decrit(std::string quoi) {
        description = std::move(quoi);
        if (trace)
            std::fprintf(stderr, "%d: %s\n", index.load(), description.c_str());
    }

    // Gives 0 to n - 1. n must be at least 1, since the distribution requires an ordered range;
    // callers rule out empty lists first.
    int Hasard(int n) { return std::uniform_int_distribution<int>(0, n - 1)(alea); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(alea); }
    template <class T> T Parmi(const QList<T> &liste) { return liste[Hasard(liste.size())]; }

    // May return an empty text: the usual length is 0 to 11 draws, and one text in twenty has 60
    // to 459 to try overlong input.
    QString Texte() {
        static const QString *familles[] = {&kChiffres, &kSignes, &kLettres, &kAccents, &kAutres};
        const int longueur = Chance(0.05) ? 60 + Hasard(400) : Hasard(12);
        // Mostly number-like texts, at times anything.
        const int poids[] = {50, 20, 15, 10, 5};
        QString t;
        for (int i = 0; i < longueur; ++i) {
            int tirage = Hasard(100), f = 0;
            // Takes the weights off the draw until it falls within one. A draw of 73 leaves 23
            // after the digits and 3 after the signs, which is below 15, so a letter is chosen.
            // The weights sum to 100, so f stays within the table.
            while (tirage >= poids[f])
                tirage -= poids[f++];
            const QString &famille = *familles[f];
            // In kAutres, index 5 is the first half of the emoji and adds both halves; index 6 is
            // the second half and adds nothing, so a text can be shorter than its drawn length.
            const int k = Hasard(famille.size());
            // A surrogate pair stays whole.
            if (famille[k].isHighSurrogate() && k + 1 < famille.size())
                t += famille.mid(k, 2);
            else if (!famille[k].isLowSurrogate())
                t += famille[k];
        }
        return t;
    }

    // The main window is listed even when hidden, so the list is never empty and Parmi can draw
    // from it.
    static QList<QWidget *> Fenetres() {
        QList<QWidget *> f{Form1};
        if (Bilan && Bilan->isVisible())
            f << Bilan;
        if (Form2 && Form2->isVisible())
            f << Form2;
        return f;
    }

    // isVisible is false for a widget whose parent is hidden, so controls on a page not shown are
    // left out, as they are for a user.
    template <class T> static QList<T *> Actifs(QWidget *fenetre) {
        QList<T *> r;
        for (T *w : fenetre->findChildren<T *>())
            if (w->isVisible() && w->isEnabled())
                r << w;
        return r;
    }

    // Every command of the menus, as found now.
    static void Commandes(QMenu *menu, QList<QAction *> &r) {
        for (QAction *a : menu->actions()) {
            if (a->menu())
                Commandes(a->menu(), r);
            else if (!a->isSeparator() && a->isEnabled() && a->isVisible())
                r << a;
        }
    }

    void Clique(QWidget *fenetre) {
        const auto boutons = Actifs<QAbstractButton>(fenetre);
        if (boutons.isEmpty())
            return;
        QAbstractButton *b = Parmi(boutons);
        // Described before the click: the click may open a dialog and return only after many
        // nested events, each with its own description.
        Decrit("click " + b->objectName().toStdString() + " \"" + b->text().toStdString() + "\"");
        QTest::mouseClick(b, Qt::LeftButton);
    }

    void Tape(QWidget *fenetre) {
        auto champs = Actifs<QLineEdit>(fenetre);
        // A read-only field is still visible and enabled, so Actifs alone would keep it.
        champs.removeIf([](QLineEdit *c) { return c->isReadOnly(); });
        if (champs.isEmpty())
            return;
        QLineEdit *champ = Parmi(champs);
        const QString texte = Texte();
        Decrit("type \"" + texte.toStdString() + "\" in " + champ->objectName().toStdString());
        if (Chance(0.7))
            champ->selectAll();
        // QTest makes key clicks from single ASCII characters, so one character outside that range
        // sends the whole text through the input method. "12,5" arrives key by key and the field
        // passes through "1", "12" and "12,"; "12é" arrives as one insertion.
        if (texte.contains(QRegularExpression(QStringLiteral("[^\\x{20}-\\x{7e}]")))) {
            // What an input method commits, all at once.
            QInputMethodEvent e;
            e.setCommitString(texte);
            QApplication::sendEvent(champ, &e);
        } else {
            QTest::keyClicks(champ, texte);
        }
        // Typing can itself hide the field, so its visibility is tested again before Return.
        if (Chance(0.3) && champ->isVisible())
            QTest::keyClick(champ, Qt::Key_Return);
    }

    void Choisit(QWidget *fenetre) {
        const auto boites = Actifs<QComboBox>(fenetre);
        if (boites.isEmpty())
            return;
        QComboBox *boite = Parmi(boites);
        Decrit("choose in " + boite->objectName().toStdString());
        // The key path also serves an empty box, for which Hasard(0) would have no valid range.
        if (Chance(0.5) || boite->count() == 0) {
            QTest::keyClick(boite, Chance(0.5) ? Qt::Key_Down : Qt::Key_Up);
        } else {
            const int i = Hasard(boite->count());
            boite->setCurrentIndex(i);
            // setCurrentIndex does not emit activated, which Qt reserves for a user's choice, so
            // it is emitted by hand. It goes out even when the drawn entry was already current, as
            // when a user picks the same entry again.
            emit boite->activated(i);
        }
    }

    void Touche(QWidget *cible) {
        static const Qt::Key touches[] = {Qt::Key_Plus,   Qt::Key_Minus,  Qt::Key_Return,
                                          Qt::Key_Tab,    Qt::Key_Escape, Qt::Key_Backspace,
                                          Qt::Key_Delete, Qt::Key_Up,     Qt::Key_Down};
        if (Chance(0.6)) {
            // Plus and minus make up four fifths of the characters: 0.6 x 0.8 is 48% of all key
            // events, 24% for each sign, before the few sent as Key_Plus and Key_Minus below.
            const char c = Chance(0.8) ? (Chance(0.5) ? '+' : '-') : "5,.aZ0 "[Hasard(7)];
            Decrit(std::string("key '") + c + "' on " + cible->objectName().toStdString());
            QTest::keyClick(cible, c);
        } else {
            const Qt::Key k = touches[Hasard(std::size(touches))];
            Decrit("key " + QString::number(k, 16).toStdString() + " on " +
                   cible->objectName().toStdString());
            QTest::keyClick(cible, k);
        }
    }

    void Menu() {
        QList<QAction *> commandes;
        for (QAction *a : Form1->ActionMainMenuBar1->actions())
            if (a->menu() && a->isEnabled())
                Commandes(a->menu(), commandes);
        if (commandes.isEmpty())
            return;
        QAction *a = Parmi(commandes);
        Decrit("menu " + a->objectName().toStdString() + " \"" + a->text().toStdString() + "\"");
        // Runs the command directly, without opening the menu. If the command opens a modal
        // dialog, this call returns only once later ticks have answered it.
        a->trigger();
    }

    // The user's answer to a dialog: file dialogs cancelled or given a file of the test's folder,
    // message boxes answered with any of their buttons, any other dialog cancelled.
    void Repond(QWidget *modal) {
        Decrit(std::string("answer ") + modal->metaObject()->className() + " " +
               modal->objectName().toStdString());
        if (auto *fichier = qobject_cast<QFileDialog *>(modal)) {
            // This is the name of the entry field in Qt's own file dialog. If it is not found, the
            // dialog is cancelled below.
            auto *nom = fichier->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (nom && Chance(0.6)) {
                const bool ouvre = fichier->acceptMode() == QFileDialog::AcceptOpen;
                static const char *aOuvrir[] = {"valide.ngon", "abime.ngon", "sauve.ngon"};
                // A save gets a name of its own kind: an export never writes over a food file
                // that a later Open or Reload would read as one.
                const QString suffixe = fichier->defaultSuffix().isEmpty()
                                            ? QStringLiteral("ngon")
                                            : fichier->defaultSuffix();
                const QString choix =
                    ouvre ? QString::fromLatin1(aOuvrir[Hasard(3)])
                          : QStringLiteral("sauve%1.%2").arg(Hasard(3)).arg(suffixe);
                // QFileDialog takes the entries selected in its views before the typed name, so a
                // leftover selection would win over the chosen file.
                for (auto *vue : fichier->findChildren<QAbstractItemView *>())
                    vue->clearSelection();
                nom->setText(dossier + QLatin1Char('/') + choix);
                Decrit(description + " with " + choix.toStdString());
                // accept is protected in QFileDialog but public in QDialog. The call is virtual,
                // so the file dialog's own checks still run, and they may open a message box that
                // nested ticks answer.
                static_cast<QDialog *>(fichier)->accept();
            }
            // Reached after a plain cancel, and also when accept refused the name and left the
            // dialog open; without it the command would go on waiting.
            if (fichier->isVisible())
                fichier->reject();
        } else if (auto *boite = qobject_cast<QMessageBox *>(modal)) {
            const auto boutons = boite->buttons();
            if (boutons.isEmpty())
                boite->reject();
            else
                Parmi(boutons)->click();
        } else {
            Ferme(modal);
        }
    }

    static void Ferme(QWidget *modal) {
        if (auto *dialogue = qobject_cast<QDialog *>(modal))
            dialogue->reject();
        else
            modal->close();
    }

    void Evenement(QWidget *modal) {
        description = "nothing";
        // A modal dialog blocks input to the other windows, so it is answered before anything
        // else. The editor Form2 is the exception: it is modal too, but is used at length like a
        // main window.
        if (modal && modal != Form2)
            return Repond(modal);
        if (modal == Form2) {
            // At 6% per event the editor stays open for about 17 events on average, unless a click
            // or key closes it sooner.
            if (Chance(0.06)) {
                Decrit("close the editor");
                return Chance(0.5) ? QTest::keyClick(Form2, Qt::Key_Escape) : Form2->reject();
            }
            switch (Hasard(10)) {
            case 0:
            case 1:
            case 2:
            case 3:
                return Clique(Form2);
            case 4:
            case 5:
            case 6:
                return Tape(Form2);
            case 7:
                return Choisit(Form2);
            default:
                // No widget has the focus when none of the program's windows is active; the key
                // then goes to the editor itself.
                return Touche(QApplication::focusWidget() ? QApplication::focusWidget() : Form2);
            }
        }
        if (!Form1->isVisible()) { // the program was left: start using it again
            Decrit("show the main window");
            Form1->show();
            return;
        }
        QWidget *fenetre = Parmi(Fenetres());
        // Out of 20: 4 menu commands, 7 clicks, 3 keys, 3 typed texts and 3 choices in a list.
        switch (Hasard(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
            return Menu();
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
            return Clique(fenetre);
        case 11:
        case 12:
        case 13:
            // Form1 can also be the drawn window: with two windows open it gets 0.7 + 0.3 / 2, or
            // 85% of these keys.
            return Touche(Chance(0.7) ? static_cast<QWidget *>(Form1) : fenetre);
        case 14:
        case 15:
        case 16:
            return Tape(fenetre);
        default:
            return Choisit(fenetre);
        }
    }

    // How far the meal's total may be from its foods' sum, in grams: a food chosen while not in
    // the meal is taken out of the total at the 0.001 g floor of a quantity, which the meal does
    // not hold; scaling the meal to an energy scales that gap too.
    void SuitLaMarge() {
        if (TableauRepas.empty()) {
            marge = 0;
        } else if (ajustement && repasAvant.size() == TableauRepas.size()) {
            // If an adjustment takes the meal from 200 g to 500 g, the margin grows 2.5 times. A
            // smaller meal does not narrow it, because of the floor of 1.
            double avant = 0, apres = 0;
            for (const auto &[nom, c] : repasAvant)
                avant += c.quantite;
            for (const auto &[nom, c] : TableauRepas)
                apres += c.quantite;
            if (avant > 0)
                marge *= std::max(1.0, apres / avant);
        }
        // Comes after the scaling, so a food new since the last check adds its 0.0011 unscaled,
        // just over the 0.001 g floor. Three new foods widen the margin by 0.0033.
        for (const auto &[nom, c] : TableauRepas)
            if (!repasAvant.contains(nom))
                marge += 0.0011;
        ajustement = false;
        // Taken last, since both steps above compare with the meal of the previous check. That can
        // lie several events back, as no check runs while a dialog waits.
        repasAvant = TableauRepas;
    }

    // The invariants the program keeps; the first that does not hold.
    std::optional<std::string> Verifie() {
        // The meal's total is the sum of its foods.
        SuitLaMarge();
        double somme[4] = {}, grandeur[4] = {};
        for (const auto &[nom, c] : TableauRepas) {
            const double v[] = {c.glucides, c.protides, c.lipides, c.quantite};
            for (int k = 0; k < 4; ++k) {
                somme[k] += v[k];
                // Magnitudes are summed apart from the values so that terms of opposite sign
                // cannot cancel and shrink the tolerance.
                grandeur[k] += std::fabs(v[k]);
            }
        }
        const TAliment_contenu &t = TotalRepas.Contenu();
        const double total[] = {t.glucides, t.protides, t.lipides, t.quantite};
        for (int k = 0; k < 4; ++k) {
            // Must come before the comparison: any comparison with a NaN is false, so a NaN total
            // would pass the tolerance test.
            if (!std::isfinite(total[k]))
                return "the meal total is not finite";
            // The relative part allows for rounding, and 1e-5 covers totals near zero. For 300 g
            // of foods, a total of 300 g and a margin of 0.0011, the tolerance is 0.06 + 0.00001 +
            // 0.0011, about 0.061 g.
            const double tolerance = 1e-4 * (grandeur[k] + std::fabs(total[k])) + 1e-5 + marge;
            if (std::fabs(total[k] - somme[k]) > tolerance) {
                std::ostringstream s;
                s << "meal total field " << k << " is " << total[k] << ", its foods sum to "
                  << somme[k] << "; total G P L Q " << t.glucides << " " << t.protides << " "
                  << t.lipides << " " << t.quantite << ";";
                for (const auto &[nom, c] : TableauRepas)
                    s << " [" << nom << ": " << c.glucides << " " << c.protides << " " << c.lipides
                      << " " << c.quantite << "]";
                return s.str();
            }
        }

        // The reference is looked up under its name in the current language, which changes from
        // seed to seed.
        const Traducteur traducteur;
        if (!TableauDisponibles.contains(traducteur.Traduit("Equilibre")))
            return "the balanced reference is not in the food table";

        // Every number shown is finite.
        static const QRegularExpression infini(
            QStringLiteral("(^|[^A-Za-z])-?(NAN|INF)([^A-Za-z]|$)"));
        // The pattern wants NAN or INF in capitals with no letter on either side: "-INF" and "NAN
        // g" match, "INFO" and "FINANCES" do not.
        for (QWidget *fenetre : Fenetres()) {
            QStringList textes;
            for (auto *l : fenetre->findChildren<QLabel *>())
                textes << l->text();
            for (auto *e : fenetre->findChildren<QLineEdit *>())
                textes << e->text();
            for (auto *e : fenetre->findChildren<QTextEdit *>())
                textes << e->toPlainText();
            for (const QString &texte : textes)
                if (texte.contains(infini))
                    return "a number shown is not finite: \"" + texte.toStdString() + "\" in " +
                           fenetre->objectName().toStdString();
        }

        // A QProgressBar that has been reset stands one below its minimum, so this also fails for
        // a bar left without a value.
        const QProgressBar *barre = Form1->PoidsRepas;
        if (barre->value() < barre->minimum() || barre->value() > barre->maximum())
            return "the energy bar is out of its range";

        // The main window offers every food of the table.
        if (Form1->BoitChoixAlim->count() != static_cast<int>(TableauDisponibles.size()))
            return "the choice list holds " + std::to_string(Form1->BoitChoixAlim->count()) +
                   " foods, the table " + std::to_string(TableauDisponibles.size());

        // The report lists what its table holds.
        if (Bilan->isVisible()) {
            // When neither command is checked, the expected table is the current one and the
            // comparison below passes by itself.
            const TTableau_aliments *attendue = Form1->BilanRepas->isChecked() ? &TableauRepas
                                                : Form1->AlimentsDisponibles->isChecked()
                                                    ? &TableauDisponibles
                                                    : TableauBilan;
            if (TableauBilan != attendue)
                return "the report shows another table than the one its command names";
            const auto g =
                static_cast<groupe_d_aliment>(static_cast<std::uint8_t>(Bilan->GroupeChoisi()));
            QStringList noms;
            // Without a table the report has to be empty. Otherwise it shows foods above 0.1 g
            // that belong to the chosen group, or to any group when all are asked for.
            if (TableauBilan)
                for (const auto &[nom, c] : *TableauBilan)
                    if (c.quantite > 0.1f && (c.groupe == g || g == tous_les_groupes))
                        noms << VersQString(TBilan::NomAffiche(nom));
            // Only the text before the first tab, the food's name, is kept from each line; empty
            // lines are skipped.
            QStringList lignes;
            for (const QString &ligne :
                 Bilan->ListeAliments->toPlainText().split(QLatin1Char('\n')))
                if (!ligne.isEmpty())
                    lignes << ligne.section(QLatin1Char('\t'), 0, 0);
            // A long list still coming in shows its first lines.
            if (Bilan->ListeAliments->EnCours() && lignes.size() < noms.size())
                noms = noms.mid(0, lignes.size());
            // Compares names and order, so the two counts in the message can be equal; the start
            // of the shown list is added to tell such cases apart.
            if (lignes != noms)
                return "the report lists " + std::to_string(lignes.size()) + " foods, its table " +
                       std::to_string(noms.size()) + " (" +
                       lignes.join(QLatin1Char('|')).left(200).toStdString() + ")";
        }
        return std::nullopt;
    }

    const unsigned graine;
    const int total;
    const bool trace = qEnvironmentVariableIsSet("NUTRIGON_SOAK_TRACE");
    const QString dossier;
    std::mt19937 alea;
    // Atomic because the watching thread reads it while events raise it.
    std::atomic<int> index{0};
    int profondeur = 0;
    bool fini = false;
    std::string description = "start";
    std::optional<std::string> echec;
    TTableau_aliments repasAvant;
    double marge = 0;
    bool ajustement = false;
    // Context of every tick timer and of the Ajuste connection. Declared last, it is destroyed
    // first, so a tick still queued is dropped before the members it uses are gone.
    QEventLoop boucle;
};

// The parameter is the test's share number, 0 to kTests - 1, not a seed.
class SoakTest : public AlimentsTest, public ::testing::WithParamInterface<int> {};

// Builds one 40-byte food record: the name in bytes 0 to 19, padded with spaces and cut at 20
// without a terminator; four floats in the machine's byte order in bytes 20 to 35, the last fixed
// at 100; the group in byte 36; zeros after it. "Riz" is followed by 17 spaces.
QByteArray Enregistrement(const char *nom, float g, float p, float l, unsigned groupe) {
    QByteArray r(40, '\0');
    std::memset(r.data(), ' ', 20);
    std::memcpy(r.data(), nom, std::min<std::size_t>(std::strlen(nom), 20));
    const float valeurs[] = {g, p, l, 100};
    std::memcpy(r.data() + 20, valeurs, 16);
    r[36] = static_cast<char>(groupe);
    return r;
}

TEST_P(SoakTest, RandomUseKeepsTheInvariants) {
    const int evenements = Environnement("NUTRIGON_SOAK_EVENTS", 2000);
    const int graines = Environnement("NUTRIGON_SOAK_SEEDS", 5);
    const int seule = Environnement("NUTRIGON_SOAK_SEED", -1);
    QList<unsigned> liste;
    // A replayed seed runs in the first test only; the other tests get an empty list and pass
    // without doing anything.
    if (seule >= 0) {
        if (GetParam() == 0)
            liste << static_cast<unsigned>(seule);
    } else {
        // With 12 seeds, test 0 takes seeds 1, 6 and 11, and test 4 takes 5 and 10. With fewer
        // seeds than tests, the last tests have none.
        for (int g = GetParam(); g < graines; g += kTests)
            liste << static_cast<unsigned>(g + 1);
    }
    // Files the dialogs may be pointed at: a good one, a damaged one.
    QFile valide(Chemin(QStringLiteral("valide.ngon")));
    ASSERT_TRUE(valide.open(QIODevice::WriteOnly));
    valide.write(
        Enregistrement("Riz", 77, 7, 0.6f, 2) + Enregistrement("Lait", 4.8f, 3.2f, 3.6f, 4) +
        Enregistrement("Pomme", 12, 0.3f, 0.2f, 3) + Enregistrement("Cr\xE8me", 3, 2.4f, 30, 5));
    valide.close();
    QFile abime(Chemin(QStringLiteral("abime.ngon")));
    ASSERT_TRUE(abime.open(QIODevice::WriteOnly));
    // One whole record and 13 stray bytes make 53 bytes, which is not a multiple of the record
    // size.
    abime.write(Enregistrement("Huile", 0, 0, 100, 6) + QByteArray(13, '\x7f'));
    abime.close();

    // Odd seeds are French, and multiples of 3 use the point: seed 1 is French with a comma, 2
    // English with a comma, 3 French with a point, 6 English with a point. The French name is
    // split into two literals because the hexadecimal escape would otherwise take in the "a" after
    // it.
    for (const unsigned graine : liste) {
        // Each seed its own locale: French or English, comma or point.
        RedemarreAvecLocale(graine % 2 ? "fran\xE7"
                                         "ais"
                                       : "English",
                            graine % 3 ? ',' : '.');
        Form1->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
        FixeAliments([] {
            // Adds to a copy of the current table instead of starting from an empty one, since
            // Verifie requires the balanced reference to be there.
            TTableau_aliments a = TableauDisponibles;
            a["Pain"] = {55, 8.5f, 1.2f, 100, feculents};
            a["Sucre"] = {100, 0, 0, 100, sucres};
            a["Beurre"] = {0.5f, 0.7f, 82, 100, corps_gras};
            a["Steak"] = {0, 26, 10, 100, aliments_protidiques};
            return a;
        }());
        Soak soak(graine, evenements, dossier->path());
        const auto echec = soak.Lance();
        // Leaves the test at the first failing seed; the seeds after it in this share do not run.
        ASSERT_FALSE(echec.has_value()) << *echec;
        std::printf("[   soak   ] seed %u: %d events\n", graine, evenements);
    }
}

// The number of tests must equal the step used to share out the seeds, or some seeds would be
// skipped or run twice; kTests serves for both.
INSTANTIATE_TEST_SUITE_P(Graines, SoakTest, ::testing::Range(0, kTests));

} // namespace
