// Dates of the journal: ISO "YYYY-MM-DD" texts, checked, moved by days, and today's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct TDate {
    int annee = 1970; // 1 to 9999
    int mois = 1;     // 1 to 12
    int jour = 1;     // 1 to the month's length
    bool operator==(const TDate &) const = default;
};

// Nothing unless the text is exactly YYYY-MM-DD and names a day of the Gregorian calendar.
std::optional<TDate> LitDate(std::string_view texte);
std::string TexteDate(const TDate &date);
bool DateValide(std::string_view texte);
// `jours` later (earlier when negative); the date must be valid.
std::string DateDecalee(std::string_view date, int jours);
// Today in the user's local time.
std::string DateDuJour();
int JoursDuMois(int annee, int mois);
// Days from `de` to `a` (negative when `a` is earlier); both dates must be valid.
int EcartJours(std::string_view de, std::string_view a);
