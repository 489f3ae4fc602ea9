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
        if (QChar::isHighSurrogate(u) && i + 1 < n && texte.at(i + 1).isLowSurrogate()) {
            u = QChar::surrogateToUcs4(texte.at(i), texte.at(i + 1));
            ++i;
        }
        if (!f(u)) {
            return false;
        }
    }
    return true;
}

} // namespace

QString VersQString(const std::string &cp1252) {
    QString sortie;
    sortie.reserve(static_cast<qsizetype>(cp1252.size()));
    for (char c : cp1252) {
        sortie += QChar(static_cast<char16_t>(UnicodeDeCp1252(static_cast<unsigned char>(c))));
    }
    return sortie;
}

std::optional<std::string> DepuisQString(const QString &texte) {
    std::string sortie;
    sortie.reserve(static_cast<std::size_t>(texte.size()));
    const bool complet = PourChaqueCaractere(texte, [&](char32_t u) {
        const auto octet = Cp1252DeUnicode(u);
        if (octet) {
            sortie += *octet;
        }
        return octet.has_value();
    });
    if (!complet) {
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
    if (separateur && separateur->size() == 1) {
        return separateur->front();
    }
    return '.';
}

QString TexteNombre(double valeur, int decimales) {
    return VersQString(FormatMotif(valeur, decimales == 0 ? "0" : "0.0", SeparateurDecimalLocal()));
}

QLocale LocaleDesNombres() {
    return SeparateurDecimalLocal() == ',' ? QLocale(QLocale::French) : QLocale::c();
}
