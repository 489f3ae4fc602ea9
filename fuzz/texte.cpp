// Windows-1252 ⇄ UTF-8: every byte string goes to UTF-8 and back unchanged (the five bytes
// Windows-1252 leaves undefined travel as U+0081, U+008D, U+008F, U+0090, U+009D); any UTF-8
// that converts is the UTF-8 of what it converts to; anything else is refused, never crashes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "systeme/texte.h"

namespace {

bool Utf8Valide(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int suite = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : -1;
        if (suite < 0 || i + static_cast<std::size_t>(suite) >= s.size())
            return false;
        for (int k = 1; k <= suite; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += suite + 1;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    // The whole byte range, once: each byte alone and back.
    constexpr unsigned char indefinis[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    for (int b = 0; b < 256; ++b) {
        const std::string octet(1, static_cast<char>(b));
        const std::string utf8 = Cp1252VersUtf8(octet);
        const auto retour = Utf8VersCp1252(utf8);
        if (!retour || *retour != octet || !Utf8Valide(utf8))
            std::abort();
        for (unsigned char i : indefinis)
            if (b == i && UnicodeDeCp1252(i) != i)
                std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *octets, std::size_t taille) {
    const std::string_view texte(reinterpret_cast<const char *>(octets), taille);

    const std::string utf8 = Cp1252VersUtf8(texte);
    const auto retour = Utf8VersCp1252(utf8);
    if (!Utf8Valide(utf8) || !retour || *retour != texte)
        std::abort();

    if (const auto cp1252 = Utf8VersCp1252(texte)) {
        if (Cp1252VersUtf8(*cp1252) != texte || cp1252->size() > texte.size())
            std::abort();
    }
    return 0;
}
