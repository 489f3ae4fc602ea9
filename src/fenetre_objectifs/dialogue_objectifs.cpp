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
#include <optional>

#include "etat/etat_module.h"
#include "etat/accessibles.h"
#include "etat/langue.h"
#include "etat/objectifs_courants.h"
#include "etat/objectifs_journal.h"
#include "fenetre_objectifs/champ_nombre.h"
#include "fenetre_objectifs/corps_objectifs.h"
#include "plateforme/controles.h"
#include "plateforme/locale.h"
#include "plateforme/texte_qt.h"

namespace {

// Edits the day's energy, its fibre and its balance, given either as shares of the energy or as
// grams a day, and writes them on Appliquer. MontreParts puts exact goals in the fields, which
// round them, and remembers the exact ones in `montre`. Parts and EnergieKcal return those while
// the fields still show them, and otherwise work from the fields. Verifie follows an edit of the
// balance or energy and updates the total, the preset shown and the Appliquer button. FixeUnites
// must run before the fields are filled for a mode, since it sets their maxima.
class TDialogueObjectifs : public QDialog {
public:
    explicit TDialogueObjectifs(QWidget *parent) : QDialog(parent) {
        setObjectName(QStringLiteral("DialogueObjectifs"));
        setWindowTitle(SelonLangue("Objectifs", "Goals"));
        const QString unite = VersQString(TAliment::UniteEnergie());

        // The ceiling is 100000 kcal converted to the unit shown, so the same energies can be
        // entered whatever the unit.
        energie =
            ChampNombre(this, "EnergieJour", 100000 * UnitesParKcal(), 0, QLatin1Char(' ') + unite);
        fibres = ChampNombre(this, "FibresJour", kFibresJourMax, 0, QStringLiteral(" g"));
        fibres->setToolTip(SelonLangue("En dessous, la journée dit « peu de fibres »",
                                       "Under it, the day says \u201clittle fibre\u201d"));

        auto *mode = new QGroupBox(SelonLangue("Équilibre", "Balance"), this);
        // Both buttons are children of the group box, so they exclude each other without touching
        // the buttons for the sex, which have another parent. Only this one is a member: grams
        // mode is simply this button unchecked.
        enParts =
            new QRadioButton(SelonLangue("en &parts de l'énergie", "as &shares of energy"), mode);
        enParts->setObjectName(QStringLiteral("EnParts"));
        auto *enGrammes =
            new QRadioButton(SelonLangue("en &grammes par jour", "in &grams a day"), mode);
        enGrammes->setObjectName(QStringLiteral("EnGrammes"));
        reglages = new QComboBox(mode);
        reglages->setObjectName(QStringLiteral("PreReglages"));
        // Entry i is preset i, and Custom comes last, at index PreReglages().size(). Verifie,
        // Applique and the handler of a choice all count on this order.
        for (const TPreReglage &r : PreReglages())
            reglages->addItem(SelonLangue(r.francais, r.anglais));
        reglages->addItem(SelonLangue("Personnalisé", "Custom"));
        // The three fields start without a suffix and with a maximum of 100; FixeUnites gives them
        // the suffix and the maximum of the current mode.
        glucides = ChampNombre(mode, "PartGlucides", 100, 1, QString());
        protides = ChampNombre(mode, "PartProtides", 100, 1, QString());
        lipides = ChampNombre(mode, "PartLipides", 100, 1, QString());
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

        // "Use this energy" fills the field only: Appliquer applies it with the rest.
        corps = new TBoiteCorps(this, [this](double valeur) { energie->setValue(valeur); });

        auto *boutons = new QDialogButtonBox(this);
        appliquer =
            boutons->addButton(SelonLangue("Appliquer", "Apply"), QDialogButtonBox::AcceptRole);
        appliquer->setObjectName(QStringLiteral("Appliquer"));
        appliquer->setDefault(true);
        auto *retablir =
            boutons->addButton(SelonLangue("Rétablir", "Restore"), QDialogButtonBox::ResetRole);
        retablir->setObjectName(QStringLiteral("Retablir"));
        retablir->setToolTip(SelonLangue("Remet dans les champs l'équilibre de référence du programme",
                                         "Puts the program's reference balance in the fields"));
        auto *annuler =
            boutons->addButton(SelonLangue("Annuler", "Cancel"), QDialogButtonBox::RejectRole);
        annuler->setObjectName(QStringLiteral("Annuler"));

        auto *forme = new QFormLayout;
        forme->addRow(SelonLangue("Énergie de la &journée", "The &day's energy"), energie);
        forme->addRow(SelonLangue("&Fibres de la journée", "The day's &fibre"), fibres);
        auto *disposition = new QVBoxLayout(this);
        disposition->addLayout(forme);
        disposition->addWidget(mode);
        disposition->addWidget(corps);
        disposition->addWidget(boutons);

        // The goals as they were given: grams stay grams. Today's in the journal when it has
        // some (whatever day the Day window shows), else the run's.
        const std::optional<TObjectifsJournal> dates = ObjectifsDuJournal();
        // Goals in the journal may come without a fibre figure; the run's target then fills the
        // field.
        fibres->setValue(dates && dates->fibres ? *dates->fibres : FibresJourCible());
        ((dates ? dates->enGrammes : ObjectifsEnGrammes()) ? enGrammes : enParts)->setChecked(true);
        // After the mode is chosen and before the values go in: a spin box cuts a value to its
        // maximum, so 250 g of carbohydrate would become 100 under the limit for shares. The
        // mode's signal is not connected yet, so checking a button above converts nothing.
        FixeUnites();
        // The journal's goals also bring the grams they were typed as, when there are some, which
        // spares the fields a conversion through shares. The run's goals have only shares and an
        // energy.
        if (dates)
            MontreParts({dates->glucides, dates->protides, dates->lipides}, dates->energieKcal,
                        ReferenceDesObjectifs(*dates), dates->grammes);
        else
            MontreParts(PartsCibles(), EnergieJourCible(), ReferenceEnUsage());
        // `activated` comes from the user's choice only, not from the setCurrentIndex of Verifie;
        // with currentIndexChanged, typing a share that happens to match a preset would refill the
        // fields under the user's hands.
        connect(reglages, &QComboBox::activated, this, [this](int i) {
            // Custom is past the last preset and has no shares to put in the fields. Preset 0 also
            // hands over the reference food itself, which the others do not have.
            if (i < static_cast<int>(PreReglages().size()))
                MontreParts(PreReglages()[static_cast<std::size_t>(i)].parts, EnergieKcal(),
                            i == 0 ? std::optional(EquilibreReference.Contenu()) : std::nullopt);
        });
        // The fibre field is left out, since neither the total, nor the preset, nor the right to
        // apply depends on it.
        for (QDoubleSpinBox *champ : {glucides, protides, lipides, energie})
            connect(champ, &QDoubleSpinBox::valueChanged, this, [this] { Verifie(); });
        // One button is enough: the two are exclusive, so each change of mode toggles this one
        // exactly once.
        connect(enParts, &QRadioButton::toggled, this, [this](bool parts) { ChangeMode(parts); });
        // The dialog closes only when the goals were written; a refusal by Applique leaves it open
        // with its fields as they are.
        connect(appliquer, &QPushButton::clicked, this, [this] {
            if (Applique())
                accept();
        });
        // Only the fields: what was typed elsewhere stays, and nothing is applied yet.
        connect(retablir, &QPushButton::clicked, this, [this] {
            MontreParts(PreReglages().front().parts, EnergieKcal(), EquilibreReference.Contenu());
        });
        connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
        LargeurPourTitre(this);
        AppliqueAccessibles(this, Accessibles());
    }

private:
    static std::vector<TAccessible> Accessibles() {
        std::vector<TAccessible> textes = {
            Accessible("EnergieJour", nullptr, nullptr,
                       "L'énergie d'une journée, que ses repas se partagent",
                       "A day's energy, which its meals share"),
            Accessible("EnParts", nullptr, nullptr, "L'équilibre donné en pour cent de l'énergie",
                       "The balance given as percent of the energy"),
            Accessible("EnGrammes", nullptr, nullptr, "L'équilibre donné en grammes par jour",
                       "The balance given as grams a day"),
            Accessible("PreReglages", nullptr, nullptr,
                       "Des équilibres tout faits, mis dans les champs quand on en choisit un",
                       "Ready-made balances, put in the fields when one is chosen"),
            Accessible("Appliquer", nullptr, nullptr,
                       "Fait de ces objectifs l'équilibre de la table et l'énergie de la journée",
                       "Makes these goals the table's balance and the day's energy"),
            Accessible("Retablir", nullptr, nullptr,
                       "Remet dans les champs l'équilibre de référence du programme",
                       "Puts the program's reference balance in the fields"),
            Accessible("Annuler", nullptr, nullptr, "Ferme sans rien changer",
                       "Closes without changing anything"),
        };
        const struct {
            const char *objet, *francais, *anglais;
        } parts[] = {{"PartGlucides", "Les glucides", "The carbohydrate"},
                     {"PartProtides", "Les protides", "The protein"},
                     {"PartLipides", "Les lipides", "The fat"}};
        // The three nutrient fields share one sentence, in which only the name of the nutrient
        // changes.
        for (const auto &p : parts)
            textes.push_back(
                {p.objet, QString(),
                 SelonLangue("%1 visés, en pour cent de l'énergie ou en grammes par jour",
                             "%1 aimed at, as percent of the energy or grams a day")
                     .arg(SelonLangue(p.francais, p.anglais))});
        return textes;
    }

    // What the fields were last filled with: exact goals, which the fields show rounded. While
    // the fields still show them, they are what Appliquer writes, so that reopening and applying
    // changes nothing.
    struct TMontre {
        // The mode belongs to the record: the same three numbers mean other goals when read as
        // grams than as percent.
        bool enGrammes = false;
        TPartsEnergie parts;
        double kcal = 0;
        std::optional<TAliment_contenu> reference; // the food they came from, if one
        // Carbohydrate, protein and fat in that order, as read back from the fields and not as
        // handed to them. `champEnergie` is likewise in the unit shown, whereas `kcal` is not.
        double champs[3] = {0, 0, 0};
        double champEnergie = 0;
    };

    bool EnGrammes() const { return !enParts->isChecked(); }
    // Exact comparison is meant here: a field nobody touched returns the very number recorded. The
    // energy is left out, because in shares mode changing it does not make the shares any less
    // exact.
    bool NutrimentsMontres() const {
        return montre && montre->enGrammes == EnGrammes() &&
               montre->champs[0] == glucides->value() && montre->champs[1] == protides->value() &&
               montre->champs[2] == lipides->value();
    }

    // The shares the fields say, whichever way they are given.
    std::optional<TPartsEnergie> Parts() const {
        // A share of 61.44 shows as 61.4; as long as the three fields are untouched, 61.44 is what
        // comes back.
        if (NutrimentsMontres())
            return montre->parts;
        if (!EnGrammes()) {
            const TPartsEnergie p{glucides->value(), protides->value(), lipides->value()};
            return PartsValides(p) ? std::optional(p) : std::nullopt;
        }
        // Gives nothing when the grams bring no energy, since they then have no shares.
        return PartsDeGrammes(glucides->value(), protides->value(), lipides->value());
    }
    // In grams the energy is theirs.
    double EnergieKcal() const {
        // In grams the energy field is not consulted: it only displays the result, and reading it
        // would bring in its rounding.
        if (EnGrammes())
            return NutrimentsMontres()
                       ? montre->kcal
                       : EnergieDeGrammes(glucides->value(), protides->value(), lipides->value());
        // Judged apart from the nutrients, so that editing a share keeps the exact energy. With
        // 2000.4 kcal shown as 2000, the answer is 2000.4 until another energy is entered.
        if (montre && energie->value() == montre->champEnergie)
            return montre->kcal;
        return energie->value() / UnitesParKcal();
    }

    // In grams, `grammes` when given (the grams the goals were typed as), else those of the
    // shares at that energy.
    void MontreParts(const TPartsEnergie &p, double kcal, std::optional<TAliment_contenu> reference,
                     const std::optional<TGrammesJournal> &grammes = std::nullopt) {
        {
            // Without these, each setValue would run Verifie on a mixture, such as the new
            // carbohydrate with the old protein, against a record not yet replaced. The inner
            // block gives the signals back before the record is made and Verifie is called once.
            const QSignalBlocker bg(glucides), bp(protides), bl(lipides), be(energie);
            TPartsEnergie champs = PartsArrondies(p);
            // Grams that were typed win over grams worked out from the shares, so they come back
            // as entered. `p` itself is not altered: the record needs it unrounded.
            if (EnGrammes() && grammes)
                champs = {grammes->glucides, grammes->protides, grammes->lipides};
            else if (EnGrammes())
                GrammesPourParts(p, kcal, champs.glucides, champs.protides, champs.lipides);
            glucides->setValue(champs.glucides);
            protides->setValue(champs.protides);
            lipides->setValue(champs.lipides);
            energie->setValue(kcal * UnitesParKcal());
        }
        // Made after the fields are filled, from what they now hold: a share of 33.333 is held as
        // 33.3, and a record of 33.333 would never match it. Shares that are not valid are not
        // remembered, which leaves Parts to judge the fields.
        if (PartsValides(p))
            montre = TMontre{EnGrammes(), p, kcal, std::move(reference),
                             {glucides->value(), protides->value(), lipides->value()},
                             energie->value()};
        else
            montre.reset();
        Verifie();
    }

    // Lowering the maximum changes the values as well: coming back from grams, a field at 250
    // falls to 100. Whoever needs the old numbers must read them before calling this.
    void FixeUnites() {
        const QString suffixe = EnGrammes() ? QStringLiteral(" g") : QStringLiteral(" %");
        for (QDoubleSpinBox *champ : {glucides, protides, lipides}) {
            champ->setMaximum(EnGrammes() ? 5000 : 100);
            champ->setSuffix(suffixe);
        }
        // In grams the energy follows from the nutrients, so neither the user nor the body's
        // button may set it.
        energie->setEnabled(!EnGrammes());
        corps->PermetUtiliser(!EnGrammes());
    }

    // Three steps in a fixed order: read the goals in the old mode, change the units and limits,
    // then show the same goals in the new mode.
    void ChangeMode(bool parts) {
        // The goals typed so far stay what they were, said the other way (the exact ones while
        // the fields still show them); shares that do not make 100 are taken as they are.
        const TPartsEnergie champs{glucides->value(), protides->value(), lipides->value()};
        // NutrimentsMontres cannot serve here: the button has already changed, so EnGrammes tells
        // the new mode while the fields still hold the numbers of the old one, and it would answer
        // false.
        const bool montres = montre && montre->champs[0] == champs.glucides &&
                             montre->champs[1] == champs.protides &&
                             montre->champs[2] == champs.lipides;
        std::optional<TPartsEnergie> avant = champs;
        std::optional<TAliment_contenu> reference;
        double kcal = energie->value() / UnitesParKcal();
        if (montres) {
            avant = montre->parts;
            reference = montre->reference;
            if (energie->value() == montre->champEnergie)
                kcal = montre->kcal;
        } else if (parts) {
            // Coming from grams that were edited, both the shares and the energy are worked out
            // from them. The other way, the fields hold the percentages already, and the initial
            // values stand.
            avant = PartsDeGrammes(champs.glucides, champs.protides, champs.lipides);
            kcal = EnergieDeGrammes(champs.glucides, champs.protides, champs.lipides);
        }
        FixeUnites();
        if (avant)
            MontreParts(*avant, kcal, reference);
        // MontreParts has checked already when it ran; this call is for grams without energy,
        // which have no shares to show and leave the fields as FixeUnites left them.
        Verifie();
    }

    void Verifie() {
        const auto parts = Parts();
        if (!EnGrammes()) {
            // The sum of the numbers on screen, not of the exact shares, so that the total agrees
            // with what the user can add up.
            const double s = glucides->value() + protides->value() + lipides->value();
            somme->setText(parts ? SelonLangue("Total : %1 %", "Total: %1 %").arg(TexteNombre(s, 1))
                                 : SelonLangue("Total : %1 % — les parts doivent faire 100 %",
                                               "Total: %1 % — the shares must make 100 %")
                                       .arg(TexteNombre(s, 1)));
        } else {
            const double e = EnergieKcal() * UnitesParKcal();
            // Goals shown unchanged already have their energy in the field. When the grams are
            // edited the field follows them, with its signal blocked, as it would otherwise call
            // Verifie again from within.
            if (!NutrimentsMontres()) {
                const QSignalBlocker b(energie);
                energie->setValue(e);
            }
            somme->setText(parts
                               ? SelonLangue("Énergie : %1 %2", "Energy: %1 %2")
                                     .arg(TexteNombre(e, 0), VersQString(TAliment::UniteEnergie()))
                               : SelonLangue("Ces grammes n'apportent aucune énergie",
                                             "These grams bring no energy"));
        }
        // The same two conditions as at the start of Applique; the fibre may be 0, the energy may
        // not.
        appliquer->setEnabled(parts.has_value() && EnergieKcal() > 0);
        // The preset whose shares these are, else Custom.
        int trouve = static_cast<int>(PreReglages().size());
        if (parts)
            for (std::size_t i = 0; i < PreReglages().size(); ++i) {
                const TPartsEnergie &r = PreReglages()[i].parts;
                // The margin is a little over half the step of a field with one decimal. A preset
                // share of 61.44 shown as 61.4 is 0.04 away and matches, whereas 61.5 against 61.4
                // is a full 0.1 away and does not.
                if (std::abs(r.glucides - parts->glucides) < 0.06 &&
                    std::abs(r.protides - parts->protides) < 0.06 &&
                    std::abs(r.lipides - parts->lipides) < 0.06) {
                    trouve = static_cast<int>(i);
                    break;
                }
            }
        // More than a display: Applique reads this index to recognise the reference balance, so it
        // must be up to date after each change of the fields.
        reglages->setCurrentIndex(trouve);
    }

    // Every refusal comes before the first write, so a false result means that neither the body
    // nor the goals were touched.
    bool Applique() {
        auto parts = Parts();
        if (!parts || !(EnergieKcal() > 0))
            return false;
        std::optional<TAliment_contenu> reference;
        // The goals shown unchanged are written as they were: the reference food they came from.
        if (NutrimentsMontres() && montre->reference)
            reference = montre->reference;
        // The reference's own shares kept as they are: its 61.4/20.4/18.2 do not round trip
        // through shares of one decimal.
        else if (reglages->currentIndex() == 0 && !EnGrammes()) {
            reference = EquilibreReference.Contenu();
            // The shares are taken again from the food, so that the shares and the reference
            // written together describe the same balance.
            parts = PartsDe(*reference);
        } else
            reference = ReferencePourParts(*parts);
        if (!reference || !parts)
            return false;
        TObjectifsJournal objectifs;
        // The goals are written in kcal whatever the unit shown; EnergieKcal has done the
        // conversion.
        objectifs.energieKcal = static_cast<float>(EnergieKcal());
        objectifs.glucides = parts->glucides;
        objectifs.protides = parts->protides;
        objectifs.lipides = parts->lipides;
        objectifs.enGrammes = EnGrammes();
        objectifs.fibres = static_cast<float>(fibres->value());
        // The grams as the fields show them, which the constructor hands to MontreParts at the
        // next opening. In shares mode they stay unset, and the grams are then worked out when
        // asked for.
        if (EnGrammes())
            objectifs.grammes =
                TGrammesJournal{glucides->value(), protides->value(), lipides->value()};
        // First, so that the windows the goals refresh show the weight noted.
        corps->Garde();
        AppliqueObjectifs(std::move(objectifs), *reference);
        return true;
    }

    // The widgets belong to the dialog, directly or through the group box, and Qt deletes them
    // with it; these pointers own nothing.
    QDoubleSpinBox *energie, *fibres, *glucides, *protides, *lipides;
    QRadioButton *enParts;
    QComboBox *reglages;
    QLabel *somme;
    QPushButton *appliquer;
    TBoiteCorps *corps;
    // Empty before the first MontreParts and after shares that are not valid; its readers test for
    // that first.
    std::optional<TMontre> montre;
};

} // namespace

// A new dialog at each call, so its fields start from the goals in force. The result of exec is
// not needed: Applique has written everything before the dialog accepts.
void DemandeObjectifs(QWidget *parent) {
    TDialogueObjectifs dialogue(parent);
    dialogue.exec();
}
