// The table view whose figure columns fit their texts: every row's, however far from the view,
// the bold total's, as the texts grow and shrink in place.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTest>
#include <map>
#include <vector>

#include "plateforme/modele_lignes.h"
#include "plateforme/vue_lignes.h"

namespace {

constexpr int kLignes = 3000;

TLigneAffichee Ligne(const QString &nom, const QString &figure, bool gras = false) {
    return {{nom, figure}, gras, 0, QVariant()};
}

class VueLignesTest : public ::testing::Test {
protected:
    VueLignesTest() : vue(nullptr), modele(2, &vue) {
        vue.setModel(&modele);
        vue.horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        vue.horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
        vue.resize(300, 200);
    }
    // kLignes rows of "1,5", `figures` put at their rows, a bold total last.
    void Remplit(const std::map<int, QString> &figures, const QString &total) {
        std::vector<TLigneAffichee> lignes;
        for (int r = 0; r < kLignes; ++r) {
            const auto f = figures.find(r);
            lignes.push_back(
                Ligne(QString::number(r), f != figures.end() ? f->second : QStringLiteral("1,5")));
        }
        lignes.push_back(Ligne(QStringLiteral("Total"), total, true));
        modele.FixeLignes(std::move(lignes));
        QCoreApplication::processEvents(); // the header sizes its columns when next painted
        vue.horizontalHeader()->length();
    }
    // Whether row r's figure shows whole in its column.
    bool Entier(int r) const {
        const QModelIndex i = modele.index(r, 1);
        const QVariant police = i.data(Qt::FontRole);
        const QFontMetrics mesure(police.isValid() ? police.value<QFont>() : vue.font());
        const int marges =
            2 * (vue.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &vue) + 1);
        return mesure.horizontalAdvance(i.data().toString()) + marges <= vue.columnWidth(1);
    }

    TVueLignes vue;
    TModeleLignes modele;
};

TEST_F(VueLignesTest, EveryRowFitsItsColumnFarFromTheViewAndTheBoldTotalToo) {
    vue.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vue));
    // Rows in view are the first; a thousand rows around them is all Qt itself measures.
    Remplit({{2500, QStringLiteral("88888,8")}}, QStringLiteral("4513,4"));
    for (const int r : {0, 2500, kLignes})
        EXPECT_TRUE(Entier(r)) << r;
    const int large = vue.columnWidth(1);

    // Grown in place, far away; then the bold total the widest.
    Remplit({{1700, QStringLiteral("888888,8")}}, QStringLiteral("4513,4"));
    EXPECT_TRUE(Entier(1700));
    EXPECT_GT(vue.columnWidth(1), large);
    Remplit({}, QStringLiteral("8888888,8"));
    EXPECT_TRUE(Entier(kLignes));
    EXPECT_TRUE(Entier(0));

    // Every figure short again: the column narrows to them.
    Remplit({}, QStringLiteral("4,5"));
    EXPECT_LT(vue.columnWidth(1), large);
    for (const int r : {0, 1700, 2500, kLignes})
        EXPECT_TRUE(Entier(r)) << r;
}

TEST_F(VueLignesTest, HiddenItMeasuresTheWholeModelWhenShown) {
    Remplit({{2999, QStringLiteral("88888,8")}}, QStringLiteral("45,4"));
    vue.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vue));
    vue.horizontalHeader()->length();
    EXPECT_TRUE(Entier(2999));
    EXPECT_TRUE(Entier(kLignes));
    EXPECT_TRUE(Entier(10));
}

} // namespace
