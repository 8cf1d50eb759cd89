// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Activite1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/Duree.h"
#include "common/Nombres.h"
#include "shell/Form1.h"
#include "tests/support/Couleurs.h"
#include "tests/support/FenetreActivite.h"
#include "toolkit/Clock.h"
#include "toolkit/Keys.h"
#include "toolkit/Random.h"

namespace {

namespace vk = toolkit::vk;

// The main window with activity 1 on its menu, a clock that moves only when told to, and
// the random values that each test gives.
struct Fenetre {
    // The clock must stay declared before F: members are built in declaration order, and F's
    // constructor takes the clock.
    toolkit::ManualClock horloge;
    Tobrel::Form1 F;

    explicit Fenetre(toolkit::Random& hasard) : F(horloge, hasard)
    {
        // Slot 0 is the index that ClicEtiMenu(0) opens later. The activity is registered before
        // Load and Show, so the window already has it when it appears.
        F.InscritActivite(0, std::make_unique<Tobrel::Activite1>());
        F.Load();
        F.Show();
    }

    // Types a display-form answer as a French keyboard gives it, then sends it.
    void Repond(std::u16string_view texte)
    {
        // Characters other than digits and the comma are skipped without a key press. Digits carry
        // the first flag because the top row of a French keyboard gives them with Shift held,
        // while the comma needs no modifier.
        for (char16_t c : texte) {
            if (c >= u'0' && c <= u'9') F.KeyUp({vk::Digit0 + (c - u'0'), true, false, false});
            if (c == u',') F.KeyUp({vk::Comma, false, false, false});
        }
        F.KeyUp({vk::Enter, false, false, false});
    }
    void DemandeLeCorrige() { F.KeyUp({vk::End, false, false, false}); }
};

class Activite1Test : public testing::Test {
protected:
    // Declared before fenetre, whose initialiser uses it. Tests can go on appending values after
    // the window is built, and later draws then take them.
    toolkit::ScriptedRandom hasard;
    Fenetre fenetre{hasard};
    Tobrel::Form1& F = fenetre.F;

    void Prevoit(const std::vector<float>& valeurs)
    {
        // Values join the end of the script, so any that a question leaves unused would feed the
        // next one. This is why the tests check that Remaining() is 0.
        for (float v : valeurs) hasard.Append({v});
    }
    // Starts the activity on the question that these random values draw.
    void Commence(const std::vector<float>& valeurs)
    {
        // The script has to be filled before the click, because the click draws the first question
        // at once.
        Prevoit(valeurs);
        F.ClicEtiMenu(0);
    }
    int CasesOccupees() const
    {
        // A slot holding 0 is free. Any other value is the number of the question that took the
        // slot, so counting the nonzero slots gives the number of keys in memory.
        return static_cast<int>(std::count_if(F.Historique.begin(), F.Historique.end(), [](int v) { return v != 0; }));
    }
};

// Random values that draw one question each (the order of the draws: a, a again when its
// last digit is 0 to 4, b, a replaced when b is 20 to 22, the exchange, the scales).
const std::vector<float> Question_2_3_plus_0_17{0.41f, 0.41f, 0.3f, 0.7f, 0.1f};
// The first value gives a = 12 + nearest(27 × 0.04) = 12 + 1 = 13. As 13 ends in 3, a second value
// is needed, here the same one, and it gives 13 again.
const std::vector<float> Question_1_3_plus_0_17{0.04f, 0.04f, 0.3f, 0.7f, 0.1f};
// Four values suffice: a = 12 + nearest(12.96) = 25 ends in 5 and is not drawn again. Then b is
// 15, 0.3 exchanges the two, and nearest(3 × 0.6 + 1) = 3 puts both in tenths, hence 1,5 + 2,5.
const std::vector<float> Question_1_5_plus_2_5{0.48f, 0.0f, 0.3f, 0.6f};
// Here a = 12 + nearest(15.12) = 27 and b = 18. The value 0.7 keeps their order, and nearest(3 ×
// 0.1 + 1) = 1 gives tenths for the first term and hundredths for the second: 2,7 and 0,18.
const std::vector<float> Question_2_7_plus_0_18{0.56f, 0.4f, 0.7f, 0.1f};
// Its scales come from nearest(3 × 0.5 + 1) = 2, a half rounded to the even neighbour.
const std::vector<float> Question_0_19_plus_1_6{0.26f, 0.15f, 0.8f, 0.5f};
// This is the longest path, with six values: a = 20 is drawn twice, b = 21 then has a replaced by
// 7, 0.6 keeps the order, and 0.0 gives scale 1, hence 0,7 + 0,21.
const std::vector<float> Question_0_7_plus_0_21{0.3f, 0.3f, 0.75f, 0.3f, 0.6f, 0.0f};

// Chains a draw that will be refused with the one that follows it. The first list is taken by
// value, so the shared constants passed in are left unchanged.
std::vector<float> Successivement(std::vector<float> rejetee, const std::vector<float>& acceptee)
{
    rejetee.insert(rejetee.end(), acceptee.begin(), acceptee.end());
    return rejetee;
}

struct CasTirage {
    const char* nom;
    std::vector<float> r;
    // attendueLue is the plain form, with a point and no zero before it (".91"). attendue is the
    // form shown to the pupil, with a comma ("0,91").
    std::u16string terme1, terme2, attendueLue, attendue;
    // The slot of Historique that the sum takes: its count of hundredths modulo 100. So 3,1 is 310
    // and takes slot 10, while 4 is 400 and takes slot 0.
    int cle;
};

TEST_F(Activite1Test, ScriptedDrawsGiveTheQuestionAndItsExpectedAnswer)
{
    const CasTirage cas[] = {
        {"a ending in 3 drawn again keeps the new value", Question_2_3_plus_0_17, u"2,3", u"0,17", u"2.47", u"2,47",
         47},
        // a = 13 is drawn again as 12 + nearest(13.5) = 26; b = 22 replaces it by 9; exchanged.
        {"a replaced when b is 22, then exchanged, both in tenths",
         {0.04f, 0.5f, 0.9f, 0.5f, 0.2f, 0.9f},
         u"2,2",
         u"0,9",
         u"3.1",
         u"3,1",
         10},
        {"a sum below one", Question_0_7_plus_0_21, u"0,7", u"0,21", u".91", u"0,91", 91},
        {"a whole sum", Question_1_5_plus_2_5, u"1,5", u"2,5", u"4", u"4", 0},
        // The first draw gives b = 20, which ends in 0: everything is drawn again.
        {"a draw with b = 20 is rejected", Successivement({0.6f, 0.625f, 0.0f, 0.9f, 0.5f}, Question_0_19_plus_1_6),
         u"0,19", u"1,6", u"1.79", u"1,79", 79},
    };
    for (const CasTirage& c : cas) {
        SCOPED_TRACE(c.nom);
        // All cases share one window, yet each expects question number 1 and a single occupied
        // slot. Opening the activity from the menu must therefore restart both the numbering and
        // the memory.
        Commence(c.r);
        // Proves that the question used exactly the listed draws. In the rejected case this means
        // five values for the refused draw, scales included, then four for the accepted one.
        EXPECT_EQ(hasard.Remaining(), 0u);
        EXPECT_EQ(F.Nb[0].Caption(), c.terme1);
        EXPECT_EQ(F.Nb[1].Caption(), u"+");
        EXPECT_EQ(F.Nb[2].Caption(), c.terme2);
        EXPECT_EQ(F.Nb[3].Caption(), u"=");
        EXPECT_EQ(F.Nb[4].Caption(), u"");
        EXPECT_EQ(F.AttendueLue, c.attendueLue);
        EXPECT_EQ(F.Attendue, c.attendue);
        // The terms are compared as text in plain form, so that the rounding of a single-precision
        // value does not matter.
        EXPECT_EQ(FormePlaine(F.Nombre1), LitNombre(c.terme1));
        EXPECT_EQ(FormePlaine(F.Nombre2), LitNombre(c.terme2));
        EXPECT_EQ(F.Historique[static_cast<std::size_t>(c.cle)], 1);
        EXPECT_EQ(CasesOccupees(), 1);
    }
}

TEST_F(Activite1Test, TheQuestionLineIsLaidOutWithGapsAndTheAnswerBoxInTheGap)
{
    Commence(Question_2_3_plus_0_17);
    EXPECT_FLOAT_EQ(F.Nb[0].Left(), 0.27f * F.InnerWidth());
    for (int i = 1; i <= 4; ++i)
        EXPECT_FLOAT_EQ(F.Nb[i].Left(), F.Nb[i - 1].Left() + F.Nb[i - 1].Width() + 120 * F.Echelle) << i;
    // The box covers the place of Nb[4], which stays hidden while the pupil types and is shown
    // with the answer once it has been checked.
    EXPECT_EQ(F.ReponseBox.Left(), F.Nb[4].Left());
    for (int i = 0; i <= 3; ++i) EXPECT_TRUE(F.Nb[i].IsShown()) << i;
    EXPECT_FALSE(F.Nb[4].IsShown());
    EXPECT_FALSE(F.Nb[5].IsShown());
    EXPECT_TRUE(F.ReponseBox.IsShown());
}

TEST_F(Activite1Test, TheTimeAllowedIsThirtySecondsAtSpeedFive)
{
    struct Cas {
        int rapidite;
        double secondes;
    };
    // The time allowed is 150 seconds divided by the speed: 150 / 1 = 150, 150 / 5 = 30 and 150 /
    // 10 = 15.
    for (const Cas c : {Cas{1, 150}, Cas{5, 30}, Cas{10, 15}}) {
        F.Rapidite = c.rapidite;
        // Every pass draws the same sum. Without this reset, key 47 would still be taken on the
        // second pass, the draw would be refused and the script would run out.
        F.Historique.fill(0);
        Prevoit(Question_2_3_plus_0_17);
        Tobrel::Activite1().PrepareQuestion(F);
        EXPECT_NEAR(F.DureeQuestion, c.secondes * UneSeconde, 1e-12) << c.rapidite;
    }
}

TEST_F(Activite1Test, ASumWhoseLastTwoDigitsAreInMemoryIsNotDrawnAgain)
{
    Commence(Question_2_3_plus_0_17);
    ASSERT_EQ(F.Historique[47], 1);
    // 1,3 + 0,17 = 1,47 has the key 47 of 2,47: it is drawn, rejected, and drawn again.
    Prevoit(Successivement(Question_1_3_plus_0_17, Question_0_19_plus_1_6));
    // A right answer moves on to the next question within the same call, so the values for that
    // question had to be scripted beforehand.
    fenetre.Repond(u"2,47");
    ASSERT_EQ(F.NbBonnes, 1);
    EXPECT_EQ(hasard.Remaining(), 0u);
    EXPECT_EQ(F.Nb[0].Caption(), u"0,19");
    EXPECT_EQ(F.Nb[2].Caption(), u"1,6");
    // The refused draw must not overwrite the slot: 47 still carries question 1, and the accepted
    // sum 1,79 is recorded as question 2 in slot 79.
    EXPECT_EQ(F.Historique[47], 1);
    EXPECT_EQ(F.Historique[79], 2);
    EXPECT_EQ(CasesOccupees(), 2);
}

TEST_F(Activite1Test, BeyondEightyKeysInMemoryOnlyTheLastFortyQuestionsAreKept)
{
    struct Cas {
        int remplies;  // slots 0, 1, ... holding the questions up to the hundredth
        int occupeesApres;
        int plusAncienneGardee;
    };
    // With 80 slots filled, they hold questions 21 to 100. Trimming keeps 60 to 100, which is 41
    // slots, and question 101 makes 42. With 79 filled, nothing is trimmed: 79 + 1 = 80, and the
    // oldest is still 22.
    for (const Cas c : {Cas{80, 42, 60}, Cas{79, 80, 22}}) {
        Commence(Question_2_3_plus_0_17);
        essai::MemoireJusquA(F, c.remplies, 100);
        // This sum has key 91, beyond the filled slots 0 to 79, so it is accepted at the first
        // draw in both cases.
        Prevoit(Question_0_7_plus_0_21);
        F.NouvelleQuestion();
        EXPECT_EQ(F.Historique[91], 101) << c.remplies;
        EXPECT_EQ(CasesOccupees(), c.occupeesApres) << c.remplies;
        // A starting value above every question number used here, so the first occupied slot
        // replaces it.
        int plusAncienne = 1000;
        for (int v : F.Historique)
            if (v != 0) plusAncienne = std::min(plusAncienne, v);
        EXPECT_EQ(plusAncienne, c.plusAncienneGardee) << c.remplies;
    }
}

// A term as a count of hundredths: "2,3" is 230, "0,17" is 17.
int Centiemes(const std::u16string& terme)
{
    // The term must contain a comma followed by one or two digits. The test below asserts this
    // before it calls the function.
    const auto virgule = terme.find(u',');
    int entier = 0;
    for (std::size_t i = 0; i < virgule; ++i) entier = 10 * entier + (terme[i] - u'0');
    const std::u16string decimales = terme.substr(virgule + 1);
    const int dixiemes = decimales[0] - u'0';
    // A single decimal is a tenth, so its hundredths are 0: "2,3" gives 200 + 30 + 0 = 230.
    const int centiemes = decimales.size() == 2 ? decimales[1] - u'0' : 0;
    return 100 * entier + 10 * dixiemes + centiemes;
}

// The plain form of a count of hundredths: 247 is "2.47", 67 is ".67", 310 is "3.1", 400 is "4".
std::u16string FormePlaineDeCentiemes(int n)
{
    std::string texte = n >= 100 ? std::to_string(n / 100) : "";
    // The tenths digit is written even when it is 0, since the hundredths need their place: 205
    // gives "2.05". A hundredths digit of 0 is dropped, so 310 gives "3.1".
    if (n % 100 != 0) {
        texte += '.';
        texte += static_cast<char>('0' + n % 100 / 10);
        if (n % 10 != 0) texte += static_cast<char>('0' + n % 10);
    }
    // The text holds ASCII characters alone, so widening it one character at a time is exact.
    return {texte.begin(), texte.end()};
}

TEST(Activite1Tirages, OverManyQuestionsNoTermEndsInAZeroAndEveryKeyWasFree)
{
    toolkit::SeededRandom hasard;
    Fenetre fenetre{hasard};
    Tobrel::Form1& F = fenetre.F;
    F.ClicEtiMenu(0);
    for (int q = 0; q < 2000; ++q) {
        fenetre.horloge.AdvanceSeconds(7);
        // Historique is a std::array, so this is a full copy. It has to be taken before the new
        // question writes to the memory and perhaps trims it.
        const std::array<int, 100> avant = F.Historique;
        F.NouvelleQuestion();

        const std::u16string terme1 = F.Nb[0].Caption();
        const std::u16string terme2 = F.Nb[2].Caption();
        for (const std::u16string& terme : {terme1, terme2}) {
            ASSERT_NE(terme.find(u','), std::u16string::npos) << q;
            // The length from the comma onwards is at most 3: the comma and two decimals.
            ASSERT_LE(terme.size() - terme.find(u','), 3u) << q;
            ASSERT_NE(terme.back(), u'0') << q;
        }
        // Adding whole hundredths gives a check independent of the floating-point terms held by
        // the window.
        const int somme = Centiemes(terme1) + Centiemes(terme2);
        ASSERT_EQ(F.AttendueLue, FormePlaineDeCentiemes(somme)) << q;
        ASSERT_EQ(F.Attendue, AfficheReponse(F.AttendueLue)) << q;

        const auto cle = static_cast<std::size_t>(somme % 100);
        // The copy predates any trimming, so this also requires that a slot emptied for this
        // question is not taken by the same question.
        ASSERT_EQ(avant[cle], 0) << q;
        ASSERT_EQ(F.Historique[cle], F.NbQuestions) << q;
        ASSERT_EQ(std::count(F.Historique.begin(), F.Historique.end(), F.NbQuestions), 1) << q;
        // 80 is the peak: 79 occupied slots may gain one more, while 80 are trimmed before the
        // test sees them.
        ASSERT_LE(std::count_if(F.Historique.begin(), F.Historique.end(), [](int v) { return v != 0; }), 80) << q;
    }
}

struct CasCorrection {
    const char* nom;
    std::vector<float> r;
    std::u16string reponse;
    std::u16string bonneReponse;
    std::vector<std::u16string> lignes;
};

TEST_F(Activite1Test, TheCorrectionCountsInTenthsOrHundredths)
{
    // The unit follows the finest term: tenths when both terms have one decimal, otherwise
    // hundredths. The third answer, 2,25, adds whole and decimal parts apart (2 + 0 and 7 + 18)
    // and so gets the warning opening.
    const CasCorrection cas[] = {
        {"2,3 + 0,17 answered 2,5",
         Question_2_3_plus_0_17,
         u"2,5",
         u"2,3 + 0,17 = 2,47",
         {u"Pour trouver la réponse, tu peux compter en centièmes", u"            •  2,3  c'est  230 centièmes",
          u"            •  0,17  c'est  17 centièmes", u"     “230 centièmes” + “17 centièmes” = “247 centièmes”",
          u"            La bonne réponse est donc 2,47"}},
        {"1,5 + 2,5 answered 3",
         Question_1_5_plus_2_5,
         u"3",
         u"1,5 + 2,5 = 4",
         {u"Pour trouver la réponse, tu peux compter en dixièmes", u"            •  1,5  c'est  15 dixièmes",
          u"            •  2,5  c'est  25 dixièmes", u"     “15 dixièmes” + “25 dixièmes” = “40 dixièmes”",
          u"            La bonne réponse est donc 4"}},
        {"2,7 + 0,18 answered 2,25",
         Question_2_7_plus_0_18,
         u"2,25",
         u"2,7 + 0,18 = 2,88",
         {u"Pour ne plus te tromper, tu peux compter en centièmes", u"            •  2,7  c'est  270 centièmes",
          u"            •  0,18  c'est  18 centièmes", u"     “270 centièmes” + “18 centièmes” = “288 centièmes”",
          u"            La bonne réponse est donc 2,88"}},
    };
    for (const CasCorrection& c : cas) {
        SCOPED_TRACE(c.nom);
        Commence(c.r);
        fenetre.Repond(c.reponse);
        EXPECT_EQ(F.Faux.Caption(), u"Tu n'as pas donné la bonne réponse :");
        EXPECT_EQ(F.Nb[4].Caption(), c.reponse);
        EXPECT_TRUE(F.Nb[4].IsShown());
        EXPECT_EQ(F.BonneReponse.Caption(), c.bonneReponse);
        EXPECT_EQ(F.Commentaire.PrintedLines(), c.lignes);

        // One run per line from the left edge; lines 2, 4 and 5 are moved down a little.
        const auto& runs = F.Commentaire.PrintedRuns();
        // Stops the test on a wrong number of lines, before the loop indexes five runs.
        ASSERT_EQ(runs.size(), 5u);
        const float ligne = F.Commentaire.TextHeight(u"");
        const float i = F.Commentaire.TextHeight(u"I");
        // Each entry is the distance from the line before, and haut adds them up. The extra shifts
        // are fractions of the height of a capital I.
        const float ecarts[5] = {0, ligne + 0.3f * i, ligne, ligne + 0.15f * i, ligne + 0.15f * i};
        float haut = 0;
        for (std::size_t n = 0; n < 5; ++n) {
            haut += ecarts[n];
            EXPECT_FLOAT_EQ(runs[n].top, haut) << n;
            EXPECT_EQ(runs[n].left, 0.0f) << n;
            EXPECT_EQ(runs[n].colour, essai::couleur::TexteCorrection) << n;
        }
        F.AfficheMenu();
    }
}

// Sums whose count in hundredths, taken from the single-precision terms, lies just beside the
// whole count (91.99999 for 0,22 + 0,7): the correction still counts in whole hundredths.
TEST_F(Activite1Test, TheCountsOfTheCorrectionAreWholeNumbersOfHundredths)
{
    struct Cas {
        std::vector<float> r;  // empty: the question is set by hand
        std::u16string terme1, terme2;
        int centiemes1, centiemes2;
        std::u16string somme;
    };
    // b = 22 brings a = 7 or 6; the exchange and the scales then give each order.
    const Cas cas[] = {
        {{0.12f, 0.95f, 0.3f, 0.25f, 0.34f}, u"0,22", u"0,7", 22, 70, u"0,92"},
        {{0.12f, 0.95f, 0.3f, 0.75f, 0.1f}, u"0,7", u"0,22", 70, 22, u"0,92"},
        {{0.12f, 0.95f, 0.2f, 0.25f, 0.34f}, u"0,22", u"0,6", 22, 60, u"0,82"},
        {{0.12f, 0.95f, 0.2f, 0.75f, 0.1f}, u"0,6", u"0,22", 60, 22, u"0,82"},
        // Not drawn (17 never meets a first whole number below 12), but the same kind of sum.
        {{}, u"0,6", u"0,17", 60, 17, u"0,77"},
        {{}, u"0,17", u"0,6", 17, 60, u"0,77"},
    };
    for (const Cas& c : cas) {
        const std::u16string question = c.terme1 + u" + " + c.terme2;
        // The question contains digits, commas, spaces and a plus sign, all ASCII, so narrowing it
        // for the trace loses nothing.
        SCOPED_TRACE(std::string(question.begin(), question.end()));
        if (c.r.empty()) {
            // Opens the activity on an ordinary question first, then replaces every field that the
            // check and the correction read. The terms, captions and expected answers must agree
            // with one another.
            Commence(Question_2_3_plus_0_17);
            // A multiple of ten is built from tenths, the rest from hundredths: 60 becomes 6 ×
            // 0.1f and 17 becomes 17 × 0.01f. The scale matters because the rounding error of the
            // product depends on it.
            F.Nombre1 = c.centiemes1 % 10 == 0 ? c.centiemes1 / 10 * 0.1f : c.centiemes1 * 0.01f;
            F.Nombre2 = c.centiemes2 % 10 == 0 ? c.centiemes2 / 10 * 0.1f : c.centiemes2 * 0.01f;
            F.Nb[0].SetCaption(c.terme1);
            F.Nb[2].SetCaption(c.terme2);
            F.AttendueLue = LitNombre(c.somme);
            F.Attendue = c.somme;
        } else {
            Commence(c.r);
            ASSERT_EQ(hasard.Remaining(), 0u);
        }
        ASSERT_EQ(F.Nb[0].Caption(), c.terme1);
        ASSERT_EQ(F.Nb[2].Caption(), c.terme2);
        ASSERT_EQ(F.Attendue, c.somme);
        // The End key gives the ordinary opening line for every case, so one expected text serves
        // them all.
        fenetre.DemandeLeCorrige();
        const auto compte = [](int n) {
            const std::string chiffres = std::to_string(n);
            return std::u16string(chiffres.begin(), chiffres.end());
        };
        const std::vector<std::u16string> lignes{
            u"Pour trouver la réponse, tu peux compter en centièmes",
            u"            •  " + c.terme1 + u"  c'est  " + compte(c.centiemes1) + u" centièmes",
            u"            •  " + c.terme2 + u"  c'est  " + compte(c.centiemes2) + u" centièmes",
            u"     “" + compte(c.centiemes1) + u" centièmes” + “" + compte(c.centiemes2) + u" centièmes” = “" +
                compte(c.centiemes1 + c.centiemes2) + u" centièmes”",
            u"            La bonne réponse est donc " + c.somme};
        EXPECT_EQ(F.Commentaire.PrintedLines(), lignes);
        EXPECT_EQ(F.BonneReponse.Caption(), question + u" = " + c.somme);
        F.AfficheMenu();
    }
}

TEST_F(Activite1Test, OnlyTheSeparateAdditionOfWholeAndDecimalPartsGetsTheWarningOpening)
{
    struct Cas {
        const char* nom;
        std::vector<float> r;
        std::u16string reponse;  // empty: the End key
        std::u16string nb4;
        std::u16string premiereLigne;
    };
    // Adding apart gives 2 and 3 + 17 = 20 for the second case. The answer 2,20 is read as 2.2,
    // without its last zero, so it does not match and the ordinary opening is kept.
    const Cas cas[] = {
        {"2,7 + 0,18 answered 2,25", Question_2_7_plus_0_18, u"2,25", u"2,25",
         u"Pour ne plus te tromper, tu peux compter en centièmes"},
        {"the digits of 2,3 + 0,17 added apart make 2,20, read as 2.2", Question_2_3_plus_0_17, u"2,20", u"2,20",
         u"Pour trouver la réponse, tu peux compter en centièmes"},
        {"End key on 2,7 + 0,18", Question_2_7_plus_0_18, u"", u"?",
         u"Pour trouver la réponse, tu peux compter en centièmes"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Commence(c.r);
        if (c.reponse.empty())
            fenetre.DemandeLeCorrige();
        else
            fenetre.Repond(c.reponse);
        EXPECT_EQ(F.Nb[4].Caption(), c.nb4);
        EXPECT_TRUE(F.Nb[4].IsShown());
        ASSERT_FALSE(F.Commentaire.PrintedLines().empty());
        EXPECT_EQ(F.Commentaire.PrintedLines()[0], c.premiereLigne);
        F.AfficheMenu();
    }
    // The last case used the End key, and its message is still in the label after the return to
    // the menu.
    EXPECT_EQ(F.Faux.Caption(), u"Tu as demandé le corrigé par la touche Fin.");
}

TEST_F(Activite1Test, TwoZeroWholePartsNeverMatchTheAnswerReadWithoutItsZero)
{
    // 0,07 + 0,8 cannot be drawn (7 and 8 are both below 15), so the question is set by hand.
    Commence(Question_2_3_plus_0_17);
    F.Nombre1 = 7 * 0.01f;
    F.Nombre2 = 8 * 0.1f;
    F.Nb[0].SetCaption(u"0,07");
    F.Nb[2].SetCaption(u"0,8");
    F.AttendueLue = u".87";
    F.Attendue = u"0,87";
    // Added apart, the parts give 0 and 7 + 8 = 15. The answer is read as ".15", without the zero,
    // so the ordinary opening is expected.
    fenetre.Repond(u"0,15");
    ASSERT_EQ(F.SaisieLue, u".15");
    const std::vector<std::u16string> lignes{
        u"Pour trouver la réponse, tu peux compter en centièmes", u"            •  0,07  c'est  7 centièmes",
        u"            •  0,8  c'est  80 centièmes", u"     “7 centièmes” + “80 centièmes” = “87 centièmes”",
        u"            La bonne réponse est donc 0,87"};
    EXPECT_EQ(F.Commentaire.PrintedLines(), lignes);
    EXPECT_EQ(F.BonneReponse.Caption(), u"0,07 + 0,8 = 0,87");
}

}  // namespace
