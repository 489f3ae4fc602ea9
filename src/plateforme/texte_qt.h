// Windows-1252 texts of the model to and from QString, and the locale's decimal separator.
#pragma once

#include <QLocale>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

QString VersQString(std::string_view cp1252);
// The same text, as `montre` itself (shared, nothing converted) when that is already it: a
// table made again mostly shows the texts it showed.
QString VersQString(std::string_view cp1252, const QString &montre);
// Nothing when a character cannot be held in Windows-1252.
std::optional<std::string> DepuisQString(const QString &texte);
// Every character that Windows-1252 cannot hold becomes '?'.
std::string DepuisQStringApprox(const QString &texte);

// The locale's decimal separator when it is one Windows-1252 byte, otherwise '.'.
char SeparateurDecimal(const QLocale &locale);

// A number as the program writes it: the user's decimal separator, `decimales` digits after it
// (0 or 1), no thousands separator.
QString TexteNombre(double valeur, int decimales);
// The locale spin boxes take, so that they read and write the user's decimal separator.
QLocale LocaleDesNombres();
