// "Your foods" for the run: the foods the user took lately and how many times, of all meals or of
// the meals of one name, as the sources set at start-up give them, asked again only once they
// are said to have changed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "journal/types.h"
#include "recherche/recherche.h"

// Each list most often first, as its source orders it; names in Windows-1252.
using TSourceVosAliments = std::function<std::vector<TAlimentFrequent>()>;
using TSourceVosAlimentsDuRepas =
    std::function<std::vector<TAlimentFrequent>(const std::string &nomRepas)>;

// The sources (none, or an empty function: nothing taken). Setting one is a change.
void FixeSourceVosAliments(TSourceVosAliments tous);
void FixeSourceVosAlimentsDuRepas(TSourceVosAlimentsDuRepas duRepas);

// The foods taken changed (a food entered or removed, another journal): the lists are asked
// of their sources again at their next use. Each call a new generation.
void SignaleVosAlimentsChanges();
std::uint64_t GenerationVosAliments();

// The lists, asked of the sources once a generation (and once for each meal name). A source
// that fails gives nothing until the next change: the ranking it serves is only a help.
const std::vector<TAlimentFrequent> &VosAliments();
const std::vector<TAlimentFrequent> &VosAlimentsDuRepas(const std::string &nomRepas);

// The name of the meal the user fills: the day's current meal while the user works by the day
// (JourneeActive), none otherwise.
std::optional<std::string> NomDuRepasCourant();
// The foods of the meals named as the current one, of all meals when there is no such name.
const std::vector<TAlimentFrequent> &VosAlimentsDuRepasCourant();

// The same lists for the food finder (TChercheurAliments::SuitFois): each with a version that no
// other list of the run has, so that the finder takes a list again only when it changed. Valid
// until the next call of any function here.
TFoisAliments FoisVosAliments();
TFoisAliments FoisVosAlimentsDuRepasCourant();

// No sources, nothing kept, generation 0 (tests). Versions still never repeat.
void ReinitialiseVosAliments();
