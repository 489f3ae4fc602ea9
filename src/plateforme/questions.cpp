// The save and replace questions, as message boxes under the program's name.
#include "plateforme/questions.h"

#include <QApplication>
#include <QPushButton>

#include "plateforme/messages.h"

// Runs the box modally and hands back the button that closed it: Save, Discard or Cancel. Escape
// counts as Cancel, which Qt takes as the escape button of this set.
QMessageBox::StandardButton QuestionEnregistrer(QWidget *parent, const QString &question,
                                                const TLibellesEnregistrer &libelles) {
    QMessageBox boite(QMessageBox::Question, TitreDesMessages(), question,
                      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    boite.setObjectName(QStringLiteral("QuestionEnregistrer"));
    boite.setDefaultButton(QMessageBox::Save);
    // The constructor has already made the three standard buttons, so only their labels change:
    // the result still names the button, whatever its text.
    boite.button(QMessageBox::Save)->setText(libelles.enregistrer);
    boite.button(QMessageBox::Discard)->setText(libelles.nePasEnregistrer);
    boite.button(QMessageBox::Cancel)->setText(libelles.annuler);
    return static_cast<QMessageBox::StandardButton>(boite.exec());
}

bool QuestionRemplacer(QWidget *parent, const QString &nom, const QString &texte,
                       const QString &remplacer, const QString &annuler) {
    QMessageBox question(QMessageBox::Warning, TitreDesMessages(), texte, QMessageBox::NoButton,
                         parent);
    question.setObjectName(nom);
    QPushButton *oui = question.addButton(remplacer, QMessageBox::DestructiveRole);
    oui->setObjectName(QStringLiteral("Remplacer"));
    QPushButton *non = question.addButton(annuler, QMessageBox::RejectRole);
    non->setObjectName(QStringLiteral("Annuler"));
    question.setDefaultButton(non);
    question.setEscapeButton(non);
    // These buttons are the box's own additions, not standard ones, so the answer is read from the
    // clicked button rather than from the value exec returns; the box owns both pointers until it
    // goes out of scope.
    question.exec();
    return question.clickedButton() == oui;
}

bool QuestionRemplacer(const QString &nom, const QString &texte, const QString &remplacer,
                       const QString &annuler) {
    // With no active window this is null, and the box opens without a parent.
    return QuestionRemplacer(QApplication::activeWindow(), nom, texte, remplacer, annuler);
}
