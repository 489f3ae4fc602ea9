// The column dialog of a CSV import: a preview and one choice of column per value, the group of
// each group text, the names that change (which the user may edit), and keep or replace.
#include "fenetre_importation/dialogue_importation.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "etat/accessibles.h"
#include "etat/langue.h"
#include "importation/integration.h"
#include "model/groupes.h"
#include "plateforme/modele_lignes.h"
#include "plateforme/texte_qt.h"
#include "systeme/texte.h"

namespace {

// Lets the user settle how the rows of a CSV file become foods, without changing the table. The
// constructor guesses the columns from the headings; Convertit then runs ConvertitLignes on the
// present choices and keeps the result in `plan`, from which the tabs of groups and names are
// filled. A new column refills both tabs, an accepted name only the names, while a group choice is
// just stored. After exec the caller reads Correspondance, Options and Remplace and converts the
// rows again, so these three must give all that the user chose.
constexpr int kLignesApercu = 5;

// Why an edited name is refused. Each text is filled in one pass: a "%2" the user typed stays.
QString Raison(TRefusNom refus, const QString &nom) {
    switch (refus) {
    case TRefusNom::vide:
        return SelonLangue("le nom est vide.", "the name is empty.");
    case TRefusNom::caractere:
        return SelonLangue("« %1 » a un caractère que le fichier d'aliments ne peut pas contenir "
                           "(hors Windows-1252).",
                           "\u201c%1\u201d has a character the food file cannot hold (not in "
                           "Windows-1252).")
            .arg(nom);
    case TRefusNom::controle:
        return SelonLangue("le nom a un caractère de contrôle (saut de ligne, tabulation…).",
                           "the name has a control character (a line break, a tab…).");
    case TRefusNom::trop_long:
        return SelonLangue("« %1 » a plus de %2 caractères.",
                           "\u201c%1\u201d is longer than %2 characters.")
            .arg(nom, QString::number(kLongueurNomMax));
    case TRefusNom::blanc:
        return SelonLangue("« %1 » commence ou finit par une espace, que le fichier ne garde pas.",
                           "\u201c%1\u201d begins or ends with a space, which the file drops.")
            .arg(nom);
    case TRefusNom::pris:
        return SelonLangue("« %1 » est déjà le nom d'un aliment de la table ou d'une autre "
                           "ligne du fichier.",
                           "\u201c%1\u201d already names a food of the table or another row "
                           "of the file.")
            .arg(nom);
    }
    return {};
}

QString Refus(TRefusNom refus, const QString &nom) {
    // The reasons begin in lower case because this prefix comes before them.
    return SelonLangue("Nom refusé : ", "Name refused: ") + Raison(refus, nom);
}

// A list of the dialog: a view over the windows' table model, its headings given.
QTableView *Liste(QWidget *parent, const char *nom, const QStringList &entetes) {
    auto *vue = new QTableView(parent);
    vue->setObjectName(QString::fromLatin1(nom));
    // The view is the model's parent because setModel does not take ownership: the model is
    // deleted with its view.
    auto *modele = new TModeleLignes(static_cast<int>(entetes.size()), vue);
    modele->FixeEntetes(entetes);
    vue->setModel(modele);
    vue->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return vue;
}

TModeleLignes *Modele(const QTableView *vue) {
    // The cast is not checked: it holds only for views made by Liste.
    return static_cast<TModeleLignes *>(vue->model());
}

} // namespace

QString NomDeGroupe(groupe_d_aliment groupe) {
    // tous_les_groupes serves as "no group". It and anything above stop here and are not looked up
    // in Tgroupes.
    if (groupe >= tous_les_groupes)
        return SelonLangue("(aucun groupe)", "(no group)");
    return VersQString(Tgroupes().NomDuGroupe(groupe));
}

TDialogueImportation::TDialogueImportation(QWidget *parent, const std::vector<TLigneCsv> &lignes,
                                           const TTableau_aliments &existant)
    : QDialog(parent), lignes(lignes), existant(existant) {
    setObjectName(QStringLiteral("DialogueImportation"));
    setWindowTitle(SelonLangue("Importer des aliments", "Import foods"));
    auto *disposition = new QVBoxLayout(this);
    disposition->addWidget(
        new QLabel(SelonLangue("Choisissez la colonne de chaque valeur (pour 100 g) :",
                               "Choose the column of each value (per 100 g):"),
                   this));

    // front() on an empty vector is undefined, so a file without rows gets an empty heading row,
    // and the boxes then offer only "(none)".
    const TLigneCsv entetes = lignes.empty() ? TLigneCsv{} : lignes.front();
    std::size_t largeur = entetes.size();
    // Row 0 is the headings, hence the <=: rows 0 to 5 are measured, the headings and the five
    // rows of the preview.
    for (std::size_t l = 0; l < lignes.size() && l <= kLignesApercu; ++l)
        largeur = std::max(largeur, lignes[l].size());

    QStringList titres;
    // A column beyond the headings is titled by its number, from 1: with 4 headings and a preview
    // row of 6 fields, the last two are "5" and "6".
    for (std::size_t c = 0; c < largeur; ++c)
        titres << (c < entetes.size() ? QString::fromStdString(entetes[c])
                                      : QString::number(c + 1));
    auto *apercu = Liste(this, "Apercu", titres);
    std::vector<TLigneAffichee> lignesApercu;
    // Starts at 1, the headings being shown as the titles of the view.
    for (std::size_t l = 1; l < lignes.size() && l <= kLignesApercu; ++l) {
        TLigneAffichee ligne;
        for (const std::string &champ : lignes[l])
            ligne.cellules << QString::fromStdString(champ);
        lignesApercu.push_back(std::move(ligne));
    }
    Modele(apercu)->FixeLignes(std::move(lignesApercu));

    const TCorrespondance devinee = DevineCorrespondance(entetes);
    // The order name, G, P, L, group, fibre is shared by the three arrays here and by the indexes
    // 0 to 5 in Correspondance: a value moved in one must move in all.
    const int choisies[kValeurs] = {devinee.nom,     devinee.glucides, devinee.protides,
                                    devinee.lipides, devinee.groupe,   devinee.fibres};
    const QString nomsColonnes[kValeurs] = {
        QStringLiteral("ColonneNom"),      QStringLiteral("ColonneGlucides"),
        QStringLiteral("ColonneProtides"), QStringLiteral("ColonneLipides"),
        QStringLiteral("ColonneGroupe"),   QStringLiteral("ColonneFibres")};
    const QString libelles[kValeurs] = {
        SelonLangue("Nom", "Name"),
        SelonLangue("Glucides (G)", "Carbohydrate (G)"),
        SelonLangue("Protides (P)", "Protein (P)"),
        SelonLangue("Lipides (L)", "Fat (L)"),
        SelonLangue("Groupe (facultatif)", "Group (optional)"),
        SelonLangue("Fibres (facultatif)", "Fibre (optional)"),
    };
    auto *formulaire = new QFormLayout;
    for (int k = 0; k < kValeurs; ++k) {
        colonnes[k] = new QComboBox(this);
        colonnes[k]->setObjectName(nomsColonnes[k]);
        colonnes[k]->addItem(SelonLangue("(aucune)", "(none)"));
        for (const QString &titre : titres)
            colonnes[k]->addItem(titre);
        // Item 0 is "(none)", so column 2 of the file is item 3, and a guess of -1, no column
        // found, selects "(none)". Correspondance takes the 1 off again.
        colonnes[k]->setCurrentIndex(choisies[k] + 1);
        colonnes[k]->setAccessibleDescription(
            SelonLangue("La colonne du fichier qui donne : %1", "The file's column that gives: %1")
                .arg(libelles[k]));
        formulaire->addRow(libelles[k], colonnes[k]);
    }
    disposition->addLayout(formulaire);

    // Foods of the file whose name the table already has.
    auto *presents = new QGroupBox(
        SelonLangue("Aliments déjà dans la table", "Foods already in the table"), this);
    auto *choixPresents = new QVBoxLayout(presents);
    garder = new QRadioButton(SelonLangue("Garder les aliments déjà dans la table",
                                          "Keep the foods already in the table"),
                              presents);
    garder->setObjectName(QStringLiteral("GarderPresents"));
    // Radio buttons of one parent exclude each other, so `garder` alone tells the choice, and
    // Remplace reads nothing else.
    garder->setChecked(true);
    auto *remplacer = new QRadioButton(SelonLangue("Les remplacer par les valeurs importées",
                                                   "Replace them with the imported values"),
                                       presents);
    remplacer->setObjectName(QStringLiteral("RemplacerPresents"));
    choixPresents->addWidget(garder);
    choixPresents->addWidget(remplacer);
    disposition->addWidget(presents);

    groupes = Liste(this, "GroupesDuFichier",
                    {SelonLangue("Texte du fichier", "Text of the file"),
                     SelonLangue("Lignes", "Rows"), SelonLangue("Groupe", "Group")});
    groupes->setAccessibleName(SelonLangue("Groupes du fichier", "Groups of the file"));
    groupes->verticalHeader()->hide();
    groupes->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);

    noms =
        Liste(this, "NomsChanges",
              {SelonLangue("Ligne", "Row"), SelonLangue("Nom dans le fichier", "Name in the file"),
               SelonLangue("Nom gardé", "Name kept")});
    noms->setAccessibleName(SelonLangue("Noms changés", "Names changed"));
    noms->verticalHeader()->hide();
    noms->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Liste turns editing off for its views; this one gets it back, for the kept names.
    noms->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    // A name left as it was changes nothing.
    Modele(noms)->FixeModification([this](int ligne, int, const QString &texte, bool change) {
        if (change)
            NomEdite(ligne, texte);
        return true;
    });

    onglets = new QTabWidget(this);
    onglets->setObjectName(QStringLiteral("Onglets"));
    onglets->addTab(apercu, SelonLangue("Aperçu", "Preview"));
    // The titles of tabs 1 and 2 stay empty until RemplitGroupes and RemplitNoms write them with
    // their counts. They do so by index, so the order of the tabs matters.
    onglets->addTab(groupes, QString());
    onglets->addTab(noms, QString());
    onglets->setMinimumHeight(180);
    disposition->addWidget(onglets);
    erreurNom = new QLabel(this);
    erreurNom->setObjectName(QStringLiteral("ErreurNom"));
    erreurNom->setWordWrap(true);
    erreurNom->setStyleSheet(QStringLiteral("color: #b00000"));
    disposition->addWidget(erreurNom);

    auto *boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok = boutons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("BoutonImporter"));
    ok->setText(SelonLangue("Importer", "Import"));
    boutons->button(QDialogButtonBox::Cancel)->setText(SelonLangue("Annuler", "Cancel"));
    boutons->button(QDialogButtonBox::Cancel)
        ->setAccessibleDescription(
            SelonLangue("Ferme sans rien importer", "Closes without importing anything"));
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    disposition->addWidget(boutons);
    resize(660, 620);

    // The first string of each entry is an object name set above, so this comes after all those
    // widgets are made and named. The entries with a null name are for widgets that already have
    // an accessible name or a text of their own.
    AppliqueAccessibles(
        this,
        {Accessible("Apercu", "Aperçu du fichier", "Preview of the file",
                    "Les premières lignes du fichier, une colonne du fichier par colonne",
                    "The file's first rows, one of its columns a column"),
         Accessible("Onglets", "Le fichier", "The file",
                    "L'aperçu du fichier, ses groupes et les noms qui changeront, un onglet chacun",
                    "The file's preview, its groups and the names that will change, a tab each"),
         Accessible("GroupesDuFichier", nullptr, nullptr,
                    "Chaque texte de groupe du fichier, ses lignes et le groupe qu'il devient, "
                    "qui se change",
                    "Each group text of the file, its rows and the group it becomes, which can be "
                    "changed"),
         Accessible("NomsChanges", nullptr, nullptr,
                    "Les noms raccourcis ou renommés, modifiables avant l'importation",
                    "The names shortened or renamed, editable before importing"),
         Accessible("GarderPresents", nullptr, nullptr,
                    "Les aliments déjà dans la table gardent leurs valeurs",
                    "Foods already in the table keep their values"),
         Accessible("RemplacerPresents", nullptr, nullptr,
                    "Les aliments déjà dans la table prennent les valeurs du fichier",
                    "Foods already in the table take the file's values"),
         Accessible("BoutonImporter", nullptr, nullptr,
                    "Importe les lignes du fichier dans la table",
                    "Imports the file's rows into the table")});
    // Remembered so that ColonnesChangees can tell a new name column from a change to another box.
    colonneNom = devinee.nom;
    Convertit(true);
    // Connected only now: setting the guessed columns earlier must not run ColonnesChangees, which
    // needs the lists, the tabs and the OK button to exist.
    for (QComboBox *colonne : colonnes)
        connect(colonne, &QComboBox::currentIndexChanged, this,
                &TDialogueImportation::ColonnesChangees);
    ActualiseOk();
}

TCorrespondance TDialogueImportation::Correspondance() const {
    TCorrespondance c;
    // Undoes the + 1 of the constructor: item 0, "(none)", becomes -1. The boxes are read at each
    // call, so no copy can fall behind them.
    c.nom = colonnes[0]->currentIndex() - 1;
    c.glucides = colonnes[1]->currentIndex() - 1;
    c.protides = colonnes[2]->currentIndex() - 1;
    c.lipides = colonnes[3]->currentIndex() - 1;
    c.groupe = colonnes[4]->currentIndex() - 1;
    c.fibres = colonnes[5]->currentIndex() - 1;
    return c;
}

TOptionsImportation TDialogueImportation::Options() const {
    // The order follows the fields of TOptionsImportation: the groups by their text, then the
    // names by their row in the file.
    return {groupesChoisis, nomsChoisis};
}

bool TDialogueImportation::Remplace() const {
    return !garder->isChecked();
}

void TDialogueImportation::ActualiseOk() {
    // Run at the end of the constructor and after each change of column, so Import cannot be
    // pressed while the columns are incomplete.
    ok->setEnabled(Correspondance().Complete());
}

void TDialogueImportation::ColonnesChangees() {
    // The names chosen were for the texts of another column.
    if (Correspondance().nom != colonneNom) {
        // These names are keyed by row number, so they would be given to the same rows read from a
        // different column. The groups chosen stay, being keyed by their text.
        nomsChoisis.clear();
        colonneNom = Correspondance().nom;
    }
    erreurNom->clear();
    Convertit(true);
    ActualiseOk();
}

void TDialogueImportation::Convertit(bool groupesAussi) {
    // Options() passes on the groups and names chosen so far, so a new conversion keeps them.
    plan = ConvertitLignes(lignes, Correspondance(), existant, Options());
    // Skipped after a name edit, which changes no group: refilling would destroy and remake each
    // choice box.
    if (groupesAussi)
        RemplitGroupes();
    RemplitNoms();
}

void TDialogueImportation::RemplitGroupes() {
    // New rows, new choice boxes: the old ones go with their rows.
    TModeleLignes *modele = Modele(groupes);
    modele->FixeLignes({});
    std::vector<TLigneAffichee> lignesGroupes;
    for (const TGroupeLu &lu : plan.groupes) {
        TLigneAffichee ligne;
        // The third cell stays empty because a choice box is laid over it below.
        ligne.cellules = {QString::fromStdString(lu.texte), QString::number(lu.lignes), QString()};
        lignesGroupes.push_back(std::move(ligne));
    }
    modele->FixeLignes(std::move(lignesGroupes));
    for (int r = 0; r < modele->rowCount(); ++r) {
        // Row r of the list is entry r of plan.groupes, since the rows were made from it in that
        // order just above.
        const TGroupeLu &lu = plan.groupes[static_cast<std::size_t>(r)];
        const QString texte = QString::fromStdString(lu.texte);
        auto *choix = new QComboBox(groupes);
        choix->setObjectName(QStringLiteral("GroupeDuTexte"));
        choix->setAccessibleName(
            SelonLangue("Groupe de « %1 »", "Group of \u201c%1\u201d").arg(texte));
        // The bound is included, for the final "(no group)" item. The index of an item has to
        // equal the value of its group, as both setCurrentIndex and the lambda below treat them as
        // one number.
        for (int g = aliments_protidiques; g <= tous_les_groupes; ++g)
            choix->addItem(NomDeGroupe(static_cast<groupe_d_aliment>(g)));
        choix->setCurrentIndex(lu.groupe);
        // Connected after setCurrentIndex, so that showing the group found does not count as a
        // choice. The text is copied into `cle` because `lu` refers into `plan`, which the next
        // Convertit replaces.
        connect(choix, &QComboBox::currentIndexChanged, this, [this, cle = lu.texte](int g) {
            groupesChoisis[cle] = static_cast<groupe_d_aliment>(g);
        });
        // The box is tied to an index of the model, so the rows must be in place first; the view
        // then owns the box.
        groupes->setIndexWidget(modele->index(r, 2), choix);
    }
    groupes->resizeColumnToContents(2);
    onglets->setTabText(1, SelonLangue("Groupes (%1)", "Groups (%1)").arg(plan.groupes.size()));
}

void TDialogueImportation::RemplitNoms() {
    // The rows whose name changes, each keyed by its row of the file. After an edit the same
    // rows come again: only the names that differ are told to the view, so that a cell being
    // edited stays as it is.
    std::vector<TLigneAffichee> changees;
    // The cells are the row number, the full name and the name kept. The mask 1u << 2 has the bit
    // of column 2 set, the only column to edit, and the last field is the key NomEdite reads back.
    for (const TLigneLue &lue : plan.lues)
        if (lue.changement != TChangementNom::aucun)
            changees.push_back({{QString::number(lue.ligne), QString::fromStdString(lue.complet),
                                 VersQString(lue.nom)},
                                false,
                                1u << 2,
                                lue.ligne});
    // Counted before the move below, after which the vector's contents can't be relied on.
    const std::size_t nombre = changees.size();
    Modele(noms)->FixeLignes(std::move(changees));
    noms->resizeColumnToContents(0);
    AjusteColonneNomGarde();
    onglets->setTabText(2, SelonLangue("Noms changés (%1)", "Names changed (%1)").arg(nombre));
}

void TDialogueImportation::AjusteColonneNomGarde() {
    // Each kept name whole on one line (a wrapped one loses its end under a one-line row), and
    // room for a name typed up to the longest the table keeps.
    const QFontMetrics mesure = noms->fontMetrics();
    // The room an item leaves on each side of its text, the style's margin plus a pixel: a margin
    // of 2 gives 2 * (2 + 1) = 6.
    const int marges =
        2 * (noms->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, noms) + 1);
    // An estimate from the average character width, never below what the heading needs; the loop
    // then widens it for a name whose letters run wider.
    int largeur = std::max(noms->horizontalHeader()->sectionSizeHint(2),
                           mesure.averageCharWidth() * static_cast<int>(kLongueurNomMax) + marges);
    for (int r = 0; r < Modele(noms)->rowCount(); ++r)
        largeur = std::max(largeur, mesure.horizontalAdvance(Modele(noms)->Texte(r, 2)) + marges);
    noms->setColumnWidth(2, largeur);
}

void TDialogueImportation::NomEdite(int rang, const QString &texte) {
    // `rang` is a row of the list, which holds only the names that change: its row 0 may be row 14
    // of the file. The key stored with the row gives the file's number.
    const int ligne = Modele(noms)->index(rang, 0).data(Qt::UserRole).toInt();
    const std::string utf8 = texte.toStdString();
    const auto avant = std::find_if(plan.lues.begin(), plan.lues.end(),
                                    [ligne](const TLigneLue &l) { return l.ligne == ligne; });
    if (avant == plan.lues.end())
        return;
    // The plan holds names in Windows-1252 and the text typed is UTF-8: "é" is one byte in the
    // first and two in the second, so the bytes are compared only after conversion. A name equal
    // to the one kept is not recorded as a choice.
    if (Cp1252VersUtf8(avant->nom) == utf8)
        return;
    // Checked before anything is stored, so a refused name does not enter nomsChoisis and the plan
    // stays as it was.
    if (const auto refus = NomChoisiRefuse(utf8, ligne, plan, existant)) {
        erreurNom->setText(Refus(*refus, texte));
        // The cell shows the name kept again.
        RemplitNoms();
        return;
    }
    erreurNom->clear();
    // Keyed by the row in the file, so a second edit of the same row replaces the first.
    nomsChoisis[ligne] = utf8;
    // Replaces the whole plan, since the name of one row can bear on those of others. `avant`
    // points into the old plan and must not be used after this.
    Convertit(false);
}
