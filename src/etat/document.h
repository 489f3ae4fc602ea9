// A file the user opens and saves (a meal, a day, what comes next): where it is, what it was on
// the disk when read or written here and the document's text then; reading it, writing it, and
// the questions before it is replaced or lost. A kind of document brings its parser, its writer
// and its sentences; the steps and their order are said here once.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plateforme/questions.h"
#include "systeme/fichiers.h"

class QWidget;
class TDialogueFichier;

// The sentences of one kind of document in the interface language; %1 is the file's name.
struct TTextesDocument {
    QString filtre;    // of the file dialog: "Repas|*.repas"
    QString nouveau;   // the name proposed for a document never saved: "Repas.repas"
    QString tropGrand; // not opened, the file too large (%1)
    QString illisible; // could not be read (%1; %2 the reason)
    QString abime;     // not opened, the file damaged (%1; %2 the reason)
    QString manquant;  // one food the food table lacks (%1; %2 its name)
    QString manquants; // foods the food table lacks (%1; %2 their names, one a line)
    QString nomChange; // the name of the box asking about a file changed on the disk
    QString change;    // changed on the disk since opened or saved here: replace it? (%1)
    QString nomAutre;  // the name of the box asking about another file
    QString autre;     // another file is there: replace it? (%1)
    QString nonEcrit;  // could not be saved (%1; %2 the reason)
    QString modifie;   // changed since opened or saved: save it?
};

// What a kind of document made of a file's bytes.
struct TChargement {
    // Why the bytes are not a document of its kind, in the interface language; nothing when it
    // took them.
    std::optional<QString> abime;
    // Foods (Windows-1252) the food table lacks, each once, in the order met.
    std::vector<std::string> manquants;
    // The user declined what the file would have done: nothing opened, nothing said.
    bool annule = false;
};

class TDocument {
public:
    // `tailleMax`: beyond this a file is not one of this kind; `extension` without its dot;
    // `texte`: the document's file text now, as a save would write it; `compte`: whether it has
    // anything to lose at all (an empty meal has not).
    TDocument(std::size_t tailleMax, QString extension, std::function<std::string()> texte,
              std::function<bool()> compte);

    // The file read or written here last; empty for a document never saved.
    const QString &Chemin() const { return chemin; }

    // Reads `chemin` without blocking and hands its bytes to `charge`. When it took them, the
    // document is that file and is as it was read; the foods it lacks are then listed. On any
    // fault a message says why and the document stays as it was. True when opened.
    bool Ouvre(const QString &chemin, const TTextesDocument &textes,
               const std::function<TChargement(std::string_view)> &charge);
    // Writes the text now to `chemin`: over its own file only if it is still the one read or
    // written here, over another file only if the user says so (what it held then stays as
    // "<name>~"). A failed save says why and changes nothing. True when written.
    bool Enregistre(const QString &chemin, const TTextesDocument &textes);
    // Asks a file in a dialog over `parent` (its own file proposed once it has one), then opens
    // it with `ouvre` or saves there with `enregistre`, which say why they fail. A save over a
    // file that is there is asked about by Enregistre. True when done.
    bool DemandeEtOuvre(QWidget *parent, const TTextesDocument &textes,
                        const std::function<bool(const QString &)> &ouvre) const;
    bool DemandeEtEnregistre(QWidget *parent, const TTextesDocument &textes,
                             const std::function<bool(const QString &)> &enregistre) const;

    // The text now is the one opened or saved.
    void Retient();
    // `texte` is: a document not yet in a file is no change.
    void Retient(std::string texte);
    // Whether it has something to lose, and its text now is not the one last opened or saved.
    bool Modifie() const;
    // Whether a changed document may be replaced or lost: unchanged, saved (`enregistre`, which
    // asks its file), or the user does not want it. False for Cancel.
    bool PeutAbandonner(QWidget *parent, const TTextesDocument &textes,
                        const std::function<bool()> &enregistre) const;

    // Back to a document never opened nor saved.
    void Oublie();

private:
    bool DemandeChemin(TDialogueFichier &dialogue, const TTextesDocument &textes) const;

    std::size_t tailleMax;
    QString extension;
    std::function<std::string()> texte;
    std::function<bool()> compte;
    QString chemin;
    TEmpreinteFichier empreinte; // the file as read or written here
    std::string derniere;        // the text then
};

// Save, Don't save or Cancel, in the interface language, before changes are lost.
QMessageBox::StandardButton DemandeEnregistrerModifications(QWidget *parent,
                                                            const QString &question);

// The names of missing foods one a line, those beyond the first twenty counted: "… et 3 autres".
QString ListeManquants(const std::vector<std::string> &manquants);
