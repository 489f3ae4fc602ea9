// Accessible names and descriptions set on the controls, and the labels that name combo boxes.
#include "plateforme/accessibles.h"

#include <QComboBox>
#include <QLabel>
#include <QWidget>

namespace {

// The name a control was given, kept for the names that add a value to it.
const char *const kNomDeBase = "nutrigon_nom_accessible";

QLabel *EtiquetteDe(QWidget *controle) {
    const QString nom = controle->objectName() + QStringLiteral("Etiquette");
    auto *etiquette =
        controle->parentWidget()->findChild<QLabel *>(nom, Qt::FindDirectChildrenOnly);
    if (!etiquette) {
        etiquette = new QLabel(controle->parentWidget());
        etiquette->setObjectName(nom);
        etiquette->setGeometry(controle->x(), controle->y(), 0, 0);
        etiquette->setBuddy(controle);
    }
    return etiquette;
}

} // namespace

void AppliqueAccessibles(QWidget *fenetre, const std::vector<TAccessible> &textes) {
    for (const TAccessible &t : textes) {
        auto *controle = fenetre->findChild<QWidget *>(QString::fromLatin1(t.objet));
        if (!controle)
            continue;
        if (!t.nom.isEmpty()) {
            controle->setAccessibleName(t.nom);
            controle->setProperty(kNomDeBase, t.nom);
        }
        // Under Linux a combo box is named by its current text; screen readers take its label
        // from the label whose buddy it is: an invisible one, so the window looks the same.
        if (t.etiquette && !t.nom.isEmpty() && qobject_cast<QComboBox *>(controle))
            EtiquetteDe(controle)->setText(t.nom);
        if (!t.description.isEmpty())
            controle->setAccessibleDescription(t.description);
    }
}

void NommeAvecValeur(QWidget *controle, const QString &gabarit, const QString &valeur) {
    const QString base = controle->property(kNomDeBase).toString();
    if (!base.isEmpty())
        controle->setAccessibleName(gabarit.arg(base, valeur.trimmed()));
}
