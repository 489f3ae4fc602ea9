// Group texts of imported tables mapped to the seven groups by the word table, and the group
// column recognised from the headings.
#include <gtest/gtest.h>
#include <optional>

#include "importation/importation.h"
#include "importation/mots_groupes.h"

namespace {

TEST(GroupesImportes, TextesDesTablesNationales) {
    struct Cas {
        const char *texte; // UTF-8
        std::optional<groupe_d_aliment> attendu;
    };
    const Cas cas[] = {
        // English national tables.
        {"Cereals and Millets", feculents},
        {"Green Leafy Vegetables", cuidites},
        {"Milk and Milk Products", laitages},
        {"Marine Fish", aliments_protidiques},
        {"Fruits", crudites},
        {"Sugars", sucres},
        {"Fats and Edible Oils", corps_gras},
        {"Nuts and Oil Seeds", corps_gras},
        {"Egg and Egg Products", aliments_protidiques},
        {"Legumes and Legume Products", aliments_protidiques},
        {"Finfish and Shellfish Products", aliments_protidiques},
        {"Sweets", sucres},
        {"Soft drinks", sucres},
        {"Potatoes", feculents},
        {"MARINE FISH", aliments_protidiques},
        // The longest phrase wins over its words: pulses, not grain; starchy, not sweets; nuts,
        // not fruit.
        {"Grain Legumes", aliments_protidiques},
        {"Sweet potatoes", feculents},
        {"fruits à coque et graines oléagineuses", corps_gras},
        // Ties go to the group named first.
        {"Fruits and vegetables", crudites},
        {"Dairy and Egg Products", laitages},
        // The French national table's subgroups, accents and ligatures or not.
        {"légumes", cuidites},
        {"LÉGUMES", cuidites},
        {"légumineuses", aliments_protidiques},
        {"œufs", aliments_protidiques},
        {"oeufs", aliments_protidiques},
        {"pâtes, riz et céréales", feculents},
        {"PATES", feculents},
        {"pâtés et terrines", std::nullopt},
        {"pommes de terre et autres tubercules", feculents},
        {"fromages et assimilés", laitages},
        {"huiles et graisses végétales", corps_gras},
        {"confitures et assimilés", sucres},
        {"viandes cuites", aliments_protidiques},
        // A group's own name or number still comes first.
        {"6", sucres},
        {"crudités", crudites},
        {"Meat & meat alternative", aliments_protidiques},
        // Whole words only; nothing known.
        {"Eggplant and Nutmeg", std::nullopt},
        {"Roots and Tubers", std::nullopt},
        {"", std::nullopt},
        {"\xE2\x98\x95 Coffee", std::nullopt},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(GroupeDuTexte(c.texte), c.attendu) << c.texte;
}

TEST(GroupesImportes, ColonneDuGroupeReconnue) {
    struct Cas {
        TLigneCsv entetes;
        int groupe;
    };
    const Cas cas[] = {
        // Ciqual: the subgroup's name, neither a code nor the broader group.
        {{"alim_grp_code", "alim_ssgrp_code", "alim_grp_nom_fr", "alim_ssgrp_nom_fr",
          "alim_ssssgrp_nom_fr", "alim_code", "alim_nom_fr", "Glucides (g/100 g)"},
         3},
        {{"alim_grp_code", "alim_grp_nom_fr", "alim_code", "alim_nom_fr"}, 1},
        {{"alim_grp_code", "alim_code", "alim_nom_fr"}, -1},
        {{"alim_code", "alim_nom_eng", "alim_grp_nom_eng"}, 2},
        {{"Name", "Food group", "G"}, 1},
        {{"Food Code", "Food Name", "Food Category", "Protein (g)"}, 2},
        {{"Nom", "Catégorie"}, 1},
        {{"Category", "Name"}, 0},
        {{"Name", "Groupe d'aliments"}, 1},
        {{"Name", "Grouper"}, -1},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(DevineCorrespondance(c.entetes).groupe, c.groupe) << c.entetes.front();
    EXPECT_EQ(DevineCorrespondance({"alim_code", "alim_nom_eng"}).nom, 1);
}

} // namespace
