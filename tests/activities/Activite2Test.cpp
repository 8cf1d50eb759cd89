// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Activite2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/Duree.h"
#include "common/Entiers.h"
#include "tests/support/FenetreActivite.h"
#include "toolkit/Random.h"

namespace {

using essai::CasesOccupees;
using essai::Successivement;

// Random values that draw one question each, in the order of the draws: the first factor,
// the second, the exchange.
const std::vector<float> Question_7_fois_8{0.72f, 0.8f, 0.9f};
// Same factors as above, 7 then 8, but the low third value exchanges them, so 8 is shown first.
const std::vector<float> Question_8_fois_7{0.72f, 0.8f, 0.1f};
// Its product, 24, is also that of 4 × 6, which lets a test meet the same key through other
// factors.
const std::vector<float> Question_3_fois_8{0.15f, 0.8f, 0.9f};
// 4 × 6 without its exchange: the draw that the memory of 3 × 8 refuses.
const std::vector<float> Produit_4_fois_6{0.3f, 0.3f};

using Activite2Test = essai::EssaiActivite<2>;

TEST_F(Activite2Test, ScriptedDrawsGiveTheProductOfTheTables)
{
    struct Cas {
        const char* nom;
        std::vector<float> r;
        std::u16string question;
        std::u16string attendue;
    };
    const Cas cas[] = {
        {"7 × 8", Question_7_fois_8, u"7 × 8 =", u"56"},
        {"exchanged, the factor from 5 to 8 comes first", Question_8_fois_7, u"8 × 7 =", u"56"},
        {"the smallest product", {0.0f, 0.0f, 0.9f}, u"2 × 5 =", u"10"},
        {"the largest product", {0.99f, 0.99f, 0.9f}, u"9 × 8 =", u"72"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Commence(c.r);
        EXPECT_EQ(hasard.Remaining(), 0u);
        EXPECT_EQ(fenetre.Question(), c.question);
        EXPECT_EQ(F.Nb[1].Caption(), u"×");
        EXPECT_EQ(F.AttendueLue, c.attendue);
        EXPECT_EQ(F.Attendue, c.attendue);
        // The slot is the product itself, without any modulo: the largest, 9 × 8 = 72, fits in the
        // 100 slots.
        EXPECT_EQ(F.Historique[static_cast<std::size_t>(ValeurEntiere(c.attendue))], 1);
        EXPECT_EQ(CasesOccupees(F.Historique), 1);
        EXPECT_EQ(F.LblEnonceQuestion.Caption(), u"Complète :");
        fenetre.Tape(essai::touche::Echap);
    }
}

TEST_F(Activite2Test, TheQuestionLineHasItsGapsAndTheAnswerBoxTakesThePlaceOfTheResult)
{
    Commence(Question_7_fois_8);
    EXPECT_FLOAT_EQ(F.Nb[0].Left(), 0.3f * F.InnerWidth());
    for (int i = 1; i <= 4; ++i)
        EXPECT_FLOAT_EQ(F.Nb[i].Left(), F.Nb[i - 1].Left() + F.Nb[i - 1].Width() + 120 * F.Echelle) << i;
    // Nb[4], still empty, gives the box its position and remains hidden until an answer is
    // checked.
    EXPECT_EQ(F.ReponseBox.Left(), F.Nb[4].Left());
    for (int i = 0; i <= 3; ++i) EXPECT_TRUE(F.Nb[i].IsShown()) << i;
    EXPECT_FALSE(F.Nb[4].IsShown());
    EXPECT_TRUE(F.ReponseBox.IsShown());
    EXPECT_EQ(F.ReponseBox.MaxLength(), 6);
}

TEST_F(Activite2Test, TheTimeAllowedIsTenSecondsAtSpeedFive)
{
    // The time allowed is 50 seconds divided by the speed: 50, 10 and 5 seconds.
    for (const auto& [rapidite, secondes] : {std::pair{1, 50.0}, std::pair{5, 10.0}, std::pair{10, 5.0}}) {
        F.Rapidite = rapidite;
        // Slot 56 must be freed before each pass, because the same product is drawn again and
        // would otherwise be refused.
        F.Historique.fill(0);
        Prevoit(Question_7_fois_8);
        Tobrel::Activite2().PrepareQuestion(F);
        EXPECT_NEAR(F.DureeQuestion, secondes * UneSeconde, 1e-12) << rapidite;
    }
}

TEST_F(Activite2Test, AProductInMemoryIsRefusedWhateverItsFactors)
{
    Commence(Question_3_fois_8);
    ASSERT_EQ(F.Historique[24], 1);
    // Five values are expected to be used: two for 4 × 6, refused as soon as its product is known
    // and before any exchange is drawn, then three for 7 × 8.
    Prevoit(Successivement(Produit_4_fois_6, Question_7_fois_8));
    fenetre.Repond(u"24");
    ASSERT_EQ(F.NbBonnes, 1);
    EXPECT_EQ(hasard.Remaining(), 0u);
    EXPECT_EQ(fenetre.Question(), u"7 × 8 =");
    // Slot 24 keeps number 1, since a refused product leaves the memory untouched.
    EXPECT_EQ(F.Historique[24], 1);
    EXPECT_EQ(F.Historique[56], 2);
    EXPECT_EQ(CasesOccupees(F.Historique), 2);
}

TEST_F(Activite2Test, BeyondTwentyProductsInMemoryOnlyTheLastTenQuestionsAreKept)
{
    struct Cas {
        int remplies;  // slots 0, 1, ... holding the questions up to the thirtieth
        int occupeesApres;
    };
    // Twenty filled slots hold questions 11 to 30. Those from 20 to 30 are kept, which is 11, and
    // question 31 makes 12. Nineteen are not trimmed and become 20.
    for (const Cas c : {Cas{20, 12}, Cas{19, 20}}) {
        Commence(Question_7_fois_8);
        essai::MemoireJusquA(F, c.remplies, 30);
        // Product 24 lies beyond the filled slots, 0 to 19 at most, so it is accepted at the first
        // draw.
        Prevoit(Question_3_fois_8);
        F.NouvelleQuestion();
        EXPECT_EQ(F.Historique[24], 31) << c.remplies;
        EXPECT_EQ(CasesOccupees(F.Historique), c.occupeesApres) << c.remplies;
        fenetre.Tape(essai::touche::Echap);
    }
}

TEST_F(Activite2Test, AWrongAnswerIsWrittenBackAndCorrectedByTheGoodAnswerLineAlone)
{
    struct Cas {
        const char* nom;
        std::u16string reponse;  // empty: the End key
        std::u16string ecrite;
    };
    for (const Cas& c : {Cas{"a wrong answer", u"54", u"54"}, Cas{"the End key", u"", u"?"}}) {
        SCOPED_TRACE(c.nom);
        Commence(Question_7_fois_8);
        if (c.reponse.empty())
            fenetre.DemandeLeCorrige();
        else
            fenetre.Repond(c.reponse);
        // The answer takes the place of the result, and a question mark stands there when the
        // pupil asked for the correction instead.
        EXPECT_EQ(fenetre.Question(), u"7 × 8 = " + c.ecrite);
        EXPECT_TRUE(F.Faux.IsShown());
        EXPECT_TRUE(F.BonneReponse.IsShown());
        EXPECT_EQ(F.BonneReponse.Caption(), u"7 × 8 = 56");
        EXPECT_TRUE(F.Commentaire.IsShown());
        // The comment area is shown but has no lines: this activity offers no method, unlike the
        // sums of activity 1.
        EXPECT_TRUE(fenetre.Correction().empty());
        fenetre.Tape(essai::touche::Echap);
        F.AfficheMenu();
    }
}

TEST_F(Activite2Test, TheProductIsRightWithItsDigitsOnlyAndACommaCannotBeTyped)
{
    Commence(Question_7_fois_8);
    // The comma key is ignored, so the two digits end up side by side and form the right answer.
    fenetre.TapeTexte(u"5,6");
    EXPECT_EQ(F.Saisie, u"56");
    // Scripted before Enter, because the right answer draws the next question immediately.
    Prevoit(Question_3_fois_8);
    fenetre.Tape(essai::touche::Entree);
    EXPECT_EQ(F.NbBonnes, 1);

    // A leading zero is right, with the note that 24 was enough.
    Prevoit({0.99f, 0.99f, 0.9f});
    fenetre.Repond(u"024");
    EXPECT_EQ(F.NbBonnes, 2);
    const std::vector<std::u16string> note = fenetre.Correction();
    // Guards the access to note[2] below, the line that holds the simplification.
    ASSERT_GE(note.size(), 3u);
    EXPECT_EQ(note[2], u"024 = 24");
}

// Many questions from seeded draws: each ends, each is a product of the tables whose product
// was free, and at most 20 products stay in memory.
TEST(Activite2Tirages, OverManyQuestionsEveryProductIsOfTheTablesAndWasFree)
{
    toolkit::SeededRandom hasard;
    essai::FenetreActivite fenetre{hasard};
    Tobrel::Form1& F = fenetre.F;
    F.ClicEtiMenu(1);
    std::array<int, 2> premiers{};  // how often the first factor is the one from 5 to 8, or not
    for (int q = 0; q < 2000; ++q) {
        fenetre.horloge.AdvanceSeconds(3);
        const std::array<int, 100> avant = F.Historique;
        F.NouvelleQuestion();
        const int x = ValeurEntiere(F.Nb[0].Caption());
        const int y = ValeurEntiere(F.Nb[2].Caption());
        // Two orders are possible: the factor from 5 to 8 is second when there was no exchange,
        // and first after one. A question such as 6 × 7 satisfies both conditions.
        const bool xDeLaTable = x >= 2 && x <= 9 && y >= 5 && y <= 8;
        const bool echanges = y >= 2 && y <= 9 && x >= 5 && x <= 8;
        ASSERT_TRUE(xDeLaTable || echanges) << x << " × " << y;
        // Slot 0 counts the questions with a second factor from 5 to 8, including those that fit
        // both orders. Slot 1 receives the rest, such as 8 × 3.
        ++premiers[xDeLaTable ? 0 : 1];
        ASSERT_EQ(F.AttendueLue, EntierSansBlanc(x * y)) << q;
        const auto cle = static_cast<std::size_t>(x * y);
        // Tested on the copy made before the draw, so a product removed from memory during this
        // call would not count as free.
        ASSERT_EQ(avant[cle], 0) << q;
        ASSERT_EQ(F.Historique[cle], F.NbQuestions) << q;
        ASSERT_LE(CasesOccupees(F.Historique), 20) << q;
    }
    EXPECT_GT(premiers[0], 0);
    // A second factor outside 5 to 8 can come from an exchange alone, so this shows that exchanges
    // do occur.
    EXPECT_GT(premiers[1], 0);
}

}  // namespace
