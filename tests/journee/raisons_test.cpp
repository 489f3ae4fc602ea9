// Why a meal or day file is refused, as the windows' messages say it, in both languages.
#include <gtest/gtest.h>

#include "journee/format_journee.h"
#include "repas/format_repas.h"

namespace {

const std::string kJour = "Nutrigon journ\xC3\xA9"
                          "e 1\nenergie;2000\ncourant;0\n";
// The same three lines under version 2, for the cases about the composition that follows a food's
// grams.
const std::string kJour2 = "Nutrigon journ\xC3\xA9"
                           "e 2\nenergie;2000\ncourant;0\n";

TEST(Raisons, MealAndDayFilesSayWhyTheyAreRefused) {
    const struct {
        // Chooses the reader and the function that words the reason: true for a day, false for a
        // meal.
        bool journee;
        std::string octets;
        langues langue;
        std::string raison; // UTF-8
    } cas[] = {
        {false, "", anglais, "the file is empty."},
        {true, "", francais, "le fichier est vide."},
        {false, "Nutrigon repas 2\n", anglais,
         "its first line is not \u201cNutrigon repas 1\u201d: it is not a Nutrigon meal, or one "
         "of another version."},
        {true, "\xEF\xBB\xBFNutrigon repas 1\n", francais,
         "sa première ligne n'est pas « Nutrigon journée 2 » : ce n'est pas une journée de "
         "Nutrigon, ou d'une autre version."},
        {false, "Nutrigon repas 1\nnom;g\n", francais,
         "sa deuxième ligne n'est pas « nom;grammes »."},
        {false, "Nutrigon repas 1\nnom;grammes\nPain;abc\n", anglais,
         "line 3: the grams are not a reasonable positive number."},
        {false, "Nutrigon repas 1\nnom;grammes\nPain;1\nPain;2\n", francais,
         "ligne 4 : cet aliment est déjà nommé plus haut."},
        {true, kJour + "repas;150;0;Matin\n", anglais,
         "line 4: the share is not a number from 0 to 100."},
        {true, kJour + "repas;50;2;Matin\nPain;1\nPain;2\n", anglais,
         "line 6: the food has no \u201c;\u201d before its grams, a refused name or is already "
         "named in this meal."},
        {true, kJour + "repas;50;1;Matin\nPain 10\n", francais,
         "ligne 5 : l'aliment n'a pas de « ; » avant ses grammes, un nom refusé ou est déjà nommé "
         "dans ce repas."},
        {true, kJour, francais, "ligne 4 : la journée n'a aucun repas."},
        {true, kJour2 + "repas;50;1;Matin\nPain;10;55;8\n", anglais,
         "line 5: the food's composition per 100 g (carbohydrate, protein, fat, group, fibre) is "
         "missing, incomplete or not numbers."},
        {true, kJour2 + "repas;50;1;Matin\nPain;10;55;8;1;9;\n", francais,
         "ligne 5 : le groupe de l'aliment n'est pas un chiffre de 0 à 7."},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.octets);
        // The reader's whole result is passed on, so the reason and its line number come from the
        // reading itself. The texts are compared in full, punctuation included.
        EXPECT_EQ(c.journee ? PourquoiJourneeAbimee(LitJournee(c.octets), c.langue)
                            : PourquoiRepasAbime(LitRepas(c.octets), c.langue),
                  c.raison);
    }
}

} // namespace
