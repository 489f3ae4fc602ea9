// What keeps the food table sound: names the file can hold, the undo that never reaches a
// table loaded since, the table marked changed, and the windows that follow each change.
#include <QAction>
#include <QFile>
#include <QTextEdit>

#include "bilan/BilanRepas.h"
#include "etat/rafraichissement.h"
#include "fichier/format.h"
#include "plateforme/dialogue_fichier.h"
#include "saisie/editeur_support.h"
#include "systeme/fichiers.h"

namespace {

// Checks that the food table stays consistent with what the file can hold and with what the rest
// of the program shows. Names are refused either while typed (too long, or a character outside
// Windows-1252) or when they would enter the table (a final blank). The four change functions are
// shared by the tests of Form1->TableModifiee and of the undo, and rely on the foods of
// Aliments(). The last tests open the report window first, then change the table and read the
// report again.
const char *const kTropLong =
    "Ce nom ne peut pas être gardé dans le fichier d'aliments : il a plus de 20 caractères.";

// ---- Names the food file cannot hold ---------------------------------------------------

enum class Geste { Tape, Caractere, Colle };

struct CasNom {
    const char *champ;
    const char *avant; // typed first, accepted
    // Decides how `ajout` arrives: Tape and Caractere add to the accepted text, while Colle
    // selects the whole field and replaces it in one change.
    Geste geste;
    const char *ajout;
    langues langue;
    const char *message;
};

void PrintTo(const CasNom &c, std::ostream *os) {
    *os << c.champ << " \"" << c.avant << "\" + \"" << c.ajout << '"';
}

class NomRefuseTest : public EditeurTest, public ::testing::WithParamInterface<CasNom> {};

// Types an accepted name, then makes the refused gesture and checks that nothing moved: the field,
// the name in AlimentSaisi and the table are as they were just before it.
TEST_P(NomRefuseTest, RefusedWhereTypedWithAMessage) {
    const CasNom c = GetParam();
    Aliments();
    AppliqueLangue(Form1, c.langue);
    Ouvre();
    Montre("Pain");
    auto *champ = Form2->findChild<QLineEdit *>(QString::fromLatin1(c.champ));
    // NouvNom stays hidden until a first click on Renomme starts the renaming.
    if (champ == Form2->NouvNom)
        Clic(Form2->Renomme);
    Tape(champ, U(c.avant));
    ASSERT_EQ(champ->text(), U(c.avant));
    // Taken after the accepted text, since typing a name can already change AlimentSaisi.
    const std::string nomAvant = AlimentSaisi.Nom();
    // `auto` makes a copy here, not a reference, so the comparison below is with the earlier
    // contents.
    const auto tableAvant = TableauDisponibles;

    // Message() returns an empty text when no box opens, so a gesture accepted in silence fails
    // the next check.
    const QString message = Message([&] {
        switch (c.geste) {
        case Geste::Tape:
            QTest::keyClicks(champ, U(c.ajout));
            break;
        case Geste::Caractere:
            TapeCaractere(champ, U(c.ajout));
            break;
        case Geste::Colle:
            Colle(champ, U(c.ajout));
            break;
        }
    });
    EXPECT_EQ(message, U(c.message));
    // After a paste this also shows that the selected text came back: "Tarte" was about to be
    // replaced.
    EXPECT_EQ(champ->text(), U(c.avant));
    EXPECT_EQ(AlimentSaisi.Nom(), nomAvant);
    EXPECT_EQ(Decrit(TableauDisponibles), Decrit(tableAvant));
}

// "Abcdefghijklmnopqrst" has exactly 20 letters, so "u" is the first one too many; "Tarte aux
// pommes fines" has 22. The cake takes two UTF-16 units, and the message must quote it whole.
// Cases are named by index because the field names repeat.
INSTANTIATE_TEST_SUITE_P(
    Noms, NomRefuseTest,
    ::testing::Values(
        CasNom{"FenNomAlim", "Abcdefghijklmnopqrst", Geste::Tape, "u", francais, kTropLong},
        CasNom{"FenNomAlim", "Tarte", Geste::Colle, "Tarte aux pommes fines", francais, kTropLong},
        CasNom{"FenNomAlim", "Pain", Geste::Caractere, "\xCE\xB1", francais,
               "Ce nom ne peut pas être gardé dans le fichier d'aliments : le caractère « α » "
               "n'existe pas dans son jeu de caractères (Windows-1252)."},
        CasNom{"FenNomAlim", "Pain", Geste::Colle, "Tarte \xF0\x9F\x8D\xB0", francais,
               "Ce nom ne peut pas être gardé dans le fichier d'aliments : le caractère « 🍰 » "
               "n'existe pas dans son jeu de caractères (Windows-1252)."},
        CasNom{"FenNomAlim", "Abcdefghijklmnopqrst", Geste::Tape, "u", anglais,
               "This name cannot be kept in the food file: it is longer than 20 characters."},
        CasNom{"NouvNom", "Abcdefghijklmnopqrst", Geste::Tape, "u", francais, kTropLong},
        CasNom{"NouvNom", "Pain", Geste::Caractere, "\xE6\x97\xA5", anglais,
               "This name cannot be kept in the food file: its character set (Windows-1252) "
               "has no \xE2\x80\x9C\xE6\x97\xA5\xE2\x80\x9D."}),
    [](const auto &info) { return std::to_string(info.index); });

// The name has exactly 20 characters but 24 bytes in UTF-8: the limit must count characters of the
// file's set, where Œ, à and € take one byte each.
TEST_F(EditeurTest, NamesInWindows1252UpToTwentyCharactersAreKept) {
    Aliments();
    Ouvre();
    Montre("Pain");
    // Types nothing but leaves "Pain" selected, so the first character below replaces it.
    Tape(Form2->FenNomAlim, QString());
    // One key at a time; the characters beyond ASCII as a keyboard layout gives them.
    for (const QChar c : U("Œuf à la coque €1234")) {
        if (c.unicode() < 0x80)
            QTest::keyClick(Form2->FenNomAlim, static_cast<char>(c.unicode()));
        else
            TapeCaractere(Form2->FenNomAlim, QString(c));
    }
    ASSERT_EQ(Form2->FenNomAlim->text(), U("Œuf à la coque €1234"));
    Clic(Form2->Ajoute);
    // Keys of the table are Windows-1252 bytes, not UTF-8. The literal is cut after \x80 because
    // the digits of 1234 would otherwise join the escape.
    EXPECT_TRUE(TableauDisponibles.contains("\x8C"
                                            "uf \xE0 la coque \x80"
                                            "1234"));
}

// The blank has to be accepted while typing, or names of several words could not be entered. The
// check therefore comes with the click that would store the name, both for adding and for
// renaming.
TEST_F(EditeurTest, NameEndingWithABlankIsRefusedWhenItWouldEnterTheTable) {
    Aliments();
    Ouvre();
    Montre("Pain");
    Tape(Form2->FenNomAlim, U("Pain ")); // a step on the way to "Pain complet"
    EXPECT_TRUE(EstDansEtat(kNouveau));
    const QString blanc = U("Ce nom ne peut pas être gardé dans le fichier d'aliments : il se "
                            "termine par une espace, que le fichier ne garde pas.");
    EXPECT_EQ(Message([] { Clic(Form2->Ajoute); }), blanc);
    EXPECT_FALSE(TableauDisponibles.contains("Pain "));
    // A refused addition records no operation to undo and does not mark the table as changed.
    EXPECT_EQ(Sauvegarde.operation, 0);
    EXPECT_FALSE(Form1->TableModifiee);

    Montre("Pain");
    Clic(Form2->Renomme);
    Tape(Form2->NouvNom, U("Pain "));
    EXPECT_EQ(Message([] { Clic(Form2->Renomme); }), blanc);
    EXPECT_TRUE(TableauDisponibles.contains("Pain"));
    // The renaming stays open after the refusal, with the old name still in the table, so the user
    // can correct the text.
    EXPECT_TRUE(EstDansEtat(kRenommage));
}

// ---- The table marked changed -----------------------------------------------------------

// The four changes of the table, on the foods of Aliments().
void AjouteKiwi() {
    Tape(Form2->FenNomAlim, U("Kiwi"));
    Clic(Form2->Ajoute);
}
// No value is edited, yet the click on Modifie counts as a change: it marks the table and enables
// the undo.
void ModifiePain() {
    Montre("Pain");
    Clic(Form2->Modifie);
}
void SupprimePomme() {
    Montre("Pomme");
    Clic(Form2->Supprime);
}
// Two clicks on the same button: the first opens NouvNom, the second applies the name typed there.
void RenommePain() {
    Montre("Pain");
    Clic(Form2->Renomme);
    Tape(Form2->NouvNom, U("Reinette"));
    Clic(Form2->Renomme);
}

// Values, names and groups entered without a command touch AlimentSaisi, not the table, so closing
// after them leaves the mark off.
TEST_F(EditeurTest, BrowsingLeavesTheTableUnchangedEveryChangeMarksIt) {
    Aliments();
    Ouvre();
    Montre("Pain");
    Tape(Form2->GEdit, U("3"));
    Tape(Form2->FenNomAlim, U("Kiwi"));
    QTest::keyClick(Form2->NomGroupe, Qt::Key_Down);
    Form2->close();
    EXPECT_FALSE(Form1->TableModifiee);

    for (const auto change : {AjouteKiwi, ModifiePain, SupprimePomme, RenommePain}) {
        // Needed on every pass, because the change before it and its undo both leave the table
        // marked.
        Form1->TableModifiee = false;
        Ouvre();
        change();
        EXPECT_TRUE(Form1->TableModifiee);
        // Puts back the foods of Aliments() for the next change, which looks for "Pain" or "Pomme"
        // by name.
        Clic(Form2->Annule);
        Form2->close();
    }
}

TEST_F(EditeurTest, ClosingTheProgramAfterAChangeAsksToSave) {
    Aliments();
    Ouvre();
    Montre("Pain");
    Clic(Form2->Supprime);
    Form2->close();
    QString question;
    // Set before close(), which waits for the answer. The callback notes which box opened and
    // clicks Cancel; if none opens, `question` stays empty and the last check fails.
    SurProchainDialogue([&question](QWidget *w) {
        question = w->objectName();
        if (auto *boite = qobject_cast<QMessageBox *>(w))
            boite->button(QMessageBox::Cancel)->click();
    });
    Form1->show();
    Form1->close();
    ArreteAttentes();
    EXPECT_EQ(question, QStringLiteral("QuestionEnregistrer"));
}

// ---- The undo and the food files ---------------------------------------------------------

void EcritFichier(const QString &chemin, const TTableau_aliments &aliments) {
    // The file is written with the program's own functions, so the load reads the real format. An
    // ASSERT here leaves this helper but not the calling test.
    const int handle = FichierCree(QFile::encodeName(chemin).toStdString());
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(EcritTableau(aliments, handle));
    ASSERT_TRUE(FichierFerme(handle));
}

struct CasApresChargement {
    const char *nom;
    void (*change)();
};

void PrintTo(const CasApresChargement &c, std::ostream *os) {
    *os << c.nom;
}

class AnnuleApresChargementTest : public EditeurTest,
                                  public ::testing::WithParamInterface<CasApresChargement> {};

// Each change would leave a visible trace if undone on the new table: Kiwi removed, Pain back to
// its old values, Pomme added, or Reinette turned back into Pain. Loading must drop the recorded
// operation, not just close the editor.
TEST_P(AnnuleApresChargementTest, UndoLeavesTheFoodsOfTheLoadedFileAlone) {
    Aliments();
    Ouvre();
    GetParam().change();
    // Without an undo on offer before the load, finding it disabled afterwards would prove
    // nothing.
    ASSERT_TRUE(Form2->Annule->isEnabled());
    Form2->close();

    // Another file that holds foods of the same names as those the change touched.
    const TTableau_aliments autre{{"Kiwi", {1, 2, 3, 100, crudites}},
                                  {"Pain", {4, 5, 6, 100, feculents}},
                                  {"Reinette", {7, 8, 9, 100, crudites}},
                                  {"Equilibre", EquilibreReference.Contenu()}};
    const QString chemin = Chemin(QStringLiteral("autre.ngon"));
    EcritFichier(chemin, autre);
    Form1->DialogueOuvrir->FileName = chemin;
    Form1->ChargeExecute(Form1);
    ASSERT_EQ(Decrit(TableauDisponibles), Decrit(autre));

    Ouvre();
    EXPECT_FALSE(Form2->Annule->isEnabled());
    // The action is triggered as well as the button checked, since it is a second way to the same
    // handler.
    Form2->Annule_saisie->trigger();
    EXPECT_EQ(Decrit(TableauDisponibles), Decrit(autre));
}

INSTANTIATE_TEST_SUITE_P(Changes, AnnuleApresChargementTest,
                         ::testing::Values(CasApresChargement{"Add", AjouteKiwi},
                                           CasApresChargement{"Modify", ModifiePain},
                                           CasApresChargement{"Delete", SupprimePomme},
                                           CasApresChargement{"Rename", RenommePain}),
                         [](const auto &info) { return std::string(info.param.nom); });

// Unlike a load, closing and switching language keep the same table, so the recorded addition can
// still be taken back.
TEST_F(EditeurTest, UndoSurvivesClosingAndALanguageSwitch) {
    Aliments();
    Ouvre();
    Tape(Form2->FenNomAlim, U("Kiwi"));
    Clic(Form2->Ajoute);
    Form2->close();
    Form1->AnglaisExecute(Form1);
    Ouvre();
    EXPECT_TRUE(Form2->Annule->isEnabled());
    Clic(Form2->Annule);
    EXPECT_FALSE(TableauDisponibles.contains("Kiwi"));
}

TEST_F(EditeurTest, SavingKeepsTheUndoOfTheSameTable) {
    Aliments();
    Ouvre();
    Tape(Form2->FenNomAlim, U("Kiwi"));
    Clic(Form2->Ajoute);
    Form2->close();
    Form1->DialogueEnregistrer->FileName = Chemin(QStringLiteral("sauve.ngon"));
    Form1->SauveFichier();
    // Saving must have cleared the mark, or the last check could not show that the undo sets it
    // again.
    ASSERT_FALSE(Form1->TableModifiee);
    Ouvre();
    EXPECT_TRUE(Form2->Annule->isEnabled());
    Clic(Form2->Annule);
    EXPECT_FALSE(TableauDisponibles.contains("Kiwi"));
    EXPECT_TRUE(Form1->TableModifiee); // the undo is a change not yet saved
}

// ---- The other windows follow ------------------------------------------------------------

TEST_F(EditeurTest, AvailableFoodsReportFollowsEachChange) {
    Aliments();
    Form1->AlimentsDisponibles->trigger();
    ASSERT_TRUE(Form1->AlimentsDisponibles->isChecked());
    // Reads the report afresh at each call; a text kept in a variable would miss the changes that
    // follow.
    const auto liste = [] { return Bilan->ListeAliments->toPlainText(); };
    Ouvre();
    Tape(Form2->FenNomAlim, U("Kiwi"));
    Clic(Form2->Ajoute);
    // The tab ends the name column, so the match is on the end of a food's name and not on part of
    // a longer one.
    EXPECT_TRUE(liste().contains(U("Kiwi\t")));
    Clic(Form2->Annule);
    EXPECT_FALSE(liste().contains(U("Kiwi")));
    Montre("Pomme");
    Clic(Form2->Renomme);
    Tape(Form2->NouvNom, U("Reinette"));
    Clic(Form2->Renomme);
    EXPECT_TRUE(liste().contains(U("Reinette\t")));
    EXPECT_FALSE(liste().contains(U("Pomme")));
    Tape(Form2->GEdit, U("9"));
    Clic(Form2->Modifie);
    // The report pads to three digits before the comma: 9 is written 009,0.
    EXPECT_TRUE(liste().contains(U("Reinette\t009,0")));
    Clic(Form2->Supprime);
    EXPECT_FALSE(liste().contains(U("Reinette")));
}

// The report shows the meal here, so refreshing it after a change of the available foods must not
// switch it to that table.
TEST_F(EditeurTest, MealReportIsLeftAloneByTheEditor) {
    Aliments();
    Form1->BilanRepas->trigger();
    ASSERT_TRUE(Form1->BilanRepas->isChecked());
    Ouvre();
    Tape(Form2->FenNomAlim, U("Kiwi"));
    Clic(Form2->Ajoute);
    EXPECT_EQ(TableauBilan, &TableauRepas);
    EXPECT_FALSE(Bilan->ListeAliments->toPlainText().contains(U("Kiwi")));
}

} // namespace
