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

class Traducteur;

// A key of the translation table, translated and made a QString.
QString Tr(const Traducteur &traducteur, const std::string &cle);
// Texts of our own that the translation table does not hold (UTF-8), in the current language.
QString SelonLangue(const char *enFrancais, const char *enAnglais);
