// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Activite4.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/Duree.h"
#include "common/Entiers.h"
#include "common/Nombres.h"
#include "tests/activities/ProduitExact.h"
#include "tests/support/FenetreActivite.h"
#include "toolkit/Random.h"

namespace {

using essai::CasesOccupees;
using essai::Successivement;

// Random values for a = 7 and b = 8, then the type k = nearest(5 r + 1).
std::vector<float> Sept_fois_huit(float rType) { return {0.72f, 0.8f, rType}; }
constexpr std::array<float, 7> RType{0, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 0.99f};
// 9 × 7 of type 6: 0,009 × 70.
const std::vector<float> Question_0_009_fois_70{0.99f, 0.5f, 0.99f};
// 7 × 6 of type 3, 0,7 × 600: the key 73 of 0,7 × 800.
const std::vector<float> Question_0_7_fois_600{0.72f, 0.3f, 0.4f};
// 2 × 5 ends in 0 and is drawn again before any type is drawn.
const std::vector<float> Produit_2_fois_5{0.0f, 0.0f};

using Activite4Test = essai::EssaiActivite<4>;

TEST_F(Activite4Test, EachTypeScalesTheTwoWholeNumbersOfTheTables)
{
    struct Cas {
        std::vector<float> r;
        std::u16string question;
        // The same answer in two forms: the plain one has a point and no zero before it (.56), the
        // pupil's one has a comma and that zero (0,56).
        std::u16string attendueLue, attendue;
        // Slot of the question in Historique: ten times the digit of the first factor, plus the
        // type. 0,7 × 800 has digit 7 and type 3, hence 73; the second factor plays no part.
        int cle;
    };
    const Cas cas[] = {
        {Sept_fois_huit(RType[1]), u"0,7 × 0,8 =", u".56", u"0,56", 71},
        {Sept_fois_huit(RType[2]), u"0,07 × 8 =", u".56", u"0,56", 72},
        {Sept_fois_huit(RType[3]), u"0,7 × 800 =", u"560", u"560", 73},
        {Sept_fois_huit(RType[4]), u"0,07 × 80 =", u"5.6", u"5,6", 74},
        {Sept_fois_huit(RType[5]), u"0,07 × 0,8 =", u".056", u"0,056", 75},
        {Sept_fois_huit(RType[6]), u"0,007 × 80 =", u".56", u"0,56", 76},
        {Question_0_009_fois_70, u"0,009 × 70 =", u".63", u"0,63", 96},
        // 2 × 5 = 10 is drawn again without drawing its type.
        {Successivement(Produit_2_fois_5, Sept_fois_huit(RType[3])), u"0,7 × 800 =", u"560", u"560", 73},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.question.begin(), c.question.end()));
        Commence(c.r);
        // No value may be left over. The last row supplies 2 + 3 = 5 values, and drawing a type
        // for the rejected 2 × 5 would shift all those that follow.
        EXPECT_EQ(hasard.Remaining(), 0u);
        EXPECT_EQ(fenetre.Question(), c.question);
        EXPECT_EQ(F.AttendueLue, c.attendueLue);
        EXPECT_EQ(F.Attendue, c.attendue);
        EXPECT_EQ(F.Historique[static_cast<std::size_t>(c.cle)], 1);
        // One full slot shows both that the rejected 2 × 5 left no mark and that starting the
        // activity again empties the memory of the row before.
        EXPECT_EQ(CasesOccupees(F.Historique), 1);
        fenetre.Tape(essai::touche::Echap);
    }
}

TEST_F(Activite4Test, TheQuestionLineHasItsGapsAndTheTimeIsFortyFiveSeconds)
{
    Commence(Sept_fois_huit(RType[3]));
    EXPECT_FLOAT_EQ(F.Nb[0].Left(), 0.3f * F.InnerWidth());
    // Each part of the question starts 120 scaled units after the right edge of the part before
    // it, so the positions follow the widths of the captions.
    for (int i = 1; i <= 4; ++i)
        EXPECT_FLOAT_EQ(F.Nb[i].Left(), F.Nb[i - 1].Left() + F.Nb[i - 1].Width() + 120 * F.Echelle) << i;
    // The answer box stands exactly where Nb[4] would be, and Nb[4] stays hidden while the pupil
    // can type; otherwise the two would overlap.
    EXPECT_EQ(F.ReponseBox.Left(), F.Nb[4].Left());
    EXPECT_FALSE(F.Nb[4].IsShown());
    // The first question has 15 seconds more.
    EXPECT_NEAR(F.DureeQuestion, 60 * UneSeconde, 1e-12);
    F.Rapidite = 10;
    Prevoit(Sept_fois_huit(RType[1]));
    // PrepareQuestion is called directly and draws a whole new question, hence the three values
    // planned above. The time expected is half of 45 seconds, without the 15 seconds added to the
    // first question.
    Tobrel::Activite4().PrepareQuestion(F);
    EXPECT_NEAR(F.DureeQuestion, 22.5 * UneSeconde, 1e-12);
}

TEST_F(Activite4Test, AWholeNumberOfTheTablesComesBackWithTheSameTypeOnlyOnceItsSlotIsFree)
{
    Commence(Sept_fois_huit(RType[3]));
    // 0,7 × 600 has the key 73 of the question just asked, so it is refused although its second
    // factor differs. The key needs the type, so all three of its values are used before the next
    // draw.
    Prevoit(Successivement(Question_0_7_fois_600, Question_0_009_fois_70));
    fenetre.Repond(u"560");
    ASSERT_EQ(F.NbBonnes, 1);
    EXPECT_EQ(hasard.Remaining(), 0u);
    EXPECT_EQ(fenetre.Question(), u"0,009 × 70 =");
    EXPECT_EQ(F.Historique[73], 1);
    // A slot holds the number of the question that filled it, not a count: 0,009 × 70 is the
    // second question.
    EXPECT_EQ(F.Historique[96], 2);

    struct Cas {
        int remplies;  // slots 0, 1, ... holding the questions up to the fiftieth
        int occupeesApres;
    };
    // With 36 slots full, the memory is cut down to 19 and the new question makes 20. With 35
    // nothing is freed and the new one makes 36, so these two cases stand on either side of the
    // limit.
    for (const Cas c : {Cas{36, 20}, Cas{35, 36}}) {
        essai::MemoireJusquA(F, c.remplies, 50);
        Prevoit(Sept_fois_huit(RType[1]));
        F.NouvelleQuestion();
        // Key 71 lies beyond the slots filled in advance (0 to 35 at most), so the planned draw is
        // accepted at once and becomes question 51.
        EXPECT_EQ(F.Historique[71], 51) << c.remplies;
        EXPECT_EQ(CasesOccupees(F.Historique), c.occupeesApres) << c.remplies;
    }
}

struct CasCorrection {
    std::vector<float> r;
    std::u16string reponse;  // empty: the End key
    std::u16string question;
    std::u16string bonneReponse;
    // Four lines or five: the heading, the product of the tables, the zeros, the decimals, then a
    // simplification only when the decimals leave a useless zero at the end.
    std::vector<std::u16string> lignes;
};

const std::u16string Voici = u"Voici les étapes qui te permettent de la trouver :";
const std::u16string Calcule_7_fois_8 = u"• Tu calcules 7 × 8 et tu obtiens 56";
const std::u16string PasDeZero_56 = u"• Tu n'as pas de \"zéro\" à placer à la fin : tu restes à 56";
const std::u16string UnZero_560 = u"• Tu dois placer un \"zéro\" à la fin : tu obtiens 560";

// Each typed answer has the right digits with the comma out of place, such as 5600 for 560. In
// that row 56 takes two zeros (5600), then one decimal (560,0), and is simplified to 560.
TEST_F(Activite4Test, TheCorrectionPutsTheZerosThenTheDecimals)
{
    const CasCorrection cas[] = {
        {Sept_fois_huit(RType[1]),
         u"5,6",
         u"0,7 × 0,8 = 5,6",
         u"0,7 × 0,8 = 0,56",
         {Voici, Calcule_7_fois_8, PasDeZero_56, u"• Tu dois avoir deux décimales : tu obtiens 0,56"}},
        {Sept_fois_huit(RType[2]),
         u"56",
         u"0,07 × 8 = 56",
         u"0,07 × 8 = 0,56",
         {Voici, Calcule_7_fois_8, PasDeZero_56, u"• Tu dois avoir deux décimales : tu obtiens 0,56"}},
        {Sept_fois_huit(RType[3]),
         u"5600",
         u"0,7 × 800 = 5600",
         u"0,7 × 800 = 560",
         {Voici, Calcule_7_fois_8, u"• Tu dois placer deux \"zéros\" à la fin : tu obtiens 5600",
          u"• Tu dois avoir une décimale : tu obtiens 560,0", u"• Tu peux simplifier l'écriture : tu réponds 560"}},
        {Sept_fois_huit(RType[4]),
         u"56",
         u"0,07 × 80 = 56",
         u"0,07 × 80 = 5,6",
         {Voici, Calcule_7_fois_8, UnZero_560, u"• Tu dois avoir deux décimales : tu obtiens 5,60",
          u"• Tu peux simplifier l'écriture : tu réponds 5,6"}},
        {Sept_fois_huit(RType[5]),
         u"0,56",
         u"0,07 × 0,8 = 0,56",
         u"0,07 × 0,8 = 0,056",
         {Voici, Calcule_7_fois_8, PasDeZero_56, u"• Tu dois avoir trois décimales : tu obtiens 0,056"}},
        {Sept_fois_huit(RType[6]),
         u"",
         u"0,007 × 80 = ?",
         u"0,007 × 80 = 0,56",
         {Voici, Calcule_7_fois_8, UnZero_560, u"• Tu dois avoir trois décimales : tu obtiens 0,560",
          u"• Tu peux simplifier l'écriture : tu réponds 0,56"}},
        {Question_0_009_fois_70,
         u"0,063",
         u"0,009 × 70 = 0,063",
         u"0,009 × 70 = 0,63",
         {Voici, u"• Tu calcules 9 × 7 et tu obtiens 63", u"• Tu dois placer un \"zéro\" à la fin : tu obtiens 630",
          u"• Tu dois avoir trois décimales : tu obtiens 0,630", u"• Tu peux simplifier l'écriture : tu réponds 0,63"}},
    };
    for (const CasCorrection& c : cas) {
        SCOPED_TRACE(std::string(c.question.begin(), c.question.end()));
        Commence(c.r);
        if (c.reponse.empty())
            fenetre.DemandeLeCorrige();
        else
            fenetre.Repond(c.reponse);
        EXPECT_EQ(fenetre.Question(), c.question);
        EXPECT_EQ(F.BonneReponse.Caption(), c.bonneReponse);
        EXPECT_TRUE(F.Commentaire.IsShown());
        EXPECT_EQ(fenetre.Correction(), c.lignes);
        // Each run starts at the margin, so no line is split: a second run on the same line would
        // have a left edge above 0.
        for (const auto& run : F.Commentaire.PrintedRuns()) EXPECT_EQ(run.left, 0.0f);
        fenetre.Tape(essai::touche::Echap);
        F.AfficheMenu();
    }
}

// The type of a question read from its factors: the decimals of the first, and the
// decimals or zeros of the second.
int TypeLu(const essai::Decimal& a, const essai::Decimal& b)
{
    // The second factor is one digit with zeros after it, so its size alone gives their number: 8
    // has none, 80 one, 800 two.
    const int zeros = b.chiffres >= 100 ? 2 : b.chiffres >= 10 ? 1 : 0;
    if (a.decimales == 1) return b.decimales == 1 ? 1 : zeros == 2 ? 3 : 0;
    // With two decimals in the first factor, 0,8 gives type 5, 8 gives type 2 and 80 gives type 4.
    // A pair that fits no type gives 0, which the caller refuses.
    if (a.decimales == 2) return b.decimales == 1 ? 5 : zeros == 0 ? 2 : zeros == 1 ? 4 : 0;
    return a.decimales == 3 && zeros == 1 ? 6 : 0;
}

// Many questions from seeded draws, each corrected with the End key: every draw ends, every
// expected answer is the exact product, and every correction ends on that product.
TEST(Activite4Tirages, OverManyQuestionsTheAnswerIsTheExactProductAndTheCorrectionReachesIt)
{
    // The fixed seed gives the same 600 questions on every run, so the number q in a failure
    // message leads back to the same question.
    toolkit::SeededRandom hasard(4);
    essai::FenetreActivite fenetre{hasard};
    Tobrel::Form1& F = fenetre.F;
    F.ClicEtiMenu(3);
    std::array<int, 7> parType{};
    for (int q = 0; q < 600; ++q) {
        const std::u16string facteur1 = F.Nb[0].Caption();
        const std::u16string facteur2 = F.Nb[2].Caption();
        const essai::Decimal a = essai::LitDecimal(facteur1);
        const essai::Decimal b = essai::LitDecimal(facteur2);
        ASSERT_TRUE(facteur1.starts_with(u"0,")) << q;
        ASSERT_EQ(F.Nombre1, static_cast<float>(a.chiffres)) << q;
        ASSERT_TRUE(a.chiffres >= 2 && a.chiffres <= 9) << q;
        // Hundreds are tested first because 800 is also a multiple of 10 and would otherwise give
        // 80 instead of 8.
        const long long chiffreDeB = b.chiffres % 100 == 0  ? b.chiffres / 100
                                     : b.chiffres % 10 == 0 ? b.chiffres / 10
                                                            : b.chiffres;
        ASSERT_EQ(F.Nombre2, static_cast<float>(chiffreDeB)) << q;
        ASSERT_TRUE(chiffreDeB >= 5 && chiffreDeB <= 8) << q;
        // The product of the two digits must not end in 0: this is the rule that has 2 × 5 drawn
        // again.
        ASSERT_NE(a.chiffres * chiffreDeB % 10, 0) << q;
        const int k = TypeLu(a, b);
        ASSERT_NE(k, 0) << q;
        ++parType[static_cast<std::size_t>(k)];
        ASSERT_EQ(F.Historique[static_cast<std::size_t>(10 * a.chiffres + k)], F.NbQuestions) << q;
        // The expected product is worked out from the two captions, so it tests what the pupil
        // reads and not only the numbers kept by the form.
        ASSERT_EQ(F.AttendueLue, essai::ProduitEnFormePlaine(facteur1, facteur2)) << q;
        ASSERT_EQ(F.Attendue, AfficheReponse(F.AttendueLue)) << q;

        fenetre.DemandeLeCorrige();
        const std::vector<std::u16string> lignes = fenetre.Correction();
        ASSERT_GE(lignes.size(), 4u) << q;
        // Takes the last word of the decimals line: "tu obtiens 5,60" gives 5,60, which LitNombre
        // must read as the plain 5.6.
        const std::u16string decimales = lignes[3].substr(lignes[3].rfind(u' ') + 1);
        ASSERT_EQ(LitNombre(decimales), F.AttendueLue) << q;
        ASSERT_EQ(lignes.size() == 5, decimales != F.Attendue) << q;
        if (lignes.size() == 5) {
            // The space before the answer matters: without it, a line ending in 15,6 would pass
            // for 5,6.
            ASSERT_TRUE(lignes[4].ends_with(u" " + F.Attendue)) << q;
        }

        const std::array<int, 100> avant = F.Historique;
        fenetre.Continue();
        ASSERT_TRUE(F.ReponseBox.IsShown()) << q;
        const auto nouvelle = std::find(F.Historique.begin(), F.Historique.end(), F.NbQuestions);
        ASSERT_NE(nouvelle, F.Historique.end()) << q;
        // The slot of the new question must have been empty before the draw, even on a turn where
        // the memory is also cut down.
        ASSERT_EQ(avant[static_cast<std::size_t>(nouvelle - F.Historique.begin())], 0) << q;
        // At most 35 slots stay full before a draw, which adds one. Digits 2 to 9 with six types
        // make 48 keys, so at least 13 are free and a draw can always end.
        ASSERT_LE(CasesOccupees(F.Historique), 36) << q;
    }
    // Without this, a type that never came up would leave the checks above untested for it.
    for (int k = 1; k <= 6; ++k) EXPECT_GT(parType[static_cast<std::size_t>(k)], 0) << k;
}

}  // namespace
