// Windows-1252 to and from UTF-8.
#include "systeme/texte.h"

namespace {

// Code points of the bytes 0x80 to 0x9F; the undefined ones keep their own value.
constexpr char32_t kPlage80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The lead byte holds the top bits and the length, and each following byte holds six more bits.
// The euro sign, U+20AC, takes the last branch: 0x20AC >> 12 is 2, giving 0xE2, then 0x82 and
// 0xAC. There is no four-byte form, so a code point above U+FFFF must not be passed; the callers
// pass what UnicodeDeCp1252 returns, at most U+2122.
void AjouteUtf8(std::string &sortie, char32_t u) {
    if (u < 0x80) {
        sortie += static_cast<char>(u);
    } else if (u < 0x800) {
        sortie += static_cast<char>(0xC0 | (u >> 6));
        sortie += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        // Every Windows-1252 character lies in the basic plane.
        sortie += static_cast<char>(0xE0 | (u >> 12));
        sortie += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (u & 0x3F));
    }
}

// Decodes one UTF-8 sequence at `i` (advanced past it); nothing if the sequence is invalid
// (truncated, overlong, surrogate, beyond U+10FFFF).
std::optional<char32_t> LitUtf8(std::string_view texte, std::size_t &i) {
    // Read as unsigned, since a plain char may be signed and bytes from 0x80 up would then fail
    // the comparisons. The caller must make sure that `i` is inside the text.
    const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(texte[k]); };
    const unsigned char tete = octet(i);
    int suite;
    char32_t u;
    char32_t minimum;
    if (tete < 0x80) {
        ++i;
        return tete;
    } else if ((tete & 0xE0) == 0xC0) {
        suite = 1;
        u = tete & 0x1F;
        // `minimum` is the smallest code point that needs this length. The bytes C0 80 would
        // decode to 0, which is below 0x80 and so refused as overlong.
        minimum = 0x80;
    } else if ((tete & 0xF0) == 0xE0) {
        suite = 2;
        u = tete & 0x0F;
        minimum = 0x800;
    } else if ((tete & 0xF8) == 0xF0) {
        suite = 3;
        u = tete & 0x07;
        minimum = 0x10000;
    } else {
        // A continuation byte (0x80 to 0xBF) or one from 0xF8 up cannot start a sequence.
        return std::nullopt;
    }
    // The bytes left include the lead byte, so there must be more of them than `suite`: a lone
    // 0xC3 at the end leaves 1, not enough for its one continuation byte.
    if (texte.size() - i <= static_cast<std::size_t>(suite)) {
        return std::nullopt;
    }
    for (int k = 1; k <= suite; ++k) {
        const unsigned char c = octet(i + k);
        if ((c & 0xC0) != 0x80) {
            return std::nullopt;
        }
        u = (u << 6) | (c & 0x3F);
    }
    if (u < minimum || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) {
        return std::nullopt;
    }
    // On failure `i` has not moved, so a caller must stop there or it would loop for ever on the
    // same byte.
    i += suite + 1;
    return u;
}

// U+241B SYMBOL FOR ESCAPE in UTF-8.
constexpr std::string_view kEchappement = "\xE2\x90\x9B";

// The bytes a name may hold that a line of text cannot show: C0 controls, DEL, and those standing
// for the C1 controls U+0081, U+008D, U+008F, U+0090, U+009D.
bool AEchapper(unsigned char octet) {
    return octet < 0x20 || octet == 0x7F || octet == 0x81 || octet == 0x8D || octet == 0x8F ||
           octet == 0x90 || octet == 0x9D;
}

// Lower-case digits give -1 like any other character, as NomVersTexte writes upper case: "␛0a" is
// refused where "␛0A" is a line feed.
int ValeurHexa(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

char32_t UnicodeDeCp1252(unsigned char octet) {
    return octet >= 0x80 && octet <= 0x9F ? kPlage80[octet - 0x80] : octet;
}

std::optional<char> Cp1252DeUnicode(char32_t unicode) {
    // U+0080 to U+009F are left to the table: U+0081 finds its own byte there, but U+0080 finds
    // none, since byte 0x80 is the euro sign.
    if (unicode < 0x80 || (unicode >= 0xA0 && unicode <= 0xFF)) {
        return static_cast<char>(unicode);
    }
    for (int k = 0; k < 32; ++k) {
        if (kPlage80[k] == unicode) {
            // The position in the table gives the byte back: U+0153 is at index 28, hence 0x9C.
            return static_cast<char>(0x80 + k);
        }
    }
    return std::nullopt;
}

std::string Cp1252VersUtf8(std::string_view cp1252) {
    std::string sortie;
    sortie.reserve(cp1252.size());
    for (char c : cp1252) {
        AjouteUtf8(sortie, UnicodeDeCp1252(static_cast<unsigned char>(c)));
    }
    return sortie;
}

std::optional<std::string> Utf8VersCp1252(std::string_view utf8) {
    std::string sortie;
    sortie.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto u = LitUtf8(utf8, i);
        if (!u) {
            return std::nullopt;
        }
        const auto octet = Cp1252DeUnicode(*u);
        if (!octet) {
            return std::nullopt;
        }
        sortie += *octet;
    }
    return sortie;
}

bool EstUtf8(std::string_view texte) {
    std::size_t i = 0;
    while (i < texte.size())
        if (!LitUtf8(texte, i))
            return false;
    return true;
}

// The views point into the caller's bytes, which must outlive them. Empty lines between others are
// kept, so that positions still match the file: "a\r\n\r\nb\n\n" gives "a", "" and "b".
std::vector<std::string_view> LignesDuFichier(std::string_view octets) {
    std::vector<std::string_view> lignes;
    while (!octets.empty()) {
        const auto fin = octets.find('\n');
        std::string_view ligne = octets.substr(0, fin);
        if (ligne.ends_with('\r'))
            ligne.remove_suffix(1);
        lignes.push_back(ligne);
        // A last line without LF uses up all that is left, which ends the loop.
        octets.remove_prefix(fin == std::string_view::npos ? octets.size() : fin + 1);
    }
    while (!lignes.empty() && lignes.back().empty())
        lignes.pop_back();
    return lignes;
}

std::string NomVersTexte(std::string_view cp1252) {
    static constexpr char kHexa[] = "0123456789ABCDEF";
    if (cp1252.empty())
        return std::string(kEchappement);
    std::string sortie;
    sortie.reserve(cp1252.size());
    for (char c : cp1252) {
        const auto octet = static_cast<unsigned char>(c);
        if (AEchapper(octet))
            sortie.append(kEchappement).append(1, kHexa[octet >> 4]).append(1, kHexa[octet & 0xF]);
        else
            AjouteUtf8(sortie, UnicodeDeCp1252(octet));
    }
    return sortie;
}

std::optional<std::string> NomDepuisTexte(std::string_view utf8) {
    // Tested before the loop, which would refuse an escape symbol with no digits after it.
    if (utf8 == kEchappement)
        return std::string();
    if (utf8.empty())
        return std::nullopt;
    std::string nom;
    while (true) {
        const auto echappement = utf8.find(kEchappement);
        // Without an escape symbol left, `echappement` is npos and the piece is the whole
        // remainder, possibly empty when the name ends with an escaped byte.
        const auto clair = Utf8VersCp1252(utf8.substr(0, echappement));
        if (!clair)
            return std::nullopt;
        // A byte that has to be escaped is refused when it stands plainly, so a name has one
        // accepted spelling.
        for (char c : *clair)
            if (AEchapper(static_cast<unsigned char>(c)))
                return std::nullopt;
        nom += *clair;
        if (echappement == std::string_view::npos)
            return nom;
        utf8.remove_prefix(echappement + kEchappement.size());
        const int fort = utf8.size() >= 2 ? ValeurHexa(utf8[0]) : -1;
        const int faible = utf8.size() >= 2 ? ValeurHexa(utf8[1]) : -1;
        // Only bytes that NomVersTexte would escape are accepted: "␛09" gives 0 * 16 + 9, a tab,
        // but "␛41" is refused because "A" is written plainly.
        if (fort < 0 || faible < 0 || !AEchapper(static_cast<unsigned char>(fort * 16 + faible)))
            return std::nullopt;
        nom += static_cast<char>(fort * 16 + faible);
        utf8.remove_prefix(2);
    }
}

// Works on bytes, without decoding. In valid UTF-8 0xC2 is a lead byte and nothing else, so the
// pair test cannot match across two characters.
bool ContientControle(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // C1 controls are U+0080 to U+009F: 0xC2 then 0x80 to 0x9F.
        const auto suivant = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0;
        const bool c1 = c == 0xC2 && suivant >= 0x80 && suivant <= 0x9F;
        if (c < 0x20 || c == 0x7F || c1)
            return true;
    }
    return false;
}
