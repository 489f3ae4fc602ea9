// The user's locale: language name, interface language and decimal separator; simulated in tests.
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
std::optional<std::string> &LocaleSimulee() {
    static std::optional<std::string> locale;
    return locale;
}
QLocale LocaleUtilisateur() {
    if (LocaleSimulee())
        return QLocale(QString::fromStdString(*LocaleSimulee()));
    return QLocale::system();
}
} // namespace

std::string NomLangueNative() {
    if (NomSimule())
        return *NomSimule();
    const QLocale locale = LocaleUtilisateur();
    if (locale.language() == QLocale::C)
        return {};
    // The name of the language itself: the locale's own may name the country's variant
    // ("français canadien").
    return DepuisQString(QLocale(locale.language()).nativeLanguageName()).value_or(std::string());
}

langues LangueDuLocale() {
    return NomLangueNative() == "fran\xE7"
                                "ais"
               ? francais
               : anglais;
}

char SeparateurDecimalLocal() {
    if (SeparateurSimule())
        return *SeparateurSimule();
    return SeparateurDecimal(LocaleUtilisateur());
}

void SimuleLocale(std::optional<std::string> nomLangue, std::optional<char> separateur) {
    NomSimule() = std::move(nomLangue);
    SeparateurSimule() = separateur;
}

void SimuleLocaleSysteme(std::optional<std::string> nomLocale) {
    LocaleSimulee() = std::move(nomLocale);
}
