// Report window (TBilan): the meal or the food table by group, with totals and percentages,
// printed on demand.
#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "bilan/etiquette.h"
#include "model/tableau.h"
#include "plateforme/accessibles.h"
#include "plateforme/liste_lignes.h"
#include "recherche/recherche.h"
#include "repas/lignes_bilan.h"

// The foods a screen list shows, kept for the lines it writes as it takes them in: their names
// side by side in one buffer and their records, two allocations whatever their number, rather
// than a row of texts each.
struct TAlimentsListes {
    TNomsAliments noms;
    std::vector<TAliment_contenu> contenus;

    TAlimentsListes(const TTableau_aliments &table, groupe_d_aliment g);
    std::size_t Taille() const { return contenus.size(); }
    TRangBilan Rang(std::size_t i) const { return RangAlimentBilan(noms[i], contenus[i]); }
    // The same rows: the same names and the same bits of every value.
    bool operator==(const TAlimentsListes &autre) const;
};

class QAction;
class QComboBox;
class QPushButton;
class QTextBlockFormat;

class TBilan : public QWidget {
public:
    explicit TBilan(QWidget *parent = nullptr);
    ~TBilan() override;

    // Controls, named as their objects.
    TEtiquette *Titres = nullptr;
    TListeLignes *ListeAliments = nullptr;
    QComboBox *NomGroupe = nullptr;
    QPushButton *Imprime = nullptr;
    QPushButton *Exporte = nullptr; // CSV or PDF, by the file's extension
    TEtiquette *LMasses = nullptr;
    TEtiquette *Total = nullptr;
    TEtiquette *Lpourcent = nullptr;
    TEtiquette *Pourcentages = nullptr;
    TEtiquette *Pourcentde = nullptr;
    QObject *ActionManager1 = nullptr; // owns the four actions below
    QAction *Affiche_Tableau = nullptr;
    QAction *Initialisation = nullptr;
    QAction *Calculs = nullptr;
    QAction *Impression = nullptr;

    // Group names and every fixed text in the current language; the group back to all groups.
    void InitialisationExecute(QObject *Sender);
    // Lists the table for the chosen group, then its totals.
    void Affiche_TableauExecute(QObject *Sender);
    void CalculsExecute(QObject *Sender);
    // Prints the list with its header, title and totals, then lists it again for the screen.
    void ImpressionExecute(QObject *Sender);
    // Asks a file and writes the report there: CSV for a .csv name, PDF otherwise.
    void ExporteExecute(QObject *Sender);
    // The lines shown (header, foods, totals, percentages) as CSV; true when written.
    bool ExporteCsv(const QString &fichier);
    // The printed pages as a PDF file, without the print dialog; true when written.
    bool ExportePdf(const QString &fichier);
    // Clears the check mark of the command that showed the window.
    void FermeBilanExecute(QObject *Sender);

    // The chosen group: the item of NomGroupe, or -1 when its edit field names no group.
    int GroupeChoisi() const;
    // A food's name as the list shows and prints it: a control character (from a damaged file)
    // becomes "?".
    static std::string NomAffiche(const std::string &nom);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The table shown, or an empty one before any is.
    static const TTableau_aliments &TableAffichee();
    // Every row of the report of the chosen group.
    TRangsBilan Lignes() const;
    void RemplitListe(bool pourImpression);
    // The printed list: header, foods, title and totals, given to the printer or the PDF file.
    void ImprimeListe();
    // The paragraph format of the list's lines: its five tab stops.
    static QTextBlockFormat FormatTabule();
    // The cursor and the scrolling where a new listing leaves them.
    void RemetVue();
    // The totals spoken with the values they show.
    void ParleTotaux();

    // The screen list last given (shared with the list, which writes its lines from it; none
    // while the list holds a printed one) and the decimal separator it is written with.
    std::shared_ptr<const TAlimentsListes> lignesDonnees;
    char separateurDonne = 0;
    // The controls under the list, with their design heights: they go down as the list grows.
    std::vector<std::pair<QWidget *, int>> sousLaListe;
    QString pdfExporte; // while exporting: the PDF file the printed pages go to
    bool pdfEcrit = false;
};

// The program's report window, alive from start-up to exit (null before and after).
extern TBilan *Bilan;

// The table the report shows (null until first set).
extern TTableau_aliments *TableauBilan;

// Points the report at a table and shows it again.
void FixeTableauBilan(QObject *Sender, TTableau_aliments *tableau);
// Re-translates the report's texts, brings the group back to all groups and lists the table.
void RafraichitBilan(TBilan *fenetre, QObject *Sender);
// Names and descriptions of the report's controls for screen readers.
std::vector<TAccessible> AccessiblesBilan();
