// The editor's name field suggests the foods of the table as their name is typed, best first;
// a pick shows that food, while a new name is still typed freely.
#include <QAbstractItemView>

#include "etat/vos_aliments.h"

#include "saisie/editeur_support.h"

namespace {

// The open list of suggestions, if any.
QAbstractItemView *Suggestions() {
    auto *liste = qobject_cast<QAbstractItemView *>(QApplication::activePopupWidget());
    return liste && liste->objectName() == QStringLiteral("SuggestionsNom") ? liste : nullptr;
}
QStringList Lignes(QAbstractItemView *liste) {
    QStringList lignes;
    for (int i = 0; i < liste->model()->rowCount(); ++i)
        lignes << liste->model()->index(i, 0).data().toString();
    return lignes;
}
// Keys go where the system sends them: the open list, else the focused field.
void Touche(Qt::Key touche) {
    QWidget *recepteur = QApplication::activePopupWidget();
    QTest::keyClick(recepteur ? recepteur : QApplication::focusWidget(), touche);
}

class SuggestionsNomTest : public EditeurTest {
protected:
    void SetUp() override {
        EditeurTest::SetUp();
        FixeAliments({{"Pain blanc", {49, 9, 3.2f, 100, feculents}},
                      {"Pain complet", {41, 13, 3.4f, 100, feculents}},
                      {"Beurre doux", {0.6f, 0.9f, 81, 100, corps_gras}},
                      {"Beurre all\xE9g\xE9", {0.5f, 4, 41, 100, corps_gras}},
                      {"Cr\xE8me fra\xEE"
                       "che",
                       {3, 2.4f, 30, 100, laitages}}});
        Ouvre();
        Form2->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form2));
        Form2->FenNomAlim->setFocus();
        Form2->FenNomAlim->selectAll();
    }
    void Tape(const QString &texte) {
        for (const QChar c : texte) {
            QWidget *recepteur = QApplication::activePopupWidget();
            if (!recepteur)
                recepteur = QApplication::focusWidget();
            if (c.unicode() < 0x80)
                QTest::keyClick(recepteur, static_cast<char>(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, recepteur, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
    }
};

TEST_F(SuggestionsNomTest, TypedWordsListTheFoodsBestFirstInAnyCaseAndOrder) {
    const struct {
        const char *tape;
        QStringList lignes;
    } cas[] = {
        {"pain", {U("Pain blanc"), U("Pain complet")}},
        {"blanc pain", {U("Pain blanc")}},
        {"beurre", {U("Beurre doux"), U("Beurre allégé")}},
        {"creme", {U("Crème fraîche")}},
        {"doux", {U("Beurre doux")}},
    };
    for (const auto &c : cas) {
        Form2->FenNomAlim->selectAll();
        Tape(U(c.tape));
        QAbstractItemView *liste = Suggestions();
        ASSERT_NE(liste, nullptr) << c.tape;
        EXPECT_EQ(Lignes(liste), c.lignes) << c.tape;
        // Nothing is highlighted: Enter would keep the typed text.
        EXPECT_FALSE(liste->currentIndex().isValid()) << c.tape;
        Touche(Qt::Key_Escape);
        ASSERT_EQ(Suggestions(), nullptr);
    }
}

TEST_F(SuggestionsNomTest, APickShowsTheFoodAndAnEnterOnNoneKeepsANewName) {
    Tape(U("beurre"));
    ASSERT_NE(Suggestions(), nullptr);
    Touche(Qt::Key_Down);
    Touche(Qt::Key_Down);
    Touche(Qt::Key_Return);
    EXPECT_EQ(Suggestions(), nullptr);
    EXPECT_EQ(Form2->FenNomAlim->text(), U("Beurre allégé"));
    EXPECT_TRUE(EstDansEtat(kExistant));
    EXPECT_TRUE(Form2->LEdit->text().startsWith(U("41"))) << Form2->LEdit->text().toStdString();
    // The typing goes on in the field.
    EXPECT_EQ(QApplication::focusWidget(), Form2->FenNomAlim);

    // A new name: the list offers what is near, Enter keeps what was typed.
    Form2->FenNomAlim->selectAll();
    Tape(U("Pain de mie"));
    EXPECT_EQ(Suggestions(), nullptr); // no food holds "de mie"
    Form2->FenNomAlim->selectAll();
    Tape(U("Pain"));
    ASSERT_NE(Suggestions(), nullptr);
    Touche(Qt::Key_Return);
    EXPECT_EQ(Suggestions(), nullptr);
    EXPECT_EQ(Form2->FenNomAlim->text(), U("Pain"));
    EXPECT_TRUE(EstDansEtat(kNouveau));
    Clic(Form2->Ajoute);
    EXPECT_EQ(TableauDisponibles.count("Pain"), 1u);
    EXPECT_EQ(TableauDisponibles.count("Pain blanc"), 1u);
}

// The foods the user took most often first, whatever the meal, and after a change the new ones.
TEST_F(SuggestionsNomTest, TheFoodsTheUserTookComeFirst) {
    std::vector<TAlimentFrequent> pris = {{"Pain complet", 3}, {"Beurre all\xE9g\xE9", 1}};
    FixeSourceVosAliments([&pris] { return pris; });
    const auto lignes = [this](const char *texte) {
        Form2->FenNomAlim->selectAll();
        Tape(U(texte));
        QAbstractItemView *liste = Suggestions();
        const QStringList vues = liste ? Lignes(liste) : QStringList();
        if (liste)
            Touche(Qt::Key_Escape);
        return vues;
    };
    EXPECT_EQ(lignes("pain"), (QStringList{U("Pain complet"), U("Pain blanc")}));
    EXPECT_EQ(lignes("beurre"), (QStringList{U("Beurre allégé"), U("Beurre doux")}));
    pris = {{"Beurre doux", 2}};
    SignaleVosAlimentsChanges();
    EXPECT_EQ(lignes("pain"), (QStringList{U("Pain blanc"), U("Pain complet")}));
    EXPECT_EQ(lignes("beurre"), (QStringList{U("Beurre doux"), U("Beurre allégé")}));
}

TEST_F(SuggestionsNomTest, AFoodAddedInTheEditorIsSuggestedAtOnce) {
    Tape(U("Confiture"));
    Clic(Form2->Ajoute);
    ASSERT_EQ(TableauDisponibles.count("Confiture"), 1u);
    Form2->FenNomAlim->setFocus();
    Form2->FenNomAlim->selectAll();
    Tape(U("conf"));
    QAbstractItemView *liste = Suggestions();
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(Lignes(liste), QStringList{U("Confiture")});
}

// A table of as many names as before, one of them another: the new name is suggested, never the
// old one.
TEST_F(SuggestionsNomTest, ANameChangedInTheTableIsSuggestedUnderItsNewName) {
    Tape(U("pain"));
    ASSERT_NE(Suggestions(), nullptr);
    const std::size_t avant = TableauDisponibles.size();
    const TAliment_contenu complet = TableauDisponibles.at("Pain complet");
    TableauDisponibles.erase("Pain complet");
    TableauDisponibles["Pain de seigle"] = complet;
    ASSERT_EQ(TableauDisponibles.size(), avant);
    Form2->FenNomAlim->selectAll();
    Tape(U("pain"));
    QAbstractItemView *liste = Suggestions();
    ASSERT_NE(liste, nullptr);
    EXPECT_TRUE(Lignes(liste).contains(U("Pain de seigle")));
    EXPECT_FALSE(Lignes(liste).contains(U("Pain complet")));
}

} // namespace
