// The lists of "your foods" kept from one change to the next, each with its version.
#include "etat/vos_aliments.h"

#include <exception>
#include <map>

#include "etat/journee_courante.h"

namespace {

// Keeps the lists of foods the user often takes, one for all meals and one for each meal name, so
// that a source is asked once and its answer reused. A change empties the lists and raises the
// generation; the next reader asks the source again and gets a new version number. Everything
// lives in one static state, and the public functions hand out references or pointers into it, not
// copies.
struct TListe {
    std::uint64_t version = 0;
    std::vector<TAlimentFrequent> aliments;
};

struct TEtatVosAliments {
    TSourceVosAliments tous;
    TSourceVosAlimentsDuRepas duRepas;
    // Counts changes, whether or not a list was asked for in between; the versions count the lists
    // themselves.
    std::uint64_t generation = 0;
    // Of this generation; emptied at each change.
    std::optional<TListe> deTous;
    // Inserting into a map leaves its other entries in place, so asking for a second meal name
    // does not move the first list.
    std::map<std::string, TListe, std::less<>> parRepas;
};

TEtatVosAliments &Etat() {
    static TEtatVosAliments etat;
    return etat;
}

// Counted over the whole run, resets included: a version names one list only.
std::uint64_t &DerniereVersion() {
    // Kept apart from TEtatVosAliments so that a reset does not rewind it: after version 7, the
    // next list is 8 even with a fresh state.
    static std::uint64_t version = 0;
    return version;
}

// A list asked of its source now, under a new version.
template <class Demande> TListe Interroge(const Demande &demande) {
    TListe liste;
    liste.version = ++DerniereVersion();
    try {
        liste.aliments = demande();
    } catch (const std::exception &) {
        // The empty list is kept like a good one, so a failing source is not called again at each
        // use.
        liste.aliments.clear();
    }
    return liste;
}

const TListe &ListeDeTous() {
    TEtatVosAliments &e = Etat();
    if (!e.deTous)
        e.deTous = Interroge([&e] { return e.tous ? e.tous() : std::vector<TAlimentFrequent>(); });
    return *e.deTous;
}

const TListe &ListeDuRepas(const std::string &nomRepas) {
    TEtatVosAliments &e = Etat();
    auto trouvee = e.parRepas.find(nomRepas);
    if (trouvee == e.parRepas.end())
        trouvee = e.parRepas
                      .emplace(nomRepas, Interroge([&] {
                                   return e.duRepas ? e.duRepas(nomRepas)
                                                    : std::vector<TAlimentFrequent>();
                               }))
                      .first;
    return trouvee->second;
}

// Without a current meal, the list of all meals stands in; a named meal whose list is empty stays
// empty.
const TListe &ListeDuRepasCourant() {
    const std::optional<std::string> nom = NomDuRepasCourant();
    return nom ? ListeDuRepas(*nom) : ListeDeTous();
}

TFoisAliments Fois(const TListe &liste) {
    // Only the address of the kept list is passed, so it must not be used once a change has
    // emptied the state.
    return {liste.version, &liste.aliments};
}

} // namespace

void FixeSourceVosAliments(TSourceVosAliments tous) {
    Etat().tous = std::move(tous);
    // Lists already kept came from the previous source and must go with it.
    SignaleVosAlimentsChanges();
}

void FixeSourceVosAlimentsDuRepas(TSourceVosAlimentsDuRepas duRepas) {
    Etat().duRepas = std::move(duRepas);
    SignaleVosAlimentsChanges();
}

void SignaleVosAlimentsChanges() {
    TEtatVosAliments &e = Etat();
    ++e.generation;
    e.deTous.reset();
    e.parRepas.clear();
}

std::uint64_t GenerationVosAliments() {
    return Etat().generation;
}

const std::vector<TAlimentFrequent> &VosAliments() {
    return ListeDeTous().aliments;
}

const std::vector<TAlimentFrequent> &VosAlimentsDuRepas(const std::string &nomRepas) {
    return ListeDuRepas(nomRepas).aliments;
}

std::optional<std::string> NomDuRepasCourant() {
    if (!JourneeActive())
        return std::nullopt;
    const TJournee journee = JourneeCourante();
    // Also covers a day without meals, where index 0 is already out of range.
    if (journee.courant >= journee.repas.size())
        return std::nullopt;
    return journee.repas[journee.courant].nom;
}

const std::vector<TAlimentFrequent> &VosAlimentsDuRepasCourant() {
    return ListeDuRepasCourant().aliments;
}

TFoisAliments FoisVosAliments() {
    return Fois(ListeDeTous());
}

TFoisAliments FoisVosAlimentsDuRepasCourant() {
    return Fois(ListeDuRepasCourant());
}

void ReinitialiseVosAliments() {
    // Replaces sources, lists and generation in one go.
    Etat() = TEtatVosAliments();
}
