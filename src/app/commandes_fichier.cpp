// The food file commands: load (or create) the current file, save, save as, and the question
// about unsaved changes.
#include "app/commandes_fichier.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "app/Nutrigon1.h"
#include "etat/document.h"
#include "etat/echecs_fichier.h"
#include "etat/fichier_courant.h"
#include "etat/journee_courante.h"
#include "etat/langue.h"
#include "etat/rafraichissement.h"
#include "etat/repas_courant.h"
#include "fenetre_journee/commandes_journee.h"
#include "fenetre_repas/commandes_repas.h"
#include "fichier/examen.h"
#include "fichier/format.h"
#include "langues/traducteur.h"
#include "plateforme/application.h"
#include "plateforme/dialogue_fichier.h"
#include "plateforme/messages.h"
#include "plateforme/texte_qt.h"
#include "systeme/fichiers.h"
#include "systeme/sauvegarde.h"

namespace {

std::string CheminSysteme(const QString &nom) {
    return QFile::encodeName(nom).toStdString();
}

bool Existe(const QString &nom) {
    struct stat etat {};
    return ::stat(CheminSysteme(nom).c_str(), &etat) == 0 || errno != ENOENT;
}

bool EstUnLien(const QString &nom) {
    struct stat etat {};
    return ::lstat(CheminSysteme(nom).c_str(), &etat) == 0 && S_ISLNK(etat.st_mode);
}

bool EcritDans(const QString &nom, const TTableau_aliments &tableau, TRemplacement &remplacement) {
    // The content replaced stays as "<name>~", so that a bad save can be undone by hand.
    remplacement.garderCopie = true;
    const bool ecrit = RemplaceFichier(
        CheminSysteme(nom), [&tableau](int handle) { return EcritTableau(tableau, handle); },
        &remplacement);
    // Written and renamed: saved. Only the folder's entry may not be on the disk yet.
    if (ecrit && !remplacement.dossierSynchronise)
        MessageBox(QApplication::activeWindow(),
                   SelonLangue("Le fichier « %1 » est enregistré, mais le système n'a pas pu "
                               "confirmer que son entrée de dossier est écrite sur le disque.",
                               "The file \u201c%1\u201d is saved, but the system could not "
                               "confirm that its folder entry is written to the disk.")
                       .arg(QDir::toNativeSeparators(nom)),
                   TitreDesMessages(), MB_OK);
    return ecrit;
}

// Another running copy holds the file being opened: read-only in effect (Save asks for a new
// name), or open it anyway. True for read-only.
bool OuvreEnLectureSeule(QWidget *parent, const QString &nom) {
    QMessageBox question(
        QMessageBox::Question, TitreDesMessages(),
        SelonLangue("Le fichier « %1 » est déjà ouvert dans une autre copie de Nutrigon.\n"
                    "Si les deux l'enregistrent, l'une remplacera les modifications de l'autre.",
                    "The file \u201c%1\u201d is already open in another copy of Nutrigon.\n"
                    "If both save it, one will replace the other's changes.")
            .arg(QDir::toNativeSeparators(nom)),
        QMessageBox::NoButton, parent);
    question.setObjectName(QStringLiteral("QuestionFichierOuvert"));
    question.setInformativeText(
        SelonLangue("En lecture seule, « Enregistrer » demande un autre nom de fichier.",
                    "Read-only, \u201cSave\u201d asks for another file name."));
    QPushButton *lecture = question.addButton(
        SelonLangue("Ouvrir en &lecture seule", "Open &read-only"), QMessageBox::AcceptRole);
    lecture->setObjectName(QStringLiteral("LectureSeule"));
    question
        .addButton(SelonLangue("Ouvrir &quand même", "Open &anyway"), QMessageBox::DestructiveRole)
        ->setObjectName(QStringLiteral("QuandMeme"));
    question.setDefaultButton(lecture);
    question.setEscapeButton(lecture);
    question.exec();
    return question.clickedButton() == lecture;
}

enum class ReponseFichierChange { Remplacer, Recharger, EnregistrerSous, Annuler };

// The file on disk is no longer the one read or saved here: ask before writing over it.
ReponseFichierChange DemandeFichierChange(QWidget *parent, const QString &nom) {
    QMessageBox question(
        QMessageBox::Warning, TitreDesMessages(),
        SelonLangue("Le fichier « %1 » a changé sur le disque depuis que Nutrigon l'a lu ou "
                    "enregistré (une autre copie de Nutrigon ou un autre programme l'a "
                    "modifié).\nL'enregistrer maintenant remplacerait ces modifications.",
                    "The file \u201c%1\u201d has changed on the disk since Nutrigon read or "
                    "saved it (another copy of Nutrigon or another program changed it).\n"
                    "Saving it now would replace those changes.")
            .arg(QDir::toNativeSeparators(nom)),
        QMessageBox::NoButton, parent);
    question.setObjectName(QStringLiteral("QuestionFichierChange"));
    question.setInformativeText(SelonLangue(
        "« Recharger » lit le fichier tel qu'il est et abandonne les modifications faites ici.",
        "\u201cReload\u201d reads the file as it is now and drops the changes made here."));
    const auto bouton = [&](const char *fr, const char *en, QMessageBox::ButtonRole role,
                            const char *nomObjet) {
        QPushButton *b = question.addButton(SelonLangue(fr, en), role);
        b->setObjectName(QString::fromLatin1(nomObjet));
        return b;
    };
    QPushButton *sous =
        bouton("Enregistrer &sous…", "Save &as…", QMessageBox::AcceptRole, "EnregistrerSous");
    QPushButton *remplacer =
        bouton("&Remplacer", "&Replace", QMessageBox::DestructiveRole, "Remplacer");
    QPushButton *recharger = bouton("R&echarger", "Re&load", QMessageBox::ResetRole, "Recharger");
    QPushButton *annuler = bouton("Annuler", "Cancel", QMessageBox::RejectRole, "Annuler");
    question.setDefaultButton(sous);
    question.setEscapeButton(annuler);
    question.exec();
    if (question.clickedButton() == remplacer)
        return ReponseFichierChange::Remplacer;
    if (question.clickedButton() == recharger)
        return ReponseFichierChange::Recharger;
    if (question.clickedButton() == sous)
        return ReponseFichierChange::EnregistrerSous;
    return ReponseFichierChange::Annuler;
}

// The records read cannot be a food table: replace the table with them anyway? Cancel, the
// default, keeps the table; true for open anyway.
bool OuvreQuandMemeUnAutreFichier(QWidget *parent, const QString &nom,
                                  const TExamenTableau &examen) {
    QStringList raisons;
    const auto raison = [&](int nombre, const char *francais, const char *anglais) {
        if (nombre > 0)
            raisons << SelonLangue(francais, anglais).arg(nombre).arg(examen.aliments);
    };
    raison(examen.controles, "%1 noms sur %2 ont des caractères de contrôle",
           "%1 names of %2 hold control characters");
    raison(examen.valeurs,
           "%1 aliments sur %2 ont des valeurs qui ne sont pas des nombres, négatives ou de plus "
           "de 100 g pour 100 g",
           "%1 foods of %2 have values that are not numbers, negative or over 100 g per 100 g");
    raison(examen.groupes, "%1 aliments sur %2 ont un groupe qui n'existe pas",
           "%1 foods of %2 have a group that does not exist");
    if (examen.tropCourt)
        raisons << SelonLangue("il est plus court qu'un aliment (40 octets)",
                               "it is shorter than one food (40 bytes)");
    QMessageBox question(
        QMessageBox::Warning, TitreDesMessages(),
        SelonLangue("Le fichier « %1 » ne peut pas être un fichier d'aliments : %2.",
                    "The file \u201c%1\u201d cannot be a food file: %2.")
            .arg(QDir::toNativeSeparators(nom), raisons.join(QStringLiteral("; "))),
        QMessageBox::NoButton, parent);
    question.setObjectName(QStringLiteral("QuestionPasUnTableau"));
    question.setInformativeText(SelonLangue(
        "L'ouvrir quand même remplacerait la liste des aliments par ce qu'il contient ; il ne "
        "deviendrait pas le fichier d'aliments, et « Enregistrer » demanderait un nom de "
        "fichier.",
        "Opening it anyway would replace the food list with what it holds; it would not become "
        "the food file, and \u201cSave\u201d would ask for a file name."));
    QPushButton *quandMeme = question.addButton(SelonLangue("Ouvrir &quand même", "Open &anyway"),
                                                QMessageBox::DestructiveRole);
    quandMeme->setObjectName(QStringLiteral("QuandMeme"));
    QPushButton *annuler =
        question.addButton(SelonLangue("Annuler", "Cancel"), QMessageBox::RejectRole);
    annuler->setObjectName(QStringLiteral("Annuler"));
    question.setDefaultButton(annuler);
    question.setEscapeButton(annuler);
    question.exec();
    return question.clickedButton() == quandMeme;
}

} // namespace

QString DossierFichierParDefaut() {
    // Beside the program while it is the user's own (a build); an installed program's folder,
    // even one the user could write (root and /usr/bin), gives way to the user's data folder.
    const QString dossier = TApplication::DossierExecutable();
    if (DossierPersonnelInscriptible(QFile::encodeName(dossier).toStdString()))
        return dossier;
    QString donnees = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(donnees);
    if (!donnees.endsWith(QLatin1Char('/')))
        donnees += QLatin1Char('/');
    return donnees;
}

void MessageErreurFichier(const QString &detail) {
    MessageBox(nullptr,
               QString::fromUtf8("Impossible de réaliser l'une des opérations de fichier "
                                 "suivantes : ouverture, recherche, lecture, fermeture."),
               QStringLiteral("Erreur de fichier"), MB_OKCANCEL, detail);
}

void TForm1::ChargeExecute(QObject *Sender) {
    TAliment::UnitesParDefaut();
    const QString nom = DialogueOuvrir->FileName;
    const std::string chemin = CheminSysteme(nom);
    // On failure the foods in memory stay; the windows still show the units just reset.
    const auto echec = [&](const TEchecFichier &pourquoi) {
        MessageErreurFichier(DetailEchecFichier(nom, pourquoi));
        AppliqueLangue(this, Traducteur::LangueCourante());
    };
    // Tells the user something about the file, in the interface language.
    const auto avertit = [&](const char *francais, const char *anglais) {
        MessageBox(isVisible() ? this : nullptr,
                   SelonLangue(francais, anglais).arg(QDir::toNativeSeparators(nom)),
                   TitreDesMessages(), MB_OK);
    };
    RetireTemporairesPerimes(chemin);
    const int handle = FichierOuvre(chemin, kFichierLecture);
    bool fragment = false;
    bool etranger = false; // read although it cannot be a food table
    TEmpreinteFichier empreinte;
    if (handle < 0) {
        const TEchecFichier pourquoi = DernierEchecFichier();
        // A file that is there but cannot be read is left alone; only a missing one is created.
        if (Existe(nom) || pourquoi.cause == TEchecFichier::LienRefuse)
            return echec(pourquoi);
        // Nothing is made through a link at start-up: the program only starting must not put a
        // file wherever a link points.
        if (!Initialise && EstUnLien(nom)) {
            avertit("Le fichier d'aliments « %1 » est un lien vers un fichier qui n'existe pas : "
                    "il n'a pas été créé. « Enregistrer » demandera un nom de fichier.",
                    "The food file \u201c%1\u201d is a link to a file that does not exist: it "
                    "was not created. \u201cSave\u201d will ask for a file name.");
            AppliqueLangue(this, Traducteur::LangueCourante());
            return;
        }
        TTableau_aliments nouveau;
        TAliment reference;
        InsereEquilibre(nouveau, reference, EquilibreReference);
        DialogueEnregistrer->FileName = nom;
        TRemplacement remplacement;
        if (!EcritDans(DialogueEnregistrer->FileName, nouveau, remplacement))
            return echec(DernierEchecFichier());
        TableauDisponibles.swap(nouveau);
        empreinte = remplacement.empreinte;
    } else {
        // Read into a table of its own, so that a read that fails keeps the current foods.
        TTableau_aliments lus;
        const std::int64_t longueur = FichierPositionne(handle, 0, kDepuisFin);
        const bool positionne = longueur >= 0 && FichierPositionne(handle, 0, kDepuisDebut) == 0;
        if (positionne && longueur > kTailleMaximaleFichier) {
            FichierFerme(handle);
            avertit("Le fichier « %1 » est trop grand pour être un fichier d'aliments ; la liste "
                    "des aliments n'a pas changé.",
                    "The file \u201c%1\u201d is too large to be a food file; the food list is "
                    "unchanged.");
            AppliqueLangue(this, Traducteur::LangueCourante());
            return;
        }
        NoteEchecFichier(TEchecFichier::Systeme, 0);
        // The balanced reference put in its place as the records come: InsereEquilibre below
        // finds it there rather than move the entries after it.
        const TAliment_nomme reference(Traducteur().Traduit(EquilibreReference.Nom()),
                                       EquilibreReference.Contenu());
        const LectureTableau lecture =
            positionne ? LitTableau(lus, handle, longueur, &reference) : LectureTableau{};
        empreinte = EmpreinteDuHandle(handle);
        FichierFerme(handle);
        if (!positionne || lecture.interrompue) {
            // A file that shrank while read has no errno: it ended before its length.
            const TEchecFichier pourquoi = DernierEchecFichier();
            return echec(pourquoi.erreur != 0 ? pourquoi
                                              : TEchecFichier{TEchecFichier::Systeme, EIO});
        }
        const TExamenTableau examen =
            lecture.examinee ? lecture.examen : ExamineTableau(lus, lecture.fragment);
        if (examen.PasUnTableau()) {
            if (!OuvreQuandMemeUnAutreFichier(isVisible() ? this : nullptr, nom, examen)) {
                AppliqueLangue(this, Traducteur::LangueCourante());
                return;
            }
            etranger = true;
        }
        TableauDisponibles.swap(lus);
        // Told already: a file of another kind has no record to lose at its end.
        fragment = lecture.fragment && !etranger;
    }
    // The lock of the previous file goes; this one's tells whether another copy has it open.
    const bool memeFichier = empreinte.noeud == FichierCourant.empreinte.noeud &&
                             empreinte.appareil == FichierCourant.empreinte.appareil;
    FichierCourant.verrou.Rend();
    if (etranger) {
        // Its foods are shown, but it is never the current file: Save asks for a name rather
        // than write records over it.
        FichierCourant.lectureSeule = false;
        FichierCourant.empreinte = {};
        NomFichier.clear();
    } else {
        switch (FichierCourant.verrou.Prend(chemin)) {
        case TVerrouFichier::Pris:
            FichierCourant.lectureSeule = false;
            break;
        case TVerrouFichier::TenuAilleurs:
            FichierCourant.lectureSeule = OuvreEnLectureSeule(isVisible() ? this : nullptr, nom);
            break;
        case TVerrouFichier::Impossible: // a file others cannot open either
            FichierCourant.lectureSeule = memeFichier && FichierCourant.lectureSeule;
            break;
        }
        FichierCourant.empreinte = empreinte;
        NomFichier = nom;
    }
    TableModifiee = false;
    ++ChargementsDeTable;
    InsereEquilibre(TableauDisponibles, EquilibreAffiche, EquilibreReference);
    // A new table, a new choice: as after a purge, the refill shows item 0 and the choice
    // handler makes it the selected food (the meal keeps its grams).
    AlimentChoisi = TAliment();
    AppliqueLangue(this, Traducteur::LangueCourante());
    ChoixAlimentExecute(Sender);
    if (fragment)
        avertit("Le fichier « %1 » est endommagé : sa fin, plus courte qu'un aliment, a été "
                "ignorée.",
                "The file \u201c%1\u201d is damaged: its end, shorter than one food, was left "
                "out.");
}

void TForm1::SauveFichier() {
    const QString cible = DialogueEnregistrer->FileName;
    // Over the current file, only if it is still the one read or saved here: another copy or
    // another program may have changed it since.
    if (cible == NomFichier && ChangeSurLeDisque(CheminSysteme(cible), FichierCourant.empreinte)) {
        switch (DemandeFichierChange(this, cible)) {
        case ReponseFichierChange::Remplacer:
            break;
        case ReponseFichierChange::Recharger:
            DialogueOuvrir->FileName = cible;
            ChargeExecute(FileOpen1);
            return;
        case ReponseFichierChange::EnregistrerSous:
            if (DialogueEnregistrer->Execute())
                SauveSousExecute(FileSaveAs1);
            return;
        case ReponseFichierChange::Annuler:
            return;
        }
    }
    TRemplacement remplacement;
    if (!EcritDans(cible, TableauDisponibles, remplacement)) {
        MessageErreurFichier(DetailEchecFichier(cible));
        return;
    }
    NomFichier = cible;
    TableModifiee = false;
    FichierCourant.empreinte = remplacement.empreinte;
    // The saved file is a new one on the disk: the lock moves to it. Written by the user's
    // choice, it is no longer read-only here.
    FichierCourant.verrou.Prend(CheminSysteme(cible));
    FichierCourant.lectureSeule = false;
}

void TForm1::SauveSousExecute(QObject *) {
    SauveFichier();
}

bool TForm1::Enregistre_() {
    const Traducteur traducteur;
    const QString sansTitre = VersQString(traducteur.Traduit("Sans titre"));
    if (NomFichier.isEmpty() || NomFichier == sansTitre || FichierCourant.lectureSeule) {
        // No file was read: a new one, proposed where the default file goes. Read-only here,
        // the same name is proposed, to be changed or confirmed.
        if (NomFichier.isEmpty())
            DialogueEnregistrer->FileName =
                DossierFichierParDefaut() + sansTitre + QStringLiteral(".ngon");
        else if (FichierCourant.lectureSeule)
            DialogueEnregistrer->FileName = NomFichier;
        if (!DialogueEnregistrer->Execute())
            return false;
        SauveSousExecute(FileSaveAs1);
    } else {
        DialogueEnregistrer->FileName = NomFichier;
        SauveFichier();
    }
    return !TableModifiee;
}

void TForm1::EnregistreExecute(QObject *) {
    Enregistre_();
}

bool TForm1::PeutAbandonnerModifications() {
    if (!TableModifiee)
        return true;
    const int reponse = DemandeEnregistrerModifications(
        this, SelonLangue("La liste des aliments a été modifiée.\n"
                          "Voulez-vous enregistrer les modifications ?",
                          "The food list has been changed.\n"
                          "Do you want to save the changes?"));
    if (reponse == QMessageBox::Discard)
        return true;
    return reponse == QMessageBox::Save && Enregistre_();
}

bool TForm1::PeutQuitter() {
    // The day's last change kept, whatever comes next.
    EcritJourneeAuJournal();
    // Working by the day, the meal is one of the day's: the day's question covers it.
    if (JourneeActive()) {
        if (!PeutAbandonnerJournee(this))
            return false;
        return PeutAbandonnerModifications();
    }
    if (!RepasDocumentNonEnregistre())
        return PeutAbandonnerModifications();
    if (!TableModifiee)
        return PeutAbandonnerRepas(this);
    const int reponse = DemandeEnregistrerModifications(
        this, SelonLangue("La liste des aliments et le repas ont été modifiés.\n"
                          "Voulez-vous enregistrer les modifications ?",
                          "The food list and the meal have been changed.\n"
                          "Do you want to save the changes?"));
    if (reponse == QMessageBox::Discard)
        return true;
    // The table first, in its file; then the meal, whose file is asked for.
    return reponse == QMessageBox::Save && Enregistre_() && DemandeEtEnregistreRepas(this);
}

void TForm1::closeEvent(QCloseEvent *event) {
    if (!PeutQuitter()) {
        event->ignore();
        return;
    }
    event->accept();
    // Closing the main window ends the program: the other windows close with it, and the last
    // window closed ends the event loop.
    for (QWidget *fenetre : QApplication::topLevelWidgets())
        if (fenetre != this && fenetre->isVisible())
            fenetre->close();
}
