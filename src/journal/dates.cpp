// Calendar arithmetic through std::chrono's civil dates.
#include "journal/dates.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace {
// Parses, formats and shifts ISO dates, with std::chrono doing the calendar work. LitDate is the
// gate: DateDecalee and EcartJours parse through it and throw std::invalid_argument on a bad text,
// so Civile gets real days from them.
std::chrono::year_month_day Civile(const TDate &d) {
    return std::chrono::year{d.annee} / std::chrono::month{static_cast<unsigned>(d.mois)} /
           std::chrono::day{static_cast<unsigned>(d.jour)};
}

// The range must lie inside the text; "07" gives 7. A sign or space fails.
bool Chiffres(std::string_view texte, std::size_t debut, std::size_t longueur, int &valeur) {
    valeur = 0;
    for (std::size_t i = debut; i < debut + longueur; ++i) {
        if (texte[i] < '0' || texte[i] > '9')
            return false;
        valeur = valeur * 10 + (texte[i] - '0');
    }
    return true;
}
} // namespace

std::optional<TDate> LitDate(std::string_view texte) {
    TDate d;
    // The length is tested first, which keeps the indexes below in bounds.
    if (texte.size() != 10 || texte[4] != '-' || texte[7] != '-' ||
        !Chiffres(texte, 0, 4, d.annee) || !Chiffres(texte, 5, 2, d.mois) ||
        !Chiffres(texte, 8, 2, d.jour))
        return std::nullopt;
    // The month is checked before JoursDuMois uses it. 2023-02-29 fails, as that month has 28
    // days.
    if (d.annee < 1 || d.mois < 1 || d.mois > 12 || d.jour < 1 ||
        d.jour > JoursDuMois(d.annee, d.mois))
        return std::nullopt;
    return d;
}

std::string TexteDate(const TDate &d) {
    char texte[16];
    std::snprintf(texte, sizeof texte, "%04d-%02d-%02d", d.annee, d.mois, d.jour);
    return texte;
}

bool DateValide(std::string_view texte) {
    return LitDate(texte).has_value();
}

int JoursDuMois(int annee, int mois) {
    const auto dernier = std::chrono::year{annee} /
                         std::chrono::month{static_cast<unsigned>(mois)} / std::chrono::last;
    return static_cast<int>(static_cast<unsigned>(dernier.day()));
}

std::string DateDecalee(std::string_view date, int jours) {
    const auto d = LitDate(date);
    if (!d)
        throw std::invalid_argument("not a date: " + std::string(date));
    // Going through a day count carries over months: 2024-02-28 plus 2 gives 2024-03-01.
    const std::chrono::year_month_day r{std::chrono::sys_days(Civile(*d)) +
                                        std::chrono::days{jours}};
    return TexteDate({static_cast<int>(r.year()),
                      static_cast<int>(static_cast<unsigned>(r.month())),
                      static_cast<int>(static_cast<unsigned>(r.day()))});
}

int EcartJours(std::string_view de, std::string_view a) {
    const auto d = LitDate(de), f = LitDate(a);
    // Names the first text that failed to parse.
    if (!d || !f)
        throw std::invalid_argument("not a date: " + std::string(d ? a : de));
    return static_cast<int>(
        (std::chrono::sys_days(Civile(*f)) - std::chrono::sys_days(Civile(*d))).count());
}

std::string DateDuJour() {
    const std::time_t maintenant = std::time(nullptr);
    std::tm local{};
    localtime_r(&maintenant, &local);
    // tm_year counts from 1900 and tm_mon from 0.
    return TexteDate({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
}
