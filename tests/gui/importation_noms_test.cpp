// The import dialog's list of changed names shows each kept name whole, on one line, in both
// languages.
#include <QHeaderView>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "fenetre_importation/commandes_importation.h"
#include "fenetre_importation/dialogue_importation.h"
#include "support/fenetres_fixture.h"

namespace {

class ImportationNomsTest : public AlimentsTest,
                            public ::testing::WithParamInterface<const char *> {};

TEST_P(ImportationNomsTest, TheKeptNamesAndTheirHeadingFitTheirColumnOnOneLine) {
    if (std::string(GetParam()) == "anglais")
        RedemarreAvecLocale("English", '.');
    int lignes = 0;
    SurProchainDialogue([&](QWidget *w) {
        auto *dialogue = dynamic_cast<TDialogueImportation *>(w);
        ASSERT_NE(dialogue, nullptr);
        auto *noms = dialogue->findChild<QTableView *>(QStringLiteral("NomsChanges"));
        ASSERT_NE(noms, nullptr);
        dialogue->findChild<QTabWidget *>(QStringLiteral("Onglets"))->setCurrentWidget(noms);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialogue));
        const QAbstractItemModel *modele = noms->model();
        lignes = modele->rowCount();
        // A cell's text has the style's focus margin and one pixel on each side; what is wider
        // than the rest goes to a second line, which a row of one line's height cuts off.
        const int marges =
            2 * (noms->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, noms) + 1);
        const int largeur = noms->columnWidth(2);
        EXPECT_GE(largeur, noms->horizontalHeader()->sectionSizeHint(2))
            << modele->headerData(2, Qt::Horizontal).toString().toStdString();
        for (int r = 0; r < modele->rowCount(); ++r) {
            const QString garde = modele->index(r, 2).data().toString();
            EXPECT_LE(noms->fontMetrics().horizontalAdvance(garde) + marges, largeur)
                << garde.toStdString();
        }
        // And the list shows all three columns without scrolling sideways.
        EXPECT_LE(noms->horizontalHeader()->length(), noms->viewport()->width());
        dialogue->reject();
    });
    ImporteAliments(
        Form1, QStringLiteral(NUTRIGON_SOURCES "/tests/importation/donnees/table_nationale.csv"));
    ArreteAttentes();
    // The table's long and repeated names: "Butter, salted, from", "Amaranth leaves, g~2"...
    EXPECT_GE(lignes, 5);
}

INSTANTIATE_TEST_SUITE_P(Langues, ImportationNomsTest, ::testing::Values("francais", "anglais"));

} // namespace
