// Reading fibres-courantes.csv from the data folder on first use, and the imports' fibre.
#include "etat/fibres_courantes.h"

#include <QFile>
#include <cstring>

#include "etat/etat_module.h"
#include "langues/traducteur.h"
#include "plateforme/donnees.h"
#include "portions/fibres.h"
#include "systeme/fichiers.h"

namespace {

// Far above the file we ship (about 20 KB).
constexpr std::size_t kTailleMaxFibres = 4u << 20;

std::optional<TTableFibres> &Courantes() {
    static std::optional<TTableFibres> table;
    return table;
}

struct TFibresImportees {
    TAliment_contenu contenu; // the food as the import left it in the table
    std::optional<float> fibres;
};

std::map<std::string, TFibresImportees, std::less<>> &Importees() {
    static std::map<std::string, TFibresImportees, std::less<>> importees;
    return importees;
}

bool MemeAliment(const TAliment_contenu &a, const TAliment_contenu &b) {
    return std::memcmp(&a.glucides, &b.glucides, 4 * sizeof(float)) == 0 && a.groupe == b.groupe;
}

} // namespace

std::optional<float> FibresDe(const std::string &nom) {
    const auto dans = TableauDisponibles.find(nom);
    if (const auto importe = Importees().find(nom); importe != Importees().end()) {
        // A food edited or replaced since is no longer the one the import described.
        if (dans != TableauDisponibles.end() && MemeAliment(dans->second, importe->second.contenu))
            return importe->second.fibres;
    }
    auto &table = Courantes();
    if (!table) {
        table.emplace();
        // A missing or damaged file leaves every common food's fibre unknown.
        const TContenuFichier fichier = LitFichierEntier(
            QFile::encodeName(CheminDonnees(QStringLiteral("fibres-courantes.csv"))).toStdString(),
            kTailleMaxFibres);
        if (fichier.etat == TContenuFichier::Lu)
            table->Lit(fichier.octets);
    }
    return table->Fibres(nom, Traducteur::LangueCourante());
}

void RetiensFibresImportees(const std::map<std::string, std::optional<float>> &fibres) {
    for (const auto &[nom, valeur] : fibres)
        if (const auto dans = TableauDisponibles.find(nom); dans != TableauDisponibles.end())
            Importees()[nom] = {dans->second, valeur};
}

void OublieFibres() {
    Courantes().reset();
    Importees().clear();
}
