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

// One character: the code point of a byte, and the byte of a code point (nothing if none).
// The five bytes Windows-1252 leaves undefined stand for U+0081, U+008D, U+008F, U+0090, U+009D.
char32_t UnicodeDeCp1252(unsigned char octet);
std::optional<char> Cp1252DeUnicode(char32_t unicode);
