// The message that lists the foods a meal or day file names and the food table lacks: a heading
// line, the first twenty in file order, then the others counted in the interface language.
#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include "langues/traducteur.h"

struct CasManquants {
    int manquants;
    langues langue;
    const char *reste; // UTF-8 regular expression of the last line; nullptr: none
};

inline constexpr CasManquants kCasManquants[] = {
    {20, francais, nullptr},
    {21, francais, "^… et 1 autre$"},
    {1234, francais, "^… et 1[\\s\u00A0\u202F]214 autres$"},
    {1234, anglais, "^… and 1,214 more$"},
};

inline QString NomManquant(int k) {
    return QStringLiteral("Inconnu %1").arg(k, 4, 10, QLatin1Char('0'));
}

// The file lines of `n` missing foods, 10 g each.
inline QByteArray LignesManquantes(int n) {
    QByteArray octets;
    for (int k = 1; k <= n; ++k)
        octets += (NomManquant(k) + QStringLiteral(";10\n")).toUtf8();
    return octets;
}

inline void VerifieMessageManquants(const QString &message, const CasManquants &c) {
    QStringList lignes = message.split(QLatin1Char('\n'));
    ASSERT_FALSE(lignes.isEmpty()) << message.toStdString();
    lignes.removeFirst();
    QStringList attendus;
    for (int k = 1; k <= 20; ++k)
        attendus << NomManquant(k);
    if (c.reste) {
        ASSERT_FALSE(lignes.isEmpty());
        const QString reste = lignes.takeLast();
        EXPECT_TRUE(QRegularExpression(QString::fromUtf8(c.reste)).match(reste).hasMatch())
            << message.toStdString();
    }
    EXPECT_EQ(lignes, attendus);
}
