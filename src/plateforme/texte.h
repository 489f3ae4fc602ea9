// Windows-1252 bytes (how the model and the food file keep texts) to and from UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::string Cp1252VersUtf8(std::string_view cp1252);
// Nothing when the text is not valid UTF-8 or holds a character Windows-1252 cannot hold.
std::optional<std::string> Utf8VersCp1252(std::string_view utf8);
