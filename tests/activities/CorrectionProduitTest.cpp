// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/CorrectionProduit.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/activities/ProduitExact.h"

namespace {

// Checks the pieces a product's correction is built from: the zeros left after the comma, and the
// whole number a factor stands for. The last test checks the exact-product helper itself against
// fixed results.
TEST(CorrectionProduit, TheZerosAfterTheCommaShowEveryDecimalOfTheProduct)
{
    struct Cas {
        int m;
        int decimales;
        std::u16string zeros;
    };
    // The value is m with its last `decimales` digits after the comma. 560 with 2 is 5,60, so one
    // zero remains to show; 5600 with 2 is 56,00, where all decimals are zeros and the comma comes
    // with them.
    const Cas cas[] = {
        {56, 1, u""},      {5600, 1, u",0"}, {98000, 1, u",0"}, {56, 2, u""},     {560, 2, u"0"},
        {5600, 2, u",00"}, {56, 3, u""},     {560, 3, u"0"},    {5600, 3, u"00"}, {56000, 3, u",000"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Tobrel::Produit::ZerosApresLaVirgule(c.m, c.decimales), c.zeros) << c.m << " " << c.decimales;
}

TEST(CorrectionProduit, AFactorStandsForItsDigitsWithoutCommaAndWithoutItsTrailingZeros)
{
    struct Cas {
        std::u16string caption;
        int entier;
    };
    // The zeros before the first significant digit go too: 0,007 gives 7.
    const Cas cas[] = {{u"4,7", 47},  {u"0,47", 47},  {u"47", 47},   {u"470", 47},
                       {u"4700", 47}, {u"47000", 47}, {u"0,007", 7}, {u"12", 12}};
    for (const Cas& c : cas) {
        const std::string nom(c.caption.begin(), c.caption.end());
        EXPECT_EQ(Tobrel::Produit::EntierDuFacteur(c.caption), c.entier) << nom;
    }
}

// The helper the product tests rely on, checked against products worked out by hand.
TEST(CorrectionProduit, TheExactProductOfTheTestsIsRight)
{
    EXPECT_EQ(essai::ProduitEnFormePlaine(u"0,7", u"800"), u"560");
    // The helper writes a point, not a comma, and no zero before it.
    EXPECT_EQ(essai::ProduitEnFormePlaine(u"0,07", u"80"), u"5.6");
    EXPECT_EQ(essai::ProduitEnFormePlaine(u"0,07", u"0,8"), u".056");
    EXPECT_EQ(essai::ProduitEnFormePlaine(u"9,8", u"1000"), u"9800");
    EXPECT_EQ(essai::ProduitEnFormePlaine(u"47", u"0,001"), u".047");
    EXPECT_EQ(essai::ProduitEnFormePlaine(u"470", u"0,1"), u"47");
}

}  // namespace
