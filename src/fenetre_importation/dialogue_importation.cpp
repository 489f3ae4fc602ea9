// The column dialog of a CSV import: a preview and one choice of column per value.
#include "fenetre_importation/dialogue_importation.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "etat/langue.h"
#include "plateforme/texte_qt.h"

namespace {
constexpr int kLignesApercu = 5;
}

TDialogueImportation::TDialogueImportation(QWidget *parent, const std::vector<TLigneCsv> &lignes)
    : QDialog(parent) {
    setObjectName(QStringLiteral("DialogueImportation"));
    setWindowTitle(SelonLangue("Importer des aliments", "Import foods"));
    auto *disposition = new QVBoxLayout(this);
    disposition->addWidget(
        new QLabel(SelonLangue("Choisissez la colonne de chaque valeur (pour 100 g) :",
                               "Choose the column of each value (per 100 g):"),
                   this));

    const TLigneCsv entetes = lignes.empty() ? TLigneCsv{} : lignes.front();
    std::size_t largeur = entetes.size();
    for (std::size_t l = 0; l < lignes.size() && l <= kLignesApercu; ++l)
        largeur = std::max(largeur, lignes[l].size());

    auto *apercu = new QTableWidget(static_cast<int>(std::min<std::size_t>(
                                        lignes.size() > 0 ? lignes.size() - 1 : 0, kLignesApercu)),
                                    static_cast<int>(largeur), this);
    apercu->setObjectName(QStringLiteral("Apercu"));
    apercu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList titres;
    for (std::size_t c = 0; c < largeur; ++c)
        titres << (c < entetes.size() ? QString::fromStdString(entetes[c])
                                      : QString::number(c + 1));
    apercu->setHorizontalHeaderLabels(titres);
    for (int l = 0; l < apercu->rowCount(); ++l)
        for (std::size_t c = 0; c < lignes[l + 1].size(); ++c)
            apercu->setItem(l, static_cast<int>(c),
                            new QTableWidgetItem(QString::fromStdString(lignes[l + 1][c])));
    apercu->setMinimumHeight(160);

    const TCorrespondance devinee = DevineCorrespondance(entetes);
    const int choisies[5] = {devinee.nom, devinee.glucides, devinee.protides, devinee.lipides,
                             devinee.groupe};
    const QString noms[5] = {QStringLiteral("ColonneNom"), QStringLiteral("ColonneGlucides"),
                             QStringLiteral("ColonneProtides"), QStringLiteral("ColonneLipides"),
                             QStringLiteral("ColonneGroupe")};
    const QString libelles[5] = {
        SelonLangue("Nom", "Name"),
        SelonLangue("Glucides (G)", "Carbohydrate (G)"),
        SelonLangue("Protides (P)", "Protein (P)"),
        SelonLangue("Lipides (L)", "Fat (L)"),
        SelonLangue("Groupe (facultatif)", "Group (optional)"),
    };
    auto *formulaire = new QFormLayout;
    for (int k = 0; k < 5; ++k) {
        colonnes[k] = new QComboBox(this);
        colonnes[k]->setObjectName(noms[k]);
        colonnes[k]->addItem(SelonLangue("(aucune)", "(none)"));
        for (const QString &titre : titres)
            colonnes[k]->addItem(titre);
        colonnes[k]->setCurrentIndex(choisies[k] + 1);
        formulaire->addRow(libelles[k], colonnes[k]);
        connect(colonnes[k], &QComboBox::currentIndexChanged, this,
                &TDialogueImportation::ActualiseOk);
    }
    disposition->addLayout(formulaire);
    disposition->addWidget(apercu);

    auto *boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok = boutons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("BoutonImporter"));
    ok->setText(SelonLangue("Importer", "Import"));
    boutons->button(QDialogButtonBox::Cancel)->setText(SelonLangue("Annuler", "Cancel"));
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    disposition->addWidget(boutons);
    resize(620, 420);
    ActualiseOk();
}

TCorrespondance TDialogueImportation::Correspondance() const {
    TCorrespondance c;
    c.nom = colonnes[0]->currentIndex() - 1;
    c.glucides = colonnes[1]->currentIndex() - 1;
    c.protides = colonnes[2]->currentIndex() - 1;
    c.lipides = colonnes[3]->currentIndex() - 1;
    c.groupe = colonnes[4]->currentIndex() - 1;
    return c;
}

void TDialogueImportation::ActualiseOk() {
    ok->setEnabled(Correspondance().Complete());
}
