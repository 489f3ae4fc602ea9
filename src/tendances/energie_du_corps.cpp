// The Mifflin–St Jeor resting energy and the levels of activity that multiply it.
#include "tendances/energie_du_corps.h"

#include <cmath>

namespace {
// Both bounds count as inside; a NaN or an infinity is outside.
bool Dans(double x, double minimum, double maximum) {
    return std::isfinite(x) && x >= minimum && x <= maximum;
}
} // namespace

std::optional<double> EnergieDeRepos(const TCorps &c) {
    // Checking before the sum keeps every result positive: the lowest these bounds allow is 300 +
    // 750 - 500 - 161 = 389 kcal.
    if (!Dans(c.ageAns, kAgeMinimum, kAgeMaximum) || !Dans(c.kg, kKgMinimum, kKgMaximum) ||
        !Dans(c.cm, kCmMinimum, kCmMaximum))
        return std::nullopt;
    const double sexe = c.sexe == TSexe::Homme ? 5 : -161;
    // The default body, a woman of 30, 65 kg and 165 cm, gives 650 + 1031.25 - 150 - 161 =
    // 1370.25.
    return 10 * c.kg + 6.25 * c.cm - 5 * c.ageAns + sexe;
}

// Hex escapes are split from the letters that follow them, which would extend them.
const std::array<TNiveauActivite, kNombreNiveauxActivite> &NiveauxActivite() {
    // Built at the first call, then shared by reference. A level is its rank here, so reordering
    // the rows changes what a stored rank means. A row fewer than kNombreNiveauxActivite would
    // still compile, leaving a zero factor and null names.
    static const std::array<TNiveauActivite, kNombreNiveauxActivite> niveaux = {{
        {1.2,
         "S\xE9"
         "dentaire",
         "Sedentary", "Peu ou pas d'exercice, un travail assis",
         "Little or no exercise, a desk job"},
        {1.375, "L\xE9g\xE8rement actif", "Lightly active",
         "Exercice l\xE9ger 1 \xE0 3 jours par semaine", "Light exercise 1 to 3 days a week"},
        {1.55, "Mod\xE9r\xE9ment actif", "Moderately active",
         "Exercice mod\xE9r\xE9 3 \xE0 5 jours par semaine",
         "Moderate exercise 3 to 5 days a week"},
        {1.725, "Tr\xE8s actif", "Very active", "Exercice intense 6 \xE0 7 jours par semaine",
         "Hard exercise 6 to 7 days a week"},
        {1.9, "Extr\xEAmement actif", "Extra active",
         "Exercice tr\xE8s intense chaque jour, ou un travail physique",
         "Very hard exercise every day, or a physical job"},
    }};
    return niveaux;
}

std::string NomNiveauActivite(std::size_t niveau, langues langue) {
    // The rank is unsigned, so a negative one converted by a caller becomes huge and is refused
    // here too.
    if (niveau >= kNombreNiveauxActivite)
        return {};
    const TNiveauActivite &n = NiveauxActivite()[niveau];
    // Any language other than anglais gets the French text.
    return langue == anglais ? n.nomEn : n.nomFr;
}

std::string DescriptionNiveauActivite(std::size_t niveau, langues langue) {
    if (niveau >= kNombreNiveauxActivite)
        return {};
    const TNiveauActivite &n = NiveauxActivite()[niveau];
    return langue == anglais ? n.descriptionEn : n.descriptionFr;
}

std::optional<double> EnergieDuJourDuCorps(const TCorps &corps, std::size_t niveau) {
    const auto repos = EnergieDeRepos(corps);
    // The rank is tested before it indexes the table, which does no check of its own.
    if (!repos || niveau >= kNombreNiveauxActivite)
        return std::nullopt;
    // 1370.25 at rest on level 2 (1.55) gives about 2123.9 kcal.
    return *repos * NiveauxActivite()[niveau].facteur;
}
