// Portion names in both languages, and the foods whose portions are chosen by hand: their USDA
// measure texts say too little ("1 large" egg is the everyday egg), name an American package, or
// would give two names for one thing.
#include "portions_choisies.h"

#include <map>

const TNomsPortion &NomsPortion(TNomPortion nom) {
    // In the order of TNomPortion. French names read after a number: "2 c. à soupe".
    static const TNomsPortion kNoms[] = {
        {"", "", "", ""},
        {"tranche", "tranches", "slice", "slices"},
        {"grande tranche", "grandes tranches", "large slice", "large slices"},
        {"tranche fine", "tranches fines", "thin slice", "thin slices"},
        {"petite tranche", "petites tranches", "small slice", "small slices"},
        {"pièce", "pièces", "piece", "pieces"},
        {"pièce moyenne", "pièces moyennes", "medium", "medium"},
        {"petite pièce", "petites pièces", "small", "small"},
        {"grande pièce", "grandes pièces", "large", "large"},
        {"part", "parts", "slice", "slices"},
        {"c. à soupe", "c. à soupe", "tbsp", "tbsp"},
        {"c. à café", "c. à café", "tsp", "tsp"},
        {"tasse", "tasses", "cup", "cups"},
        {"verre", "verres", "glass", "glasses"},
        {"petit verre", "petits verres", "shot", "shots"},
        {"bol", "bols", "bowl", "bowls"},
        {"pot", "pots", "pot", "pots"},
        {"canette", "canettes", "can", "cans"},
        {"boîte", "boîtes", "can", "cans"},
        {"noisette", "noisettes", "pat", "pats"},
        {"gousse", "gousses", "clove", "cloves"},
        {"feuille", "feuilles", "leaf", "leaves"},
        {"branche", "branches", "stalk", "stalks"},
        {"brin", "brins", "sprig", "sprigs"},
        {"filet", "filets", "fillet", "fillets"},
        {"demi-filet", "demi-filets", "half fillet", "half fillets"},
        {"quartier", "quartiers", "wedge", "wedges"},
        {"rondelle", "rondelles", "ring", "rings"},
        {"petite portion", "petites portions", "small serving", "small servings"},
        {"portion moyenne", "portions moyennes", "medium serving", "medium servings"},
        {"grande portion", "grandes portions", "large serving", "large servings"},
        {"oeuf", "oeufs", "egg", "eggs"},
        {"blanc", "blancs", "egg white", "egg whites"},
        {"jaune", "jaunes", "yolk", "yolks"},
        {"grand pot", "grands pots", "large pot", "large pots"},
        {"part", "parts", "wedge", "wedges"},
        {"citron", "citrons", "lemon", "lemons"},
        {"tomate cerise", "tomates cerises", "cherry tomato", "cherry tomatoes"},
        {"bouquet", "bouquets", "floret", "florets"},
        {"barre", "barres", "bar", "bars"},
        {"tablette", "tablettes", "bar", "bars"},
    };
    return kNoms[static_cast<int>(nom)];
}

const std::vector<TChoixPortion> *PortionsChoisies(const std::string &numero) {
    using N = TNomPortion;
    static const std::map<std::string, std::vector<TChoixPortion>> kChoix = {
        // Half a turkey breast (864 g) is no one's portion.
        {"05192", {}},
        // Breads and cakes: the everyday size, not the brand's or the bite.
        {"18364", {{"tortilla", N::piece}, {"tortilla (approx 10\" dia)", N::grande_piece}}},
        {"18159", {{"cookie (average weight of 1 cookie, variety of brands)", N::piece}}},
        {"18178", {{"large", N::piece}}},
        {"18151", {{"square, large (2-3/4\" sq x 7/8\")", N::piece}}},
        {"18086", {{"piece (1/12 of 12 oz cake)", N::part}}},
        {"18324", {{"slice", N::part}}},
        {"18248",
         {{"doughnut medium (3-1/4\" dia)", N::piece},
          {"doughnut, large (4\" dia)", N::grande_piece}}},
        {"18257", {{"eclair (5\" x 2\" x 1-3/4\")", N::piece}}},
        // Fast-food sizes of French fries.
        {"21138",
         {{"small", N::petite_portion},
          {"medium", N::portion_moyenne},
          {"large", N::grande_portion}}},
        // The USDA's "large" egg is the everyday egg (50 g without its shell).
        {"01123", {{"large", N::oeuf}}},
        {"01129", {{"large", N::oeuf}}},
        {"01128", {{"large", N::oeuf}}},
        {"01132", {{"large", N::oeuf}, {"tbsp", N::cs}}},
        {"01130", {{"large", N::oeuf}, {"tbsp", N::cs}}},
        {"01124", {{"large", N::blanc_oeuf}}},
        {"01125", {{"large", N::jaune_oeuf}}},
        {"01140", {{"egg", N::oeuf}}},
        // Fish and shellfish: a can of tuna or sardines, shellfish one by one.
        {"15121", {{"can", N::boite}}},
        {"15119", {{"can", N::boite}}},
        {"15088", {{"sardines", N::piece}, {"can (3.75 oz)", N::boite}}},
        {"15151", {{"large", N::piece}}},
        {"15167", {{"medium", N::piece}}},
        {"15159", {{"small", N::piece}}},
        {"15164", {{"medium", N::piece}}},
        // Yogurts: the 4 oz container is a pot (the USDA counts it as half an 8 oz one).
        {"01116", {{"container (4 oz)", N::pot, true}, {"container (8 oz)", N::grand_pot}}},
        {"01118", {{"container (8 oz)", N::grand_pot}}},
        {"01119", {{"container (8 oz)", N::grand_pot}}},
        {"01120", {{"container (4.4 oz)", N::pot}, {"container (8 oz)", N::grand_pot}}},
        // Soft cheeses by the cup, wedges of Camembert and feta.
        {"01012", {{"cup, small curd (not packed)", N::tasse}}},
        {"01016", {{"cup (not packed)", N::tasse}}},
        {"01036", {{"cup", N::tasse}}},
        {"01007", {{"wedge (1.33 oz)", N::part_fromage}}},
        {"01019", {{"wedge (1.33 oz)", N::part_fromage}}},
        // Fruit: the piece people take, melons by the slice.
        {"12104", {{"piece (2\" x 2\" x 1/2\")", N::piece}, {"cup, shredded", N::tasse}}},
        {"09193", {{"large", N::piece}, {"tbsp", N::cs}}},
        {"09150",
         {{"fruit (2-1/8\" dia)", N::piece},
          {"wedge or slice (1/8 of one 2-1/8\" dia lemon)", N::quartier}}},
        {"09152", {{"lemon yields", N::citron}}},
        {"09316", {{"medium (1-1/4\" dia)", N::piece}, {"cup, whole", N::tasse}}},
        {"09266", {{"slice (3-1/2\" dia x 3/4\" thick)", N::tranche}, {"cup, chunks", N::tasse}}},
        {"09226", {{"fruit, small", N::piece}, {"cup 1\" pieces", N::tasse}}},
        {"09181",
         {{"wedge, medium (1/8 of medium melon)", N::tranche},
          {"melon, medium (about 5\" dia)", N::piece},
          {"cup, cubes", N::tasse}}},
        {"09184",
         {{"wedge (1/8 of 5-1/4\" dia melon)", N::tranche},
          {"cup, diced (approx 20 pieces per cup)", N::tasse}}},
        {"09326", {{"wedge (approx 1/16 of melon)", N::tranche}, {"cup, diced", N::tasse}}},
        // Vegetables: leaves, heads, florets and rounds where the sizes say less.
        {"11253", {{"leaf outer", N::feuille}, {"cup shredded", N::tasse}}},
        {"11251", {{"leaf outer", N::feuille}, {"cup shredded", N::tasse}}},
        {"11151", {{"head", N::piece}}},
        {"11529",
         {{"medium whole (2-3/5\" dia)", N::piece_moyenne},
          {"slice, medium (1/4\" thick)", N::tranche},
          {"cherry", N::tomate_cerise}}},
        {"11124", {{"medium", N::piece_moyenne}, {"slice", N::rondelle}, {"cup grated", N::tasse}}},
        {"11429", {{"medium (3/4\" to 1\" dia)", N::piece}}},
        {"11282",
         {{"medium (2-1/2\" dia)", N::piece_moyenne},
          {"small", N::petite_piece},
          {"tbsp chopped", N::cs}}},
        {"11283", {{"medium", N::piece_moyenne}, {"tbsp chopped", N::cs}, {"cup", N::tasse}}},
        {"11291", {{"medium (4-1/8\" long)", N::piece}, {"tbsp chopped", N::cs}}},
        {"11215", {{"clove", N::gousse}}},
        {"11260", {{"medium", N::piece}, {"cup, pieces or slices", N::tasse}}},
        {"11987", {{"small", N::piece}, {"cup sliced", N::tasse}}},
        {"11091", {{"spear (about 5\" long)", N::bouquet}, {"cup, chopped", N::tasse}}},
        {"11136", {{"flowerets", N::bouquet}, {"cup (1\" pieces)", N::tasse}}},
        {"11477",
         {{"medium", N::piece_moyenne}, {"small", N::petite_piece}, {"slice", N::rondelle}}},
        {"11937", {{"slice", N::rondelle}}},
        {"11297", {{"tbsp", N::cs}, {"sprigs", N::brin}}},
        {"11216", {{"slices (1\" dia)", N::tranche}, {"tsp", N::cc}}},
        // Chocolate by the bar, the 100 g one being a tablette.
        {"19120", {{"bar (1.55 oz)", N::barre}}},
        {"19904", {{"bar", N::tablette}}},
        {"19097", {{"cup (4 fl oz)", N::tasse}}},
        // Drinks: the 12 fl oz can, not the 16, a glass of wine, a shot of spirits, a teaspoon of
        // mustard.
        {"14150", {{"can or bottle (12 fl oz)", N::canette}}},
        {"14136", {{"can or bottle (12 fl oz)", N::canette}}},
        {"14155", {{"can or bottle (12 fl oz)", N::canette}}},
        {"14096", {{"serving 5 fl oz", N::verre}}},
        {"14106", {{"serving 5 fl oz", N::verre}}},
        {"14037", {{"jigger 1.5 fl oz", N::petit_verre}}},
        {"02046", {{"tsp or 1 packet", N::cc}}},
    };
    const auto trouve = kChoix.find(numero);
    return trouve == kChoix.end() ? nullptr : &trouve->second;
}
