// The user's locale as the program sees it: native language name and decimal separator.
// Tests replace it with SimuleLocale or SimuleLocaleSysteme.
#pragma once

#include <optional>
#include <string>

#include "langues/traducteur.h"

// Native name of the language of the user's locale, in Windows-1252 ("français" for French,
// whatever the country: fr_FR, fr_CA, fr_CH, fr_BE); empty when it cannot be told.
std::string NomLangueNative();
// The interface language for that locale: French when its native name is exactly "français",
// English otherwise.
langues LangueDuLocale();
// Decimal separator of the user's locale (one byte).
char SeparateurDecimalLocal();

// Makes the two queries above answer with the given values (tests); nullopt goes back to the
// system's locale.
void SimuleLocale(std::optional<std::string> nomLangue, std::optional<char> separateur);
// Makes the user's locale the one of that name ("fr_CA") instead of the system's (tests);
// nullopt goes back to the system's.
void SimuleLocaleSysteme(std::optional<std::string> nomLocale);
