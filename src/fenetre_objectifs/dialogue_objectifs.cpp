// The goals dialog: its fields, presets and the check that the shares make 100.
#include "fenetre_objectifs/dialogue_objectifs.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>

#include "etat/etat_module.h"
#include "etat/langue.h"
#include "etat/objectifs_courants.h"
#include "plateforme/controles.h"
#include "plateforme/locale.h"
#include "plateforme/texte_qt.h"

namespace {

QDoubleSpinBox *Nombre(QWidget *parent, const char *nom, double maximum, int decimales,
                       const QString &suffixe) {
    auto *champ = new QDoubleSpinBox(parent);
    champ->setObjectName(QString::fromLatin1(nom));
    // The locale's decimal separator, as every number the program reads.
    champ->setLocale(LocaleDesNombres());
    champ->setRange(0, maximum);
    champ->setDecimals(decimales);
    champ->setSuffix(suffixe);
    champ->setKeyboardTracking(true);
    return champ;
}

class TDialogueObjectifs : public QDialog {
public:
    explicit TDialogueObjectifs(QWidget *parent) : QDialog(parent) {
        setObjectName(QStringLiteral("DialogueObjectifs"));
        setWindowTitle(SelonLangue("Objectifs", "Goals"));
        const QString unite = VersQString(TAliment::UniteEnergie());

        energie =
            Nombre(this, "EnergieJour", 100000 * UnitesParKcal(), 0, QLatin1Char(' ') + unite);
        energie->setValue(EnergieJourCible() * UnitesParKcal());

        auto *mode = new QGroupBox(SelonLangue("Équilibre", "Balance"), this);
        enParts =
            new QRadioButton(SelonLangue("en &parts de l'énergie", "as &shares of energy"), mode);
        enParts->setObjectName(QStringLiteral("EnParts"));
        auto *enGrammes =
            new QRadioButton(SelonLangue("en &grammes par jour", "in &grams a day"), mode);
        enGrammes->setObjectName(QStringLiteral("EnGrammes"));
        enParts->setChecked(true);
        reglages = new QComboBox(mode);
        reglages->setObjectName(QStringLiteral("PreReglages"));
        for (const TPreReglage &r : PreReglages())
            reglages->addItem(SelonLangue(r.francais, r.anglais));
        reglages->addItem(SelonLangue("Personnalisé", "Custom"));
        glucides = Nombre(mode, "PartGlucides", 100, 1, QString());
        protides = Nombre(mode, "PartProtides", 100, 1, QString());
        lipides = Nombre(mode, "PartLipides", 100, 1, QString());
        somme = new QLabel(mode);
        somme->setObjectName(QStringLiteral("SommeParts"));

        auto *choix = new QHBoxLayout;
        choix->addWidget(enParts);
        choix->addWidget(enGrammes);
        auto *formeMode = new QFormLayout(mode);
        formeMode->addRow(choix);
        formeMode->addRow(SelonLangue("P&réréglage", "P&reset"), reglages);
        formeMode->addRow(SelonLangue("Glucides", "Carbohydrate"), glucides);
        formeMode->addRow(SelonLangue("Protides", "Protein"), protides);
        formeMode->addRow(SelonLangue("Lipides", "Fat"), lipides);
        formeMode->addRow(somme);

        auto *boutons = new QDialogButtonBox(this);
        appliquer =
            boutons->addButton(SelonLangue("Appliquer", "Apply"), QDialogButtonBox::AcceptRole);
        appliquer->setObjectName(QStringLiteral("Appliquer"));
        auto *retablir =
            boutons->addButton(SelonLangue("Rétablir", "Restore"), QDialogButtonBox::ResetRole);
        retablir->setObjectName(QStringLiteral("Retablir"));
        retablir->setToolTip(SelonLangue("Remet l'équilibre de référence du programme",
                                         "Puts back the program's reference balance"));
        auto *annuler =
            boutons->addButton(SelonLangue("Annuler", "Cancel"), QDialogButtonBox::RejectRole);
        annuler->setObjectName(QStringLiteral("Annuler"));

        auto *forme = new QFormLayout;
        forme->addRow(SelonLangue("Énergie de la &journée", "The &day's energy"), energie);
        auto *disposition = new QVBoxLayout(this);
        disposition->addLayout(forme);
        disposition->addWidget(mode);
        disposition->addWidget(boutons);

        MontreParts(PartsCibles());
        connect(reglages, &QComboBox::activated, this, [this](int i) {
            if (i < static_cast<int>(PreReglages().size()))
                MontreParts(PreReglages()[static_cast<std::size_t>(i)].parts);
        });
        for (QDoubleSpinBox *champ : {glucides, protides, lipides})
            connect(champ, &QDoubleSpinBox::valueChanged, this, [this] { Verifie(); });
        connect(enParts, &QRadioButton::toggled, this, [this](bool parts) { ChangeMode(parts); });
        connect(appliquer, &QPushButton::clicked, this, [this] {
            if (Applique())
                accept();
        });
        connect(retablir, &QPushButton::clicked, this, [this] {
            EnergieJourCible() = static_cast<float>(EnergieKcal());
            RetablitReference();
            accept();
        });
        connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
        LargeurPourTitre(this);
    }

private:
    // The shares the fields say, whichever way they are given.
    std::optional<TPartsEnergie> Parts() const {
        if (enParts->isChecked()) {
            const TPartsEnergie p{glucides->value(), protides->value(), lipides->value()};
            return PartsValides(p) ? std::optional(p) : std::nullopt;
        }
        return PartsDeGrammes(glucides->value(), protides->value(), lipides->value());
    }
    double EnergieKcal() const { return energie->value() / UnitesParKcal(); }

    void MontreParts(const TPartsEnergie &p) {
        const QSignalBlocker bg(glucides), bp(protides), bl(lipides);
        if (enParts->isChecked()) {
            glucides->setValue(p.glucides);
            protides->setValue(p.protides);
            lipides->setValue(p.lipides);
        } else {
            double g = 0, pr = 0, l = 0;
            GrammesPourParts(p, EnergieKcal(), g, pr, l);
            glucides->setValue(g);
            protides->setValue(pr);
            lipides->setValue(l);
        }
        Verifie();
    }

    void ChangeMode(bool parts) {
        // The shares typed so far stay what they were, said the other way.
        const auto avant =
            parts ? PartsDeGrammes(glucides->value(), protides->value(), lipides->value())
                  : std::optional(
                        TPartsEnergie{glucides->value(), protides->value(), lipides->value()});
        const QString suffixe = parts ? QStringLiteral(" %") : QStringLiteral(" g");
        for (QDoubleSpinBox *champ : {glucides, protides, lipides}) {
            champ->setMaximum(parts ? 100 : 5000);
            champ->setSuffix(suffixe);
        }
        // In grams the energy is theirs.
        energie->setEnabled(parts);
        if (avant)
            MontreParts(*avant);
        Verifie();
    }

    void Verifie() {
        const auto parts = Parts();
        if (enParts->isChecked()) {
            const double s = glucides->value() + protides->value() + lipides->value();
            somme->setText(parts ? SelonLangue("Total : %1 %", "Total: %1 %").arg(TexteNombre(s, 1))
                                 : SelonLangue("Total : %1 % — les parts doivent faire 100 %",
                                               "Total: %1 % — the shares must make 100 %")
                                       .arg(TexteNombre(s, 1)));
        } else {
            const double kcal =
                EnergieDeGrammes(glucides->value(), protides->value(), lipides->value());
            const double e = kcal * UnitesParKcal();
            if (!energie->isEnabled()) {
                const QSignalBlocker b(energie);
                energie->setValue(e);
            }
            somme->setText(parts
                               ? SelonLangue("Énergie : %1 %2", "Energy: %1 %2")
                                     .arg(TexteNombre(e, 0), VersQString(TAliment::UniteEnergie()))
                               : SelonLangue("Ces grammes n'apportent aucune énergie",
                                             "These grams bring no energy"));
        }
        appliquer->setEnabled(parts.has_value() && EnergieKcal() > 0);
        // The preset whose shares these are, else Custom.
        int trouve = static_cast<int>(PreReglages().size());
        if (parts)
            for (std::size_t i = 0; i < PreReglages().size(); ++i) {
                const TPartsEnergie &r = PreReglages()[i].parts;
                if (std::abs(r.glucides - parts->glucides) < 0.06 &&
                    std::abs(r.protides - parts->protides) < 0.06 &&
                    std::abs(r.lipides - parts->lipides) < 0.06) {
                    trouve = static_cast<int>(i);
                    break;
                }
            }
        reglages->setCurrentIndex(trouve);
    }

    bool Applique() {
        const auto parts = Parts();
        if (!parts || !(EnergieKcal() > 0))
            return false;
        EnergieJourCible() = static_cast<float>(EnergieKcal());
        // The reference's own shares kept as they are: its 61.4/20.4/18.2 do not round trip
        // through shares of one decimal.
        if (reglages->currentIndex() == 0 && enParts->isChecked()) {
            RetablitReference();
            return true;
        }
        return AppliqueParts(*parts);
    }

    QDoubleSpinBox *energie, *glucides, *protides, *lipides;
    QRadioButton *enParts;
    QComboBox *reglages;
    QLabel *somme;
    QPushButton *appliquer;
};

} // namespace

void DemandeObjectifs(QWidget *parent) {
    TDialogueObjectifs dialogue(parent);
    dialogue.exec();
}
