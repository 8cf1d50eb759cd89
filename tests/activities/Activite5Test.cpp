// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Activite5.h"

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

// Random values for n = 12 + nearest(86 r), then the type k = nearest(8 r + 1).
constexpr float R_47 = 0.407f;
// 86 × 0.9999 rounds to 86, so n = 12 + 86 = 98, the top of the range.
constexpr float R_98 = 0.9999f;
// 57 has the units digit of 47, and so shares its keys whenever the type is the same.
constexpr float R_57 = 0.5233f;
constexpr float R_20 = 0.093f;
// 86 × 0.2442 is about 21, so n = 33, a number refused for its two equal digits; 20 above is
// refused for its final zero.
constexpr float R_33 = 0.2442f;
// Types lie an eighth apart: 0.25 gives 8 × 0.25 + 1 = 3, and 0.99 gives 8.92, which rounds to 9.
// Slot 0 is padding, here as in the tables indexed by type below.
constexpr std::array<float, 10> RType{0, 0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 0.99f};

// The nine types, in the order of their number, as the pupil reads them with n = 47.
const std::array<std::u16string, 10> QuestionAvec47{
    u"",
    u"4,7 × 1000 =",
    u"4,7 × 100 =",
    u"4,7 × 0,1 =",
    u"4,7 × 0,01 =",
    u"0,47 × 10 =",
    u"47 × 0,01 =",
    u"47 × 0,001 =",
    u"470 × 0,1 =",
    u"470 × 0,01 =",
};

using Activite5Test = essai::EssaiActivite<5>;

TEST_F(Activite5Test, EachTypeScalesTheTwoDigitNumberAndChoosesTheMultiplier)
{
    const std::array<std::u16string, 10> attendue{u"",    u"4700", u"470",   u"0,47", u"0,047",
                                                  u"4,7", u"0,47", u"0,047", u"47",   u"4,7"};
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE(k);
        Commence({R_47, RType[static_cast<std::size_t>(k)]});
        EXPECT_EQ(hasard.Remaining(), 0u);
        EXPECT_EQ(fenetre.Question(), QuestionAvec47[static_cast<std::size_t>(k)]);
        EXPECT_EQ(F.Attendue, attendue[static_cast<std::size_t>(k)]);
        EXPECT_EQ(F.AttendueLue, LitNombre(attendue[static_cast<std::size_t>(k)]));
        // Nombre1 keeps the whole number 47 even when the pupil reads 4,7, 0,47 or 470; the scale
        // appears only in the caption.
        EXPECT_EQ(F.Nombre1, 47.0f);
        // The key is ten times the units digit of n plus the type: 47 with type 3 goes to slot 73.
        // The tens digit plays no part.
        EXPECT_EQ(F.Historique[static_cast<std::size_t>(70 + k)], 1);
        EXPECT_EQ(CasesOccupees(F.Historique), 1);
        fenetre.Tape(essai::touche::Echap);
    }
}

TEST_F(Activite5Test, NumbersEndingInZeroOrWithTwoEqualDigitsAreDrawnAgainAtOnce)
{
    // 20, then 33, then 47: only then is the type drawn.
    Commence({R_20, R_33, R_47, RType[2]});
    // The digits of n are checked before the type is drawn, so the refused 20 and 33 cost one
    // value each. A type drawn for either would shift the rest of the list.
    EXPECT_EQ(hasard.Remaining(), 0u);
    EXPECT_EQ(fenetre.Question(), u"4,7 × 100 =");
    // 35 seconds for a question of this activity, and 15 more because it is the first.
    EXPECT_NEAR(F.DureeQuestion, (35 + 15) * UneSeconde, 1e-12);
    EXPECT_FLOAT_EQ(F.Nb[0].Left(), 0.3f * F.InnerWidth());
    for (int i = 1; i <= 4; ++i)
        EXPECT_FLOAT_EQ(F.Nb[i].Left(), F.Nb[i - 1].Left() + F.Nb[i - 1].Width() + 120 * F.Echelle) << i;
    EXPECT_EQ(F.ReponseBox.Left(), F.Nb[4].Left());
}

TEST_F(Activite5Test, TheSameUnitsDigitWithTheSameTypeComesBackOnlyOnceItsSlotIsFree)
{
    Commence({R_47, RType[2]});
    // 57 × 100 has the key 72 of 4,7 × 100: everything is drawn again.
    Prevoit({R_57, RType[2], R_98, RType[1]});
    fenetre.Repond(u"470");
    ASSERT_EQ(F.NbBonnes, 1);
    EXPECT_EQ(hasard.Remaining(), 0u);
    EXPECT_EQ(fenetre.Question(), u"9,8 × 1000 =");
    // The refused 57 must leave slot 72 as it was, still holding question 1.
    EXPECT_EQ(F.Historique[72], 1);
    EXPECT_EQ(F.Historique[81], 2);

    struct Cas {
        int remplies;  // slots 0, 1, ... holding the questions up to the hundredth
        int occupeesApres;
    };
    // With 60 slots full, the memory is cut down to 31 and the new question makes 32. With 59
    // nothing is freed and the new one makes 60.
    for (const Cas c : {Cas{60, 32}, Cas{59, 60}}) {
        essai::MemoireJusquA(F, c.remplies, 100);
        Prevoit({R_47, RType[3]});
        F.NouvelleQuestion();
        // Key 73 lies beyond the slots filled in advance (0 to 59 at most), so this draw cannot be
        // refused.
        EXPECT_EQ(F.Historique[73], 101) << c.remplies;
        EXPECT_EQ(CasesOccupees(F.Historique), c.occupeesApres) << c.remplies;
    }
}

const std::u16string Voici = u"Voici les étapes qui te permettent de la trouver :";
const std::u16string Part47 = u"• Tu pars de 47 × 1 = 47";
const std::u16string Reste47 = u"• Tu n'as pas de \"zéro\" à placer à la fin : tu restes à 47";
const std::u16string UnZero470 = u"• Tu dois placer un \"zéro\" à la fin : tu obtiens 470";
const std::u16string Deux_0_47 = u"• Tu dois avoir deux décimales : tu obtiens 0,47";
const std::u16string Trois_0_047 = u"• Tu dois avoir trois décimales : tu obtiens 0,047";
// The zero at the end of 4,70 is kept on purpose at this step; the simplification line that
// follows removes it.
const std::u16string Deux_4_70 = u"• Tu dois avoir deux décimales : tu obtiens 4,70";
const std::u16string Simplifie_4_7 = u"• Tu peux simplifier l'écriture : tu réponds 4,7";

// The zeros and the decimals of both factors are put together, so different questions share their
// steps: 0,47 × 10 and 470 × 0,01 both go from 47 to 470, then with two decimals to 4,70, and end
// on 4,7.
TEST_F(Activite5Test, TheCorrectionStartsFromTheTwoDigitNumberThenPutsTheZerosAndTheDecimals)
{
    const std::array<std::vector<std::u16string>, 10> lignes{{
        {},
        {Voici, Part47, u"• Tu dois placer trois \"zéros\" à la fin : tu obtiens 47000",
         u"• Tu dois avoir une décimale : tu obtiens 4700,0", u"• Tu peux simplifier l'écriture : tu réponds 4700"},
        {Voici, Part47, u"• Tu dois placer deux \"zéros\" à la fin : tu obtiens 4700",
         u"• Tu dois avoir une décimale : tu obtiens 470,0", u"• Tu peux simplifier l'écriture : tu réponds 470"},
        {Voici, Part47, Reste47, Deux_0_47},
        {Voici, Part47, Reste47, Trois_0_047},
        {Voici, Part47, UnZero470, Deux_4_70, Simplifie_4_7},
        {Voici, Part47, Reste47, Deux_0_47},
        {Voici, Part47, Reste47, Trois_0_047},
        {Voici, Part47, UnZero470, u"• Tu dois avoir une décimale : tu obtiens 47,0",
         u"• Tu peux simplifier l'écriture : tu réponds 47"},
        {Voici, Part47, UnZero470, Deux_4_70, Simplifie_4_7},
    }};
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE(k);
        Commence({R_47, RType[static_cast<std::size_t>(k)]});
        // 1 is the answer to none of the nine questions, so the correction appears for every type.
        fenetre.Repond(u"1");
        EXPECT_EQ(fenetre.Question(), QuestionAvec47[static_cast<std::size_t>(k)] + u" 1");
        EXPECT_EQ(F.BonneReponse.Caption(), QuestionAvec47[static_cast<std::size_t>(k)] + u" " + F.Attendue);
        EXPECT_EQ(fenetre.Correction(), lignes[static_cast<std::size_t>(k)]);
        fenetre.Tape(essai::touche::Echap);
        F.AfficheMenu();
    }
}

// 9,8 × 1000: after its zeros the running value is 98 000, past what a 16-bit count holds;
// the comma step must still see that it ends in zeros.
TEST_F(Activite5Test, TheLargestProductIsCorrectedInFull)
{
    // The largest number with the largest multiplier. 47 000 would still fit in an unsigned 16-bit
    // count, whose limit is 65 535, but 98 000 does not.
    Commence({R_98, RType[1]});
    fenetre.DemandeLeCorrige();
    EXPECT_EQ(fenetre.Question(), u"9,8 × 1000 = ?");
    EXPECT_EQ(F.BonneReponse.Caption(), u"9,8 × 1000 = 9800");
    const std::vector<std::u16string> attendues{
        Voici,
        u"• Tu pars de 98 × 1 = 98",
        u"• Tu dois placer trois \"zéros\" à la fin : tu obtiens 98000",
        u"• Tu dois avoir une décimale : tu obtiens 9800,0",
        u"• Tu peux simplifier l'écriture : tu réponds 9800",
    };
    EXPECT_EQ(fenetre.Correction(), attendues);
}

// The type of a question read from its two factors.
int TypeLu(const std::u16string& nombre, const std::u16string& multiplicateur)
{
    const int decimales = static_cast<int>(essai::LitDecimal(nombre).decimales);
    // n never ends in 0, so a final zero in the first factor can only come from the scaling of
    // types 8 and 9, as in 470.
    const bool finitParZero = nombre.back() == u'0';
    // Compares the text of the multiplier with each entry of the list, character by character, and
    // not the addresses.
    const auto parmi = [&](std::initializer_list<const char16_t*> m) {
        for (const char16_t* t : m)
            if (multiplicateur == t) return true;
        return false;
    };
    if (decimales == 1 && multiplicateur == u"1000") return 1;
    if (decimales == 1 && multiplicateur == u"100") return 2;
    if (decimales == 1 && multiplicateur == u"0,1") return 3;
    if (decimales == 1 && multiplicateur == u"0,01") return 4;
    if (decimales == 2 && multiplicateur == u"10") return 5;
    // 47 × 0,01 is type 6 and 470 × 0,01 is type 9: the multiplier is the same, and only the final
    // zero tells them apart.
    if (decimales == 0 && !finitParZero && parmi({u"0,01"})) return 6;
    if (decimales == 0 && !finitParZero && parmi({u"0,001"})) return 7;
    if (finitParZero && multiplicateur == u"0,1") return 8;
    if (finitParZero && multiplicateur == u"0,01") return 9;
    // A pair outside the nine types gives 0, which the caller turns into a failure.
    return 0;
}

// Many questions from seeded draws, each corrected with the End key: every draw ends, every
// expected answer is the exact product, and every correction starts from n and ends on it.
TEST(Activite5Tirages, OverManyQuestionsTheAnswerIsTheExactProductAndTheCorrectionReachesIt)
{
    toolkit::SeededRandom hasard(5);
    essai::FenetreActivite fenetre{hasard};
    Tobrel::Form1& F = fenetre.F;
    F.ClicEtiMenu(4);
    std::array<int, 10> parType{};
    for (int q = 0; q < 600; ++q) {
        // A float holds a whole number of two digits exactly, so the cast loses nothing.
        const int n = static_cast<int>(F.Nombre1);
        ASSERT_TRUE(n >= 12 && n <= 98) << q;
        ASSERT_NE(n % 10, 0) << q;
        // Compares the tens with the units; with the check above it leaves out numbers such as 20
        // and 33.
        ASSERT_NE(n / 10, n % 10) << q;
        const std::u16string nombre = F.Nb[0].Caption();
        const std::u16string multiplicateur = F.Nb[2].Caption();
        const int k = TypeLu(nombre, multiplicateur);
        ASSERT_NE(k, 0) << q;
        ++parType[static_cast<std::size_t>(k)];
        ASSERT_EQ(F.Historique[static_cast<std::size_t>(10 * (n % 10) + k)], F.NbQuestions) << q;
        // The product is worked out from the captions, so a wrong scale in either factor shows up
        // here even if Nombre1 is right.
        ASSERT_EQ(F.AttendueLue, essai::ProduitEnFormePlaine(nombre, multiplicateur)) << q;
        ASSERT_EQ(F.Attendue, AfficheReponse(F.AttendueLue)) << q;

        fenetre.DemandeLeCorrige();
        const std::vector<std::u16string> lignes = fenetre.Correction();
        ASSERT_GE(lignes.size(), 4u) << q;
        ASSERT_EQ(lignes[1], u"• Tu pars de " + EntierSansBlanc(n) + u" × 1 = " + EntierSansBlanc(n)) << q;
        const std::u16string decimales = lignes[3].substr(lignes[3].rfind(u' ') + 1);
        // The decimals line may still end in a zero, as in 4,70, yet it must read as the same
        // number as the expected answer.
        ASSERT_EQ(LitNombre(decimales), F.AttendueLue) << q;
        ASSERT_EQ(lignes.size() == 5, decimales != F.Attendue) << q;
        // n does not end in 0, so a useless zero can only come from a zero placed in the step
        // before. Types 3, 4, 6 and 7 place none and stop at four lines.
        ASSERT_EQ(lignes.size() == 5, k == 1 || k == 2 || k == 5 || k == 8 || k == 9) << q;

        const std::array<int, 100> avant = F.Historique;
        fenetre.Continue();
        ASSERT_TRUE(F.ReponseBox.IsShown()) << q;
        // Question numbers are not reused during the run, so the first slot holding the current
        // number is the one just filled.
        const auto nouvelle = std::find(F.Historique.begin(), F.Historique.end(), F.NbQuestions);
        ASSERT_NE(nouvelle, F.Historique.end()) << q;
        ASSERT_EQ(avant[static_cast<std::size_t>(nouvelle - F.Historique.begin())], 0) << q;
        // Nine units digits with nine types make 81 keys. At most 59 are full before a draw, so at
        // least 22 are free and the search for a new question can end.
        ASSERT_LE(CasesOccupees(F.Historique), 60) << q;
    }
    // Each of the nine types must have come up at least once in the 600 questions, or its checks
    // in the loop would not have run.
    for (int k = 1; k <= 9; ++k) EXPECT_GT(parType[static_cast<std::size_t>(k)], 0) << k;
}

}  // namespace
