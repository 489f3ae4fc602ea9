// Number patterns and decimal parsing with the locale's decimal separator, as pure functions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Formats with a pattern such as "000.0", "000.0 ", "00.0", ".0", "00.", "0 " or "######":
// '0' a digit always shown, '#' a digit shown when significant, '.' the separator, anything else
// copied; rounded half away from zero to the decimals shown; a leading '-' for negative values.
std::string FormatMotif(double valeur, std::string_view motif, char separateur);

// A number FormatMotif wrote, its integer digits parted by `separateur` in groups of three from
// the right when there are four or more ("2130" → "2 130", "-12345,6" → "-12 345,6"); any other
// text as it is.
std::string AvecMilliers(std::string_view nombre, std::string_view separateur);

// Reads an optional sign, digits, the separator, an optional exponent, with surrounding blanks.
// Nothing (not converting) for any other text, the empty text, or a value that is not a finite
// 32-bit float (a value that rounds to the largest float reads as it).
std::optional<float> LitDecimal(std::string_view texte, char separateur);

// The shortest text with a decimal point that reads back as the same float, never in exponent
// form ("100000", "0.5"); "0" for either zero and for a value that is not finite.
std::string TexteDecimalExact(float valeur);
