// Windows-1252 bytes (how the model and the food file keep texts) to and from UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

std::string Cp1252VersUtf8(std::string_view cp1252);
// The lines of a text file, ended by LF or CR LF, without the empty lines at its end.
std::vector<std::string_view> LignesDuFichier(std::string_view octets);
// Nothing when the text is not valid UTF-8 or holds a character Windows-1252 cannot hold.
std::optional<std::string> Utf8VersCp1252(std::string_view utf8);
// Whether the bytes are valid UTF-8.
bool EstUtf8(std::string_view texte);
// Whether the UTF-8 text holds a control character (U+0000 to U+001F, U+007F to U+009F), which
// no name may hold: a line break or a tab would break every list the name is shown in.
bool ContientControle(std::string_view utf8);

// One character: the code point of a byte, and the byte of a code point (nothing if none).
// The five bytes Windows-1252 leaves undefined stand for U+0081, U+008D, U+008F, U+0090, U+009D.
char32_t UnicodeDeCp1252(unsigned char octet);
std::optional<char> Cp1252DeUnicode(char32_t unicode);

// A food name (Windows-1252, any byte) as the meal and day files write it: UTF-8, where each byte
// no text line can show plainly (0x00 to 0x1F, 0x7F, and the five bytes Windows-1252 leaves
// undefined) is "␛" (the escape symbol, which Windows-1252 lacks, so no older file holds it)
// and its two upper-case hex digits: "Pain\tbis" is "Pain␛09bis". The empty name (all spaces in
// the food file) is the escape symbol alone, so that an empty text stays a fault.
std::string NomVersTexte(std::string_view cp1252);
// Back to the name; nothing when the text is empty, not UTF-8, holds a character Windows-1252 lacks
// or one of those bytes plainly, or an escape symbol not followed by the hex digits of one of them.
std::optional<std::string> NomDepuisTexte(std::string_view utf8);
