// The food table commands of the Fichier menu: the common foods, CSV import and export.
#include "fenetre_importation/commandes_importation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QWidget>

#include "etat/echecs_fichier.h"
#include "etat/etat_module.h"
#include "etat/fibres_courantes.h"
#include "etat/fichier_courant.h"
#include "etat/langue.h"
#include "etat/rafraichissement.h"
#include "fenetre_importation/dialogue_importation.h"
#include "importation/importation.h"
#include "importation/integration.h"
#include "langues/traducteur.h"
#include "plateforme/dialogue_fichier.h"
#include "plateforme/donnees.h"
#include "plateforme/messages.h"
#include "plateforme/texte_qt.h"
#include "systeme/fichiers.h"
#include "systeme/sauvegarde.h"

namespace {

// Carries out the commands that add to the food table or write it out. An import goes in a fixed
// order: the file is read whole under a size cap, cut into rows by LitCsv, shown in
// TDialogueImportation, converted by ConvertitLignes, merged by Integre, then summed up in a
// message. The common foods take a shorter way, through Fusionne. Both call TableChangee only when
// the merge added or replaced something, and a failure or a cancel before the merge returns with
// the table as it was. Export only reads the table.
const char *const kFiltreCsv = "CSV|*.csv";

// The bytes the system uses for the file name, which may differ from UTF-8. They are for opening
// files; the messages show the QString path instead.
std::string CheminSysteme(const QString &nom) {
    return QFile::encodeName(nom).toStdString();
}

void Message(QWidget *fenetre, const QString &texte, const QString &details = {}) {
    // A hidden window is not made the parent, and the box then stands on its own.
    QMessageBox boite(QMessageBox::NoIcon, TitreDesMessages(), texte, QMessageBox::Ok,
                      fenetre->isVisible() ? fenetre : nullptr);
    boite.setObjectName(QStringLiteral("ResumeImportation"));
    // QMessageBox adds its button for showing details once a detailed text is set, so an empty one
    // is not passed.
    if (!details.isEmpty())
        boite.setDetailedText(details);
    boite.exec();
}

// The windows show the new foods, as after a load, and the unsaved-changes question applies.
void TableChangee(QWidget *fenetre) {
    FichierCourant.TableModifiee = true;
    // The language does not change here: applying the current one again is what refreshes the
    // texts and lists.
    AppliqueLangue(fenetre, Traducteur::LangueCourante());
    DemandeChoixAliment(fenetre);
}

// The words end a line of Details, after "skipped:", hence no capital and no full stop.
QString Raison(TRaisonRejet raison) {
    switch (raison) {
    case TRaisonRejet::colonnes_manquantes:
        return SelonLangue("colonnes manquantes", "missing columns");
    case TRaisonRejet::nom_vide:
        return SelonLangue("nom vide", "empty name");
    case TRaisonRejet::nom_non_representable:
        return SelonLangue("caractère que le fichier d'aliments ne peut pas contenir",
                           "a character the food file cannot hold");
    case TRaisonRejet::nom_controle:
        return SelonLangue("caractère de contrôle dans le nom (saut de ligne, tabulation…)",
                           "a control character in the name (a line break, a tab…)");
    case TRaisonRejet::nombre_illisible:
        return SelonLangue("valeur non numérique", "value not a number");
    case TRaisonRejet::nombre_negatif:
        return SelonLangue("valeur négative", "negative value");
    case TRaisonRejet::total_trop_grand:
        return SelonLangue("G + P + L au-delà de 100 g", "G + P + L above 100 g");
    }
    return {};
}

// A count as the interface language writes it ("1 000", "1,000").
QString Nombre(std::size_t n) {
    // The cast picks one overload of toString: std::size_t is not the same integer type on each
    // platform, and the call could be ambiguous.
    return QLocale(Traducteur::LangueCourante() == francais ? QLocale::French : QLocale::English)
        .toString(static_cast<qulonglong>(n));
}

// Why the file is not imported; `ligne` is the row at fault for the length and column caps.
QString ErreurCsv(TErreurCsv erreur, int ligne = 0) {
    // Opens the sentences about the length and column caps; the errors before them are whole
    // sentences without it.
    const QString refus =
        SelonLangue("Ce fichier n'est pas importé : ", "This file is not imported: ");
    switch (erreur) {
    case TErreurCsv::vide:
        return SelonLangue("Le fichier est vide.", "The file is empty.");
    case TErreurCsv::binaire:
        return SelonLangue("Ce fichier n'est pas un fichier texte CSV.",
                           "This file is not a CSV text file.");
    case TErreurCsv::trop_grand:
        // Shifting by 20 divides by 1,048,576, from bytes to MB: a cap of 3,145,728 bytes would
        // show as 3.
        return SelonLangue("Ce fichier est trop grand (plus de %1 Mo).",
                           "This file is too large (over %1 MB).")
            .arg(kTailleMaxCsv >> 20);
    case TErreurCsv::entete_trop_longue:
        // The arg() calls bind tighter than the +, so they fill the places of this sentence only,
        // and refus is joined to the finished text.
        return refus + SelonLangue("un titre de colonne (ligne %1) a plus de %2 caractères.",
                                   "a column heading (row %1) is longer than %2 characters.")
                           .arg(ligne)
                           .arg(Nombre(kLongueurEnteteMax));
    case TErreurCsv::champ_trop_long:
        return refus + SelonLangue("un champ de la ligne %1 a plus de %2 caractères.",
                                   "a field of row %1 is longer than %2 characters.")
                           .arg(ligne)
                           .arg(Nombre(kLongueurChampMax));
    case TErreurCsv::trop_de_colonnes:
        return refus +
               SelonLangue("la ligne %1 a plus de %2 colonnes.", "row %1 has more than %2 columns.")
                   .arg(ligne)
                   .arg(Nombre(kColonnesMax));
    case TErreurCsv::aucune:
        break;
    }
    return {};
}

// Each count on a line, the lines of nothing left out.
QString Resume(const TImportation &lu, const TBilanImportation &bilan, bool remplace) {
    // This first line is shown even when both counts are 0. Its second count depends on the user's
    // choice: foods replaced, or foods kept as they were.
    QStringList resume{remplace ? SelonLangue("Aliments ajoutés : %1 ; remplacés : %2.",
                                              "Foods added: %1; replaced: %2.")
                                      .arg(bilan.ajoutes)
                                      .arg(bilan.remplaces)
                                : SelonLangue("Aliments ajoutés : %1 ; déjà présents : %2.",
                                              "Foods added: %1; already present: %2.")
                                      .arg(bilan.ajoutes)
                                      .arg(bilan.gardes)};
    // Each text passed must hold a %1 for the count. Inside the lambda the parameter `francais`
    // hides the language constant of that name.
    const auto ligne = [&resume](int nombre, const char *francais, const char *anglais) {
        if (nombre > 0)
            resume << SelonLangue(francais, anglais).arg(nombre);
    };
    ligne(bilan.renommes, "Noms répétés dans le fichier, rendus uniques : %1.",
          "Names repeated in the file, made unique: %1.");
    ligne(bilan.choisis, "Noms donnés dans la fenêtre d'importation : %1.",
          "Names given in the import window: %1.");
    ligne(bilan.ignores, "Lignes ignorées : %1.", "Rows skipped: %1.");
    ligne(bilan.raccourcis, "Noms trop longs raccourcis : %1.", "Names too long, shortened: %1.");
    ligne(bilan.sansGroupe, "Lignes sans groupe (texte de groupe inconnu) : %1.",
          "Rows without a group (unknown group text): %1.");
    // These two counts come from the conversion of the cells, in `lu`; the ones above come from
    // the merge, in `bilan`.
    ligne(lu.traces, "Valeurs « traces » ou « - » comptées comme 0 : %1.",
          "Values \u201ctraces\u201d or \u201c-\u201d counted as 0: %1.");
    ligne(lu.inferieurs, "Valeurs « < x » comptées comme x/2 : %1.",
          "Values \u201c< x\u201d counted as x/2: %1.");
    return resume.join(QLatin1Char('\n'));
}

// A refused name shown on one line: each control character (a line break...) becomes U+FFFD.
QString SurUneLigne(const std::string &utf8) {
    QString texte = QString::fromStdString(utf8);
    // Other_Control is U+0000 to U+001F and U+007F to U+009F. One character replaces one
    // character, so the length of the name stays the same.
    for (QChar &c : texte)
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    return texte;
}

// Every row that was not simply added under its own name, with why; then the group each group
// text gave.
QString Details(const TBilanImportation &bilan) {
    QStringList details;
    for (const TLigneBilan &l : bilan.lignes) {
        // Made a string so that a single arg() call with several strings fills all the places in
        // one pass. With chained calls, a name holding "%3" would have the reason put inside it.
        const QString debut = QString::number(l.ligne);
        const QString complet = SurUneLigne(l.complet);
        const QString nom = VersQString(l.nom);
        // The `continue` of a case goes on to the next row, its line being complete; only `ajoute`
        // leaves the switch for the change of name described below.
        switch (l.devenir) {
        case TDevenir::ignore:
            details << SelonLangue("Ligne %1 « %2 » ignorée : %3",
                                   "Row %1 \u201c%2\u201d skipped: %3")
                           .arg(debut, complet, Raison(l.raison));
            continue;
        case TDevenir::garde:
            details << SelonLangue("Ligne %1 « %2 » : déjà dans la table, gardé tel quel",
                                   "Row %1 \u201c%2\u201d: already in the table, kept as it was")
                           .arg(debut, complet);
            continue;
        case TDevenir::remplace:
            details << SelonLangue("Ligne %1 « %2 » : déjà dans la table, remplacé par les "
                                   "valeurs importées",
                                   "Row %1 \u201c%2\u201d: already in the table, replaced with "
                                   "the imported values")
                           .arg(debut, complet);
            continue;
        case TDevenir::ajoute:
            break;
        }
        // The last branch takes any other change as a shortened name. A row added under its own
        // name must therefore not be in bilan.lignes, or it would be said to be too long.
        const QString pourquoi =
            l.changement == TChangementNom::renomme
                ? SelonLangue("nom répété dans le fichier", "name repeated in the file")
            : l.changement == TChangementNom::choisi
                ? SelonLangue("nom choisi à l'importation", "name chosen in the import window")
                : SelonLangue("nom trop long", "name too long");
        details << SelonLangue("Ligne %1 « %2 » devient « %3 » (%4)",
                               "Row %1 \u201c%2\u201d becomes \u201c%3\u201d (%4)")
                       .arg(debut, complet, nom, pourquoi);
    }
    // NomDeGroupe also fills the choice boxes of the import dialog, so a group reads the same in
    // both places, "(no group)" included.
    for (const TGroupeLu &g : bilan.groupes)
        details << SelonLangue("Groupe « %1 » → %2 : %3 ligne(s)",
                               "Group \u201c%1\u201d \u2192 %2: %3 row(s)")
                       .arg(QString::fromStdString(g.texte), NomDeGroupe(g.groupe))
                       .arg(g.lignes);
    return details.join(QLatin1Char('\n'));
}

// Asks a CSV file to open or to save to, then hands it to `commande` unless cancelled.
void DemandeCsv(QWidget *fenetre, TDialogueFichier::Sorte sorte,
                void (*commande)(QWidget *, const QString &)) {
    TDialogueFichier dialogue(sorte, fenetre);
    dialogue.Filter = QString::fromLatin1(kFiltreCsv);
    dialogue.DefaultExt = QStringLiteral("csv");
    // The command runs while `dialogue` still exists, so the reference to its FileName stays valid
    // throughout. A cancelled dialog calls nothing.
    if (ExecuteDialogueAjout(dialogue, QString()))
        commande(fenetre, dialogue.FileName);
}

} // namespace

QString CheminAlimentsCourants() {
    // Any language other than French gets the English table.
    return CheminDonnees(Traducteur::LangueCourante() == francais
                             ? QStringLiteral("aliments-courants-fr.ngon")
                             : QStringLiteral("aliments-courants-en.ngon"));
}

void AjouteAlimentsCourants(QWidget *fenetre) {
    const QString chemin = CheminAlimentsCourants();
    // An empty result stands for a file that is missing as well as for one that cannot be read,
    // hence the one message for both.
    const auto courants = LitFichierAliments(CheminSysteme(chemin));
    if (!courants) {
        Message(fenetre, SelonLangue("La table des aliments courants « %1 » est introuvable ou "
                                     "illisible.",
                                     "The common-food table \u201c%1\u201d is missing or "
                                     "unreadable.")
                             .arg(QDir::toNativeSeparators(chemin)));
        return;
    }
    const TFusion fusion = Fusionne(TableauDisponibles, *courants);
    // When all the foods were already there the table is not marked as modified, so this command
    // alone raises no question about unsaved changes.
    if (fusion.ajoutes > 0)
        TableChangee(fenetre);
    Message(fenetre, SelonLangue("Aliments ajoutés : %1 ; déjà présents : %2.",
                                 "Foods added: %1; already present: %2.")
                         .arg(fusion.ajoutes)
                         .arg(fusion.presents));
}

void ImporteAliments(QWidget *fenetre, const QString &chemin) {
    // Read without blocking: a pipe or a device is refused at once, never waited on.
    const TContenuFichier fichier =
        LitFichierEntier(CheminSysteme(chemin), static_cast<std::size_t>(kTailleMaxCsv));
    // Told apart from the other failures because the reason is the cap itself, which the message
    // quotes, and not an error of the system.
    if (fichier.etat == TContenuFichier::TropGrand)
        return Message(fenetre, ErreurCsv(TErreurCsv::trop_grand));
    // RaisonEchecFichier takes no argument, so it is asked straight after the failed read, before
    // another file operation can change its answer.
    if (fichier.etat != TContenuFichier::Lu)
        return Message(fenetre, SelonLangue("Le fichier « %1 » ne peut pas être lu : %2.",
                                            "The file \u201c%1\u201d cannot be read: %2.")
                                    .arg(QDir::toNativeSeparators(chemin), RaisonEchecFichier()));
    const TTexteCsv csv = LitCsv(fichier.octets);
    // csv.ligne matters for the length and column caps, whose messages quote it; the other errors
    // leave it unused.
    if (csv.erreur != TErreurCsv::aucune)
        return Message(fenetre, ErreurCsv(csv.erreur, csv.ligne));

    // The rows and the table are passed so that the dialog can preview the conversion; csv must
    // outlive it, and its rows are read again below.
    TDialogueImportation dialogue(fenetre->isVisible() ? fenetre : nullptr, csv.lignes,
                                  TableauDisponibles);
    if (dialogue.exec() != QDialog::Accepted)
        return;
    // Converted anew from the dialog's answers, not taken from its preview: a group picked in the
    // dialog is only stored there, and it is this call that applies it. The table has to be the
    // one the dialog was shown, or the names kept could differ from those previewed.
    const TImportation lu = ConvertitLignes(csv.lignes, dialogue.Correspondance(),
                                            TableauDisponibles, dialogue.Options());
    const TBilanImportation bilan = Integre(TableauDisponibles, lu, dialogue.Remplace());
    // Done before the windows are refreshed, and even when no food was added or replaced.
    RetiensFibresImportees(bilan.fibres);
    // A file of 12 foods all present and kept gives 0 + 0: the table is not marked as modified and
    // the windows are not refreshed, but the summary still appears.
    if (bilan.ajoutes + bilan.remplaces > 0)
        TableChangee(fenetre);
    Message(fenetre, Resume(lu, bilan, dialogue.Remplace()), Details(bilan));
}

void ExporteAliments(QWidget *fenetre, const QString &chemin) {
    // The whole text is built in memory before the file is written. The flag is true for the
    // French conventions, false for any other language.
    const std::string texte =
        EcritCsv(TableauDisponibles, Traducteur::LangueCourante() == francais);
    // Success is silent; only a failure brings a message.
    if (!EcritFichierTexte(CheminSysteme(chemin), texte))
        Message(fenetre, SelonLangue("Le fichier « %1 » n'a pas pu être écrit : %2.",
                                     "The file \u201c%1\u201d could not be written: %2.")
                             .arg(QDir::toNativeSeparators(chemin), RaisonEchecFichier()));
}

void DemandeImportation(QWidget *fenetre) {
    // DemandeCsv calls the command through a plain function pointer, so ImporteAliments and
    // ExporteAliments must keep the same signature.
    DemandeCsv(fenetre, TDialogueFichier::Ouvrir, ImporteAliments);
}

void DemandeExportation(QWidget *fenetre) {
    DemandeCsv(fenetre, TDialogueFichier::Enregistrer, ExporteAliments);
}
