// Windows-1252 text to and from QString.
#include "plateforme/texte_qt.h"

#include "plateforme/locale.h"
#include "systeme/nombres.h"
#include "systeme/texte.h"

namespace {

// Walks the code points of a QString; an unpaired surrogate is passed on as is (and so
// has no Windows-1252 byte).
template <typename F> bool PourChaqueCaractere(const QString &texte, F &&f) {
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t u = texte.at(i).unicode();
        // A surrogate pair counts as one character: D83D DE00 reaches `f` once, as U+1F600, so the
        // approximate conversion writes one '?' for it, not two.
        if (QChar::isHighSurrogate(u) && i + 1 < n && texte.at(i + 1).isLowSurrogate()) {
            u = QChar::surrogateToUcs4(texte.at(i), texte.at(i + 1));
            ++i;
        }
        // The first refusal ends the walk; an empty text is never refused and gives true.
        if (!f(u)) {
            return false;
        }
    }
    return true;
}

} // namespace

QString VersQString(std::string_view cp1252) {
    // Windows-1252 is Latin-1 but for 0x80 to 0x9F.
    QString sortie = QString::fromLatin1(cp1252.data(), static_cast<qsizetype>(cp1252.size()));
    // Latin-1 leaves byte 0x80 as U+0080, where Windows-1252 has the euro sign, U+20AC. Each byte
    // stays one UTF-16 unit, so the text can be mended in place.
    for (QChar &c : sortie)
        if (c.unicode() >= 0x80 && c.unicode() <= 0x9F)
            c = QChar(static_cast<char16_t>(UnicodeDeCp1252(static_cast<unsigned char>(c.unicode()))));
    return sortie;
}

QString VersQString(std::string_view cp1252, const QString &montre) {
    // One byte makes one unit, so texts of different lengths cannot match, and the loop below may
    // index both with the same `i`.
    if (montre.size() != static_cast<qsizetype>(cp1252.size()))
        return VersQString(cp1252);
    for (qsizetype i = 0; i < montre.size(); ++i) {
        const auto octet = static_cast<unsigned char>(cp1252[static_cast<std::size_t>(i)]);
        const auto u = static_cast<char16_t>(
            octet >= 0x80 && octet <= 0x9F ? UnicodeDeCp1252(octet) : char32_t{octet});
        if (montre[i].unicode() != u)
            return VersQString(cp1252);
    }
    return montre;
}

std::optional<std::string> DepuisQString(const QString &texte) {
    std::string sortie;
    // Enough for the whole text, as a character takes at least one unit and gives at most one
    // byte.
    sortie.reserve(static_cast<std::size_t>(texte.size()));
    const bool complet = PourChaqueCaractere(texte, [&](char32_t u) {
        const auto octet = Cp1252DeUnicode(u);
        if (octet) {
            sortie += *octet;
        }
        return octet.has_value();
    });
    if (!complet) {
        // The bytes gathered before the refused character are dropped, so a caller never gets a
        // shortened text.
        return std::nullopt;
    }
    return sortie;
}

std::string DepuisQStringApprox(const QString &texte) {
    std::string sortie;
    sortie.reserve(static_cast<std::size_t>(texte.size()));
    PourChaqueCaractere(texte, [&](char32_t u) {
        sortie += Cp1252DeUnicode(u).value_or('?');
        return true;
    });
    return sortie;
}

char SeparateurDecimal(const QLocale &locale) {
    const auto separateur = DepuisQString(locale.decimalPoint());
    // A separator outside Windows-1252 or of several bytes falls through to the point.
    if (separateur && separateur->size() == 1) {
        return separateur->front();
    }
    return '.';
}

QString TexteNombre(double valeur, int decimales) {
    return VersQString(FormatMotif(valeur, decimales == 0 ? "0" : "0.0", SeparateurDecimalLocal()));
}

QLocale LocaleDesNombres() {
    // Only a comma selects French; any other separator gets the C locale, which writes a point.
    return SeparateurDecimalLocal() == ',' ? QLocale(QLocale::French) : QLocale::c();
}
