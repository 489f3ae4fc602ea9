// Every window, not only the main window, the editor and the report: each control a user reaches
// (by Tab, or one that shows a value) is named and described to a screen reader, in the
// interface language.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTabBar>
#include <QTest>
#include <map>

#include "bilan/BilanRepas.h"
#include "etat/rafraichissement.h"
#include "etat/annulation_repas.h"
#include "etat/repas_courant.h"
#include "fenetre_importation/commandes_importation.h"
#include "fenetre_journee/FenetreJournee.h"
#include "fenetre_repas/FenetreRepas.h"
#include "saisie/saisie.h"
#include "support/fenetres_fixture.h"

namespace {

// What a screen reader says of a control: its name (for a combo box, which Linux names by its
// current text, that of the label that names it, when one does) and its description.
struct Dit {
    QString nom, description;
};

Dit CeQueDit(QWidget *w) {
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    if (!i)
        return {};
    QString nom = i->text(QAccessible::Name);
    if (i->role() == QAccessible::ComboBox) {
        // The label whose buddy it is (a form's may be told twice), not the group box around.
        QStringList etiquettes;
        for (const auto &[etiquette, relation] : i->relations(QAccessible::Label))
            if (qobject_cast<QLabel *>(etiquette->object()))
                etiquettes << etiquette->text(QAccessible::Name);
        etiquettes.removeDuplicates();
        if (!etiquettes.isEmpty())
            nom = etiquettes.size() == 1 ? etiquettes.front() : QString();
    }
    return {nom, i->text(QAccessible::Description)};
}

// The parts Qt makes inside a control (a spin box's line, a view's scroll bars and headers, a
// combo box's list) speak for the control.
bool DansUnControle(const QWidget *w, const QWidget *fenetre) {
    for (const QWidget *p = w->parentWidget(); p && p != fenetre; p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QComboBox *>(p) ||
            qobject_cast<const QAbstractScrollArea *>(p) || p->isWindow())
            return true;
    return false;
}

// The controls of `fenetre` a user reaches, by a path that names each (object names, or the
// class and rank of an unnamed one).
std::map<QString, QWidget *> Controles(QWidget *fenetre) {
    std::map<QString, QWidget *> controles;
    std::map<QString, int> rangs;
    for (QWidget *w : fenetre->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(fenetre) || DansUnControle(w, fenetre) || qobject_cast<QTabBar *>(w))
            continue;
        const bool atteint = (w->focusPolicy() & Qt::TabFocus) != 0;
        if (!atteint && !qobject_cast<QProgressBar *>(w))
            continue;
        QString nom = w->objectName();
        if (nom.isEmpty() || nom.startsWith(QLatin1String("qt_"))) {
            const QString classe = QString::fromLatin1(w->metaObject()->className());
            nom = classe + QLatin1Char('#') + QString::number(rangs[classe]++);
        }
        controles[nom] = w;
    }
    return controles;
}

enum class Quelle {
    Principale,
    Editeur,
    Rapport,
    Repas,
    Journee,
    Objectifs,
    Equilibre,
    Importation
};

class AccessibiliteFenetresTest : public AlimentsTest,
                                  public ::testing::WithParamInterface<Quelle> {
protected:
    void SetUp() override {
        AlimentsTest::SetUp();
        // A meal, so that the balance has something to balance.
        ASSERT_TRUE(FixeGrammesAnnulable("Pain", 100, true));
        ASSERT_TRUE(FixeGrammesAnnulable("Beurre", 10, true));
        QFile csv(Chemin(QStringLiteral("aliments.csv")));
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        csv.write("Nom;Glucides;Protides;Lipides\nRiz;28;2,7;0,3\n");
    }
    // Shows the window as its command does and runs `lit` on it (a dialog: while it is open).
    void Ouvre(Quelle quelle, const std::function<void(QWidget *)> &lit) {
        switch (quelle) {
        case Quelle::Principale:
            return lit(Form1);
        case Quelle::Editeur:
            return lit(Form2);
        case Quelle::Rapport:
            Form1->BilanRepas->trigger();
            return lit(Bilan);
        case Quelle::Repas:
            Form1->findChild<QAction *>(QStringLiteral("Repas"))->trigger();
            ASSERT_NE(FenetreRepas, nullptr);
            return lit(FenetreRepas);
        case Quelle::Journee:
            Form1->findChild<QAction *>(QStringLiteral("Journee"))->trigger();
            ASSERT_NE(FenetreJournee, nullptr);
            QCoreApplication::processEvents(); // its refresh, queued by the change of language
            return lit(FenetreJournee);
        case Quelle::Objectifs:
            return SurDialogueDe("Objectifs", "DialogueObjectifs", lit);
        case Quelle::Equilibre:
            return SurDialogueDe("EquilibreRepas", "DialogueEquilibre", lit);
        case Quelle::Importation: {
            bool vu = false;
            SurProchainDialogue([&](QWidget *d) {
                vu = d->objectName() == QStringLiteral("DialogueImportation");
                lit(d);
            });
            ImporteAliments(Form1, Chemin(QStringLiteral("aliments.csv")));
            ArreteAttentes();
            EXPECT_TRUE(vu);
            return;
        }
        }
    }
};

TEST_P(AccessibiliteFenetresTest, EachControlIsNamedAndDescribedInTheInterfaceLanguage) {
    std::map<QString, Dit> enFrancais;
    for (langues langue : {francais, anglais}) {
        AppliqueLangue(Form1, langue);
        std::map<QString, Dit> dits;
        Ouvre(GetParam(), [&](QWidget *fenetre) {
            for (const auto &[nom, w] : Controles(fenetre))
                dits[nom] = CeQueDit(w);
        });
        ASSERT_FALSE(dits.empty());
        for (const auto &[nom, dit] : dits) {
            SCOPED_TRACE(nom.toStdString());
            EXPECT_FALSE(dit.nom.isEmpty());
            EXPECT_FALSE(dit.description.isEmpty());
            if (langue == anglais && enFrancais.contains(nom) && !dit.description.isEmpty()) {
                EXPECT_NE(dit.description, enFrancais[nom].description)
                    << "the same in both languages: " << dit.description.toStdString();
            }
        }
        if (langue == francais)
            enFrancais = dits;
    }
}

const char *const kNoms[] = {"main", "editor", "report",  "meal",
                             "day",  "goals",  "balance", "import"};

INSTANTIATE_TEST_SUITE_P(Toutes, AccessibiliteFenetresTest,
                         ::testing::Values(Quelle::Principale, Quelle::Editeur, Quelle::Rapport,
                                           Quelle::Repas, Quelle::Journee, Quelle::Objectifs,
                                           Quelle::Equilibre, Quelle::Importation),
                         [](const auto &i) {
                             return std::string(kNoms[static_cast<int>(i.param)]);
                         });

} // namespace
