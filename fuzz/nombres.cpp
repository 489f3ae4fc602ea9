// Number texts: any text is read without fault and gives a finite float or nothing; any value
// shown with a pattern reads back as that value to the pattern's precision.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "systeme/nombres.h"

namespace {

constexpr std::string_view kMotifs[] = {"000.0", "000.0 ", "00.0", ".0", "00.", "0 ", "######"};

int Decimales(std::string_view motif) {
    const auto point = motif.find('.');
    if (point == std::string_view::npos)
        return 0;
    int n = 0;
    for (char c : motif.substr(point + 1))
        n += c == '0' || c == '#';
    return n;
}

// Shows `valeur` with every pattern and reads it back.
void RelitAffiche(double valeur, char separateur) {
    for (std::string_view motif : kMotifs) {
        const std::string texte = FormatMotif(valeur, motif, separateur);
        const double precision = 0.5 * std::pow(10.0, -Decimales(motif));
        // The text is the value rounded to the pattern; the float read is nearest to that.
        const double tolerance = precision * 1.000001 + std::fabs(valeur) * 1.2e-7;
        if (texte.empty()) { // "######" shows nothing for what rounds to zero
            if (std::fabs(valeur) >= precision * 1.000001)
                std::abort();
            continue;
        }
        const std::optional<float> lu = LitDecimal(texte, separateur);
        if (std::fabs(valeur) <= FLT_MAX) {
            if (!lu || std::fabs(static_cast<double>(*lu) - valeur) > tolerance)
                std::abort();
        } else if (lu && std::fabs(static_cast<double>(*lu) - valeur) > tolerance) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *octets, std::size_t taille) {
    if (taille == 0)
        return 0;
    const char separateur = (octets[0] & 1) ? ',' : '.';
    const std::string_view texte(reinterpret_cast<const char *>(octets + 1), taille - 1);

    // Any text: a finite float or nothing, and what is read shows and reads back.
    if (const std::optional<float> lu = LitDecimal(texte, separateur)) {
        if (!std::isfinite(*lu))
            std::abort();
        RelitAffiche(*lu, separateur);
    }
    // Any bits as a float or a double value, NaN and infinities included.
    if (texte.size() >= sizeof(double)) {
        double d;
        std::memcpy(&d, texte.data(), sizeof d);
        float f;
        std::memcpy(&f, texte.data(), sizeof f);
        for (double valeur : {d, static_cast<double>(f)}) {
            if (std::isfinite(valeur))
                RelitAffiche(valeur, separateur);
            else
                for (std::string_view motif : kMotifs)
                    if (LitDecimal(FormatMotif(valeur, motif, separateur), separateur))
                        std::abort();
        }
    }
    return 0;
}
