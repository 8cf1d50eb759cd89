// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Entiers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstring>
#include <locale>
#include <string>

namespace {

// Exposes the representation of a double so that 0.0 and -0.0, which == treats as equal, can be
// told apart. Copying with memcpy avoids the undefined behaviour of reading a double through an
// integer pointer.
std::uint64_t Bits(double x)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

TEST(Entiers, TheValueOfACaptionIsItsLeadingDigits)
{
    const struct {
        std::u16string texte;
        // The last case does not fit in an int: eleven nines are expected to give 1000000 instead
        // of an overflowed value.
        int valeur;
    } cas[] = {{u"16", 16}, {u"85%", 85}, {u"", 0}, {u"?", 0}, {u"1°", 1}, {u"007", 7}, {u"99999999999", 1000000}};
    for (const auto& c : cas)
        EXPECT_EQ(ValeurEntiere(c.texte), c.valeur) << std::string(c.texte.begin(), c.texte.end());
}

// The blank takes the place of the minus sign, so zero gets one as well and a negative number does
// not.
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

// The value is the double nearest to the decimal, bit for bit, read from the longest start
// of the text that is a number; what is not a number reads as 0.
TEST(Entiers, APlainFormTextGivesTheNearestDoubleOfItsLongestNumber)
{
    // Reading stops where the number can no longer go on: "1e+" has no exponent digits and gives
    // 1, "0x1A" stops at the x and gives 0. Numbers beyond the range of a double give 0, not
    // infinity. "-0" keeps its sign, whereas "-1e-400", too small to represent, must give a
    // positive zero.
    const struct {
        std::u16string_view texte;
        double attendu;
    } cas[] = {
        {u"0.1", 0x1.999999999999ap-4},
        {u"2.675", 0x1.566666666666600p+1},
        {u"0.30000000000000004", 0x1.3333333333334p-2},
        {u"9007199254740993", 9007199254740992.0},  // halfway: to the even neighbour
        {u"123456789012345678901234567890", 1.2345678901234568e29},
        {u"2.2250738585072011e-308", 0x0.fffffffffffffp-1022},
        {u"1E-3", 0.001},
        {u"1e5", 100000},
        {u"3.", 3},
        {u"12abc", 12},
        {u"1.5.2", 1.5},
        {u"1,5", 1},
        {u"1e", 1},
        {u"1e+", 1},
        {u"0x1A", 0},
        {u"-0", -0.0},
        {u"", 0},
        {u"-", 0},
        {u".", 0},
        {u"-.", 0},
        {u"--1", 0},
        {u"+5", 0},
        {u" 5", 0},
        {u"1e400", 0},
        {u"-1e400", 0},
        {u"-1e-400", 0},
        {u"4.9e-324", 0x0.0000000000001p-1022},
        {u"3\u00a05", 3},
    };
    for (const auto& c : cas) {
        const double lu = ValeurPlaine(c.texte);
        // EXPECT_DOUBLE_EQ would accept a neighbour a few units in the last place away, so the
        // bits are compared instead.
        EXPECT_EQ(Bits(lu), Bits(c.attendu))
            << std::string(c.texte.begin(), c.texte.end()) << " gave " << lu;
    }
}

// A decimal comma in the C and C++ locales of the process changes nothing.
TEST(Entiers, APlainFormTextIsReadWithAPointUnderACommaLocale)
{
    // Changes only the decimal point of the classic locale. The std::locale built from it takes
    // ownership of the facet, so the new below needs no delete.
    struct Virgule : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    const std::locale avant = std::locale::global(std::locale(std::locale::classic(), new Virgule));
    // setlocale returns null where the system lacks this locale. The test then still runs with the
    // comma of the C++ locale alone, and the failure message says which case applied.
    const bool francais = std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") != nullptr;
    const double lu = ValeurPlaine(u"2.47");
    // Both locales belong to the whole process, so they are put back before the check: a failure
    // is then reported with a decimal point, and later tests do not inherit the comma.
    std::locale::global(avant);
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(lu, 2.47) << (francais ? "under fr_FR.UTF-8" : "without fr_FR.UTF-8");
}

}  // namespace
