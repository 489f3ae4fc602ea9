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
#include "etat/langue.h"
#include "etat/rafraichissement.h"
#include "fichier/format.h"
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

bool EcritDans(const QString &nom, const TTableau_aliments &tableau) {
    bool synchronise = true;
    const bool ecrit = RemplaceFichier(
        CheminSysteme(nom), [&tableau](int handle) { return EcritTableau(tableau, handle); },
        &synchronise);
    // Written and renamed: saved. Only the folder's entry may not be on the disk yet.
    if (ecrit && !synchronise)
        MessageBox(QApplication::activeWindow(),
                   SelonLangue("Le fichier « %1 » est enregistré, mais le système n'a pas pu "
                               "confirmer que son entrée de dossier est écrite sur le disque.",
                               "The file \u201c%1\u201d is saved, but the system could not "
                               "confirm that its folder entry is written to the disk.")
                       .arg(QDir::toNativeSeparators(nom)),
                   VersQString(Traducteur().Traduit("Nutrigon")), MB_OK);
    return ecrit;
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

void MessageErreurFichier() {
    MessageBox(nullptr,
               QString::fromUtf8("Impossible de réaliser l'une des opérations de fichier "
                                 "suivantes : ouverture, recherche, lecture, fermeture."),
               QStringLiteral("Erreur de fichier"), MB_OKCANCEL);
}

void TForm1::ChargeExecute(QObject *Sender) {
    const Traducteur traducteur;
    TAliment::UnitesParDefaut();
    const QString nom = DialogueOuvrir->FileName;
    // On failure the foods in memory stay; the windows still show the units just reset.
    const auto echec = [this] {
        MessageErreurFichier();
        AppliqueLangue(this, Traducteur::LangueCourante());
    };
    // Tells the user something about the file, in the interface language.
    const auto avertit = [&](const char *francais, const char *anglais) {
        MessageBox(isVisible() ? this : nullptr,
                   SelonLangue(francais, anglais).arg(QDir::toNativeSeparators(nom)),
                   VersQString(traducteur.Traduit("Nutrigon")), MB_OK);
    };
    RetireTemporairesPerimes(CheminSysteme(nom));
    const int handle = FichierOuvre(CheminSysteme(nom), kFichierLecture);
    bool fragment = false;
    if (handle < 0) {
        // A file that is there but cannot be read is left alone; only a missing one is created.
        if (Existe(nom))
            return echec();
        TTableau_aliments nouveau;
        TAliment reference;
        InsereEquilibre(nouveau, reference, EquilibreReference);
        DialogueEnregistrer->FileName = nom;
        if (!EcritDans(DialogueEnregistrer->FileName, nouveau))
            return echec();
        TableauDisponibles.swap(nouveau);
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
        const LectureTableau lecture =
            positionne ? LitTableau(lus, handle, longueur) : LectureTableau{};
        FichierFerme(handle);
        if (!positionne || lecture.interrompue)
            return echec();
        TableauDisponibles.swap(lus);
        fragment = lecture.fragment;
    }
    NomFichier = nom;
    TableModifiee = false;
    ++ChargementsDeTable;
    InsereEquilibre(TableauDisponibles, EquilibreAffiche, EquilibreReference);
    AppliqueLangue(this, Traducteur::LangueCourante());
    ChoixAlimentExecute(Sender);
    if (fragment)
        avertit("Le fichier « %1 » est endommagé : sa fin, plus courte qu'un aliment, a été "
                "ignorée.",
                "The file \u201c%1\u201d is damaged: its end, shorter than one food, was left "
                "out.");
}

void TForm1::SauveFichier() {
    if (!EcritDans(DialogueEnregistrer->FileName, TableauDisponibles)) {
        MessageErreurFichier();
        return;
    }
    NomFichier = DialogueEnregistrer->FileName;
    TableModifiee = false;
}

void TForm1::SauveSousExecute(QObject *) {
    SauveFichier();
}

bool TForm1::Enregistre_() {
    const Traducteur traducteur;
    const QString sansTitre = VersQString(traducteur.Traduit("Sans titre"));
    if (NomFichier.isEmpty() || NomFichier == sansTitre) {
        // No file was read: a new one, proposed where the default file goes.
        if (NomFichier.isEmpty())
            DialogueEnregistrer->FileName =
                DossierFichierParDefaut() + sansTitre + QStringLiteral(".ngon");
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
    const Traducteur traducteur;
    QMessageBox question(QMessageBox::Question, VersQString(traducteur.Traduit("Nutrigon")),
                         SelonLangue("La liste des aliments a été modifiée.\n"
                                     "Voulez-vous enregistrer les modifications ?",
                                     "The food list has been changed.\n"
                                     "Do you want to save the changes?"),
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    question.setObjectName(QStringLiteral("QuestionEnregistrer"));
    question.setDefaultButton(QMessageBox::Save);
    question.button(QMessageBox::Save)->setText(SelonLangue("&Enregistrer", "&Save"));
    question.button(QMessageBox::Discard)
        ->setText(SelonLangue("&Ne pas enregistrer", "&Don't save"));
    question.button(QMessageBox::Cancel)->setText(SelonLangue("Annuler", "Cancel"));
    const int reponse = question.exec();
    if (reponse == QMessageBox::Discard)
        return true;
    return reponse == QMessageBox::Save && Enregistre_();
}

void TForm1::closeEvent(QCloseEvent *event) {
    if (!PeutAbandonnerModifications()) {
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
