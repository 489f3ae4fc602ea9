// Food file bytes for tests: one 40-byte record, and a whole file read back or written.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cstring>

// Builds, reads and writes the bytes of food files. A record is the name in 20 bytes, cut or
// padded with spaces, four floats in memory order from byte 20, the group in byte 36, then three
// zero bytes.
inline QByteArray Enregistrement(const char *nom, float g, float p, float l, float q,
                                 unsigned groupe) {
    QByteArray r(40, '\0');
    std::memset(r.data(), ' ', 20);
    std::memcpy(r.data(), nom, std::min<std::size_t>(std::strlen(nom), 20));
    const float valeurs[] = {g, p, l, q};
    std::memcpy(r.data() + 20, valeurs, 16);
    r[36] = static_cast<char>(groupe);
    return r;
}

// A missing file and an empty one both give an empty array.
inline QByteArray LitFichier(const QString &chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool EcritFichier(const QString &chemin, const QByteArray &octets) {
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}
