// A read-only rich-text box for long lists of lines (the report's food list).
#pragma once

#include <QString>
#include <QTextBlockFormat>
#include <QTextEdit>
#include <functional>

class QTimer;

// Qt lays out a text document's lines as it takes them in, or later, all at once, the first time
// it looks for a place far down the text; 100,000 lines with tab stops take seconds either way.
// This box writes and takes in only the first lines of a list at once, and the others a slice at
// a time as the event loop turns, each slice a few milliseconds long: the window answers all
// along, and the scroll bar grows until the last line is in.
class TListeLignes : public QTextEdit {
public:
    explicit TListeLignes(QWidget *parent = nullptr);

    // Lines taken in at once: more than the box shows, few enough to take in within a frame.
    static constexpr int kLignesImmediates = 200;

    // Writes lines `premiere` to premiere + nombre - 1, joined by line feeds.
    using Source = std::function<QString(qsizetype premiere, qsizetype nombre)>;

    // Replaces the text by `nombre` lines that `source` writes, each line a paragraph of `format`.
    // The first kLignesImmediates are written and taken in at once, the others a slice at a time.
    void DonneLignes(qsizetype nombre, Source source, const QTextBlockFormat &format);
    // Replaces the text by `texte`, lines joined by line feeds, all at once.
    void DonneTexte(const QString &texte, const QTextBlockFormat &format);
    // Whether the document holds the lines given last (those taken in so far), unchanged since.
    bool Intacte() const;
    // Whether lines given are still to be taken in.
    bool EnCours() const;
    // Takes in every line still to come, now.
    void Termine();

protected:
    // Selecting all, from the keyboard or the context menu, selects every line: those still to
    // come are taken in first.
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Takes in the next `lignes` lines still to come.
    void AjouteTranche(qsizetype lignes);
    void Continue();

    Source source;           // writes the lines still to come
    qsizetype prochaine = 0; // the next line to take in
    qsizetype nombreLignes = 0;
    int revision = -1;               // the document's revision after the last slice taken in
    qsizetype lignesParTranche = 64; // adjusted to keep a slice within a few milliseconds
    QTimer *suite = nullptr;
};
