// Number patterns and decimal parsing.
#include "systeme/nombres.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace {

bool EstChiffreMotif(char c) {
    return c == '0' || c == '#';
}
bool EstChiffre(char c) {
    return c >= '0' && c <= '9';
}
bool EstBlanc(char c) {
    return c == ' ' || c == '\t';
}

// |valeur| in decimal, first taken to 15 significant digits (what a double holds faithfully),
// then rounded half away from zero to `decimales` decimals, into `gardes`: the integer part
// without leading zeros (none for zero), then exactly `decimales` digits of fraction. Returns
// the count of integer digits. One buffer and no copies: the meal table formats five numbers a
// row, for meals of thousands of foods.
std::size_t Decimales(double valeur, int decimales, std::string &gardes) {
    // Most values are rounded in one multiplication: |valeur| x 10^decimales + 1/2, floored.
    // The 15 digits differ from |valeur| by at most half a unit of their last digit, under
    // 10^-14 of it; with the multiplication's own error, a result that far from a whole number
    // floors as they would. Nearer (a half exactly, 0.25 to one decimal) or beyond 10^12, the
    // digits are written out.
    static constexpr double kPuissances[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
    const double absolue = std::fabs(valeur);
    if (decimales >= 0 && decimales < static_cast<int>(std::size(kPuissances))) {
        const double y = absolue * kPuissances[decimales];
        const double t = y + 0.5;
        const double arrondi = std::floor(t);
        const double reste = t - arrondi;
        const double marge = t * 4.5e-16 + y * 1e-14;
        if (t < 1e12 && reste > marge && reste < 1 - marge) {
            char tampon[24];
            const auto fin =
                std::to_chars(tampon, tampon + sizeof tampon, static_cast<std::uint64_t>(arrondi))
                    .ptr;
            const auto chiffres = static_cast<std::size_t>(fin - tampon);
            const auto fraction = static_cast<std::size_t>(decimales);
            // Zero has no integer digit, and every decimal its digit.
            gardes.clear();
            if (arrondi == 0) {
                gardes.append(fraction, '0');
                return 0;
            }
            if (chiffres < fraction)
                gardes.append(fraction - chiffres, '0');
            gardes.append(tampon, chiffres);
            return chiffres > fraction ? chiffres - fraction : 0;
        }
    }
    // The same correctly rounded 15 digits as printf's "%.14e", several times faster.
    char tampon[40];
    const auto fin = std::to_chars(tampon, tampon + sizeof tampon - 1, absolue,
                                   std::chars_format::scientific, 14)
                         .ptr;
    *fin = '\0';
    char chiffres[16];
    int nombre = 0;
    const char *c = tampon;
    for (; *c != 'e'; ++c)
        if (EstChiffre(*c) && nombre < 16)
            chiffres[nombre++] = *c;
    const int exposant = std::atoi(c + 1);

    // chiffres = d0 d1 ... d14 with the value d0.d1...d14 x 10^exposant.
    // Digit i stands for 10^(exposant - i); keep those down to 10^-decimales.
    const int garde = exposant + 1 + decimales; // count of digits kept from d0
    gardes.clear();                             // kept digits, most significant first
    bool arrondiHaut = false;
    if (garde <= 0) {
        arrondiHaut = garde == 0 && chiffres[0] >= '5';
    } else {
        for (int i = 0; i < garde; ++i)
            gardes += i < nombre ? chiffres[i] : '0';
        arrondiHaut = garde < nombre && chiffres[garde] >= '5';
    }
    if (arrondiHaut) {
        int i = static_cast<int>(gardes.size()) - 1;
        for (; i >= 0 && gardes[i] == '9'; --i)
            gardes[i] = '0';
        if (i >= 0)
            ++gardes[i];
        else
            gardes.insert(gardes.begin(), '1');
    }
    // gardes is the value times 10^decimales; pad so that every decimal has its digit.
    const auto fraction = static_cast<std::size_t>(decimales);
    if (gardes.size() < fraction)
        gardes.insert(0, fraction - gardes.size(), '0');
    const std::size_t entiers = gardes.size() - fraction;
    std::size_t zeros = 0;
    while (zeros < entiers && gardes[zeros] == '0')
        ++zeros;
    gardes.erase(0, zeros);
    return entiers - zeros;
}

} // namespace

std::string FormatMotif(double valeur, std::string_view motif, char separateur) {
    if (std::isnan(valeur)) {
        return "NAN";
    }
    if (std::isinf(valeur)) {
        return valeur < 0 ? "-INF" : "INF";
    }

    const auto point = motif.find('.');
    const std::string_view partieEntiere = motif.substr(0, point);
    const std::string_view partieDecimale =
        point == std::string_view::npos ? std::string_view() : motif.substr(point + 1);

    // Integer placeholders, and how many are forced (from the first '0' on).
    int placesEntieres = 0;
    int minimumEntier = 0;
    for (char c : partieEntiere) {
        if (EstChiffreMotif(c)) {
            ++placesEntieres;
            if (c == '0' || minimumEntier > 0) {
                ++minimumEntier;
            }
        }
    }
    // Decimal placeholders, and how many are forced (up to the last '0').
    int decimales = 0;
    int minimumDecimal = 0;
    for (char c : partieDecimale) {
        if (EstChiffreMotif(c)) {
            ++decimales;
            if (c == '0') {
                minimumDecimal = decimales;
            }
        }
    }

    std::string chiffres;
    std::size_t nombreEntiers = Decimales(valeur, decimales, chiffres);
    const bool nul = nombreEntiers == 0 &&
                     chiffres.find_first_not_of('0') == std::string::npos;
    if (static_cast<int>(nombreEntiers) < minimumEntier) {
        chiffres.insert(0, minimumEntier - nombreEntiers, '0');
        nombreEntiers = static_cast<std::size_t>(minimumEntier);
    }
    const std::string_view entiers(chiffres.data(), nombreEntiers);
    const std::string_view fraction(chiffres.data() + nombreEntiers,
                                    chiffres.size() - nombreEntiers);
    int decimalesMontrees = decimales;
    while (decimalesMontrees > minimumDecimal && fraction[decimalesMontrees - 1] == '0') {
        --decimalesMontrees;
    }

    std::string resultat;
    resultat.reserve(motif.size() + entiers.size() + 1);
    if (valeur < 0 && !nul) {
        resultat += '-';
    }
    // Integer placeholder i (from the left) shows the digit of rank placesEntieres - 1 - i;
    // the first one also shows every digit beyond the pattern's count.
    const int longueur = static_cast<int>(entiers.size());
    int place = 0;
    for (char c : partieEntiere) {
        if (!EstChiffreMotif(c)) {
            resultat += c;
            continue;
        }
        const int rang = placesEntieres - 1 - place;
        if (place == 0 && longueur > placesEntieres) {
            resultat.append(entiers, 0, longueur - placesEntieres);
        }
        if (rang < longueur) {
            resultat += entiers[longueur - 1 - rang];
        }
        ++place;
    }
    if (placesEntieres == 0) {
        resultat += entiers; // no integer placeholder: the digits still show, before the point
    }
    if (point != std::string_view::npos) {
        if (decimalesMontrees > 0) {
            resultat += separateur;
        }
        place = 0;
        for (char c : partieDecimale) {
            if (!EstChiffreMotif(c)) {
                resultat += c;
                continue;
            }
            if (place < decimalesMontrees) {
                resultat += fraction[place];
            }
            ++place;
        }
    }
    return resultat;
}

std::string AvecMilliers(std::string_view nombre, std::string_view separateur) {
    const std::size_t debut = !nombre.empty() && nombre[0] == '-' ? 1 : 0;
    std::size_t fin = debut;
    while (fin < nombre.size() && EstChiffre(nombre[fin]))
        ++fin;
    std::string texte(nombre.substr(0, debut));
    for (std::size_t i = debut; i < fin; ++i) {
        if (i > debut && (fin - i) % 3 == 0 && fin - debut > 3)
            texte += separateur;
        texte += nombre[i];
    }
    texte += nombre.substr(fin);
    return texte;
}

std::optional<float> LitDecimal(std::string_view texte, char separateur) {
    while (!texte.empty() && EstBlanc(texte.front())) {
        texte.remove_prefix(1);
    }
    while (!texte.empty() && EstBlanc(texte.back())) {
        texte.remove_suffix(1);
    }

    // Checks the form and copies it with '.' as the point, which from_chars reads.
    std::string normalise;
    bool negatif = false;
    std::size_t i = 0;
    if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) {
        negatif = texte[i] == '-';
        if (negatif) {
            normalise += '-';
        }
        ++i;
    }
    int chiffresEntiers = 0;
    int zerosDeTete = 0; // leading zeros of the mantissa, before its first significant digit
    bool significatif = false;
    int rangPremierSignificatif = 0; // power of ten of the first significant digit
    for (; i < texte.size() && EstChiffre(texte[i]); ++i, ++chiffresEntiers) {
        normalise += texte[i];
        if (!significatif && texte[i] == '0') {
            ++zerosDeTete;
        } else {
            significatif = true;
        }
    }
    int chiffresDecimaux = 0;
    if (i < texte.size() && texte[i] == separateur) {
        normalise += '.';
        for (++i; i < texte.size() && EstChiffre(texte[i]); ++i, ++chiffresDecimaux) {
            normalise += texte[i];
            if (!significatif) {
                if (texte[i] == '0') {
                    ++zerosDeTete;
                } else {
                    significatif = true;
                }
            }
        }
    }
    if (chiffresEntiers + chiffresDecimaux == 0) {
        return std::nullopt;
    }
    rangPremierSignificatif = chiffresEntiers - 1 - zerosDeTete;
    long long exposant = 0;
    if (i < texte.size() && (texte[i] == 'e' || texte[i] == 'E')) {
        normalise += 'e';
        ++i;
        bool exposantNegatif = false;
        if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) {
            exposantNegatif = texte[i] == '-';
            normalise += texte[i];
            ++i;
        }
        const std::size_t debut = i;
        for (; i < texte.size() && EstChiffre(texte[i]); ++i) {
            normalise += texte[i];
            if (exposant < 1'000'000'000) {
                exposant = exposant * 10 + (texte[i] - '0');
            }
        }
        if (i == debut) {
            return std::nullopt;
        }
        if (exposantNegatif) {
            exposant = -exposant;
        }
    }
    if (i != texte.size()) {
        return std::nullopt;
    }

    double valeur = 0;
    const auto [fin, erreur] =
        std::from_chars(normalise.data(), normalise.data() + normalise.size(), valeur);
    if (fin != normalise.data() + normalise.size()) {
        return std::nullopt;
    }
    if (erreur == std::errc::result_out_of_range) {
        // Too small for a double is zero; too large does not convert.
        if (significatif && rangPremierSignificatif + exposant >= 0) {
            return std::nullopt;
        }
        return negatif ? -0.0f : 0.0f;
    }
    if (erreur != std::errc() || !std::isfinite(valeur)) {
        return std::nullopt;
    }
    // Beyond the largest float, a value still rounds to it up to half a step (2^103) above;
    // so the largest float, shown to 15 digits, reads back as itself.
    constexpr double kLimiteArrondi = static_cast<double>(FLT_MAX) + 0x1p103;
    if (std::fabs(valeur) >= kLimiteArrondi) {
        return std::nullopt;
    }
    if (std::fabs(valeur) > FLT_MAX) {
        return negatif ? -FLT_MAX : FLT_MAX;
    }
    return static_cast<float>(valeur);
}

std::string TexteDecimalExact(float valeur) {
    // Fixed notation of the largest float takes 39 digits, of the smallest 47 characters.
    char texte[64];
    const float fini = std::isfinite(valeur) && valeur != 0 ? valeur : 0.0f;
    const auto fin = std::to_chars(texte, texte + sizeof texte, fini, std::chars_format::fixed).ptr;
    return std::string(texte, fin);
}
