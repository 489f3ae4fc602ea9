// The Fichier menu's added commands on the food table, through the real windows: the common
// foods merged, a CSV imported through the column dialog, the table exported and read back.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPersistentModelIndex>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <cstring>
#include <sys/stat.h>

#include "fenetre_importation/commandes_importation.h"
#include "fenetre_importation/dialogue_importation.h"
#include "importation/importation.h"
#include "importation/table_nationale_generee.h"
#include "plateforme/texte_qt.h"
#include "support/fenetres_fixture.h"

namespace {

// Drives the food table's import, export and common-foods commands through the windows they open,
// then checks the summary text, the table and its changed mark. Resume runs a command, lets a
// callback answer the column dialog, and returns the summary box's text and details joined by a
// bar. The callbacks fill in that dialog with the helpers that find a group's combo box or a kept
// name's cell, and usually finish with Accepte. What a callback sees is copied into the test's
// locals and compared after Resume returns. Files are written before the command runs, and a
// language change comes before the messages that depend on it.
class ImportationTest : public AlimentsTest {
protected:
    // Runs `commande`; the first box it opens is answered by `reponse` (if any) and its text,
    // then its details, are returned.
    static QString Resume(const std::function<void()> &commande,
                          const std::function<void(TDialogueImportation *)> &reponse = {}) {
        // Filled by reference from the handlers below while the command runs. It stays empty if no
        // message box is met, so a test expecting a summary then fails on its text.
        QString texte;
        // The bar marks where the box's text stops and its details start. An expected prefix
        // ending in "1.|" therefore also proves that no further line follows in the text.
        const auto lit = [&texte](QWidget *w) {
            if (auto *boite = qobject_cast<QMessageBox *>(w))
                texte = boite->text() + QLatin1Char('|') + boite->detailedText();
        };
        SurProchainDialogue([&](QWidget *w) {
            auto *dialogue = dynamic_cast<TDialogueImportation *>(w);
            // A command that goes straight to a message box, such as the common foods or a refused
            // file, has no column dialog. That first box is then the summary and reponse is not
            // called, which is how tests notice that the dialog was skipped.
            if (!dialogue)
                return lit(w);
            // The summary is awaited once the answer is given: an answer that lets events run
            // (an edited cell takes its text after the key) must not see the dialog as the box.
            if (reponse)
                reponse(dialogue);
            SurProchainDialogue(lit);
        });
        commande();
        ArreteAttentes();
        return texte;
    }
    // Clicks the real button, so the import also depends on the dialog having enabled it. A failed
    // ASSERT leaves this function alone: the calling test goes on and fails later on its own
    // checks.
    static void Accepte(TDialogueImportation *dialogue) {
        auto *ok = dialogue->findChild<QPushButton *>(QStringLiteral("BoutonImporter"));
        ASSERT_TRUE(ok && ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
    }
    // The bytes go out unchanged, with no text mode to alter line ends. Opening for writing
    // empties an existing file, so one name can serve several cases, and the file is closed when f
    // goes out of scope, before a command reads it.
    void Ecrit(const QString &nom, const QByteArray &octets) {
        QFile f(Chemin(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(octets), octets.size());
    }
    void CopieAlimentsCourants(const char *langue) {
        const QString nom = QStringLiteral("aliments-courants-%1.ngon").arg(QLatin1String(langue));
        // QFile::copy refuses to overwrite, so a second call for the same language in one test
        // would fail here.
        ASSERT_TRUE(QFile::copy(QStringLiteral(NUTRIGON_SOURCES "/data/") + nom, Chemin(nom)));
    }
    // The national table in English with its groups in words (tests/importation/donnees).
    static QString TableNationale() {
        return QStringLiteral(NUTRIGON_SOURCES "/tests/importation/donnees/table_nationale.csv");
    }
    // The group combo box of a group text in the dialog's list.
    static QComboBox *GroupeDe(TDialogueImportation *d, const char *texte) {
        // Column 0 holds the file's group text and column 2 the combo box laid over the cell. The
        // result is null when the list or the text is missing, so a caller must check it before
        // use.
        auto *liste = d->findChild<QTableView *>(QStringLiteral("GroupesDuFichier"));
        for (int r = 0; liste && r < liste->model()->rowCount(); ++r)
            if (liste->model()->index(r, 0).data().toString() == QLatin1String(texte))
                return qobject_cast<QComboBox *>(liste->indexWidget(liste->model()->index(r, 2)));
        return nullptr;
    }
    // The cell of the name kept for a row whose name changes, as the dialog lists it.
    static QPersistentModelIndex NomGarde(TDialogueImportation *d, const char *nomDuFichier) {
        // Searches column 1, the name as written in the file, and gives the cell of column 2 on
        // the first row that matches. The persistent index keeps following its cell if rows move
        // between two edits. A name that is not listed gives an invalid index, which EditeNom
        // reports as a failure.
        auto *liste = d->findChild<QTableView *>(QStringLiteral("NomsChanges"));
        for (int r = 0; liste && r < liste->model()->rowCount(); ++r)
            if (liste->model()->index(r, 1).data().toString() == QString::fromUtf8(nomDuFichier))
                return liste->model()->index(r, 2);
        return {};
    }
    // The user edits a name of the list: opens the cell's editor, types, presses Enter.
    static void EditeNom(const QPersistentModelIndex &item, const QString &texte) {
        ASSERT_TRUE(item.isValid());
        // The view is reached through the model's parent, so this works as long as the model
        // belongs to its view. The next check catches any other arrangement.
        auto *liste = qobject_cast<QTableView *>(item.model()->parent());
        ASSERT_NE(liste, nullptr);
        // Its tab first, as the user opens it.
        liste->window()
            ->findChild<QTabWidget *>(QStringLiteral("Onglets"))
            ->setCurrentWidget(liste);
        liste->window()->activateWindow();
        liste->setFocus();
        liste->setCurrentIndex(item);
        liste->edit(item);
        QLineEdit *editeur = nullptr; // the cell's editor; those closed before go later
        // The view creates a cell's editor as a child of its viewport, hence the search there
        // rather than in the dialog.
        for (auto *e : liste->viewport()->findChildren<QLineEdit *>())
            if (e->isVisible())
                editeur = e;
        ASSERT_NE(editeur, nullptr);
        // Without the selection, the typed characters could be added to the old name instead of
        // replacing it.
        editeur->selectAll();
        QTest::keyClicks(editeur, texte);
        QTest::keyClick(editeur, Qt::Key_Return);
        // Callers read the cell and the ErreurNom label as soon as this returns. Without this pass
        // they could still see the state from before the edit.
        QCoreApplication::processEvents(); // the cell takes the text after the key
    }
    // Looks the command up by object name, since its caption changes with the language. The result
    // is null if the menu has no such action.
    static QAction *Commande(const char *nom) {
        auto *menu = Form1->findChild<QMenu *>(QStringLiteral("MenuFichier"));
        for (QAction *a : menu->actions())
            if (a->objectName() == QLatin1String(nom))
                return a;
        return nullptr;
    }
};

TEST_F(ImportationTest, AddCommonFoodsMergesKeepsPresentFoodsAndMarksTheTableChanged) {
    CopieAlimentsCourants("fr");
    // The file is also read here to get the number of foods it holds, so the expected counts
    // follow the data file instead of being written into the test.
    const auto courants =
        LitFichierAliments(Chemin(QStringLiteral("aliments-courants-fr.ngon")).toStdString());
    ASSERT_TRUE(courants);
    const std::size_t avant = TableauDisponibles.size();
    QAction *commande = Commande("AjouteAlimentsCourants");
    ASSERT_NE(commande, nullptr);
    EXPECT_EQ(commande->text(), QStringLiteral("Ajouter les aliments &courants"));
    EXPECT_FALSE(Form1->TableModifiee);

    // "Sucre" is both in the table and among the common foods: ours stays.
    const QString message = Resume([&] { commande->trigger(); });
    // With n foods in the file, one of them being "Sucre", n - 1 are added and 1 is counted as
    // present.
    EXPECT_EQ(
        message,
        QString::fromUtf8("Aliments ajoutés : %1 ; déjà présents : 1.|").arg(courants->size() - 1));
    EXPECT_EQ(TableauDisponibles.size(), avant + courants->size() - 1);
    // The table's own value for the food that both sides have, which shows that the merge did not
    // overwrite it.
    EXPECT_EQ(TableauDisponibles.at("Sucre").glucides, 100);
    EXPECT_TRUE(Form1->TableModifiee);
    // The list of foods to choose from must be refilled after the merge, with one entry per food
    // of the table.
    EXPECT_EQ(Form1->BoitChoixAlim->count(), static_cast<int>(TableauDisponibles.size()));
    EXPECT_GE(Form1->BoitChoixAlim->findText(QStringLiteral("Pomme crue")), 0);

    // A second run finds the n foods of the file present, so it adds none. The merge can be
    // repeated without making duplicates.
    EXPECT_EQ(
        Resume([&] { commande->trigger(); }),
        QString::fromUtf8("Aliments ajoutés : 0 ; déjà présents : %1.|").arg(courants->size()));

    // Picked like any other food.
    Choisit("Emmental");
    EXPECT_EQ(AlimentChoisi.Nom(), "Emmental");
}

TEST_F(ImportationTest, AddCommonFoodsInEnglishUsesTheEnglishTable) {
    CopieAlimentsCourants("en");
    Form1->AnglaisExecute(Form1);
    QAction *commande = Commande("AjouteAlimentsCourants");
    EXPECT_EQ(commande->text(), QStringLiteral("Add &common foods"));
    EXPECT_TRUE(
        Resume([&] { commande->trigger(); }).contains(QStringLiteral("; already present: 0.")));
    // The two names tell the files apart: the English table brings "Swiss cheese", and the French
    // name must not come in with it.
    EXPECT_TRUE(TableauDisponibles.contains("Swiss cheese"));
    EXPECT_FALSE(TableauDisponibles.contains("Emmental"));
}

TEST_F(ImportationTest, NationalTableLayoutImportsWithColumnsPreselected) {
    // Row 5 has five fields where the fat column is the sixth, and row 6 adds up to 60 + 30 + 20 =
    // 110 g per 100 g, so both are skipped. The literal is cut before "e cuite" because "e" is a
    // hexadecimal digit and would be taken into the escape before it.
    Ecrit(QStringLiteral("ciqual.csv"),
          "alim_code;alim_nom_fr;Glucides (g/100 g);Prot\xC3\xA9ines, N x 6.25 (g/100 g);"
          "Prot\xC3\xA9ines, N x facteur de Jones (g/100 g);Lipides (g/100 g)\n"
          "16400;Beurre doux;traces;0,8;0,7;82,2\n"
          "13039;Pomme crue;11,3;0,3;< 0,5;-\n"
          "12345;Fromage \xC3\xA0 p\xC3\xA2te press\xC3\xA9"
          "e cuite;0,5;27,5;28;29\n"
          "99;Beurre;1;2;3\n"
          "98;Erreur de saisie;60;30;30;20\n");
    std::vector<int> choisies;
    const QString resume =
        Resume([&] { ImporteAliments(Form1, Chemin(QStringLiteral("ciqual.csv"))); },
               [&](TDialogueImportation *d) {
                   for (const char *nom : {"ColonneNom", "ColonneGlucides", "ColonneProtides",
                                           "ColonneLipides", "ColonneGroupe"})
                       choisies.push_back(
                           d->findChild<QComboBox *>(QString::fromLatin1(nom))->currentIndex());
                   Accepte(d);
               });
    // Entry 0 of these boxes means no column, so an index is also the column's number in the file.
    // Of the two protein columns, 4 and 5, the fifth is chosen; the file has no group column,
    // hence the last 0.
    EXPECT_EQ(choisies, (std::vector<int>{2, 3, 5, 6, 0}));
    // Three of the five rows are kept. "traces" in row 2 and "-" in row 3 make the two values
    // counted as 0, "< 0,5" is the one halved, and the cheese is the one name over 20 characters.
    EXPECT_TRUE(resume.startsWith(QString::fromUtf8(
        "Aliments ajoutés : 3 ; déjà présents : 0.\nLignes ignorées : 2.\n"
        "Noms trop longs raccourcis : 1.\nValeurs « traces » ou « - » comptées comme 0 : 2.\n"
        "Valeurs « < x » comptées comme x/2 : 1.|")))
        << resume.toStdString();
    EXPECT_TRUE(
        resume.contains(QString::fromUtf8("Ligne 5 « Beurre » ignorée : colonnes manquantes")));
    EXPECT_TRUE(resume.contains(QString::fromUtf8("« Fromage à pâte pressée cuite » devient")));
    EXPECT_TRUE(
        resume.contains(QString::fromUtf8("Ligne 6 « Erreur de saisie » ignorée : G + P + L")));
    EXPECT_EQ(TableauDisponibles.at("Beurre doux").glucides, 0);
    // "< 0,5" is read as half its limit: 0.5 / 2 = 0.25.
    EXPECT_FLOAT_EQ(TableauDisponibles.at("Pomme crue").protides, 0.25f);
    EXPECT_EQ(TableauDisponibles.at("Pomme crue").lipides, 0);
    EXPECT_TRUE(Form1->TableModifiee);
    EXPECT_GE(Form1->BoitChoixAlim->findText(QStringLiteral("Pomme crue")), 0);
}

TEST_F(ImportationTest, UnusableFilesShowAMessageAndLeaveTheTableAlone) {
    Ecrit(QStringLiteral("vide.csv"), "");
    // The length is given because the data contains NUL bytes, at which a plain string would stop:
    // 8 + 4 + 4 = 16 bytes.
    Ecrit(QStringLiteral("image.csv"), QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
    {
        // The inner block closes the file, so its full size is on disk before the import looks at
        // it.
        QFile grand(Chemin(QStringLiteral("grand.csv")));
        ASSERT_TRUE(grand.open(QIODevice::WriteOnly));
        QByteArray bloc;
        // A line is 26 bytes, so the block stops at 38,462 lines, or 1,000,012 bytes. Fifty blocks
        // make about 50 MB, well over the 16 MB limit, and since the rows themselves are ordinary
        // the size is the reason for the refusal.
        while (bloc.size() < 1000 * 1000)
            bloc += "Some food,12.5,3.25,1.125\n";
        for (int k = 0; k < 50; ++k)
            ASSERT_EQ(grand.write(bloc), bloc.size());
    }
    Ecrit(QStringLiteral("annule.csv"), "Name,G,P,L\nPomme,11,0.3,0.2\n");
    // A named pipe that nobody writes to: opening it must not wait for a writer.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Chemin(QStringLiteral("tube.csv"))).constData(), 0600), 0);
    struct Cas {
        const char *fichier;
        const char *message; // UTF-8; empty: the column dialog is cancelled
    };
    // No step above creates absent.csv: its absence is the case being tested. The last entry is a
    // valid file, there to show that the column dialog does open when nothing is wrong.
    const Cas cas[] = {
        {"vide.csv", "Le fichier est vide."},
        {"image.csv", "Ce fichier n'est pas un fichier texte CSV."},
        {"grand.csv", "Ce fichier est trop grand (plus de 16 Mo)."},
        {"absent.csv", "ne peut pas être lu : le fichier ou son dossier n'existe pas."},
        {"tube.csv", "ce n'est pas un fichier ordinaire"},
        {"annule.csv", ""},
    };
    // Taken once before the loop, because none of the cases may change the table.
    const std::size_t avant = TableauDisponibles.size();
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.fichier);
        bool dialogue = false;
        const QString resume =
            Resume([&] { ImporteAliments(Form1, Chemin(QString::fromLatin1(c.fichier))); },
                   [&](TDialogueImportation *) { dialogue = true; });
        EXPECT_EQ(dialogue, *c.message == '\0');
        EXPECT_TRUE(resume.contains(QString::fromUtf8(c.message))) << resume.toStdString();
        EXPECT_EQ(TableauDisponibles.size(), avant);
        EXPECT_FALSE(Form1->TableModifiee);
    }
}

TEST_F(ImportationTest, OverLongFieldsAndTooManyColumnsRefuseTheFileAndSayWhere) {
    // A valid row placed before the bad one, so the message has to name the right row: the heading
    // is row 1, this is row 2, and the fault is in row 3.
    const QByteArray pain("Pain,50,8,2\n");
    const QByteArray entete("Name,G,P,L\n");
    struct Cas {
        bool enFrancais;
        QByteArray octets;
        const char *message; // UTF-8 regular expression of the whole message
    };
    // The second case holds 100,000 line breaks inside quotes and is still row 3, since rows are
    // counted and not lines. The third has 1,001 digits, one more than allowed, and the fourth 1 +
    // 5,000 = 5,001 columns. The French pattern accepts a plain, no-break or narrow no-break space
    // between thousands.
    const Cas cas[] = {
        {true, QByteArray(5000, 'N') + ",G,P,L\n" + pain,
         "^Ce fichier n'est pas importé : un titre de colonne \\(ligne 1\\) a plus de 200 "
         "caractères\\.$"},
        {true, entete + pain + "\"Pain" + QByteArray(100000, '\n') + "\",1,1,1\n",
         "^Ce fichier n'est pas importé : un champ de la ligne 3 a plus de "
         "1[\\s\u00A0\u202F]000 caractères\\.$"},
        {false, entete + pain + "Pomme,1,1," + QByteArray(1001, '1') + "\n",
         "^This file is not imported: a field of row 3 is longer than 1,000 characters\\.$"},
        {false, entete + QByteArray("1") + QByteArray(",1").repeated(5000) + "\n",
         "^This file is not imported: row 2 has more than 5,000 columns\\.$"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.message);
        c.enFrancais ? Form1->FrancaisExecute(Form1) : Form1->AnglaisExecute(Form1);
        // Measured again for each case, after the language change, so the comparison covers the
        // import alone.
        const std::size_t avant = TableauDisponibles.size();
        Ecrit(QStringLiteral("limite.csv"), c.octets);
        bool dialogue = false;
        const QString resume =
            Resume([&] { ImporteAliments(Form1, Chemin(QStringLiteral("limite.csv"))); },
                   [&](TDialogueImportation *) { dialogue = true; });
        EXPECT_FALSE(dialogue);
        // The part before the bar is the message without its details. The patterns are anchored at
        // both ends, so they must match it whole.
        EXPECT_TRUE(QRegularExpression(QString::fromUtf8(c.message))
                        .match(resume.section(QLatin1Char('|'), 0, 0))
                        .hasMatch())
            << resume.toStdString();
        EXPECT_EQ(TableauDisponibles.size(), avant);
    }
}

// A national table has one column per nutrient: 421 columns open the column dialog with the
// name, G, P, L and the group chosen by their headings, and its 542 foods import.
TEST_F(ImportationTest, ANationalTableOfHundredsOfColumnsOpensTheColumnDialogAndImports) {
    Ecrit(QStringLiteral("nationale.csv"),
          QByteArray::fromStdString(table_nationale_generee::Texte()));
    const std::size_t avant = TableauDisponibles.size();
    std::vector<int> choisies;
    // Stays 0 if the preview table is not found, which the check against 421 below then reports.
    int apercu = 0;
    const QString resume =
        Resume([&] { ImporteAliments(Form1, Chemin(QStringLiteral("nationale.csv"))); },
               [&](TDialogueImportation *d) {
                   for (const char *nom : {"ColonneNom", "ColonneGlucides", "ColonneProtides",
                                           "ColonneLipides", "ColonneGroupe"}) {
                       const auto *colonne = d->findChild<QComboBox *>(QString::fromLatin1(nom));
                       // A failure here leaves the callback before Accepte, so the dialog is not
                       // accepted and the later checks fail too.
                       ASSERT_NE(colonne, nullptr);
                       EXPECT_EQ(colonne->count(), 422); // "(none)" and every column
                       choisies.push_back(colonne->currentIndex());
                   }
                   if (const auto *table = d->findChild<QTableView *>(QStringLiteral("Apercu")))
                       apercu = table->model()->columnCount();
                   Accepte(d);
               });
    // In order: name, G, P, L, group. G is the tenth column, after P and L at 6 and 7, so the
    // choice has to come from the headings and not from the order in which the columns stand.
    EXPECT_EQ(choisies, (std::vector<int>{2, 10, 6, 7, 3}));
    EXPECT_EQ(apercu, 421);
    EXPECT_TRUE(
        resume.startsWith(QString::fromUtf8("Aliments ajoutés : 542 ; déjà présents : 0.\n"
                                            "Noms répétés dans le fichier, rendus uniques : 2.\n")))
        << resume.toStdString();
    // Looked for separately because other lines of the summary may stand between this one and the
    // prefix checked above.
    EXPECT_TRUE(resume.contains(QString::fromUtf8("Noms trop longs raccourcis : 109.")))
        << resume.toStdString();
    // 542 new entries also prove that the shortened and repeated names stayed distinct: two equal
    // names would share one entry.
    EXPECT_EQ(TableauDisponibles.size(), avant + 542);
    EXPECT_FLOAT_EQ(TableauDisponibles.at("Food 007, raw").protides, 7.25f);
    EXPECT_TRUE(Form1->TableModifiee);
}

TEST_F(ImportationTest, ANameWithALineBreakIsSkippedAndShownOnOneLine) {
    // The quoted name covers two lines of text but is one row, so "Pomme" is row 3 and the name
    // with the tab is row 4. The expected messages use these numbers, with U+FFFD in place of each
    // control character.
    Ecrit(QStringLiteral("sauts.csv"),
          "Name,G,P,L\n\"Pain\nblanc\",50,8,2\nPomme,11,0.3,0.2\nTab\tulation,1,1,1\n");
    const QString resume =
        Resume([&] { ImporteAliments(Form1, Chemin(QStringLiteral("sauts.csv"))); }, Accepte);
    EXPECT_TRUE(resume.contains(QString::fromUtf8("Lignes ignorées : 2.")));
    // The details begin with row 2.
    for (const char *ligne :
         {"|Ligne 2 « Pain\xEF\xBF\xBD"
          "blanc » ignorée : caractère de contrôle dans le nom (saut de ligne, tabulation…)\n",
          "\nLigne 4 « Tab\xEF\xBF\xBDulation » ignorée : caractère de contrôle dans le nom"})
        EXPECT_TRUE(resume.contains(QString::fromUtf8(ligne))) << resume.toStdString();
    EXPECT_TRUE(TableauDisponibles.contains("Pomme"));
    for (const auto &[nom, contenu] : TableauDisponibles)
        EXPECT_EQ(nom.find_first_of("\t\n"), std::string::npos) << nom;
}

TEST_F(ImportationTest, ExportedTableImportsBackIdentically) {
    TTableau_aliments aliments = TableauDisponibles;
    // The semicolon and the quotes force the export to quote this name, and the accented letters
    // are single bytes that must survive the change of encoding. 15.000001f would come back as 15
    // if the export wrote too few digits.
    aliments["Cr\xE8me; \"l\xE9g\xE8re\""] = {3.1f, 2.4f, 15.000001f, 100, laitages};
    // A third has no finite decimal form, so the text must carry enough digits for the reader to
    // find the same float again.
    aliments["Un tiers"] = {1.0f / 3, 0.1f, 0.2f, 100, cuidites};
    FixeAliments(aliments);
    const QString chemin = Chemin(QStringLiteral("export.csv"));
    ExporteAliments(Form1, chemin);
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray octets = fichier.readAll();
    EXPECT_TRUE(octets.startsWith("Nom;Glucides (g/100 g);Protides (g/100 g);Lipides (g/100 g)"));
    // Fields are separated by semicolons, which leaves the comma free to be the decimal sign. The
    // fifth field comes after the four headings checked above.
    EXPECT_TRUE(octets.contains("\nPain;55;8,5;1,2;2\n")) << octets.constData();

    // One food remains in the table even after this call. That is why the summary counts 1 as
    // present and size - 1 as added, while the final sizes are equal.
    FixeAliments({});
    const QString resume = Resume([&] { ImporteAliments(Form1, chemin); }, Accepte);
    EXPECT_TRUE(resume.startsWith(
        QString::fromUtf8("Aliments ajoutés : %1 ; déjà présents : 1.|").arg(aliments.size() - 1)))
        << resume.toStdString();
    ASSERT_EQ(TableauDisponibles.size(), aliments.size());
    for (const auto &[nom, contenu] : aliments) {
        const TAliment_contenu &relu = TableauDisponibles.at(nom);
        // Compares bytes, not values within a tolerance: a difference in the last bit of a number
        // fails. The group is checked on its own below.
        EXPECT_EQ(std::memcmp(&relu, &contenu, 16), 0) << nom;
        EXPECT_EQ(relu.groupe, contenu.groupe);
    }
}

TEST_F(ImportationTest, NationalTableWithWordGroupsReplacesRenamesAndTakesTheUsersChoices) {
    // Both added foods are also in the file, at rows 30 and 29, with values that the import is
    // going to replace.
    TTableau_aliments aliments = TableauDisponibles;
    aliments["Ghee"] = {0, 0, 99, 100, corps_gras};
    aliments["Honey"] = {80, 0, 0, 100, sucres};
    FixeAliments(aliments);
    int textes = 0;
    QString refus;
    const QString resume = Resume(
        [&] { ImporteAliments(Form1, TableNationale()); },
        [&](TDialogueImportation *d) {
            EXPECT_EQ(d->findChild<QComboBox *>(QStringLiteral("ColonneGroupe"))->currentIndex(),
                      3);
            textes =
                d->findChild<QTableView *>(QStringLiteral("GroupesDuFichier"))->model()->rowCount();
            // Each text starts with the group its words give; an unknown one with none.
            const std::pair<const char *, groupe_d_aliment> attendus[] = {
                {"Cereals and Millets", feculents},
                {"Green Leafy Vegetables", cuidites},
                {"Milk and Milk Products", laitages},
                {"Marine Fish", aliments_protidiques},
                {"Fruits", crudites},
                {"Sugars", sucres},
                {"Fats and Edible Oils", corps_gras},
                {"Roots and Tubers", tous_les_groupes}};
            for (const auto &[texte, groupe] : attendus) {
                QComboBox *choix = GroupeDe(d, texte);
                ASSERT_NE(choix, nullptr) << texte;
                // The combo box lists the groups in the order of the enumeration, so a group's
                // value is its index. The value tous_les_groupes stands for a text that was not
                // recognised.
                EXPECT_EQ(choix->currentIndex(), groupe) << texte;
            }
            // One choice fills in an unknown text, the other overrides a recognised one. Both
            // boxes were found non-null in the loop above, so they can be used here directly.
            GroupeDe(d, "Roots and Tubers")->setCurrentIndex(feculents);
            GroupeDe(d, "Marine Fish")->setCurrentIndex(corps_gras); // the user disagrees

            auto *remplacer = d->findChild<QRadioButton *>(QStringLiteral("RemplacerPresents"));
            EXPECT_EQ(remplacer->text(),
                      QString::fromUtf8("Les remplacer par les valeurs importées"));
            EXPECT_TRUE(
                d->findChild<QRadioButton *>(QStringLiteral("GarderPresents"))->isChecked());
            // On its circle: a click beyond its text misses it.
            QTest::mouseClick(remplacer, Qt::LeftButton, {}, QPoint(8, remplacer->height() / 2));
            EXPECT_TRUE(remplacer->isChecked());

            // The shortened names and the repeated ones, with the name each will get.
            const QPersistentModelIndex beurre = NomGarde(d, "Butter, salted, from cow milk");
            ASSERT_TRUE(beurre.isValid());
            // "Butter, salted, from" is exactly 20 characters, the longest name allowed.
            EXPECT_EQ(beurre.data().toString(), QStringLiteral("Butter, salted, from"));
            EXPECT_EQ(NomGarde(d, "Sardine").data().toString(), QStringLiteral("Sardine~2"));
            // A name already in the table is refused, with why, and the cell keeps its name.
            EditeNom(beurre, QStringLiteral("Honey"));
            // Read before the next edit, because an accepted name clears the label.
            refus = d->findChild<QLabel *>(QStringLiteral("ErreurNom"))->text();
            EXPECT_EQ(beurre.data().toString(), QStringLiteral("Butter, salted, from"));
            EditeNom(beurre, QStringLiteral("Salted butter"));
            EXPECT_EQ(beurre.data().toString(), QStringLiteral("Salted butter"));
            EXPECT_TRUE(d->findChild<QLabel *>(QStringLiteral("ErreurNom"))->text().isEmpty());
            Accepte(d);
        });
    EXPECT_EQ(textes, 11);
    EXPECT_EQ(refus, QString::fromUtf8("Nom refusé : « Honey » est déjà le nom d'un aliment de la "
                                       "table ou d'une autre ligne du fichier."));
    // The file has 31 foods: 29 new and 2 replaced. The renamed butter counts as a name given in
    // the window and no longer as a shortened one, which leaves 4 where the English test below,
    // without that rename, has 5.
    EXPECT_TRUE(
        resume.startsWith(QString::fromUtf8("Aliments ajoutés : 29 ; remplacés : 2.\n"
                                            "Noms répétés dans le fichier, rendus uniques : 2.\n"
                                            "Noms donnés dans la fenêtre d'importation : 1.\n"
                                            "Noms trop longs raccourcis : 4.|")))
        << resume.toStdString();
    const QString details = resume.section(QLatin1Char('|'), 1);
    // Each expected text must be a whole line of the details. In "Amaranth leaves, g~2" the suffix
    // counts towards the limit: 18 characters are kept and "~2" brings them to 20.
    for (const QString &ligne : {
             QString::fromUtf8("Ligne 29 « Honey » : déjà dans la table, remplacé par les valeurs "
                               "importées"),
             QString::fromUtf8("Ligne 22 « Sardine » devient « Sardine~2 » (nom répété dans le "
                               "fichier)"),
             QString::fromUtf8("Ligne 32 « Butter, salted, from cow milk » devient « Salted "
                               "butter » (nom choisi à l'importation)"),
             QString::fromUtf8("Ligne 10 « Amaranth leaves, green, boiled » devient « Amaranth "
                               "leaves, g~2 » (nom trop long)"),
             QString::fromUtf8("Groupe « Roots and Tubers » → %1 : 2 ligne(s)")
                 .arg(NomDeGroupe(feculents)),
             QString::fromUtf8("Groupe « Marine Fish » → %1 : 4 ligne(s)")
                 .arg(NomDeGroupe(corps_gras)),
         })
        EXPECT_TRUE(details.split(QLatin1Char('\n')).contains(ligne)) << ligne.toStdString();
    // 3 rows are present or renamed or shortened, and they are listed; the added ones are not.
    EXPECT_FALSE(details.contains(QStringLiteral("Bajra")));

    // The two replaced foods add no entry, so the table grows by 29 and not by 31.
    EXPECT_EQ(TableauDisponibles.size(), aliments.size() + 29);
    // The table had 80 before the import, so this value can only come from the file.
    EXPECT_EQ(TableauDisponibles.at("Honey").glucides, 79.52f);
    EXPECT_EQ(TableauDisponibles.at("Salted butter").groupe, corps_gras);
    EXPECT_EQ(TableauDisponibles.at("Potato").groupe, feculents);
    // The group chosen for the text "Marine Fish" applies to its rows, including one whose name
    // was changed to make it unique.
    EXPECT_EQ(TableauDisponibles.at("Sardine~2").groupe, corps_gras);
    for (const auto &[nom, contenu] : TableauDisponibles) {
        // Checks the foods that came from the file, added or replaced; those the table already had
        // are left out. With "Roots and Tubers" given a group in the dialog, none of them may be
        // left without one.
        if (!aliments.contains(nom) || nom == "Ghee" || nom == "Honey") {
            EXPECT_LT(contenu.groupe, tous_les_groupes) << nom;
        }
    }
    EXPECT_TRUE(Form1->TableModifiee);
}

TEST_F(ImportationTest, InEnglishTheDefaultKeepsTheTablesFoodsAndCountsUnknownGroups) {
    Form1->AnglaisExecute(Form1);
    TTableau_aliments aliments = TableauDisponibles;
    aliments["Ghee"] = {0, 0, 99, 100, corps_gras};
    FixeAliments(aliments);
    QString garder, refus;
    const QString resume =
        Resume([&] { ImporteAliments(Form1, TableNationale()); },
               [&](TDialogueImportation *d) {
                   garder = d->findChild<QRadioButton *>(QStringLiteral("GarderPresents"))->text();
                   // The typed name has 24 characters and is refused, so the row keeps the
                   // shortened "Chicken, breast, ski", which is exactly 20.
                   EditeNom(NomGarde(d, "Chicken, breast, skinless"),
                            QStringLiteral("Chicken breast, skinless"));
                   refus = d->findChild<QLabel *>(QStringLiteral("ErreurNom"))->text();
                   Accepte(d);
               });
    EXPECT_EQ(garder, QStringLiteral("Keep the foods already in the table"));
    EXPECT_EQ(refus,
              QString::fromUtf8("Name refused: \u201cChicken breast, skinless\u201d is longer "
                                "than 20 characters."));
    // 30 added and 1 present account for the same 31 foods. There is no line for names given in
    // the window, since the one edit was refused.
    EXPECT_TRUE(resume.startsWith(QStringLiteral("Foods added: 30; already present: 1.\n"
                                                 "Names repeated in the file, made unique: 2.\n"
                                                 "Names too long, shortened: 5.\n"
                                                 "Rows without a group (unknown group text): 2.|")))
        << resume.toStdString();
    EXPECT_TRUE(resume.contains(
        QString::fromUtf8("Row 30 \u201cGhee\u201d: already in the table, kept as it was\n")));
    // No group was chosen for this text here, so its 2 rows are imported with tous_les_groupes and
    // are the 2 counted in the summary.
    EXPECT_TRUE(
        resume.contains(QString::fromUtf8("Group \u201cRoots and Tubers\u201d \u2192 %1: 2 row(s)")
                            .arg(NomDeGroupe(tous_les_groupes))));
    EXPECT_EQ(TableauDisponibles.at("Ghee").lipides, 99);
    EXPECT_EQ(TableauDisponibles.at("Tapioca").groupe, tous_les_groupes);
    EXPECT_EQ(TableauDisponibles.at("Chicken, breast, ski").groupe, aliments_protidiques);
}

} // namespace
