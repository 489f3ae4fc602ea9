// The windows' table model under a real view: rows added, changed and taken away as told, only
// the changed cells signalled, a cell being typed into kept, edits handed back to the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "plateforme/modele_lignes.h"

namespace {

// A meal's row: name, grams (which may be typed into) and energy; the key is the name.
TLigneAffichee Ligne(const char *nom, const char *grammes, bool gras = false) {
    const QString g = QString::fromLatin1(grammes);
    return {
        {QString::fromLatin1(nom), g, g + QStringLiteral(" kcal")}, gras, 1u << 1, QByteArray(nom)};
}

struct Modification {
    int ligne, colonne;
    QString texte;
    bool change;
};

class ModeleLignesTest : public ::testing::Test {
protected:
    ModeleLignesTest() : modele(3, &vue) {
        vue.setModel(&modele);
        vue.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
        modele.FixeModification([this](int l, int c, const QString &t, bool change) {
            recues.push_back({l, c, t, change});
            return true;
        });
        vue.resize(400, 300);
        vue.show();
    }
    // The line edit open in the view, if any.
    QLineEdit *Editeur() {
        for (auto *e : vue.viewport()->findChildren<QLineEdit *>())
            if (e->isVisible())
                return e;
        return nullptr;
    }

    QTableView vue;
    TModeleLignes modele;
    std::vector<Modification> recues;
};

TEST_F(ModeleLignesTest, RowsComeInChangeCellByCellAndGoFromTheEnd) {
    QSignalSpy inserees(&modele, &QAbstractItemModel::rowsInserted);
    QSignalSpy retirees(&modele, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changees(&modele, &QAbstractItemModel::dataChanged);
    QSignalSpy remises(&modele, &QAbstractItemModel::modelReset);
    modele.FixeLignes({Ligne("Pain", "100"), Ligne("Beurre", "10"), Ligne("Total", "110", true)});
    ASSERT_EQ(inserees.count(), 1);
    EXPECT_EQ(vue.model()->rowCount(), 3);
    EXPECT_EQ(vue.model()->index(1, 2).data().toString(), QStringLiteral("10 kcal"));
    EXPECT_EQ(vue.model()->index(0, 0).data(Qt::UserRole).toByteArray(), QByteArray("Pain"));
    EXPECT_FALSE(vue.model()->index(0, 0).data(Qt::FontRole).isValid());
    EXPECT_TRUE(vue.model()->index(2, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(vue.model()->flags(vue.model()->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(vue.model()->flags(vue.model()->index(0, 0)) & Qt::ItemIsEditable);

    // Butter's grams and energy change, and the total's: two cells of each, nothing else.
    modele.FixeLignes({Ligne("Pain", "100"), Ligne("Beurre", "20"), Ligne("Total", "120", true)});
    ASSERT_EQ(changees.count(), 2);
    for (int i = 0; i < 2; ++i) {
        const auto debut = changees[i][0].value<QModelIndex>();
        const auto fin = changees[i][1].value<QModelIndex>();
        EXPECT_EQ(debut.row(), i + 1);
        EXPECT_EQ(debut.row(), fin.row());
        EXPECT_EQ(debut.column(), 1);
        EXPECT_EQ(fin.column(), 2);
    }
    // A row fewer: the last one goes; the one before becomes the total.
    modele.FixeLignes({Ligne("Pain", "100"), Ligne("Total", "100", true)});
    ASSERT_EQ(retirees.count(), 1);
    EXPECT_EQ(retirees[0][1].toInt(), 2);
    EXPECT_EQ(modele.Texte(1, 0), QStringLiteral("Total"));
    EXPECT_TRUE(vue.model()->index(1, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(remises.count(), 0);
}

TEST_F(ModeleLignesTest, ACellBeingTypedIntoKeepsItsTextWhileItsRowChangesElsewhere) {
    modele.FixeLignes({Ligne("Pain", "100"), Ligne("Total", "100", true)});
    vue.setCurrentIndex(modele.index(0, 1));
    vue.edit(modele.index(0, 1));
    QLineEdit *editeur = Editeur();
    ASSERT_NE(editeur, nullptr);
    editeur->selectAll();
    QTest::keyClicks(editeur, QStringLiteral("15"));
    // The row's energy changes (the unit, say), its grams do not.
    TLigneAffichee pain = Ligne("Pain", "100");
    pain.cellules[2] = QStringLiteral("418 kJ");
    modele.FixeLignes({pain, Ligne("Total", "100", true)});
    EXPECT_EQ(editeur->text(), QStringLiteral("15"));
    QTest::keyClick(editeur, Qt::Key_Return);
    QCoreApplication::processEvents(); // the view commits once the key is over
    ASSERT_EQ(recues.size(), 1u);
    EXPECT_EQ(recues[0].ligne, 0);
    EXPECT_EQ(recues[0].colonne, 1);
    EXPECT_EQ(recues[0].texte, QStringLiteral("15"));
    EXPECT_TRUE(recues[0].change);
    EXPECT_EQ(modele.Texte(0, 1), QStringLiteral("15"));
}

TEST_F(ModeleLignesTest, EnterOnAnUnchangedCellIsHandedBackAsUnchangedAndOthersCannotBeTyped) {
    modele.FixeLignes({Ligne("Pain", "100"), Ligne("Total", "100", true)});
    vue.setCurrentIndex(modele.index(0, 1));
    vue.edit(modele.index(0, 1));
    ASSERT_NE(Editeur(), nullptr);
    EXPECT_EQ(Editeur()->text(), QStringLiteral("100"));
    QTest::keyClick(Editeur(), Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(recues.size(), 1u);
    EXPECT_FALSE(recues[0].change);
    // The name and the energy are not typed into, nor is a row whose bits say so.
    EXPECT_FALSE(modele.setData(modele.index(0, 0), QStringLiteral("Riz"), Qt::EditRole));
    TLigneAffichee fige = Ligne("Riz", "50");
    fige.modifiables = 0;
    modele.FixeLignes({Ligne("Pain", "100"), fige});
    EXPECT_FALSE(modele.setData(modele.index(1, 1), QStringLiteral("60"), Qt::EditRole));
    EXPECT_EQ(recues.size(), 1u);
    EXPECT_EQ(modele.Texte(1, 1), QStringLiteral("50"));
}

// A check box ticked by a click on its indicator: shown ticked, handed back to the window; a cell
// that is no check box has none and cannot be ticked.
TEST_F(ModeleLignesTest, ACheckBoxClickedIsTickedAndHandedBack) {
    TLigneAffichee gardee = Ligne("Pain", "60");
    gardee.cases = 1u << 2;
    modele.FixeLignes({gardee, Ligne("Beurre", "10")});
    std::vector<std::pair<int, bool>> coches;
    modele.FixeCoche([&](int l, int c, bool cochee) {
        EXPECT_EQ(c, 2);
        coches.emplace_back(l, cochee);
    });
    const QModelIndex cellule = modele.index(0, 2);
    EXPECT_EQ(cellule.data(Qt::CheckStateRole), QVariant(Qt::Unchecked));
    EXPECT_TRUE(modele.flags(cellule) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(modele.index(1, 2).data(Qt::CheckStateRole).isValid());
    EXPECT_FALSE(modele.setData(modele.index(1, 2), Qt::Checked, Qt::CheckStateRole));

    // The indicator sits at the cell's left, a few pixels in.
    const QRect rect = vue.visualRect(cellule);
    QTest::mouseClick(vue.viewport(), Qt::LeftButton, {},
                      QPoint(rect.left() + 10, rect.center().y()));
    ASSERT_EQ(coches, (std::vector<std::pair<int, bool>>{{0, true}}));
    EXPECT_EQ(cellule.data(Qt::CheckStateRole), QVariant(Qt::Checked));
    // The window's next rows say what is ticked; the same rows again change nothing.
    gardee.cochees = 1u << 2;
    QSignalSpy changes(&modele, &QAbstractItemModel::dataChanged);
    modele.FixeLignes({gardee, Ligne("Beurre", "10")});
    EXPECT_EQ(changes.count(), 0);
    gardee.cochees = 0;
    modele.FixeLignes({gardee, Ligne("Beurre", "10")});
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(cellule.data(Qt::CheckStateRole), QVariant(Qt::Unchecked));
    EXPECT_EQ(coches.size(), 1u);
}

} // namespace
