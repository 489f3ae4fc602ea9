// The list box that takes in a long list a slice at a time: what it shows while lines come, what
// it holds once they are all in, and what stops them.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include "plateforme/liste_lignes.h"

namespace {

QString Ligne(qsizetype i) {
    // Some names long enough to push a column past its stop or to wrap.
    return QStringLiteral("Aliment %1%2\t012,3\t004,5\t001,2\t100,0")
        .arg(i)
        .arg(i % 7 == 3 ? QStringLiteral(" \u00e0 la cr\u00e8me fra\u00eeche et aux herbes")
                        : QString());
}

QString Texte(qsizetype premiere, qsizetype nombre) {
    QStringList lignes;
    for (qsizetype i = premiere; i < premiere + nombre; ++i)
        lignes << Ligne(i);
    return lignes.join(u'\n');
}

QTextBlockFormat Tabule() {
    QTextBlockFormat format;
    QList<QTextOption::Tab> arrets;
    for (int i = 0; i <= 4; ++i)
        arrets.append(QTextOption::Tab((i * 30 + 90) * 96.0 / 72.0, QTextOption::LeftTab));
    format.setTabPositions(arrets);
    return format;
}

class ListeLignesTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (TListeLignes *boite : {&liste, &temoin}) {
            boite->resize(313, 153);
            boite->setReadOnly(true);
            boite->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            boite->show();
        }
    }

    // A source that counts the lines it is asked to write.
    TListeLignes::Source Source() {
        return [this](qsizetype premiere, qsizetype nombre) {
            ecrites += nombre;
            return Texte(premiere, nombre);
        };
    }

    void Attend(TListeLignes &boite) {
        for (int tours = 0; boite.EnCours() && tours < 100000; ++tours)
            QApplication::processEvents();
        ASSERT_FALSE(boite.EnCours());
    }

    static QImage Image(TListeLignes &boite, int defilement) {
        boite.verticalScrollBar()->setValue(defilement);
        QApplication::processEvents();
        return boite.grab().toImage();
    }

    TListeLignes liste, temoin;
    qsizetype ecrites = 0;
};

} // namespace

TEST_F(ListeLignesTest, ShortListsComeWholeAtOnce) {
    for (const qsizetype nombre :
         {qsizetype(0), qsizetype(1), qsizetype(TListeLignes::kLignesImmediates)}) {
        SCOPED_TRACE(nombre);
        liste.DonneLignes(nombre, Source(), Tabule());
        EXPECT_FALSE(liste.EnCours());
        EXPECT_TRUE(liste.Intacte());
        EXPECT_EQ(liste.toPlainText(), Texte(0, nombre));
    }
}

TEST_F(ListeLignesTest, LongListShowsItsFirstLinesThenTakesInTheOthersAsEventsTurn) {
    const qsizetype nombre = 3000;
    liste.DonneLignes(nombre, Source(), Tabule());
    // Only the first lines are written and in; the view is at the top, the cursor after the text.
    EXPECT_EQ(ecrites, TListeLignes::kLignesImmediates);
    EXPECT_EQ(liste.toPlainText(), Texte(0, TListeLignes::kLignesImmediates));
    EXPECT_TRUE(liste.EnCours());

    int tours = 0;
    for (; liste.EnCours(); ++tours) {
        QApplication::processEvents();
        // Whole lines, in order, and the view left where it was.
        const QString texte = liste.toPlainText();
        ASSERT_TRUE(Texte(0, nombre).startsWith(liste.EnCours() ? texte + u'\n' : texte));
        ASSERT_EQ(liste.verticalScrollBar()->value(), 0);
        ASSERT_EQ(liste.textCursor().position(), liste.document()->characterCount() - 1);
    }
    EXPECT_GT(tours, 1);
    EXPECT_EQ(ecrites, nombre);
    EXPECT_EQ(liste.toPlainText(), Texte(0, nombre));
    EXPECT_EQ(liste.document()->blockCount(), nombre);
    // Every line a paragraph with the tab stops given.
    EXPECT_EQ(liste.document()->lastBlock().blockFormat().tabPositions(), Tabule().tabPositions());
}

TEST_F(ListeLignesTest, ListTakenInBySlicesLooksAsOneGivenAtOnce) {
    const qsizetype nombre = 1500;
    liste.DonneLignes(nombre, Source(), Tabule());
    temoin.DonneTexte(Texte(0, nombre), Tabule());
    Attend(liste);
    // The text given at once is laid out lazily: all of it first, so that its scroll range is
    // final, not extrapolated.
    for (TListeLignes *boite : {&liste, &temoin})
        boite->document()->documentLayout()->pageCount();
    QApplication::processEvents();
    const int fin = temoin.verticalScrollBar()->maximum();
    ASSERT_GT(fin, 0);
    EXPECT_EQ(liste.verticalScrollBar()->maximum(), fin);
    for (const int defilement : {0, 7, fin / 2, fin})
        EXPECT_TRUE(Image(liste, defilement) == Image(temoin, defilement)) << defilement;
}

TEST_F(ListeLignesTest, NewLinesReplaceThoseStillToCome) {
    liste.DonneLignes(3000, Source(), Tabule());
    QApplication::processEvents();
    liste.DonneLignes(
        700, [](qsizetype premiere, qsizetype nombre) { return Texte(premiere + 10000, nombre); },
        Tabule());
    Attend(liste);
    EXPECT_EQ(liste.toPlainText(), Texte(10000, 700));
}

TEST_F(ListeLignesTest, TextPutInOtherwiseStopsTheLinesStillToCome) {
    liste.DonneLignes(3000, Source(), Tabule());
    liste.setPlainText(QStringLiteral("X"));
    EXPECT_FALSE(liste.Intacte());
    EXPECT_FALSE(liste.EnCours());
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    EXPECT_EQ(liste.toPlainText(), QStringLiteral("X"));
    EXPECT_EQ(ecrites, TListeLignes::kLignesImmediates);
}

TEST_F(ListeLignesTest, TermineTakesInEveryLineNow) {
    liste.DonneLignes(3000, Source(), Tabule());
    liste.Termine();
    EXPECT_FALSE(liste.EnCours());
    EXPECT_TRUE(liste.Intacte());
    EXPECT_EQ(liste.toPlainText(), Texte(0, 3000));
}

TEST_F(ListeLignesTest, SelectingAllSelectsEveryLineEvenThoseStillToCome) {
    liste.DonneLignes(3000, Source(), Tabule());
    ASSERT_TRUE(liste.EnCours());
    QTest::keyClick(&liste, Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(liste.EnCours());
    EXPECT_EQ(liste.textCursor().selection().toPlainText(), Texte(0, 3000));
}

TEST_F(ListeLignesTest, TheContextMenuComesWithEveryLineIn) {
    liste.DonneLignes(3000, Source(), Tabule());
    ASSERT_TRUE(liste.EnCours());
    QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(20, 20),
                           liste.viewport()->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(liste.viewport(), &clic);
    QWidget *menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    // Its "Select All" selects what the list holds: every line.
    EXPECT_FALSE(liste.EnCours());
    EXPECT_EQ(liste.toPlainText(), Texte(0, 3000));
    menu->close();
}
