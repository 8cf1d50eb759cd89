// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "activities/Communes.h"
#include "shell/Form1.h"
#include "toolkit/Clock.h"
#include "toolkit/Random.h"

namespace {

// Checks how the activities copy an answer into the question line, build the line shown as the
// good answer, and count decimals and zeros in a caption. The fixture tests write captions or
// typed text into a real window, call one function and read the result back from the window's
// labels. The counting test needs no window and works on plain strings.
class CommunesTest : public testing::Test {
protected:
    // The clock and the random source stand before F because members are built in declaration
    // order and F's constructor takes both.
    toolkit::ManualClock horloge;
    toolkit::ScriptedRandom hasard;
    Tobrel::Form1 F{horloge, hasard};

    void Question(std::u16string n0, std::u16string n1, std::u16string n2, std::u16string n3)
    {
        F.Nb[0].SetCaption(std::move(n0));
        F.Nb[1].SetCaption(std::move(n1));
        F.Nb[2].SetCaption(std::move(n2));
        F.Nb[3].SetCaption(std::move(n3));
    }
};

TEST_F(CommunesTest, TheAnswerAsTypedFillsTheGapAndIsShown)
{
    for (const std::u16string saisie : {u"2,5", u"?", u"( – 3 )"}) {
        // Emptied and hidden again on each pass, otherwise the previous answer's visible label
        // would satisfy the IsShown check.
        F.Nb[4].SetCaption(u"");
        F.Nb[4].Hide();
        F.Saisie = saisie;
        Tobrel::Commun::RecopieReponse(F);
        EXPECT_EQ(F.Nb[4].Caption(), saisie);
        EXPECT_TRUE(F.Nb[4].IsShown());
    }
}

TEST_F(CommunesTest, TheGoodAnswerLineJoinsTheQuestionAndTheAnswerWithSingleBlanks)
{
    struct Cas {
        std::u16string n[4];
        std::u16string attendue;
        std::u16string ligne;
    };
    const Cas cas[] = {
        {{u"2,3", u"+", u"0,17", u"="}, u"2,47", u"2,3 + 0,17 = 2,47"},
        {{u"7", u"×", u"628", u"="}, u"4396", u"7 × 628 = 4396"},
        {{u"( – 2 )", u"+", u"( + 5 )", u"="}, u"3", u"( – 2 ) + ( + 5 ) = 3"},
    };
    for (const Cas& c : cas) {
        Question(c.n[0], c.n[1], c.n[2], c.n[3]);
        F.Attendue = c.attendue;
        Tobrel::Commun::MontreBonneReponse(F);
        EXPECT_EQ(F.BonneReponse.Caption(), c.ligne);
    }
}

TEST(Communes, ACaptionsDecimalsAndTrailingZerosAreCountedFromItsText)
{
    struct Cas {
        std::u16string caption;
        int decimales;
        int zeros;
    };
    // Zeros count from the right end of the text: 47000 has three, while 0,007 has none and three
    // decimals.
    const Cas cas[] = {
        {u"0,17", 2, 0}, {u"0,007", 3, 0}, {u"4,7", 1, 0},   {u"800", 0, 2}, {u"80", 0, 1},
        {u"470", 0, 1},  {u"1000", 0, 3},  {u"47000", 0, 3}, {u"8", 0, 0},   {u"0,1", 1, 0},
    };
    for (const Cas& c : cas) {
        const std::string nom(c.caption.begin(), c.caption.end());
        EXPECT_EQ(Tobrel::Commun::DecimalesEcrites(c.caption), c.decimales) << nom;
        EXPECT_EQ(Tobrel::Commun::ZerosALaFin(c.caption), c.zeros) << nom;
    }
}

}  // namespace
