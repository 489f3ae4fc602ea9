// Qt's own texts (message box buttons, file and print dialogs, the help viewer's Close) in the
// interface language, from Qt's translation files.
#pragma once

#include <QString>

// Makes Qt's own texts follow the language of code `langue` ("fr", "en"): Qt's translator of
// that language replaces the previous one. Without a translation file Qt speaks English.
void TraduitQtEn(const QString &langue);
