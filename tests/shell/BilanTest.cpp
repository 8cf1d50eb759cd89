// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>

#include "tests/shell/Fenetre.h"

using essai::Fenetre;
using essai::Touche;
namespace vk = toolkit::vk;

namespace {

// Plays whole activities to their end and checks the closing assessment: the percentage, the
// remark that goes with it, the layout of the box and the way back to the menu. The parameterised
// cases drive Joue, which makes the wanted share of good answers, and then read the result from
// the window. The last two tests set the number of good answers asked for in the menu tag before
// the start, because the activity ends on the last of them.
struct CasDeBilan {
    int demandees;
    int posees;
    const char16_t* pourcentage;
    const char16_t* remarque;
};

// GoogleTest finds this by its name and prints it for a failing case, such as "10 of 11", instead
// of the raw bytes of the struct.
void PrintTo(const CasDeBilan& c, std::ostream* os) { *os << c.demandees << " of " << c.posees; }

class Bilan : public testing::TestWithParam<CasDeBilan>, protected Fenetre {
protected:
    // Plays the activity: the wrong answers first (asked for with the End key), then the
    // good ones.
    void Joue(int demandees, int posees)
    {
        // The wrong answers must come first: the activity ends as soon as the number of good
        // answers in the tag is reached. For 12 of 16, four corrections are asked for, then twelve
        // good answers follow.
        F.EtiMenu[0].SetTag(FormePlaine(static_cast<float>(demandees)));
        Tape(Touche(49));
        for (int i = 0; i < posees - demandees; ++i) {
            Tape(Touche(vk::End));
            // Space is ignored until the correction has been on show for four seconds.
            Attends(4);
            Tape(Touche(vk::Space));
        }
        for (int i = 0; i < demandees; ++i) Repond(u"5");
    }
};

TEST_P(Bilan, GradesTheShareOfGoodAnswers)
{
    const CasDeBilan& c = GetParam();
    Joue(c.demandees, c.posees);
    // The percentage depends on this count, so a play that went wrong stops here and not on a
    // misleading remark.
    ASSERT_EQ(F.NbQuestions, c.posees);
    EXPECT_TRUE(F.Fin.IsShown());
    EXPECT_EQ(F.LabelTitreExo.ToolTip(), std::u16string(u"Ta réussite est de  ") + c.pourcentage + u" %");
    const std::vector<std::u16string> lignes{u"Tu as maintenant terminé cet exercice.", u"", c.remarque};
    EXPECT_EQ(F.Fin.PrintedLines(), lignes);
}

// Neighbouring cases close in on where the remark changes: 91 and 90, 60 and 59, 45 and 43. The
// share is rounded before it is shown, so 10 of 11 (90.9) gives 91.
const CasDeBilan cas[] = {
    {10, 10, u"100", u"C'est très bien, tu maîtrises la situation."},
    {10, 11, u"91", u"C'est très bien, tu maîtrises la situation."},
    {9, 10, u"90", u" C'est bien, tu as bien su répondre. "},
    {12, 16, u"75", u"Il semble que tu l'as assez bien réussi."},
    {6, 10, u"60", u"Il semble que tu l'as assez bien réussi."},
    {10, 17, u"59", u"Tu devrais encore t'entraîner pour mieux réussir."},
    {9, 20, u"45", u"Tu devrais encore t'entraîner pour mieux réussir."},
    {10, 23, u"43", u"Ne penses-tu pas que tu aurais pu mieux faire ?"},
    {5, 8, u"62", u"Il semble que tu l'as assez bien réussi."},  // 62.5 rounds to the even 62
    {7, 8, u"88", u" C'est bien, tu as bien su répondre. "},     // 87.5 rounds to the even 88
};

// Test names must be unique and made of letters, digits and underscores, hence "10_of_11".
INSTANTIATE_TEST_SUITE_P(Reussites, Bilan, testing::ValuesIn(cas), [](const testing::TestParamInfo<CasDeBilan>& info) {
    return std::to_string(info.param.demandees) + "_of_" + std::to_string(info.param.posees);
});

class FinDActivite : public testing::Test, protected Fenetre {};

TEST_F(FinDActivite, TheBoxIsFramedCentredAndRLeadsBackToTheMenu)
{
    F.EtiMenu[0].SetTag(u"2");
    Tape(Touche(49));
    Repond(u"5");
    // The clock is a manual one that a pause moves forward, so an exactly equal time proves there
    // was no pause.
    const double avant = horloge.Now();
    Repond(u"5");
    EXPECT_EQ(horloge.Now(), avant);  // no pause before the assessment
    EXPECT_FALSE(F.Timer1.IsRunning());
    EXPECT_TRUE(F.Vu.IsShown());
    EXPECT_TRUE(F.Label2.IsShown());
    EXPECT_EQ(F.Label2.Caption(), u"Tape la touche R pour revenir au menu");
    EXPECT_EQ(F.Rapide[2].ToolTip(), u"");
    const auto& remarque = F.Fin.PrintedRuns().back();
    EXPECT_FLOAT_EQ(remarque.left, F.Commentaire.TextWidth(u"AAAA"));
    EXPECT_FLOAT_EQ(F.Fin.Width(), F.Fin.TextWidth(u"AAAA") + remarque.left + F.Fin.TextWidth(remarque.text));
    EXPECT_FLOAT_EQ(F.Fin.Left(), (F.InnerWidth() - F.Fin.Width()) / 2);
    EXPECT_FLOAT_EQ(F.Fin.Top(), F.Commentaire.Top() + F.Commentaire.TextHeight(u"|"));

    Tape(Touche(vk::Space));  // space does nothing at the end
    EXPECT_TRUE(F.Fin.IsShown());
    Tape(Touche(82));
    EXPECT_FALSE(F.Fin.IsShown());
    EXPECT_TRUE(F.Menu.IsShown());
    EXPECT_EQ(F.Activite, -1);
}

TEST_F(FinDActivite, ANoteOnTheLastAnswerDelaysTheAssessmentByTwoSeconds)
{
    F.EtiMenu[0].SetTag(u"1");
    addition->attendue = u"5";
    Tape(Touche(49));
    const double avant = horloge.Now();
    // "05" has the value of 5 but is not its simplest form, which brings the note. With one answer
    // asked for, it is also the last.
    Repond(u"05");
    EXPECT_NEAR(Secondes(horloge.Now() - avant), 2, 0.01);
    EXPECT_FALSE(F.Bravo.IsShown());
    EXPECT_TRUE(F.Fin.IsShown());
    const std::vector<std::u16string> note{u"Ta réponse est juste, mais tu pouvais la simplifier :", u"", u"05 = 5",
                                           u""};
    EXPECT_EQ(F.Commentaire.PrintedLines(), note);  // no "Prépare-toi" on the last answer
}

}  // namespace
