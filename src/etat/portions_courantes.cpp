// Reading portions-courantes.csv from the data folder, on first use.
#include "etat/portions_courantes.h"

#include <QFile>
#include <optional>

#include "langues/traducteur.h"
#include "plateforme/donnees.h"
#include "systeme/fichiers.h"

namespace {

// Far above the file we ship (about 40 KB).
constexpr std::size_t kTailleMaxPortions = 4u << 20;

std::optional<TTablePortions> &Table() {
    static std::optional<TTablePortions> table;
    return table;
}

} // namespace

const std::vector<TPortion> &PortionsDe(const std::string &nomAliment) {
    auto &table = Table();
    if (!table) {
        table.emplace();
        // A missing or damaged file leaves every food without portions: grams still work.
        const TContenuFichier fichier = LitFichierEntier(
            QFile::encodeName(CheminDonnees(QStringLiteral("portions-courantes.csv")))
                .toStdString(),
            kTailleMaxPortions);
        if (fichier.etat == TContenuFichier::Lu)
            table->Lit(fichier.octets);
    }
    return table->Portions(nomAliment, Traducteur::LangueCourante());
}

void OubliePortions() {
    Table().reset();
}
