// Windows-1252 texts of the model to and from QString, and the locale's decimal separator.
#pragma once

#include <QLocale>
#include <QString>
#include <optional>
#include <string>

QString VersQString(const std::string &cp1252);
// Nothing when a character cannot be held in Windows-1252.
std::optional<std::string> DepuisQString(const QString &texte);
// Every character that Windows-1252 cannot hold becomes '?'.
std::string DepuisQStringApprox(const QString &texte);

// The locale's decimal separator when it is one Windows-1252 byte, otherwise '.'.
char SeparateurDecimal(const QLocale &locale);
