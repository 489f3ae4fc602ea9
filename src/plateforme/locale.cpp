#include "plateforme/locale.h"

#include <QLocale>

#include "plateforme/texte_qt.h"

namespace {
std::optional<std::string> &NomSimule() {
    static std::optional<std::string> nom;
    return nom;
}
std::optional<char> &SeparateurSimule() {
    static std::optional<char> separateur;
    return separateur;
}
} // namespace

std::string NomLangueNative() {
    if (NomSimule())
        return *NomSimule();
    const QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C)
        return {};
    return DepuisQString(locale.nativeLanguageName()).value_or(std::string());
}

char SeparateurDecimalLocal() {
    if (SeparateurSimule())
        return *SeparateurSimule();
    return SeparateurDecimal(QLocale::system());
}

void SimuleLocale(std::optional<std::string> nomLangue, std::optional<char> separateur) {
    NomSimule() = std::move(nomLangue);
    SeparateurSimule() = separateur;
}
