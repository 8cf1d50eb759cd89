// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Nombres.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

// An input text and the text expected from it, shared by the tables for LitNombre,
// NombreEntreParentheses and AfficheReponse.
struct CasTexte {
    std::u16string texte;
    std::u16string attendu;
};

// Kept apart from CasDouble because the type of x selects the overload under test: a float is
// written with seven significant digits, a double with fifteen.
struct CasFloat {
    float x;
    std::u16string attendu;
};

struct CasDouble {
    double x;
    std::u16string attendu;
};

// LitNombre brings typed text to the plain form: blanks go, the en dash becomes a minus, the comma
// a point, and needless zeros fall, so "1,20" gives "1.2" while "10" keeps its zero. A zero loses
// its sign, even in brackets. Only the first comma is converted, and text that is not a number,
// such as "7x", comes through unchanged.
TEST(LitNombre, ReadsWhatThePupilTypes)
{
    const std::vector<CasTexte> cas{
        {u"0,50", u".5"},        {u"12", u"12"},
        {u"012", u"12"},         {u"1,20", u"1.2"},
        {u"3,", u"3"},           {u"10", u"10"},
        {u"10,0", u"10"},        {u"\u2013 5", u"-5"},
        {u"\u2013 0,5", u"-.5"}, {u"( \u2013 3 )", u"(-3)"},
        {u"(\u20133)", u"(-3)"}, {u"0", u"0"},
        {u"0,00", u"0"},         {u"00", u"0"},
        {u"0,0", u"0"},          {u"\u2013 0", u"0"},
        {u" 7 ", u"7"},          {u"", u""},
        {u"-3", u"-3"},          {u"1 000,5", u"1000.5"},
        {u"0.25", u".25"},       {u"100", u"100"},
        {u"( 0 )", u"(0)"},      {u"(\u2013 0,0 )", u"(0)"},
        {u"0.", u"0"},           {u"1,2,3", u"1.2,3"},
        {u"7x", u"7x"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(LitNombre(c.texte), c.attendu) << "texte: " << ::testing::PrintToString(c.texte);
}

// With no digits left, signs and brackets survive but a lone comma vanishes, so "( , )" becomes
// "()".
TEST(LitNombre, CopesWithTextsThatEmptyOut)
{
    const std::vector<CasTexte> cas{
        {u"   ", u""},  {u"(", u"("},          {u")", u")"}, {u"\u2013", u"-"}, {u"-", u"-"},
        {u"()", u"()"}, {u"(\u2013)", u"(-)"}, {u",", u""},  {u"( , )", u"()"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(LitNombre(c.texte), c.attendu) << "texte: " << ::testing::PrintToString(c.texte);
}

// The answer is judged by the number that brackets around it enclose; brackets that do not
// enclose the whole of it are left for the comparison to refuse.
TEST(NombreEntreParentheses, GivesTheNumberThatBracketsAroundTheWholeReadingEnclose)
{
    // Brackets come off only when a number fills them: "()" and "(-)" stay as they are, and so do
    // unbalanced ones such as "(3))".
    const std::vector<CasTexte> cas{
        {u"(-3)", u"-3"}, {u"(12)", u"12"},   {u"(.5)", u".5"}, {u"(0)", u"0"},     {u"(1.25)", u"1.25"},
        {u"-3", u"-3"},   {u"12", u"12"},     {u"", u""},       {u"-(3)", u"-(3)"}, {u"(-3", u"(-3"},
        {u"-3)", u"-3)"}, {u"(3))", u"(3))"}, {u"()", u"()"},   {u"(-)", u"(-)"},   {u"(", u"("},
        {u")", u")"},     {u"Fin", u"Fin"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(NombreEntreParentheses(c.texte), c.attendu) << "texte: " << ::testing::PrintToString(c.texte);
    // What the keys build in brackets reads as the number inside them.
    EXPECT_EQ(NombreEntreParentheses(LitNombre(u"( \u2013 1 )")), u"-1");
    EXPECT_EQ(NombreEntreParentheses(LitNombre(u"( 3,10 )")), u"3.1");
    // The sign of zero is already dropped by LitNombre, which gives "(0)"; removing the brackets
    // then leaves "0".
    EXPECT_EQ(NombreEntreParentheses(LitNombre(u"( \u2013 0 )")), u"0");
    // The minus stands outside the brackets, so they do not enclose the whole text and remain.
    EXPECT_EQ(NombreEntreParentheses(LitNombre(u"\u2013 ( 3 )")), u"-(3)");
}

// AfficheReponse goes the other way from LitNombre: it puts back the zero before the decimal comma
// and sets the minus as an en dash followed by a blank. Blanks in the input are dropped first, so
// " 1 2 " gives "12". A closing bracket gets a blank before it after a number, but not when it
// stands alone.
TEST(AfficheReponse, WritesTheDisplayForm)
{
    const std::vector<CasTexte> cas{
        {u".5", u"0,5"},
        {u"12", u"12"},
        {u"-.5", u"\u2013 0,5"},
        {u"-12", u"\u2013 12"},
        {u"1.25", u"1,25"},
        {u"(-3)", u"( \u2013 3 )"},
        {u"(.5)", u"( 0,5 )"},
        {u"", u""},
        {u"0", u"0"},
        {u"(-.25)", u"( \u2013 0,25 )"},
        {u" 1 2 ", u"12"},
        {u"0.5", u"0,5"},
        {u"(", u"( "},
        {u")", u")"},
        {u"-", u"\u2013 "},
    };
    for (const auto& c : cas)
        EXPECT_EQ(AfficheReponse(c.texte), c.attendu) << "texte: " << ::testing::PrintToString(c.texte);
}

TEST(TexteNombre, FloatHasSevenSignificantDigits)
{
    // Rounding to seven digits hides binary noise: 0.1f * 3 prints as .3. Digits beyond the
    // seventh become zeros, as in 123456800, and small or large values are written out without an
    // exponent. Negative zero prints like zero, with the blank.
    const std::vector<CasFloat> cas{
        {0.5f, u" .5"},
        {-0.5f, u"-.5"},
        {12.0f, u" 12"},
        {1.25f, u" 1.25"},
        {0.0f, u" 0"},
        {-0.0f, u" 0"},
        {2.47f, u" 2.47"},
        {1e6f, u" 1000000"},
        {0.001f, u" .001"},
        {0.1f * 3, u" .3"},
        {0.1f + 0.2f, u" .3"},
        {1.0f / 3, u" .3333333"},
        {2.0f / 3, u" .6666667"},
        {0.99999994f, u" .9999999"},
        {-1234.5f, u"-1234.5"},
        {123456789.0f, u" 123456800"},
        {1e-7f, u" .0000001"},
    };
    for (const auto& c : cas) EXPECT_EQ(TexteNombre(c.x), c.attendu) << "x = " << c.x;
}

TEST(TexteNombre, DoubleHasFifteenSignificantDigits)
{
    // Widening a float before the call shows digits that the float overload would round away:
    // 2.47f becomes 2.47000002861023. Rounding can also carry all the way up, as
    // 0.9999999999999999 gives 1.
    const std::vector<CasDouble> cas{
        {0.1 + 0.2, u" .3"},
        {1.0 / 3, u" .333333333333333"},
        {2.0 / 3, u" .666666666666667"},
        {static_cast<double>(0.1f + 0.2f), u" .300000011920929"},
        {static_cast<double>(2.47f), u" 2.47000002861023"},
        {2.47, u" 2.47"},
        {0.0, u" 0"},
        {-0.0, u" 0"},
        {-12.5, u"-12.5"},
        {1e15, u" 1000000000000000"},
        {1e-10, u" .0000000001"},
        {0.9999999999999999, u" 1"},
        {123456789012.345678, u" 123456789012.346"},
    };
    for (const auto& c : cas) EXPECT_EQ(TexteNombre(c.x), c.attendu) << "x = " << c.x;
}

// The names follow the sign rule of ordinary numbers: TexteNombre puts a blank before inf and nan,
// FormePlaine and TexteLocal do not.
TEST(TexteNombre, NonFiniteValuesAreNamed)
{
    const double infini = std::numeric_limits<double>::infinity();
    const double pasUnNombre = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(TexteNombre(infini), u" inf");
    EXPECT_EQ(TexteNombre(static_cast<float>(-infini)), u"-inf");
    EXPECT_EQ(TexteNombre(pasUnNombre), u" nan");
    EXPECT_EQ(FormePlaine(infini), u"inf");
    EXPECT_EQ(TexteLocal(-infini), u"-inf");
    EXPECT_EQ(TexteLocal(static_cast<float>(pasUnNombre)), u"nan");
}

TEST(FormePlaine, IsTexteNombreWithoutTheBlank)
{
    const std::vector<CasFloat> casFloat{
        {0.5f, u".5"},    {-0.5f, u"-.5"},         {0.0f, u"0"}, {-0.0f, u"0"}, {12.0f, u"12"},
        {1.25f, u"1.25"}, {1.0f / 3, u".3333333"},
    };
    for (const auto& c : casFloat) EXPECT_EQ(FormePlaine(c.x), c.attendu) << "x = " << c.x;

    const std::vector<CasDouble> casDouble{
        {0.1 + 0.2, u".3"},
        {-1.0 / 3, u"-.333333333333333"},
        {4700.0, u"4700"},
    };
    for (const auto& c : casDouble) EXPECT_EQ(FormePlaine(c.x), c.attendu) << "x = " << c.x;
}

// Unlike AfficheReponse, TexteLocal keeps the ordinary minus with no blank after it: -0.5f gives
// "-0,5", not an en dash form.
TEST(TexteLocal, WritesFrenchDecimals)
{
    const std::vector<CasFloat> casFloat{
        {2.47f, u"2,47"}, {0.56f, u"0,56"}, {4700.0f, u"4700"},    {-5.0f, u"-5"},           {0.0f, u"0"},
        {-0.0f, u"0"},    {-0.5f, u"-0,5"}, {0.1f + 0.2f, u"0,3"}, {1.0f / 3, u"0,3333333"},
    };
    for (const auto& c : casFloat) EXPECT_EQ(TexteLocal(c.x), c.attendu) << "x = " << c.x;

    const std::vector<CasDouble> casDouble{
        {2.47, u"2,47"},
        {0.1 + 0.2, u"0,3"},
        {1.0 / 3, u"0,333333333333333"},
        {-0.001, u"-0,001"},
        {static_cast<double>(2.47f), u"2,47000002861023"},
        {1e15, u"1000000000000000"},
    };
    for (const auto& c : casDouble) EXPECT_EQ(TexteLocal(c.x), c.attendu) << "x = " << c.x;
}

// The exact decimal text of k / 1000, built with integer arithmetic only.
std::u16string Milliemes(long k)
{
    // Serves as an independent reference for FormePlaine, since no floating-point step can distort
    // it. For k = -1250 the sign is written first, then 1, then the fraction 250 cut to 25, giving
    // "-1.25".
    std::u16string texte = k < 0 ? u"-" : u"";
    const long absolu = std::labs(k);
    // Below one the whole part is left out, so 500 gives ".5"; zero itself is the exception, or
    // its text would be empty.
    if (absolu >= 1000 || absolu == 0) {
        for (const char c : std::to_string(absolu / 1000)) texte.push_back(static_cast<char16_t>(c));
    }
    std::u16string fraction;
    // Produces three digits, leading zeros included: 50 gives 0, 5, 0. reste must be reduced
    // before poids shrinks, otherwise the digit just written would be counted again.
    for (long reste = absolu % 1000, poids = 100; poids > 0; reste %= poids, poids /= 10)
        fraction.push_back(static_cast<char16_t>(u'0' + reste / poids));
    while (!fraction.empty() && fraction.back() == u'0') fraction.pop_back();
    // A whole number has lost all its fraction digits by now and must not end in a point: 12000
    // gives "12".
    if (!fraction.empty()) texte += u"." + fraction;
    return texte;
}

TEST(FormePlaine, WritesEveryThousandthExactly)
{
    // No value in this range needs more than six significant digits, which a float can carry from
    // decimal and back, so an exact match can be demanded.
    for (long k = -100000; k <= 1000000; ++k) {
        // k stays far below 2^24, so its conversion to float is exact and the division is the only
        // rounding.
        const float x = static_cast<float>(k) / 1000.0f;
        const std::u16string plaine = FormePlaine(x);
        // ASSERT stops at the first mismatch; a general error would otherwise print over a million
        // failures.
        ASSERT_EQ(plaine, Milliemes(k)) << "k = " << k;
        ASSERT_EQ(TexteNombre(x), k < 0 ? plaine : u" " + plaine) << "k = " << k;
    }
}

TEST(AllerRetour, DisplayFormReadsBackToThePlainForm)
{
    for (long k = -100000; k <= 1000000; ++k) {
        const std::u16string t = FormePlaine(static_cast<float>(k) / 1000.0f);
        ASSERT_EQ(LitNombre(AfficheReponse(t)), t) << "k = " << k;
        const std::u16string entreParentheses = u"(" + t + u")";
        ASSERT_EQ(LitNombre(AfficheReponse(entreParentheses)), entreParentheses) << "k = " << k;
    }
}

TEST(AllerRetour, HoldsForDoubles)
{
    // What must survive is the text, not the double: 1.0 / 3 is already cut to fifteen digits by
    // FormePlaine. -1e15 checks that the zeros of a long whole number are not stripped.
    for (const double x : {0.0, 0.1 + 0.2, 1.0 / 3, -2.0 / 3, 123456789.125, -0.001, 1e-10, -1e15}) {
        const std::u16string t = FormePlaine(x);
        EXPECT_EQ(LitNombre(AfficheReponse(t)), t) << "x = " << x;
        const std::u16string entreParentheses = u"(" + t + u")";
        EXPECT_EQ(LitNombre(AfficheReponse(entreParentheses)), entreParentheses) << "x = " << x;
    }
}

}  // namespace
