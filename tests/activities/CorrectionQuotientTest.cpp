// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/CorrectionQuotient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lignes = std::vector<std::u16string>;

// Checks the lines that explain a quotient to the pupil, where the denominator, or a being half of
// b, decides the reasoning. Both tests run rows of this type through the same function: the first
// compares the whole explanation, the second just its closing line, so there `lignes` holds a
// single string.
struct Cas {
    const char* nom;
    // a is divided by b, and `attendue` is the decimal result, written with a comma.
    std::u16string a, b, attendue;
    Lignes lignes;
};

TEST(CorrectionQuotient, EachDenominatorHasItsReasoning)
{
    // Most rows turn the division into one by 10, 100 or 4: 7 over 50 is doubled to 14 over 100,
    // hence 14 centièmes, and 12 over 16 is divided by 4 to give 3 quarts, 3 × 0,25. A denominator
    // without a reasoning of its own, such as 8, gets the opening line and the bare result.
    const Cas cas[] = {
        {"a half",
         u"9",
         u"18",
         u"0,5",
         {u"   Pour trouver le quotient de 9 par 18", u"   tu peux remarquer que 18 est le double de 9",
          u"   Donc 9 divisé par 18 c'est 9 divisé par ( 2 × 9 )",
          u"   c'est à dire « un demi ». Tu peux l'écrire 0,5"}},
        {"over 20",
         u"6",
         u"20",
         u"0,3",
         {u"   Pour trouver le quotient de 6 par 20", u"   tu peux \"simplifier par 2\" c'est à dire chercher",
          u"   le quotient de ( 6 : 2 ) = 3  par ( 20 : 2 ) = 10",
          u"   C'est « 3 divisé par 10 » = « 3 dixièmes » = 0,3"}},
        {"over 50",
         u"7",
         u"50",
         u"0,14",
         {u"   Pour trouver le quotient de 7 par 50", u"   tu peux \"doubler\" 7 et \"doubler\" 50 pour chercher",
          u"   le quotient de ( 7 × 2 ) = 14  par ( 50 × 2 ) = 100",
          u"   C'est « 14 divisé par 100 » = « 14 centièmes » = 0,14"}},
        {"over 500",
         u"15",
         u"500",
         u"0,03",
         {u"   Pour trouver le quotient de 15 par 500", u"   tu peux \"simplifier par 5\" c'est à dire chercher",
          u"   le quotient de ( 15 : 5 ) = 3  par ( 500 : 5 ) = 100",
          u"   C'est « 3 divisé par 100 » = « 3 centièmes » = 0,03"}},
        {"over 16",
         u"12",
         u"16",
         u"0,75",
         {u"   Pour trouver le quotient de 12 par 16", u"   tu peux \"simplifier par 4\" c'est à dire chercher",
          u"   le quotient de ( 12 : 4 ) = 3  par ( 16 : 4 ) = 4",
          u"   C'est « 3 divisé par 4 » = « 3 quarts » = 3 × 0,25 = 0,75"}},
        {"over 200",
         u"14",
         u"200",
         u"0,07",
         {u"   Pour trouver le quotient de 14 par 200", u"   tu peux \"simplifier par 2\" c'est à dire chercher",
          u"   le quotient de ( 14 : 2 ) = 7  par ( 200 : 2 ) = 100",
          u"   C'est « 7 divisé par 100 » = « 7 centièmes » = 0,07"}},
        {"over 5",
         u"3",
         u"5",
         u"0,6",
         {u"   Pour trouver le quotient de 3 par 5", u"   tu peux \"doubler\" 3 et \"doubler\" 5 pour chercher",
          u"   le quotient de ( 3 × 2 ) = 6  par ( 5 × 2 ) = 10",
          u"   C'est « 6 divisé par 10 » = « 6 dixièmes » = 0,6"}},
        {"over 4",
         u"7",
         u"4",
         u"1,75",
         {u"   Pour trouver le quotient de 7 par 4", u"   tu sais que \"un quart\" est égal à 0,25",
          u"   donc \"7 quarts\", c'est 7 × 0,25 = 1,75"}},
        {"any other denominator", u"3", u"8", u"0,375", {u"   Pour trouver le quotient de 3 par 8", u"0,375"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Compares the vectors whole, so the number of lines counts as well as their text,
        // including the three leading blanks and the double blank before "par".
        EXPECT_EQ(Tobrel::CorrectionDuQuotient(c.a, c.b, c.attendue), c.lignes);
    }
}

TEST(CorrectionQuotient, ACountOfOneIsSingular)
{
    // The number that decides is the numerator after simplifying, not the one asked: 2 over 20
    // becomes 1 over 10 and reads "1 dixième", while 6 over 20 becomes 3 over 10 and reads "3
    // dixièmes".
    const Cas cas[] = {
        {"2 over 20", u"2", u"20", u"0,1", {u"   C'est « 1 divisé par 10 » = « 1 dixième » = 0,1"}},
        {"6 over 20", u"6", u"20", u"0,3", {u"   C'est « 3 divisé par 10 » = « 3 dixièmes » = 0,3"}},
        {"5 over 500", u"5", u"500", u"0,01", {u"   C'est « 1 divisé par 100 » = « 1 centième » = 0,01"}},
        {"15 over 500", u"15", u"500", u"0,03", {u"   C'est « 3 divisé par 100 » = « 3 centièmes » = 0,03"}},
        {"2 over 200", u"2", u"200", u"0,01", {u"   C'est « 1 divisé par 100 » = « 1 centième » = 0,01"}},
        {"36 over 16", u"36", u"16", u"2,25", {u"   C'est « 9 divisé par 4 » = « 9 quarts » = 9 × 0,25 = 2,25"}},
        // Doubled terms are at least 2: the unit is always plural.
        {"1 over 5", u"1", u"5", u"0,2", {u"   C'est « 2 divisé par 10 » = « 2 dixièmes » = 0,2"}},
        {"1 over 50", u"1", u"50", u"0,02", {u"   C'est « 2 divisé par 100 » = « 2 centièmes » = 0,02"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Lignes lignes = Tobrel::CorrectionDuQuotient(c.a, c.b, c.attendue);
        // Stops the test here on a wrong count, since back() on an empty vector is undefined. Four
        // lines is the length of the explanations for these denominators; over 4 itself takes
        // three.
        ASSERT_EQ(lignes.size(), 4u);
        EXPECT_EQ(lignes.back(), c.lignes.front());
    }
}

}  // namespace
