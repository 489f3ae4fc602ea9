// The meal window and the meal commands through the program's real windows: typed grams and
// their effect on the totals, the main window's changes shown in the table, meal files, the
// meal as a food, and the shortcuts.
#include <QAbstractItemView>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <cmath>
#include <sys/stat.h>

#include "bilan/BilanRepas.h"
#include "fenetre_repas/FenetreRepas.h"
#include "fenetre_repas/commandes_repas.h"
#include "plateforme/texte_qt.h"
#include "saisie/saisie.h"
#include "support/fenetres_fixture.h"
#include "support/gestes_ajout.h"
#include "support/manquants.h"

namespace {

// Texts shown by the windows are compared as Unicode, decoded here from UTF-8 literals. Keys of
// the food tables are Windows-1252 bytes instead, so a name with an accent is written there as a
// plain literal with escapes and does not go through this helper.
QString U(const char *utf8) {
    return QString::fromUtf8(utf8);
}

// The windows and the meal are globals (Form1, FenetreRepas, Bilan, TableauRepas, TotalRepas), so
// the helpers are static and read them afresh at each call. A typical test calls Ouvre, types a
// line or edits a cell, then compares three views of the same meal: the table's cells,
// TableauRepas and the running totals.
class FenetreRepasTest : public AlimentsTest {
protected:
    // The base must run first: Pain, Beurre and Steak, used by the tests below, are not added here
    // and have to be in the copied table already. The enlarged copy is then installed as a whole
    // through FixeAliments.
    void SetUp() override {
        AlimentsTest::SetUp();
        TTableau_aliments aliments = TableauDisponibles;
        // The first figure is the glucides for the 100 g given in fourth place: 30 g of Fromage
        // count for 0.15 and 150 g of Pomme for 18, the terms expected in the composition test.
        aliments["Fromage"] = {0.5f, 25, 28, 100, laitages};
        aliments["Pomme"] = {12, 0.3f, 0.3f, 100, crudites};
        FixeAliments(aliments);
    }

    // Finds a command by its object name among the main window's children. The check is an EXPECT
    // because a fatal ASSERT can only stand in a function returning void; after a failure the
    // caller receives the null pointer.
    static QAction *Commande(const char *nom) {
        auto *a = Form1->findChild<QAction *>(QString::fromLatin1(nom));
        EXPECT_NE(a, nullptr) << nom;
        return a;
    }

    // The meal window active, once the activations still queued from clicks in the main window
    // have gone through.
    static void Active() { ASSERT_TRUE(RendActive(FenetreRepas)); }

    // Opens the meal window with its tool-bar button, as the user does.
    static void Ouvre() {
        // The tool bar makes its own button for each action, and widgetForAction gives null when
        // the action is not on the bar, so the click also depends on the command being placed
        // there.
        auto *bouton = Form1->ActionToolBar1->widgetForAction(Commande("Repas"));
        ASSERT_NE(bouton, nullptr);
        QTest::mouseClick(bouton, Qt::LeftButton);
        ASSERT_NE(FenetreRepas, nullptr);
        Active();
    }
    // Needs the window to exist: call Ouvre before this or any helper built on it, such as Ligne,
    // Cellule, Noms and TapeGrammes.
    static QTableView *Table() { return FenetreRepas->TableRepas; }

    // Keys typed where the focus is, as a user types.
    static void Tape(const QString &texte) {
        // The focus is looked up again for each character, so the keys follow it if it moves in
        // the middle of the text. toLatin1 gives 0 for a character outside Latin-1, so keep such
        // characters out of the typed texts.
        for (const QChar c : texte)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    // Events are run after the key so that work the key has posted is done before the test reads
    // the table or the totals.
    static void Touche(Qt::Key touche) {
        QTest::keyClick(QApplication::focusWidget(), touche);
        QCoreApplication::processEvents();
    }
    // Opens the grams cell of a food's row (as a double click does), types over its text and
    // presses Enter.
    static void TapeGrammes(const std::string &nom, const QString &texte) {
        // Ligne gives -1 for a food not in the meal, and the total row is not among those it
        // searches, so this helper edits food rows only.
        const int ligne = Ligne(nom);
        ASSERT_GE(ligne, 0) << nom;
        // The user works in the meal window: an editor that loses the focus commits at once.
        Active();
        Table()->setCurrentIndex(Table()->model()->index(ligne, 1));
        Table()->edit(Table()->model()->index(ligne, 1));
        // The editor open now, not one closed before and not yet deleted.
        QLineEdit *editeur = nullptr;
        for (auto *e : Table()->viewport()->findChildren<QLineEdit *>())
            if (e->isVisible())
                editeur = e;
        ASSERT_NE(editeur, nullptr);
        editeur->selectAll();
        // Deleting explicitly matters when the new text is empty: keyClicks then sends nothing,
        // and the old grams would stay in the cell. This is what lets a test commit an emptied
        // cell.
        QTest::keyClick(editeur, Qt::Key_Delete);
        QTest::keyClicks(editeur, texte);
        ASSERT_EQ(editeur->text(), texte); // still open, holding what was typed
        QTest::keyClick(editeur, Qt::Key_Return);
        // The view commits, then the meal changes, each posted from the one before.
        for (int tour = 0; tour < 3; ++tour)
            QCoreApplication::processEvents();
    }
    // Stops one row short because the last row is the total; an empty table gives -1 as well. The
    // match is on the whole displayed text, so a row showing anything besides the food's name is
    // not found.
    static int Ligne(const std::string &nom) {
        for (int r = 0; r + 1 < Table()->model()->rowCount(); ++r)
            if (Cellule(r, 0) == VersQString(nom))
                return r;
        return -1;
    }
    // A position without a valid index, such as row -1 from Ligne, yields "(none)", so the
    // comparison fails with a readable text.
    static QString Cellule(int ligne, int colonne) {
        const QModelIndex cellule = Table()->model()->index(ligne, colonne);
        return cellule.isValid() ? cellule.data().toString() : QStringLiteral("(none)");
    }
    // Unlike Ligne, this includes the last row, so expected lists end with "Total".
    static QStringList Noms() {
        QStringList noms;
        for (int r = 0; r < Table()->model()->rowCount(); ++r)
            noms << Cellule(r, 0);
        return noms;
    }
    // An absent food gives -1, which cannot be mistaken for a quantity of zero or more, and the
    // lookup does not insert the name into the meal.
    static float Grammes(const std::string &nom) {
        const auto it = TableauRepas.find(nom);
        return it == TableauRepas.end() ? -1 : it->second.quantite;
    }
    // The running totals agree with the meal table and with each other.
    static void VerifieTotaux() {
        // The total is reached by two independent routes, the sum over the meal table and the rest
        // of the meal plus the selected food. A change that updates one and forgets another shows
        // up here. The tolerance leaves room for float rounding over repeated additions and
        // removals.
        const TAliment somme = TotalGroupe(TableauRepas, tous_les_groupes);
        const TAliment r = ResteRepas + AlimentChoisi;
        for (const TAliment &t : {somme, r}) {
            EXPECT_NEAR(TotalRepas.Glucides(), t.Glucides(), 2e-3);
            EXPECT_NEAR(TotalRepas.Protides(), t.Protides(), 2e-3);
            EXPECT_NEAR(TotalRepas.Lipides(), t.Lipides(), 2e-3);
            EXPECT_NEAR(TotalRepas.Quantite(), t.Quantite(), 2e-3);
        }
        // TotalAvantChoix is held to the meal's total only while the Modif button is enabled;
        // otherwise nothing is claimed about it.
        if (Form1->Modif->isEnabled()) {
            EXPECT_NEAR(TotalAvantChoix.Quantite(), TotalRepas.Quantite(), 2e-3);
        }
    }
    static void Choisir() { QTest::mouseClick(Form1->Choisir, Qt::LeftButton); }
    static void Modifier() { QTest::mouseClick(Form1->Modif, Qt::LeftButton); }
    // Returns the text of the message box that the command brings up, or an empty string if no
    // QMessageBox was met. The callback has to be set before the command runs, because a modal box
    // may keep the command from returning until it is closed.
    static QString MessageSuivant(const std::function<void()> &commande) {
        QString message;
        SurProchainDialogue([&](QWidget *w) {
            if (auto *boite = qobject_cast<QMessageBox *>(w))
                message = boite->text();
        });
        commande();
        ArreteAttentes();
        return message;
    }
    // Writes the bytes untouched, with no line-end translation. WriteOnly empties an existing file
    // first, so loops can reuse one path, and the QFile closes as it goes out of scope, so the
    // content is in place for the next reader.
    static void EcritFichier(const QString &chemin, const QByteArray &octets) {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
};

// One click opens the window with the keys in its add field, and each food is one line and its
// Enter: no click back into the field, no second Enter, no list of suggestions to go through.
TEST_F(FenetreRepasTest, CompositionByTypingTakesFewActionsAndEveryWindowFollows) {
    Ouvre();
    // Starts at 1 for the click that opened the window; the four foods at one gesture each bring
    // it to 5.
    int actions = 1;
    for (const auto &[ligne, nom] : {std::pair{"Pain", "Pain"}, {"Beurre 10", "Beurre"},
                                     {"Fromage 30", "Fromage"}, {"Pomme 150", "Pomme"}}) {
        const int gestes = GestesPourAjouter(QString::fromLatin1(ligne), nom);
        EXPECT_EQ(gestes, 1) << ligne;
        actions += gestes;
    }
    EXPECT_EQ(actions, 5);
    // "Pain" was typed without a quantity and counts for 100 g.
    EXPECT_FLOAT_EQ(Grammes("Pain"), 100);
    EXPECT_FLOAT_EQ(Grammes("Beurre"), 10);
    EXPECT_FLOAT_EQ(Grammes("Fromage"), 30);
    EXPECT_FLOAT_EQ(Grammes("Pomme"), 150);
    EXPECT_EQ(TableauRepas.size(), 4u);
    VerifieTotaux();
    // Per food: 100 g of Pain give 55, 10 g of Beurre 0.05, 30 g of Fromage 0.15 and 150 g of
    // Pomme 18. The sum, 73.2, is the "73,2" expected in the total row, with the French decimal
    // comma.
    EXPECT_NEAR(TotalRepas.Glucides(), 55 + 0.05 + 0.15 + 18, 1e-3);
    EXPECT_NEAR(TotalRepas.Quantite(), 290, 1e-3);
    // Sorted like the meal, the total last.
    EXPECT_EQ(Noms(), (QStringList{U("Beurre"), U("Fromage"), U("Pain"), U("Pomme"), U("Total")}));
    // Four foods fill rows 0 to 3, so row 4 is the total; column 1 holds the grams: 100 + 10 + 30
    // + 150 = 290.
    EXPECT_EQ(Cellule(4, 1), U("290"));
    EXPECT_EQ(Cellule(4, 3), U("73,2"));
    // The main window's bar and energy text follow at once.
    EXPECT_TRUE(Form1->PoidsRepas->isVisible());
    // The bar takes the energy truncated, while the text and the table round it: 512.7 would give
    // 512 on the bar and 513 in the text. The two expectations must therefore stay separate.
    const int energie = static_cast<int>(TotalRepas.ValeurEnergetique());
    EXPECT_EQ(Form1->PoidsRepas->value(), energie);
    const QString arrondie = QString::number(std::lround(TotalRepas.ValeurEnergetique()));
    EXPECT_EQ(Form1->AjusteValEn->text(), arrondie);
    EXPECT_EQ(Cellule(4, 2), arrondie);
}

// The add field's hint is read whole at the window's first size, in either language.
TEST_F(FenetreRepasTest, TheHintOfTheAddFieldShowsWholeInBothLanguages) {
    Ouvre();
    for (QAction *langue : {Form1->Anglais, Form1->Francais}) {
        langue->trigger();
        QLineEdit *champ = FenetreRepas->AlimentAjoute;
        const QString indice = champ->placeholderText();
        // An empty hint has no width and would pass the measurement below without proving
        // anything.
        ASSERT_FALSE(indice.isEmpty());
        // The room a line edit leaves its text: its frame and margins taken off.
        const int place = champ->contentsRect().width() - champ->textMargins().left() -
                          champ->textMargins().right() - 8;
        // Both sides are in pixels and the text is measured in the field's own font, so the check
        // adapts to the font of the platform.
        EXPECT_LE(champ->fontMetrics().horizontalAdvance(indice), place) << indice.toStdString();
    }
}

TEST_F(FenetreRepasTest, TypedGramsChangeTheMealAndTheReportAtOnce) {
    Ouvre();
    Tape(U("Pain 100"));
    Touche(Qt::Key_Return);
    // The report is opened before the grams change, so the figures checked later must come from a
    // refresh of a window already shown.
    Form1->BilanRepas->trigger();
    ASSERT_TRUE(Bilan->isVisible());
    FenetreRepas->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FenetreRepas));

    TapeGrammes("Pain", U("12,5"));
    EXPECT_FLOAT_EQ(Grammes("Pain"), 12.5f);
    EXPECT_EQ(Cellule(Ligne("Pain"), 1), U("12,5"));
    // Pain has 55 of glucides per 100 g, so 12.5 g give 55 × 0.125 = 6.875.
    EXPECT_NEAR(TotalRepas.Glucides(), 6.875, 1e-4);
    VerifieTotaux();
    // Each figure is padded to three digits before the comma and rounded to one decimal: 6.875
    // shows as 006,9. The last field is the weight, 12.5 g.
    EXPECT_TRUE(Bilan->Total->text().startsWith(U("006,9\t001,1\t000,2\t012,5 gr")))
        << Bilan->Total->text().toStdString();
    EXPECT_EQ(Form1->AjusteValEn->text(),
              QString::number(std::lround(TotalRepas.ValeurEnergetique())));
}

// The total row is the widest of each column once the meal grows: no figure of it is cut.
TEST_F(FenetreRepasTest, EveryCellShowsWholeAsTheMealGrows) {
    Ouvre();
    for (const char *ligne : {"Pomme 5", "Pomme 950", "Fromage 900", "Fromage 990"}) {
        FenetreRepas->AlimentAjoute->setText(QString::fromLatin1(ligne));
        QTest::keyClick(FenetreRepas->AlimentAjoute, Qt::Key_Return);
        QCoreApplication::processEvents();
        FenetreRepas->repaint(); // a frame drawn before the next line, as on a screen
        QCoreApplication::processEvents();
        // A refused line would leave the table as it was, and the width checks would pass without
        // testing the larger figures.
        ASSERT_EQ(FenetreRepas->MessageRepas->text(), QString()) << ligne;
        // Columns are checked from 1 on: the name column is left out. The total row is included,
        // as it holds the longest figures.
        for (int r = 0; r < Table()->model()->rowCount(); ++r)
            for (int c = 1; c < Table()->model()->columnCount(); ++c) {
                const QModelIndex i = Table()->model()->index(r, c);
                // The model may give a cell its own font, and a bolder or larger one needs more
                // room; measuring with the table's font alone could miss a cut figure.
                const QVariant police = i.data(Qt::FontRole);
                const QFontMetrics mesure(police.isValid() ? police.value<QFont>()
                                                           : Table()->font());
                // The view keeps a margin each side of a cell's text.
                const int marges = 2 * (Table()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin,
                                                                      nullptr, Table()) +
                                        1);
                EXPECT_LE(mesure.horizontalAdvance(i.data().toString()) + marges,
                          Table()->columnWidth(c))
                    << ligne << ", row " << r << ", column " << c << ": "
                    << i.data().toString().toStdString();
            }
    }
}

TEST_F(FenetreRepasTest, ZeroOrAnEmptyCellRemovesAndATextThatIsNoNumberIsRefused) {
    Ouvre();
    for (const char *ligne : {"Pain 50", "Beurre 10", "Steak 120"}) {
        Tape(QString::fromLatin1(ligne));
        Touche(Qt::Key_Return);
    }
    const TAliment avant = TotalRepas;
    // The cell takes a bare number: "10 g" is refused because of its unit, and "-5" because of its
    // sign. Each refusal must leave the 10 g in place and quote the typed text in the message.
    for (const char *refus : {"abc", "-5", "1.5.2", "10 g"}) {
        TapeGrammes("Beurre", QString::fromLatin1(refus));
        EXPECT_FLOAT_EQ(Grammes("Beurre"), 10) << refus;
        EXPECT_EQ(Cellule(Ligne("Beurre"), 1), U("10")) << refus;
        EXPECT_TRUE(FenetreRepas->MessageRepas->text().contains(QString::fromLatin1(refus)));
        EXPECT_FLOAT_EQ(TotalRepas.Lipides(), avant.Lipides());
    }
    // Zero is a valid entry meaning removal, so besides taking the row out it must clear the
    // message left by the last refused text.
    TapeGrammes("Beurre", U("0"));
    EXPECT_EQ(Ligne("Beurre"), -1);
    EXPECT_FALSE(TableauRepas.contains("Beurre"));
    EXPECT_TRUE(FenetreRepas->MessageRepas->text().isEmpty());
    VerifieTotaux();
    TapeGrammes("Steak", QString());
    EXPECT_FALSE(TableauRepas.contains("Steak"));
    VerifieTotaux();
    // Only the 50 g of Pain remain from 50 + 10 + 120.
    EXPECT_NEAR(TotalRepas.Quantite(), 50, 2e-3);
}

TEST_F(FenetreRepasTest, DeleteKeyAndRemoveButtonTakeARowOut) {
    Ouvre();
    for (const char *ligne : {"Pain 50", "Beurre 10", "Pomme 100"}) {
        Tape(QString::fromLatin1(ligne));
        Touche(Qt::Key_Return);
    }
    Table()->setFocus();
    Table()->setCurrentIndex(Table()->model()->index(Ligne("Pain"), 0));
    QTest::keyClick(Table(), Qt::Key_Delete);
    EXPECT_FALSE(TableauRepas.contains("Pain"));
    EXPECT_EQ(Noms(), (QStringList{U("Beurre"), U("Pomme"), U("Total")}));
    // Here the current cell is in the grams column, whereas the Delete key above was tried from
    // the name column: removal goes by row, whichever column is current.
    Table()->setCurrentIndex(Table()->model()->index(Ligne("Pomme"), 1));
    QTest::mouseClick(FenetreRepas->BoutonRetire, Qt::LeftButton);
    EXPECT_EQ(Noms(), (QStringList{U("Beurre"), U("Total")}));
    VerifieTotaux();
    // The total row is not a food.
    Table()->setCurrentIndex(Table()->model()->index(1, 0));
    QTest::keyClick(Table(), Qt::Key_Delete);
    // With Beurre alone left, row 1 is the total, and Delete on it must leave the one food in the
    // meal.
    EXPECT_EQ(TableauRepas.size(), 1u);
}

TEST_F(FenetreRepasTest, StepsPurgeAndSwitchesOfTheMainWindowShowInTheTable) {
    Ouvre();
    Choisit("Beurre");
    Modifier();
    // This button sets steps of 10 g, as the figures below show: two steps up from nothing make
    // 20, and one down makes 10.
    QTest::mouseClick(Form1->IncrementElements->button(1), Qt::LeftButton);
    QTest::mouseClick(Form1->Boutplus, Qt::LeftButton);
    QTest::mouseClick(Form1->Boutplus, Qt::LeftButton);
    EXPECT_EQ(Cellule(Ligne("Beurre"), 1), U("20"));
    QTest::mouseClick(Form1->Boutmoins, Qt::LeftButton);
    EXPECT_EQ(Cellule(Ligne("Beurre"), 1), U("10"));
    // Beurre has 82 of lipides per 100 g, hence 8.2 for 10 g.
    EXPECT_EQ(Cellule(1, 5), U("8,2")); // total row, L

    // Typed grams of the selected food, then a step goes on from them.
    TapeGrammes("Beurre", U("100"));
    // The selected food must take the typed quantity too. If it kept its old 10 g, the next step
    // would give 20 instead of 110.
    EXPECT_FLOAT_EQ(AlimentChoisi.Quantite(), 100);
    VerifieTotaux();
    QTest::mouseClick(Form1->Boutplus, Qt::LeftButton);
    EXPECT_FLOAT_EQ(Grammes("Beurre"), 110);
    EXPECT_EQ(Cellule(Ligne("Beurre"), 1), U("110"));
    VerifieTotaux();
    // Another food typed in modify mode, then back to choose mode.
    FenetreRepas->Ajoute(U("Pain 40"));
    VerifieTotaux();
    Choisir();
    VerifieTotaux();
    TapeGrammes("Beurre", U("5"));
    VerifieTotaux();
    // 40 g of Pain and 5 g of Beurre. The edit was made after the return to choose mode, so this
    // total has to follow edits made from the meal window.
    EXPECT_NEAR(TotalAvantChoix.Quantite(), 45, 2e-3);

    Form1->EnergieEn->trigger();
    EXPECT_EQ(Table()->model()->headerData(2, Qt::Horizontal).toString(), U("kcal"));
    EXPECT_EQ(Cellule(Table()->model()->rowCount() - 1, 2),
              QString::number(std::lround(TotalRepas.ValeurEnergetique())));
    Form1->Anglais->trigger();
    EXPECT_EQ(FenetreRepas->windowTitle(), U("Meal"));
    EXPECT_EQ(Table()->model()->headerData(0, Qt::Horizontal).toString(), U("Food"));
    EXPECT_EQ(Commande("Repas")->text(), U("Mea&l"));
    Form1->Francais->trigger();
    QTest::mouseClick(Form1->Purge, Qt::LeftButton);
    EXPECT_EQ(Noms(), QStringList{U("Total")});
}

TEST_F(FenetreRepasTest, EscapeClosesTheMealWindowTheReportAndTheEditor) {
    Ouvre();
    QTest::keyClick(FenetreRepas, Qt::Key_Escape);
    EXPECT_FALSE(FenetreRepas->isVisible());

    Form1->BilanRepas->trigger();
    ASSERT_TRUE(Bilan->isVisible());
    QTest::keyClick(Bilan, Qt::Key_Escape);
    EXPECT_FALSE(Bilan->isVisible());
    // The menu command is checkable and mirrors the report's visibility; closing the report from
    // the keyboard must uncheck it too.
    EXPECT_FALSE(Form1->BilanRepas->isChecked());

    // Set from inside the callback, while the dialog exists. It stays false if no dialog opens or
    // if Escape leaves it visible, so either case fails the test.
    bool ferme = false;
    SurProchainDialogue([&](QWidget *w) {
        QTest::keyClick(w, Qt::Key_Escape);
        ferme = !w->isVisible();
    });
    Form1->BoiteSaisie->trigger();
    EXPECT_TRUE(ferme);
}

// Closed and opened again, the window starts afresh: the text it refused and why are gone, and
// the field adds as before.
TEST_F(FenetreRepasTest, OpenedAgainTheWindowForgetsARefusedText) {
    Ouvre();
    // Tape sends its keys to whatever has the focus, so the test is meaningful only if the field
    // has it from the start.
    ASSERT_EQ(QApplication::focusWidget(), FenetreRepas->AlimentAjoute);
    Tape(QStringLiteral("zzz 10"));
    Touche(Qt::Key_Return);
    ASSERT_EQ(FenetreRepas->AlimentAjoute->text(), QStringLiteral("zzz 10"));
    ASSERT_FALSE(FenetreRepas->MessageRepas->text().isEmpty());
    QTest::keyClick(FenetreRepas, Qt::Key_Escape);
    ASSERT_FALSE(FenetreRepas->isVisible());

    Ouvre();
    EXPECT_TRUE(FenetreRepas->AlimentAjoute->text().isEmpty());
    EXPECT_TRUE(FenetreRepas->MessageRepas->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), FenetreRepas->AlimentAjoute);
    // Typed in lower case on purpose of the lookup: the line still finds "Pomme".
    Tape(QStringLiteral("pomme 30"));
    Touche(Qt::Key_Return);
    EXPECT_FLOAT_EQ(Grammes("Pomme"), 30);
    EXPECT_TRUE(FenetreRepas->MessageRepas->text().isEmpty());
}

TEST_F(FenetreRepasTest, ShortcutsOnTheDescribedCommandsLeaveCaptionsAndHints) {
    EXPECT_EQ(Form1->Enregistre->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(Form1->FileSaveAs1->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    EXPECT_EQ(Form1->FileExit1->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(Form1->HelpContents1->shortcut(), QKeySequence(QStringLiteral("F1")));
    EXPECT_EQ(Form1->FileOpen1->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    for (auto langue : {Form1->Anglais, Form1->Francais}) {
        langue->trigger();
        for (QAction *a : {Form1->Enregistre, Form1->FileSaveAs1, Form1->FileExit1,
                           Form1->HelpContents1, Form1->FileOpen1})
            EXPECT_FALSE(a->toolTip().contains(U("Ctrl")) || a->toolTip().contains(U("F1")) ||
                         a->text().contains(U("Ctrl")))
                << a->toolTip().toStdString();
    }
    // The loop ends with French, which is why the captions expected from here on are French.
    EXPECT_EQ(Form1->FileExit1->toolTip(), U("Quitter"));
    EXPECT_EQ(Form1->FileSaveAs1->toolTip(), U("Enregistrer sous"));
    EXPECT_EQ(Form1->HelpContents1->text(), U("&Rubriques d'aide"));
    // Ctrl+Q ends the program as Quitter does.
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    // Kept last because it closes the main window, which the checks above need.
    QTest::keyClick(Form1, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(Form1->isVisible());
}

// ---- Meal files ------------------------------------------------------------------------------

TEST_F(FenetreRepasTest, SavedMealOpensAfterARestartWithTheSameTotals) {
    Ouvre();
    for (const char *ligne : {"Pain", "Beurre 10", "Fromage 30", "Pomme 150"}) {
        Tape(QString::fromLatin1(ligne));
        Touche(Qt::Key_Return);
    }
    Form1->BilanRepas->trigger();
    // These are copies: the restart below replaces the windows they are read from.
    const QString totalAvant = Bilan->Total->text(), pourcentAvant = Bilan->Pourcentages->text();
    const QString energieAvant = Form1->AjusteValEn->text();
    const TAliment avant = TotalRepas;
    const QString chemin = Chemin(QStringLiteral("midi.repas"));
    // Through the menu's dialog, the extension added.
    SurProchainDialogue([&](QWidget *w) {
        auto *dialogue = qobject_cast<QFileDialog *>(w);
        ASSERT_NE(dialogue, nullptr);
        // "fileNameEdit" is the name field inside Qt's own file dialog, so this works with that
        // dialog and not with a native one of the platform.
        dialogue->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
            ->setText(Chemin(QStringLiteral("midi")));
        // accept is protected in QFileDialog but public in QDialog, hence the cast; the call is
        // virtual and still runs the file dialog's own version.
        static_cast<QDialog *>(dialogue)->accept();
    });
    Commande("EnregistreRepas")->trigger();
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The exact bytes are checked, since the file is a format to be read again: a signature line,
    // a heading line, then one food a line in the meal's order. Pain, typed without grams, is
    // stored with its 100.
    EXPECT_EQ(f.readAll(), QByteArray("Nutrigon repas 1\nnom;grammes\nBeurre;10\nFromage;30\n"
                                      "Pain;100\nPomme;150\n"));

    // A meal file holds names and grams only, so the nutrients must come from the food table. It
    // is saved here and put back after the restart; otherwise the reopened foods could be missing.
    const TTableau_aliments aliments = TableauDisponibles;
    RedemarreAvecLocale(std::string("fran\xE7") + "ais", ',');
    Form1->show();
    FixeAliments(aliments);
    // Shows that the totals compared below come from the file and not from a meal that outlived
    // the restart.
    EXPECT_TRUE(TableauRepas.empty());
    SurProchainDialogue([&](QWidget *w) {
        auto *dialogue = qobject_cast<QFileDialog *>(w);
        ASSERT_NE(dialogue, nullptr);
        dialogue->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(chemin);
        static_cast<QDialog *>(dialogue)->accept();
    });
    Commande("OuvreRepas")->trigger();
    EXPECT_EQ(TableauRepas.size(), 4u);
    VerifieTotaux();
    EXPECT_NEAR(TotalRepas.Glucides(), avant.Glucides(), 1e-3);
    EXPECT_NEAR(TotalRepas.Lipides(), avant.Lipides(), 1e-3);
    EXPECT_NEAR(TotalRepas.Quantite(), avant.Quantite(), 1e-3);
    EXPECT_EQ(Form1->AjusteValEn->text(), energieAvant);
    Form1->BilanRepas->trigger();
    EXPECT_EQ(Bilan->Total->text(), totalAvant);
    EXPECT_EQ(Bilan->Pourcentages->text(), pourcentAvant);
}

TEST_F(FenetreRepasTest, MissingFoodsAreListedAndTheOthersKept) {
    const QString chemin = Chemin(QStringLiteral("fete.repas"));
    EcritFichier(chemin, "Nutrigon repas 1\nnom;grammes\nCaviar;20\nPain;80\n"
                         "Truffe \xC3\xA9t\xC3\xA9;5\n");
    // Opening still counts as a success when some foods are unknown; the message is the only sign
    // of what was left out. The file is in UTF-8, and the names come one a line in the file's
    // order.
    QString message = MessageSuivant([&] { EXPECT_TRUE(OuvreRepas(chemin)); });
    EXPECT_TRUE(message.contains(U("Caviar\nTruffe été"))) << message.toStdString();
    EXPECT_TRUE(message.contains(U("fete.repas")));
    EXPECT_EQ(TableauRepas.size(), 1u);
    EXPECT_FLOAT_EQ(Grammes("Pain"), 80);
    // 80 g of Pain at 55 per 100 g make 44; the unknown foods add nothing.
    EXPECT_NEAR(TotalRepas.Glucides(), 44, 1e-4);
    VerifieTotaux();
}

TEST_F(FenetreRepasTest, MissingFoodsBeyondTwentyAreCountedNotListed) {
    for (const CasManquants &c : kCasManquants) {
        SCOPED_TRACE(c.manquants);
        Traducteur::LangueCourante() = c.langue;
        const QString chemin = Chemin(QStringLiteral("inconnus.repas"));
        EcritFichier(chemin,
                     "Nutrigon repas 1\nnom;grammes\nPain;80\n" + LignesManquantes(c.manquants));
        const QString message = MessageSuivant([&] { EXPECT_TRUE(OuvreRepas(chemin)); });
        VerifieMessageManquants(message, c);
        // Opening replaces the current meal: after several cases Pain is still at 80 g and not at
        // a growing sum.
        EXPECT_EQ(TableauRepas.size(), 1u);
        EXPECT_FLOAT_EQ(Grammes("Pain"), 80);
    }
}

TEST_F(FenetreRepasTest, DamagedOrUnreadableMealChangesNothingAndSaysWhy) {
    Ouvre();
    Tape(U("Steak 120"));
    Touche(Qt::Key_Return);
    const TAliment avant = TotalRepas;
    const struct {
        QByteArray octets;
        const char *raison;
    } cas[] = {
        {"Nutrigon repas 1\nnom;grammes\nPain;80\nBeurre;beaucoup\n", "ligne 4"},
        {"Nutrigon repas 1\nnom;grammes\nPain 80\n", "ligne 3"},
        {"Nutrigon repas 1\nnom;grammes\nPain\tblanc;80\n", "ligne 3 : le nom est vide, trop "
                                                            "long, hors du jeu de caractères "
                                                            "Windows-1252 ou a un caractère de "
                                                            "contrôle"},
        {"Pain;80\n", "premi\xC3\xA8re ligne"},
        {QByteArray(), "vide"},
        {QByteArray("\x89PNG\r\n\x1A\n\0\0", 10), "premi\xC3\xA8re ligne"},
    };
    for (const auto &c : cas) {
        const QString chemin = Chemin(QStringLiteral("abime.repas"));
        EcritFichier(chemin, c.octets);
        const QString message = MessageSuivant([&] { EXPECT_FALSE(OuvreRepas(chemin)); });
        EXPECT_TRUE(message.contains(U(c.raison))) << message.toStdString();
        EXPECT_TRUE(message.contains(U("abime.repas")));
        EXPECT_TRUE(message.contains(U("endommagé")));
        EXPECT_EQ(TableauRepas.size(), 1u);
        EXPECT_FLOAT_EQ(Grammes("Steak"), 120);
        EXPECT_FLOAT_EQ(TotalRepas.Protides(), avant.Protides());
    }
    // A folder cannot be read as a meal, nor a named pipe, which is not waited on.
    QString message = MessageSuivant([&] { EXPECT_FALSE(OuvreRepas(dossier->path())); });
    // A file that cannot be read has its own wording, distinct from the "endommagé" of one that
    // was read and found wrong.
    EXPECT_TRUE(message.contains(U("n'a pas pu être lu"))) << message.toStdString();
    const QString tube = Chemin(QStringLiteral("tube.repas"));
    // Opening a pipe for reading normally blocks until a writer appears, and there is none here:
    // without a check of the file's kind, the test would hang instead of failing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    message = MessageSuivant([&] { EXPECT_FALSE(OuvreRepas(tube)); });
    EXPECT_TRUE(message.contains(U("n'a pas pu être lu : ce n'est pas un fichier ordinaire")))
        << message.toStdString();
    EXPECT_FLOAT_EQ(Grammes("Steak"), 120);
    EXPECT_EQ(Noms(), (QStringList{U("Steak"), U("Total")}));
}

TEST_F(FenetreRepasTest, SavingOverAFolderFailsAndSaysSo) {
    FenetreRepas ? void() : Ouvre();
    // The path is that of an existing folder, which cannot be opened for writing as a file.
    const QString message = MessageSuivant([&] { EXPECT_FALSE(EnregistreRepas(dossier->path())); });
    EXPECT_TRUE(message.contains(U("n'a pas pu être enregistré"))) << message.toStdString();
}

// ---- The meal as a food ------------------------------------------------------------------------

TEST_F(FenetreRepasTest, MealBecomesAFoodOf100GramsAndTheTableIsMarkedChanged) {
    Ouvre();
    Tape(U("Pain 200"));
    Touche(Qt::Key_Return);
    Tape(U("Beurre 50"));
    Touche(Qt::Key_Return);
    // Composing a meal must not mark the food table as changed; only the new food added below
    // does.
    EXPECT_FALSE(Form1->TableModifiee);
    SurProchainDialogue([](QWidget *w) {
        w->findChild<QLineEdit *>(QStringLiteral("NomRecette"))->setText(U("Tartine"));
        // The group is chosen by list position, so the entries of this list must keep the order of
        // the group constants.
        w->findChild<QComboBox *>(QStringLiteral("GroupeRecette"))->setCurrentIndex(feculents);
        QTest::mouseClick(w->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    Commande("RepasEnAliment")->trigger();
    ASSERT_TRUE(TableauDisponibles.contains("Tartine"));
    const TAliment_contenu &t = TableauDisponibles.at("Tartine");
    // The meal weighs 200 + 50 = 250 g, so dividing by 2.5 brings it to 100 g: glucides are 110.25
    // / 2.5 = 44.1.
    EXPECT_NEAR(t.glucides, (110 + 0.25) / 2.5, 1e-3);
    EXPECT_NEAR(t.protides, (17 + 0.35) / 2.5, 1e-3);
    EXPECT_NEAR(t.lipides, (2.4 + 41) / 2.5, 1e-3);
    EXPECT_EQ(t.quantite, 100);
    EXPECT_EQ(t.groupe, feculents);
    EXPECT_TRUE(Form1->TableModifiee);
    EXPECT_GE(Form1->BoitChoixAlim->findText(U("Tartine")), 0);
}

TEST_F(FenetreRepasTest, MealAsAFoodRefusesAnEmptyMealAndNamesTheEditorRefuses) {
    // The refusal is checked twice, by the direct call and through the command, as the command
    // must also report an empty meal.
    QString message = MessageSuivant([] { EXPECT_FALSE(AjouteRepasCommeAliment(U("Vide"), 2)); });
    EXPECT_TRUE(message.contains(U("vide"))) << message.toStdString();
    message = MessageSuivant([this] { Commande("RepasEnAliment")->trigger(); });
    EXPECT_TRUE(message.contains(U("vide"))) << message.toStdString();

    FenetreRepas ? void() : Ouvre();
    // The meal must hold something from here on; with an empty one, each name would be refused for
    // that reason and the name rules would go untested.
    FenetreRepas->Ajoute(U("Pain 100"));
    const std::size_t avant = TableauDisponibles.size();
    // In order: a name already in the table, an empty one, one of 23 characters, one with a
    // character outside Windows-1252, then names with a tab, a line break and a control character.
    // The size check shows that none of them is stored.
    for (const char *nom :
         {"Pain", "", "Un nom de plus de vingt", "Repas \xE2\x82\xAC \xE4\xB8\x80",
          "Repas\tdu soir", "Repas\ndu soir", "Repas\xC2\x81"}) {
        message = MessageSuivant([&] { EXPECT_FALSE(AjouteRepasCommeAliment(U(nom), 2)); });
        EXPECT_FALSE(message.isEmpty()) << nom;
        EXPECT_EQ(TableauDisponibles.size(), avant) << nom;
    }
    EXPECT_FALSE(Form1->TableModifiee);
    // Twenty Windows-1252 bytes, accented letters included, are a name the file keeps.
    EXPECT_TRUE(AjouteRepasCommeAliment(U("Tarte aux pommes é20"), 2));
    // The literal is split after the escape because the digits 2 and 0 would otherwise be read as
    // part of the hexadecimal number.
    EXPECT_TRUE(TableauDisponibles.contains("Tarte aux pommes \xE9"
                                            "20"));
}

} // namespace
