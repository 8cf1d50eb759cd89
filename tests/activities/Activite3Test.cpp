// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Activite3.h"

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

// The draws of activity 2: the first factor, the second, the exchange.
const std::vector<float> Question_7_fois_trou_56{0.72f, 0.8f, 0.9f};
// The exchange puts 8 first, which leaves 7, the factor drawn from 2 to 9, as the one to find.
const std::vector<float> Question_8_fois_trou_56{0.72f, 0.8f, 0.1f};
const std::vector<float> Question_3_fois_trou_24{0.15f, 0.8f, 0.9f};
// Two values are enough, because product 24 is refused before the exchange is drawn.
const std::vector<float> Produit_4_fois_6{0.3f, 0.3f};

using Activite3Test = essai::EssaiActivite<3>;

TEST_F(Activite3Test, TheSecondFactorAfterTheExchangeIsTheOneToFind)
{
    struct Cas {
        const char* nom;
        std::vector<float> r;
        std::u16string question;
        std::u16string attendue;
        std::u16string bonneReponse;
    };
    const Cas cas[] = {
        {"not exchanged, the factor from 5 to 8 is missing", Question_7_fois_trou_56, u"7 × = 56", u"8", u"7 × 8 = 56"},
        {"exchanged, the factor from 2 to 9 is missing", Question_8_fois_trou_56, u"8 × = 56", u"7", u"8 × 7 = 56"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Commence(c.r);
        EXPECT_EQ(hasard.Remaining(), 0u);
        // The line reads "7 × = 56" because Nb[2], the place of the missing factor, is still empty
        // between the two signs.
        EXPECT_EQ(fenetre.Question(), c.question);
        EXPECT_EQ(F.Nb[2].Caption(), u"");
        EXPECT_EQ(F.AttendueLue, c.attendue);
        EXPECT_EQ(F.Attendue, c.attendue);
        // The memory is indexed by the product, not by the missing factor, so both orders of 7 and
        // 8 take slot 56.
        EXPECT_EQ(F.Historique[56], 1);
        // The good-answer line is ready, and hidden until the check.
        EXPECT_EQ(F.BonneReponse.Caption(), c.bonneReponse);
        EXPECT_FALSE(F.BonneReponse.IsShown());
        EXPECT_EQ(F.LblEnonceQuestion.Caption(), u"Indique le facteur manquant dans ce produit :");
        fenetre.Tape(essai::touche::Echap);
    }
}

TEST_F(Activite3Test, TheAnswerBoxSitsInTheGapBetweenTheTimesAndTheEqualsSign)
{
    Commence(Question_7_fois_trou_56);
    const float e = F.Echelle;
    EXPECT_FLOAT_EQ(F.LblEnonceQuestion.Left(), 0.24f * F.InnerWidth());
    EXPECT_FLOAT_EQ(F.Nb[0].Left(), 0.3f * F.InnerWidth());
    EXPECT_FLOAT_EQ(F.Nb[1].Left(), F.Nb[0].Left() + F.Nb[0].Width() + 120 * e);
    EXPECT_FLOAT_EQ(F.Nb[2].Left(), F.Nb[1].Left() + F.Nb[1].Width() + 90 * e);
    EXPECT_EQ(F.ReponseBox.Left(), F.Nb[2].Left());
    EXPECT_FLOAT_EQ(F.ReponseBox.Width(), 180 * e);
    EXPECT_EQ(F.ReponseBox.MaxLength(), 3);
    // The equals sign starts at the right edge of the box, without a gap, so it has to move
    // whenever the box changes width.
    EXPECT_FLOAT_EQ(F.Nb[3].Left(), F.ReponseBox.Left() + F.ReponseBox.Width());
    EXPECT_FLOAT_EQ(F.Nb[4].Left(), F.Nb[3].Left() + F.Nb[3].Width() + 240 * e);
    for (const int i : {0, 1, 3, 4}) EXPECT_TRUE(F.Nb[i].IsShown()) << i;
    EXPECT_FALSE(F.Nb[2].IsShown());
    EXPECT_TRUE(F.ReponseBox.IsShown());
}

TEST_F(Activite3Test, TheBoxWidensWithTheAnswerAndTakesThreeCharactersAtMost)
{
    Commence(Question_7_fois_trou_56);
    const float e = F.Echelle;
    // Each pass types the last character of the expected text. The fourth types another 3, which
    // is refused as the limit of three characters is reached, so the text stays "123".
    for (const std::u16string saisie : {u"1", u"12", u"123", u"123"}) {
        fenetre.Tape(essai::touche::Chiffre(saisie.back() - u'0'));
        EXPECT_EQ(F.Saisie, saisie);
        // The width is that of the empty box plus the width of the typed text, as measured by
        // Bandeau[0].
        EXPECT_FLOAT_EQ(F.ReponseBox.Width(), 180 * e + F.Bandeau[0].TextWidth(saisie)) << F.Saisie.size();
        EXPECT_FLOAT_EQ(F.Nb[3].Left(), F.ReponseBox.Left() + F.ReponseBox.Width());
        EXPECT_FLOAT_EQ(F.Nb[4].Left(), F.Nb[3].Left() + F.Nb[3].Width() + 240 * e);
    }
    // Without this, the checks in the loop would also pass if the measured text width were 0 and
    // the box never grew.
    EXPECT_GT(F.ReponseBox.Width(), 180 * e);
}

// A factor in brackets, as relative numbers are written in class: the closing bracket of a
// number needs no room, of brackets around nothing it does.
TEST_F(Activite3Test, OneDigitFitsInBracketsAndTheBoxWidensWithThem)
{
    Commence(Question_7_fois_trou_56);
    const float e = F.Echelle;
    // The closing bracket is refused while there is nothing inside, so just the opening one and
    // its space remain.
    fenetre.TapeTexte(u"()");
    EXPECT_EQ(F.Saisie, u"( ");
    fenetre.TapeTexte(u"8)");
    // The text now has five characters, beyond the limit of three: "( 8" fills the limit, and the
    // closing bracket with its space is accepted on top of it.
    EXPECT_EQ(F.Saisie, u"( 8 )");
    EXPECT_EQ(F.ReponseBox.Text(), u"( 8 )");
    // A digit after the closed bracket is refused, and the text stays as it was.
    fenetre.TapeTexte(u"5");
    EXPECT_EQ(F.Saisie, u"( 8 )");
    EXPECT_FLOAT_EQ(F.ReponseBox.Width(), 180 * e + F.Bandeau[0].TextWidth(u"( 8 )"));
    EXPECT_FLOAT_EQ(F.Nb[3].Left(), F.ReponseBox.Left() + F.ReponseBox.Width());
}

TEST_F(Activite3Test, TheTimeAllowedIsTenSecondsAtSpeedFive)
{
    F.Rapidite = 5;
    Prevoit(Question_7_fois_trou_56);
    // Called directly on the window, without the menu, as only the time computed for the question
    // is examined: 50 / 5 = 10 seconds.
    Tobrel::Activite3().PrepareQuestion(F);
    EXPECT_NEAR(F.DureeQuestion, 10 * UneSeconde, 1e-12);
}

TEST_F(Activite3Test, AProductInMemoryIsRefusedWhateverItsFactors)
{
    Commence(Question_3_fois_trou_24);
    // The two scripts are appended in the order of the draws: the refused product first, then the
    // question that replaces it.
    Prevoit(Produit_4_fois_6);
    Prevoit(Question_7_fois_trou_56);
    // The answer is the missing factor of 3 × 8, not the product. Being right, it triggers the
    // next draw at once.
    fenetre.Repond(u"8");
    ASSERT_EQ(F.NbBonnes, 1);
    EXPECT_EQ(hasard.Remaining(), 0u);
    EXPECT_EQ(fenetre.Question(), u"7 × = 56");
    EXPECT_EQ(F.Historique[24], 1);
    EXPECT_EQ(F.Historique[56], 2);
}

TEST_F(Activite3Test, TheAnswerFillsTheGapAndTheEndKeyLeavesItEmpty)
{
    struct Cas {
        const char* nom;
        std::u16string reponse;  // empty: the End key
        std::u16string question;
    };
    // After the End key the gap stays empty, whereas activity 2 writes a question mark in the
    // place of its result.
    for (const Cas& c : {Cas{"a wrong answer", u"9", u"7 × 9 = 56"}, Cas{"the End key", u"", u"7 × = 56"}}) {
        SCOPED_TRACE(c.nom);
        Commence(Question_7_fois_trou_56);
        if (c.reponse.empty())
            fenetre.DemandeLeCorrige();
        else
            fenetre.Repond(c.reponse);
        EXPECT_EQ(fenetre.Question(), c.question);
        EXPECT_TRUE(F.Nb[2].IsShown());
        // The answer appears where the box stood, so the completed product reads in its normal
        // order.
        EXPECT_EQ(F.Nb[2].Left(), F.ReponseBox.Left());
        EXPECT_EQ(F.BonneReponse.Caption(), u"7 × 8 = 56");
        EXPECT_TRUE(F.BonneReponse.IsShown());
        EXPECT_TRUE(fenetre.Correction().empty());
        fenetre.Tape(essai::touche::Echap);
        F.AfficheMenu();
    }
}

TEST_F(Activite3Test, ALeadingZeroIsRightWithTheSimplificationNote)
{
    Commence(Question_7_fois_trou_56);
    // The next question must be scripted first: 08 counts as right, so the activity moves on
    // although a note is printed.
    Prevoit(Question_3_fois_trou_24);
    fenetre.Repond(u"08");
    EXPECT_EQ(F.NbBonnes, 1);
    const std::vector<std::u16string> note = fenetre.Correction();
    ASSERT_GE(note.size(), 3u);
    EXPECT_EQ(note[2], u"08 = 8");
}

// Many questions from seeded draws: each ends, the factor to find and the shown one make the
// shown product, and the product was free.
TEST(Activite3Tirages, OverManyQuestionsTheMissingFactorMakesTheShownProduct)
{
    toolkit::SeededRandom hasard(3);
    essai::FenetreActivite fenetre{hasard};
    Tobrel::Form1& F = fenetre.F;
    F.ClicEtiMenu(2);
    for (int q = 0; q < 2000; ++q) {
        fenetre.horloge.AdvanceSeconds(3);
        const std::array<int, 100> avant = F.Historique;
        F.NouvelleQuestion();
        const int x = ValeurEntiere(F.Nb[0].Caption());
        // The missing factor is read from the expected answer, because its place on the question
        // line is empty until the check.
        const int y = ValeurEntiere(F.AttendueLue);
        const int produit = ValeurEntiere(F.Nb[4].Caption());
        ASSERT_EQ(x * y, produit) << q;
        // Either factor may be the hidden one, so the pair is accepted in both orders: one from 2
        // to 9 and the other from 5 to 8.
        ASSERT_TRUE((x >= 2 && x <= 9 && y >= 5 && y <= 8) || (x >= 5 && x <= 8 && y >= 2 && y <= 9)) << q;
        ASSERT_EQ(F.BonneReponse.Caption(), F.Nb[0].Caption() + u" × " + F.AttendueLue + u" = " + F.Nb[4].Caption())
            << q;
        // The product must have been free before this question was drawn, whichever of its factors
        // is hidden.
        ASSERT_EQ(avant[static_cast<std::size_t>(produit)], 0) << q;
        ASSERT_EQ(F.ReponseBox.MaxLength(), 3);
    }
}

}  // namespace
