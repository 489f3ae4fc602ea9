// The Fichier menu's added commands on the food table, through the real windows: the common
// foods merged, a CSV imported through the column dialog, the table exported and read back.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cstring>

#include "fenetre_importation/commandes_importation.h"
#include "fenetre_importation/dialogue_importation.h"
#include "importation/importation.h"
#include "plateforme/texte_qt.h"
#include "support/fenetres_fixture.h"

namespace {

class ImportationTest : public AlimentsTest {
protected:
    // Runs `commande`; the first box it opens is answered by `reponse` (if any) and its text,
    // then its details, are returned.
    static QString Resume(const std::function<void()> &commande,
                          const std::function<void(TDialogueImportation *)> &reponse = {}) {
        QString texte;
        const auto lit = [&texte](QWidget *w) {
            if (auto *boite = qobject_cast<QMessageBox *>(w))
                texte = boite->text() + QLatin1Char('|') + boite->detailedText();
        };
        SurProchainDialogue([&](QWidget *w) {
            auto *dialogue = dynamic_cast<TDialogueImportation *>(w);
            if (!dialogue)
                return lit(w);
            SurProchainDialogue(lit);
            if (reponse)
                reponse(dialogue);
        });
        commande();
        ArreteAttentes();
        return texte;
    }
    static void Accepte(TDialogueImportation *dialogue) {
        auto *ok = dialogue->findChild<QPushButton *>(QStringLiteral("BoutonImporter"));
        ASSERT_TRUE(ok && ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
    }
    void Ecrit(const QString &nom, const QByteArray &octets) {
        QFile f(Chemin(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(octets), octets.size());
    }
    void CopieAlimentsCourants(const char *langue) {
        const QString nom = QStringLiteral("aliments-courants-%1.ngon").arg(QLatin1String(langue));
        ASSERT_TRUE(QFile::copy(QStringLiteral(NUTRIGON_SOURCES "/data/") + nom, Chemin(nom)));
    }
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
    const auto courants =
        LitFichierAliments(Chemin(QStringLiteral("aliments-courants-fr.ngon")).toStdString());
    ASSERT_TRUE(courants);
    const std::size_t avant = TableauDisponibles.size();
    QAction *commande = Commande("AjouteAlimentsCourants");
    ASSERT_NE(commande, nullptr);
    EXPECT_EQ(commande->text(), QStringLiteral("Ajouter les aliments courants"));
    EXPECT_FALSE(Form1->TableModifiee);

    // "Sucre" is both in the table and among the common foods: ours stays.
    const QString message = Resume([&] { commande->trigger(); });
    EXPECT_EQ(
        message,
        QString::fromUtf8("Aliments ajoutés : %1 ; déjà présents : 1.|").arg(courants->size() - 1));
    EXPECT_EQ(TableauDisponibles.size(), avant + courants->size() - 1);
    EXPECT_EQ(TableauDisponibles.at("Sucre").glucides, 100);
    EXPECT_TRUE(Form1->TableModifiee);
    EXPECT_EQ(Form1->BoitChoixAlim->count(), static_cast<int>(TableauDisponibles.size()));
    EXPECT_GE(Form1->BoitChoixAlim->findText(QStringLiteral("Pomme crue")), 0);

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
    EXPECT_EQ(commande->text(), QStringLiteral("Add common foods"));
    EXPECT_TRUE(
        Resume([&] { commande->trigger(); }).contains(QStringLiteral("; already present: 0.")));
    EXPECT_TRUE(TableauDisponibles.contains("Swiss cheese"));
    EXPECT_FALSE(TableauDisponibles.contains("Emmental"));
}

TEST_F(ImportationTest, NationalTableLayoutImportsWithColumnsPreselected) {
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
    EXPECT_EQ(choisies, (std::vector<int>{2, 3, 5, 6, 0}));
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
    EXPECT_FLOAT_EQ(TableauDisponibles.at("Pomme crue").protides, 0.25f);
    EXPECT_EQ(TableauDisponibles.at("Pomme crue").lipides, 0);
    EXPECT_TRUE(Form1->TableModifiee);
    EXPECT_GE(Form1->BoitChoixAlim->findText(QStringLiteral("Pomme crue")), 0);
}

TEST_F(ImportationTest, UnusableFilesShowAMessageAndLeaveTheTableAlone) {
    Ecrit(QStringLiteral("vide.csv"), "");
    Ecrit(QStringLiteral("image.csv"), QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
    {
        QFile grand(Chemin(QStringLiteral("grand.csv")));
        ASSERT_TRUE(grand.open(QIODevice::WriteOnly));
        QByteArray bloc;
        while (bloc.size() < 1000 * 1000)
            bloc += "Some food,12.5,3.25,1.125\n";
        for (int k = 0; k < 50; ++k)
            ASSERT_EQ(grand.write(bloc), bloc.size());
    }
    Ecrit(QStringLiteral("annule.csv"), "Name,G,P,L\nPomme,11,0.3,0.2\n");
    struct Cas {
        const char *fichier;
        const char *message; // UTF-8; empty: the column dialog is cancelled
    };
    const Cas cas[] = {
        {"vide.csv", "Le fichier est vide."},
        {"image.csv", "Ce fichier n'est pas un fichier texte CSV."},
        {"grand.csv", "Ce fichier est trop grand (plus de 16 Mo)."},
        {"absent.csv", "ne peut pas être lu"},
        {"annule.csv", ""},
    };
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

TEST_F(ImportationTest, ExportedTableImportsBackIdentically) {
    TTableau_aliments aliments = TableauDisponibles;
    aliments["Cr\xE8me; \"l\xE9g\xE8re\""] = {3.1f, 2.4f, 15.000001f, 100, laitages};
    aliments["Un tiers"] = {1.0f / 3, 0.1f, 0.2f, 100, cuidites};
    FixeAliments(aliments);
    const QString chemin = Chemin(QStringLiteral("export.csv"));
    ExporteAliments(Form1, chemin);
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray octets = fichier.readAll();
    EXPECT_TRUE(octets.startsWith("Nom;Glucides (g/100 g);Protides (g/100 g);Lipides (g/100 g)"));
    EXPECT_TRUE(octets.contains("\nPain;55;8,5;1,2;2\n")) << octets.constData();

    FixeAliments({});
    const QString resume = Resume([&] { ImporteAliments(Form1, chemin); }, Accepte);
    EXPECT_TRUE(resume.startsWith(
        QString::fromUtf8("Aliments ajoutés : %1 ; déjà présents : 1.|").arg(aliments.size() - 1)))
        << resume.toStdString();
    ASSERT_EQ(TableauDisponibles.size(), aliments.size());
    for (const auto &[nom, contenu] : aliments) {
        const TAliment_contenu &relu = TableauDisponibles.at(nom);
        EXPECT_EQ(std::memcmp(&relu, &contenu, 16), 0) << nom;
        EXPECT_EQ(relu.groupe, contenu.groupe);
    }
}

} // namespace
