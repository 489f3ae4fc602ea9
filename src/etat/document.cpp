// The steps every document file goes through, and their messages and questions.
#include "etat/document.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include "etat/echecs_fichier.h"
#include "etat/fichier_courant.h"
#include "etat/langue.h"
#include "plateforme/dialogue_fichier.h"
#include "plateforme/messages.h"
#include "plateforme/texte_qt.h"
#include "systeme/sauvegarde.h"

namespace {

// Missing foods named in a message; the others are counted, so that it fits the screen.
constexpr std::size_t kManquantsNommes = 20;

std::string CheminSysteme(const QString &chemin) {
    // The file layer takes a path as bytes, so the Qt name is first encoded the way the system
    // names files.
    return QFile::encodeName(chemin).toStdString();
}

bool Remplace(const QString &nomBoite, const QString &question, const QString &chemin) {
    return QuestionRemplacer(nomBoite, question.arg(QDir::toNativeSeparators(chemin)),
                             SelonLangue("&Remplacer", "&Replace"),
                             SelonLangue("Annuler", "Cancel"));
}

} // namespace

TDocument::TDocument(std::size_t tailleMax, QString extension, std::function<std::string()> texte,
                     std::function<bool()> compte)
    : tailleMax(tailleMax), extension(std::move(extension)), texte(std::move(texte)),
      compte(std::move(compte)) {}

bool TDocument::Ouvre(const QString &fichier, const TTextesDocument &textes,
                      const std::function<TChargement(std::string_view)> &charge) {
    const QString nom = QDir::toNativeSeparators(fichier);
    // Read without blocking: a pipe or a device is refused at once, never waited on.
    const TContenuFichier contenu = LitFichierEntier(CheminSysteme(fichier), tailleMax);
    // Tested before the general failure below, because a file beyond tailleMax gets its own
    // sentence, without a reason from the system.
    if (contenu.etat == TContenuFichier::TropGrand) {
        ShowMessage(textes.tropGrand.arg(nom));
        return false;
    }
    if (contenu.etat != TContenuFichier::Lu) {
        ShowMessage(textes.illisible.arg(nom, RaisonEchecFichier()));
        return false;
    }
    const TChargement chargement = charge(contenu.octets);
    // Tested before abime, so a refusal stays silent; chemin, empreinte and derniere have not been
    // touched yet.
    if (chargement.annule)
        return false;
    if (chargement.abime) {
        ShowMessage(textes.abime.arg(nom, *chargement.abime));
        return false;
    }
    chemin = fichier;
    empreinte = contenu.empreinte;
    // Needs charge to have run: the text kept is the one texte() now writes, not the bytes read,
    // so a file laid out differently from our own writing does not count as modified.
    Retient();
    // Missing foods do not stop the opening: the document is already this file, and the message
    // only informs. One name takes the singular sentence, two or more the plural.
    if (!chargement.manquants.empty())
        ShowMessage((chargement.manquants.size() == 1 ? textes.manquant : textes.manquants)
                        .arg(nom, ListeManquants(chargement.manquants)));
    return true;
}

bool TDocument::Enregistre(const QString &cible, const TTextesDocument &textes) {
    const std::string systeme = CheminSysteme(cible);
    TRemplacement remplacement;
    // Propre also covers another path leading to the same file on the disk (same device and node),
    // so saving through a link is not taken for replacing a stranger.
    switch (CibleEnregistrement(cible, chemin, empreinte)) {
    case TCibleEnregistrement::Propre:
        if (ChangeSurLeDisque(systeme, empreinte) &&
            !Remplace(textes.nomChange, textes.change, cible))
            return false;
        break;
    case TCibleEnregistrement::Autre:
        if (!Remplace(textes.nomAutre, textes.autre, cible))
            return false;
        // What it held stays as "<name>~".
        remplacement.garderCopie = true;
        break;
    case TCibleEnregistrement::Nouvelle:
        break;
    }
    // Taken once, after the questions, so that the text handed to the write is also the one kept
    // in derniere.
    std::string octets = texte();
    if (!EcritFichierTexte(systeme, octets, &remplacement)) {
        ShowMessage(textes.nonEcrit.arg(QDir::toNativeSeparators(cible), RaisonEchecFichier()));
        return false;
    }
    // Reached only once the write succeeded: after a failure the old path, fingerprint and text
    // remain, and Modifie still answers true.
    chemin = cible;
    empreinte = remplacement.empreinte;
    derniere = std::move(octets);
    return true;
}

bool TDocument::DemandeChemin(TDialogueFichier &dialogue, const TTextesDocument &textes) const {
    dialogue.DefaultExt = extension;
    // Enregistre asks its own question before replacing a file; with the dialog's confirmation as
    // well, the user would be asked twice.
    dialogue.ConfirmeRemplacement = false;
    dialogue.Filter = textes.filtre;
    return ExecuteDialogueAjout(dialogue, chemin.isEmpty() ? textes.nouveau : chemin);
}

bool TDocument::DemandeEtOuvre(QWidget *parent, const TTextesDocument &textes,
                               const std::function<bool(const QString &)> &ouvre) const {
    TDialogueFichier dialogue(TDialogueFichier::Ouvrir, parent);
    // A cancelled dialog gives false without calling ouvre.
    return DemandeChemin(dialogue, textes) && ouvre(dialogue.FileName);
}

bool TDocument::DemandeEtEnregistre(QWidget *parent, const TTextesDocument &textes,
                                    const std::function<bool(const QString &)> &enregistre) const {
    TDialogueFichier dialogue(TDialogueFichier::Enregistrer, parent);
    return DemandeChemin(dialogue, textes) && enregistre(dialogue.FileName);
}

void TDocument::Retient() {
    derniere = texte();
}

void TDocument::Retient(std::string texteRetenu) {
    derniere = std::move(texteRetenu);
}

bool TDocument::Modifie() const {
    // compte comes first: a document with nothing to lose is never modified, even if emptied since
    // it was opened, and its text need not be built.
    return compte() && texte() != derniere;
}

bool TDocument::PeutAbandonner(QWidget *parent, const TTextesDocument &textes,
                               const std::function<bool()> &enregistre) const {
    if (!Modifie())
        return true;
    switch (DemandeEnregistrerModifications(parent, textes.modifie)) {
    case QMessageBox::Discard:
        return true;
    case QMessageBox::Save:
        // The save's own result decides: a cancelled file dialog or a failed write gives false, so
        // the changes are not lost.
        return enregistre();
    default:
        return false;
    }
}

void TDocument::Oublie() {
    chemin.clear();
    empreinte = TEmpreinteFichier();
    derniere.clear();
}

QMessageBox::StandardButton DemandeEnregistrerModifications(QWidget *parent,
                                                            const QString &question) {
    return QuestionEnregistrer(parent, question, LibellesEnregistrer());
}

QString ListeManquants(const std::vector<std::string> &manquants) {
    QStringList noms;
    // With 23 missing foods, 20 are named and the line added below counts the other 3; with
    // exactly 20, no such line appears.
    for (std::size_t i = 0; i < manquants.size() && i < kManquantsNommes; ++i)
        noms << VersQString(manquants[i]);
    if (manquants.size() > kManquantsNommes)
        noms << EtAutres(static_cast<qsizetype>(manquants.size() - kManquantsNommes));
    return noms.join(QLatin1Char('\n'));
}
