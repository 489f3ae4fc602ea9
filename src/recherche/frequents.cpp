// The counts of the foods the user took lately, kept by name and placed at the finder's positions.
#include "recherche/recherche.h"

#include <algorithm>

// Turns a list of names and counts into one count per finder position. FixeFois keeps the positive
// counts sorted by name, PlaceFois looks up the name at each position among them, and SuitFois
// skips both steps while the version it last followed is unchanged.
void TChercheurAliments::FixeFois(const std::vector<TAlimentFrequent> &liste) {
    frequents.clear();
    for (const TAlimentFrequent &f : liste)
        if (f.fois > 0)
            frequents.emplace_back(f.nom, static_cast<std::uint32_t>(f.fois));
    // A name given twice counts once, its highest count.
    std::sort(frequents.begin(), frequents.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first < b.first : a.second > b.second;
    });
    frequents.erase(std::unique(frequents.begin(), frequents.end(),
                                [](const auto &a, const auto &b) { return a.first == b.first; }),
                    frequents.end());
    // Forgets the followed version, so the next SuitFois applies its list again; SuitFois
    // therefore records its version only after this call.
    versionFois.reset();
    PlaceFois();
}

void TChercheurAliments::SuitFois(const TFoisAliments &suivi) {
    if (versionFois == suivi.version)
        return;
    FixeFois(suivi.aliments ? *suivi.aliments : std::vector<TAlimentFrequent>());
    versionFois = suivi.version;
}

void TChercheurAliments::PlaceFois() {
    fois.clear();
    if (frequents.empty())
        return;
    const auto n = static_cast<std::uint32_t>(Taille());
    fois.assign(n, 0);
    const auto avant = [](const std::pair<std::string, std::uint32_t> &f, std::string_view nom) {
        return std::string_view(f.first) < nom;
    };
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::string_view nom = Nom(i);
        // The search needs the byte order FixeFois sorted by; names are compared unfolded, so case
        // and accents count.
        const auto f = std::lower_bound(frequents.begin(), frequents.end(), nom, avant);
        if (f != frequents.end() && f->first == nom)
            fois[i] = f->second;
    }
}
