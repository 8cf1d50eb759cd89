// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Entiers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Entiers, TheValueOfACaptionIsItsLeadingDigits)
{
    const struct {
        std::u16string texte;
        int valeur;
    } cas[] = {{u"16", 16}, {u"85%", 85}, {u"", 0}, {u"?", 0}, {u"1°", 1}, {u"007", 7}, {u"99999999999", 1000000}};
    for (const auto& c : cas)
        EXPECT_EQ(ValeurEntiere(c.texte), c.valeur) << std::string(c.texte.begin(), c.texte.end());
}

TEST(Entiers, WholeNumbersAreWrittenWithOrWithoutTheBlankOfAPositiveNumber)
{
    EXPECT_EQ(EntierSansBlanc(0), u"0");
    EXPECT_EQ(EntierSansBlanc(98000), u"98000");
    EXPECT_EQ(EntierSansBlanc(-12), u"-12");
    EXPECT_EQ(EntierAvecBlanc(0), u" 0");
    EXPECT_EQ(EntierAvecBlanc(7), u" 7");
    EXPECT_EQ(EntierAvecBlanc(-12), u"-12");
}

TEST(Entiers, APlainFormTextIsReadWhateverTheLocale)
{
    EXPECT_DOUBLE_EQ(ValeurPlaine(u"2.47"), 2.47);
    EXPECT_DOUBLE_EQ(ValeurPlaine(u".5"), 0.5);
    EXPECT_DOUBLE_EQ(ValeurPlaine(u"-.5"), -0.5);
    EXPECT_DOUBLE_EQ(ValeurPlaine(u"98000"), 98000);
    EXPECT_DOUBLE_EQ(ValeurPlaine(u"Fin"), 0);
}

}  // namespace
