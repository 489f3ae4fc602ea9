// Food groups read from the group texts of an imported table ("Marine Fish", "Légumes"), by a
// small table of words in French and English.
#pragma once

#include <optional>
#include <string_view>

#include "model/aliment.h"

// The group a text names: LitGroupe first (0 to 7 or a group's own name), then the words of the
// table, whatever their case and accents; nothing when no word is known.
std::optional<groupe_d_aliment> GroupeDuTexte(std::string_view texte);
