// The examples marked in the README and the two help files: each passage between
// "<!-- exemple ID LANGUE -->" and "<!-- fin -->", its quoted texts, as the test reads
// them.
#pragma once

#include <QString>
#include <QStringList>
#include <fstream>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

struct Exemple {
    std::string document; // its path in the sources
    std::string id;       // the case that drives it
    std::string langue;   // "fr" or "en": the program's language for it
    int ligne = 0;        // of the marker, for the messages
    std::string brut;     // the passage as written
    QString texte;        // the passage, tags and line breaks taken out
    QStringList citations; // what it quotes, in order: `…` in the README, « » or "…" in the help
};

namespace exemples {

inline const std::vector<std::string> &Documents() {
    static const std::vector<std::string> documents{"README.md", "resources/aide/Nutrigon.hlp",
                                                    "resources/aide/Mealgon.hlp"};
    return documents;
}

inline std::string Lit(const std::string &chemin) {
    std::ifstream f(std::string(NUTRIGON_SOURCES "/") + chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The passage as it reads: tags out, runs of spaces and line breaks made one space.
inline QString TexteLu(const std::string &brut) {
    QString t;
    bool dansBalise = false;
    for (const QChar c : QString::fromUtf8(brut)) {
        if (c == QLatin1Char('<'))
            dansBalise = true;
        else if (c == QLatin1Char('>') && dansBalise)
            dansBalise = false;
        else if (!dansBalise)
            t += c;
    }
    t.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&amp;"),
                                                                  QStringLiteral("&"));
    return t.simplified();
}

inline QStringList Citations(const QString &texte, bool readme, bool francais) {
    const QString ouvre = readme ? QStringLiteral("`")
                          : francais ? QStringLiteral("\u00AB")
                                     : QStringLiteral("\"");
    const QString ferme = readme ? ouvre : francais ? QStringLiteral("\u00BB") : ouvre;
    QStringList citations;
    for (qsizetype i = texte.indexOf(ouvre); i >= 0; i = texte.indexOf(ouvre, i)) {
        const qsizetype fin = texte.indexOf(ferme, i + 1);
        if (fin < 0)
            break;
        citations << texte.mid(i + 1, fin - i - 1).trimmed();
        i = fin + 1;
    }
    return citations;
}

// Every marked example of the three documents, in their order.
inline std::vector<Exemple> Tous() {
    std::vector<Exemple> tous;
    const std::string debut = "<!-- exemple ";
    const std::string finMarque = "<!-- fin -->";
    for (const std::string &document : Documents()) {
        const std::string texte = Lit(document);
        const bool readme = document == "README.md";
        const std::string langueDoc =
            texte.find("<html lang=\"fr\">") != std::string::npos ? "fr" : "en";
        for (std::size_t i = texte.find(debut); i != std::string::npos;
             i = texte.find(debut, i + 1)) {
            const std::size_t finEntete = texte.find("-->", i);
            const std::size_t fin = texte.find(finMarque, finEntete);
            Exemple e;
            e.document = document;
            e.ligne = 1 + static_cast<int>(std::count(texte.begin(), texte.begin() + i, '\n'));
            std::istringstream entete(texte.substr(i + debut.size(), finEntete - i - debut.size()));
            entete >> e.id >> e.langue;
            if (e.langue.empty())
                e.langue = langueDoc;
            if (fin != std::string::npos &&
                texte.find(debut, finEntete) > fin) // an example left open reads as empty
            {
                e.brut = texte.substr(finEntete + 3, fin - finEntete - 3);
                e.texte = TexteLu(e.brut);
            }
            e.citations = Citations(e.texte, readme, !readme && langueDoc == "fr");
            tous.push_back(e);
        }
    }
    return tous;
}

} // namespace exemples
