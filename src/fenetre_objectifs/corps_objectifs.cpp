// The body's fields of the goals dialog, the energy they give, and what keeps them.
#include "fenetre_objectifs/corps_objectifs.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <cmath>

#include "etat/accessibles.h"
#include "etat/corps_courant.h"
#include "etat/langue.h"
#include "fenetre_objectifs/champ_nombre.h"
#include "model/aliment.h"
#include "plateforme/texte_qt.h"
#include "tendances/energie_du_corps.h"

namespace {

// Turns the sex, age, height, weight and level of activity in the fields into a resting energy and
// a day's energy, and hands the second to the dialog through a callback. The constructor fills the
// fields from the body and weight kept, records how they read, and only then connects their
// signals. From there an edit leads to Calcule, which rebuilds the texts and the proposal from the
// fields. Garde reads the fields as the constructor did and writes only when the two readings
// differ.
const QString kAucun = QStringLiteral("\u2014");

// The level whose factor is nearest: a journal's factor names its level.
int NiveauDuFacteur(double facteur) {
    // Level 0 is the first candidate and the comparison is strict, so a tie stays with the lower
    // index. The result is a valid index whatever the factor, even one that matches no level. For
    // instance, between levels of 1.2 and 1.4, a factor of 1.25 is 0.05 from the first and 0.15
    // from the second, and takes the first.
    int niveau = 0;
    for (std::size_t i = 1; i < kNombreNiveauxActivite; ++i)
        if (std::abs(NiveauxActivite()[i].facteur - facteur) <
            std::abs(NiveauxActivite()[static_cast<std::size_t>(niveau)].facteur - facteur))
            niveau = static_cast<int>(i);
    return niveau;
}

// ChampNombre starts the range at 0, and Qt shows the special text when a spin box is at its
// minimum: that is how an absent measure appears as a dash rather than as "0 cm".
QDoubleSpinBox *Mesure(QWidget *parent, const char *nom, double maximum, int decimales,
                       const QString &suffixe) {
    auto *champ = ChampNombre(parent, nom, maximum, decimales, suffixe);
    // 0 is "not given".
    champ->setSpecialValueText(kAucun);
    return champ;
}

// The first argument of each entry is an object name set in the constructor; a widget renamed
// there must be renamed here too.
std::vector<TAccessible> AccessiblesDuCorps() {
    return {
        Accessible("CorpsFemme", nullptr, nullptr, "L'énergie de repos d'une femme",
                   "A woman's resting energy"),
        Accessible("CorpsHomme", nullptr, nullptr, "L'énergie de repos d'un homme",
                   "A man's resting energy"),
        Accessible("CorpsAge", nullptr, nullptr,
                   "Votre âge en années ; la formule vaut de 18 à 100 ans",
                   "Your age in years; the formula holds from 18 to 100"),
        Accessible("CorpsTaille", nullptr, nullptr, "Votre taille en centimètres",
                   "Your height in centimetres"),
        Accessible("CorpsPoids", nullptr, nullptr,
                   "Votre poids en kilogrammes, noté comme celui d'aujourd'hui quand il change",
                   "Your weight in kilograms, noted as today's when it changes"),
        Accessible("CorpsActivite", nullptr, nullptr,
                   "Combien vous bougez : l'énergie de la journée est celle de repos fois son "
                   "facteur",
                   "How active you are: the day's energy is the resting one times its factor"),
        Accessible("UtiliserEnergie", nullptr, nullptr,
                   "Met l'énergie proposée dans le champ de l'énergie de la journée",
                   "Puts the energy proposed into the day's energy field"),
    };
}

} // namespace

TBoiteCorps::TBoiteCorps(QWidget *parent, std::function<void(double)> utiliseEnergie)
    : QGroupBox(SelonLangue("Votre corps", "Your body"), parent),
      utilise(std::move(utiliseEnergie)) {
    setObjectName(QStringLiteral("VotreCorps"));
    femme = new QRadioButton(SelonLangue("Fe&mme", "&Woman"), this);
    femme->setObjectName(QStringLiteral("CorpsFemme"));
    homme = new QRadioButton(SelonLangue("&Homme", "&Man"), this);
    homme->setObjectName(QStringLiteral("CorpsHomme"));
    // The fields take more than the formula does: an age of 120 can be typed, and Manques then
    // says why it gives no energy, instead of the field silently refusing the digits.
    age = Mesure(this, "CorpsAge", 150, 0, SelonLangue(" ans", " years"));
    taille = Mesure(this, "CorpsTaille", 300, 0, QStringLiteral(" cm"));
    poids = Mesure(this, "CorpsPoids", 500, 1, QStringLiteral(" kg"));
    activite = new QComboBox(this);
    activite->setObjectName(QStringLiteral("CorpsActivite"));
    const langues langue = Traducteur::LangueCourante();
    // Entry i of the list is level i of NiveauxActivite. Corps and Calcule use the current index
    // directly as a level, so the entries must be neither sorted nor filtered.
    for (std::size_t i = 0; i < kNombreNiveauxActivite; ++i) {
        activite->addItem(VersQString(NomNiveauActivite(i, langue)));
        activite->setItemData(static_cast<int>(i),
                              VersQString(DescriptionNiveauActivite(i, langue)), Qt::ToolTipRole);
    }
    description = new QLabel(this);
    description->setObjectName(QStringLiteral("CorpsDescriptionActivite"));
    description->setWordWrap(true);
    repos = new QLabel(this);
    repos->setObjectName(QStringLiteral("CorpsRepos"));
    proposee = new QLabel(this);
    proposee->setObjectName(QStringLiteral("CorpsProposee"));
    proposee->setWordWrap(true);
    // Wide enough for a proposal on one line; the reasons for none may take more.
    proposee->setMinimumWidth(proposee->fontMetrics().horizontalAdvance(
        SelonLangue("Énergie de la journée proposée : 00000 × 0,000 = 00000 kcal",
                    "The day's energy proposed: 00000 × 0.000 = 00000 kcal")));
    utiliser = new QPushButton(SelonLangue("&Utiliser cette énergie", "&Use this energy"), this);
    utiliser->setObjectName(QStringLiteral("UtiliserEnergie"));
    // Push buttons in a QDialog are auto-default, so without this Enter could press this one
    // instead of the dialog's own default button.
    utiliser->setAutoDefault(false);

    auto *sexe = new QHBoxLayout;
    sexe->addWidget(femme);
    sexe->addWidget(homme);
    sexe->addStretch();
    auto *forme = new QFormLayout(this);
    forme->addRow(SelonLangue("Sexe", "Sex"), sexe);
    forme->addRow(SelonLangue("Âg&e", "&Age"), age);
    forme->addRow(SelonLangue("&Taille", "&Height"), taille);
    forme->addRow(SelonLangue("P&oids", "W&eight"), poids);
    forme->addRow(SelonLangue("&Activité", "Acti&vity"), activite);
    forme->addRow(QString(), description);
    forme->addRow(repos);
    forme->addRow(proposee);
    forme->addRow(utiliser);

    if (const auto corps = CorpsDonne()) {
        // An unstated sex leaves both buttons unchecked. They share a parent, so Qt makes them
        // exclusive, and once one is checked the user can change the choice but not go back to
        // none.
        if (corps->sexe != TCorpsJournal::NonDit)
            (corps->sexe == TCorpsJournal::Homme ? homme : femme)->setChecked(true);
        // An absent measure is put in as 0, which the field shows as a dash and Corps reads back
        // as absent.
        age->setValue(corps->ageAns.value_or(0));
        taille->setValue(corps->cm.value_or(0));
        activite->setCurrentIndex(NiveauDuFacteur(corps->facteurActivite));
    }
    // Outside the block above because the weight is kept apart from the rest of the body: it may
    // be known when no body was ever given.
    poids->setValue(PoidsConnu().value_or(0));
    // As the fields show them: what Garde compares with.
    ouvert = Corps();
    // Read back from the field, not taken from PoidsConnu: a weight of 70.26 shows as 70.3 in a
    // field of one decimal, and compared with the stored figure an untouched dialog would seem
    // changed.
    kgOuvert = Kg();

    // Connected after the filling, so that the setValue calls above do not compute on half-filled
    // fields; the Calcule at the end does it once. Passing from one sex to the other toggles both
    // buttons and so computes twice, which changes nothing in the result.
    for (QRadioButton *r : {femme, homme})
        connect(r, &QRadioButton::toggled, this, [this] { Calcule(); });
    for (QDoubleSpinBox *champ : {age, taille, poids})
        connect(champ, &QDoubleSpinBox::valueChanged, this, [this] { Calcule(); });
    connect(activite, &QComboBox::currentIndexChanged, this, [this] { Calcule(); });
    // The callback gets the rounded figure already on screen, in the unit shown, so the dialog can
    // put it in its energy field without converting it.
    connect(utiliser, &QPushButton::clicked, this, [this] {
        if (propose)
            utilise(*propose);
    });
    AppliqueAccessibles(this, AccessiblesDuCorps());
    Calcule();
}

// The dialog calls this when it opens and at each change between shares and grams. The button
// depends on both this permission and a proposal, so the whole state is worked out again.
void TBoiteCorps::PermetUtiliser(bool oui) {
    permis = oui;
    Calcule();
}

// One difference is enough for body and weight to be handed over together. Exact comparison of the
// numbers works because both sides come from the same fields through the same conversions; a
// weight set back to 0 also counts as a change, and goes on as no weight.
void TBoiteCorps::Garde() const {
    const TCorpsJournal corps = Corps();
    const std::optional<float> kg = Kg();
    if (corps != ouvert || kg != kgOuvert)
        GardeCorps(corps, kg);
}

// A measure at 0 and a sex not chosen are left as a new TCorpsJournal has them. The activity
// factor has no such state: it is that of the level selected.
TCorpsJournal TBoiteCorps::Corps() const {
    TCorpsJournal corps;
    if (femme->isChecked() || homme->isChecked())
        corps.sexe = homme->isChecked() ? TCorpsJournal::Homme : TCorpsJournal::Femme;
    if (age->value() > 0)
        corps.ageAns = age->value();
    if (taille->value() > 0)
        corps.cm = taille->value();
    // A combo box without a current entry gives -1, which would become a huge index once made
    // unsigned; it is taken as level 0.
    corps.facteurActivite =
        NiveauxActivite()[static_cast<std::size_t>(std::max(0, activite->currentIndex()))].facteur;
    return corps;
}

std::optional<float> TBoiteCorps::Kg() const {
    return poids->value() > 0 ? std::optional(static_cast<float>(poids->value())) : std::nullopt;
}

// Gathers all the obstacles instead of stopping at the first, so that the user sees at once
// everything left to fill in. Calcule takes an empty list as leave to use the formula.
QStringList TBoiteCorps::Manques() const {
    QStringList manques;
    if (!femme->isChecked() && !homme->isChecked())
        manques << SelonLangue("choisissez femme ou homme", "choose woman or man");
    const struct {
        const QDoubleSpinBox *champ;
        double minimum, maximum;
        const char *donnezFr, *donnezEn, *horsFr, *horsEn;
    } mesures[] = {
        {age, kAgeMinimum, kAgeMaximum, "donnez votre âge", "give your age",
         "un âge de %1 ans est hors de ce que la formule couvre (%2 à %3 ans)",
         "an age of %1 years is outside what the formula covers (%2 to %3 years)"},
        {taille, kCmMinimum, kCmMaximum, "donnez votre taille", "give your height",
         "une taille de %1 cm est hors de ce que la formule couvre (%2 à %3 cm)",
         "a height of %1 cm is outside what the formula covers (%2 to %3 cm)"},
        {poids, kKgMinimum, kKgMaximum, "donnez votre poids", "give your weight",
         "un poids de %1 kg est hors de ce que la formule couvre (%2 à %3 kg)",
         "a weight of %1 kg is outside what the formula covers (%2 to %3 kg)"},
    };
    // With bounds of 18 and 100, an age of 0 asks for the age, 120 is said to be outside the
    // range, and 18 and 100 themselves pass.
    for (const auto &m : mesures) {
        const double v = m.champ->value();
        // Tested before the bounds: 0 is under the minimum too, and would otherwise be reported as
        // an age of 0 years instead of one not given.
        if (v <= 0)
            manques << SelonLangue(m.donnezFr, m.donnezEn);
        else if (v < m.minimum || v > m.maximum)
            manques << SelonLangue(m.horsFr, m.horsEn)
                           .arg(m.champ->textFromValue(v), TexteNombre(m.minimum, 0),
                                TexteNombre(m.maximum, 0));
    }
    return manques;
}

// Works from the fields and `permis` alone, so it can be called at any time and any number of
// times.
void TBoiteCorps::Calcule() {
    const std::size_t niveau = static_cast<std::size_t>(std::max(0, activite->currentIndex()));
    description->setText(
        VersQString(DescriptionNiveauActivite(niveau, Traducteur::LangueCourante())));
    const QStringList manques = Manques();
    std::optional<double> kcalRepos, kcalJour;
    if (manques.isEmpty()) {
        // Reading an unchecked `homme` as a woman is right only here: the empty list of Manques
        // guarantees that one of the two is checked.
        const TCorps corps{homme->isChecked() ? TSexe::Homme : TSexe::Femme, age->value(),
                           poids->value(), taille->value()};
        kcalRepos = EnergieDeRepos(corps);
        kcalJour = EnergieDuJourDuCorps(corps, niveau);
    }
    // In the unit the dialog shows, to the unit: what is proposed is what is shown.
    const double parKcal = UnitesParKcal();
    const QString unite = VersQString(TAliment::UniteEnergie());
    repos->setText(SelonLangue("Énergie de repos (Mifflin–St Jeor) : %1",
                               "Resting energy (Mifflin–St Jeor): %1")
                       .arg(kcalRepos
                                ? TexteNombre(*kcalRepos * parKcal, 0) + QLatin1Char(' ') + unite
                                : kAucun));
    propose.reset();
    if (kcalRepos && kcalJour) {
        // Rounded before it is kept, not just when written. At 4.184 units to the kcal, 2000.3
        // kcal gives 8369.26, so 8369 is both shown and handed to the energy field. The product
        // starts from the unrounded energy, so the resting figure shown times the factor may miss
        // it by a little.
        propose = std::round(*kcalJour * parKcal);
        // The shortest form writes a factor with just the digits it needs, 1.2 rather than 1.200.
        const QString facteur = LocaleDesNombres().toString(NiveauxActivite()[niveau].facteur, 'f',
                                                            QLocale::FloatingPointShortest);
        proposee->setText(SelonLangue("Énergie de la journée proposée : %1 × %2 = %3 %4",
                                      "The day's energy proposed: %1 × %2 = %3 %4")
                              .arg(TexteNombre(*kcalRepos * parKcal, 0), facteur,
                                   TexteNombre(*propose, 0), unite));
    } else if (!manques.isEmpty())
        proposee->setText(SelonLangue("Aucune énergie proposée : %1.", "No energy proposed: %1.")
                              .arg(manques.join(SelonLangue(" ; ", "; "))));
    else
        proposee->setText(SelonLangue("Aucune énergie proposée.", "No energy proposed."));
    // Two conditions, explained in two places: what is missing from the body is said in the label
    // above, while the tooltip speaks only of the grams mode, in which the proposal stays visible
    // but cannot be used.
    utiliser->setEnabled(propose && permis);
    utiliser->setToolTip(permis ? QString()
                                : SelonLangue("En grammes par jour, l'énergie de la journée est "
                                              "celle des grammes",
                                              "In grams a day, the day's energy is the grams'"));
}
