// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Activite7.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "activities/CorrectionQuotient.h"
#include "common/Duree.h"
#include "common/Entiers.h"
#include "common/Nombres.h"
#include "common/Tirage.h"
#include "tests/support/FenetreActivite.h"

namespace {

using Valeurs = std::vector<float>;
// Menu entries are counted from 0 here, so index 6 is the entry that the last test opens with the
// key Menu(7).
constexpr int Activite7 = 6;

// Chains scripts of random values, left to right in the order the draws consume them. The first
// operand is taken by value, so the caller's script stays unchanged.
Valeurs operator+(Valeurs a, const Valeurs& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---- Random values that draw a given question ----

// Level 1: t = nearest(3r) picks the denominator (0: 10, 1: 100, 2: 1000, 3: 100 of type 3),
// then the numerator is drawn by its type.
Valeurs Fraction(int t, int n)
{
    // Times 3, these give 0, 1.02, 2.01 and 2.7, whose nearest integers are 0, 1, 2 and 3. None
    // lies near a half, where rounding could tip to the neighbour.
    const float pourT[4] = {0.0f, 0.34f, 0.67f, 0.9f};
    Valeurs r{pourT[t]};
    // Inverse of nearest(8r + 1), for a figure from 1 to 9: the figure 7 gives 6 / 8 = 0.75, and 8
    // × 0.75 + 1 = 7 again.
    const auto chiffre19 = [](int c) { return static_cast<float>(c - 1) / 8; };
    if (t == 0) {
        r.push_back(chiffre19(n));
    } else if (t == 1) {
        // Type 2 is drawn in one step as nearest(97r + 1), which covers 1 to 98: 12 gives 11 / 97.
        r.push_back(static_cast<float>(n - 1) / 97);
    } else if (n < 10) {
        // The first value chooses a one-figure numerator, the second its figure. The extra 0.01
        // keeps the result just above the integer: for 5, 8 × 0.51 + 1 = 5.08, which yields 5
        // whether the draw rounds or truncates.
        r.insert(r.end(), {0.1f, chiffre19(n) + 0.01f});
    } else if (n < 100) {
        // Two figures take one value each, tens before units, and neither may be 0 because the
        // helper covers 1 to 9.
        r.insert(r.end(), {0.5f, chiffre19(n / 10), chiffre19(n % 10)});
    } else {
        // The middle figure may be 0, so it spans 0 to 9 and is divided by 9. For 345 the script
        // ends with 0.9, 2 / 8, 4 / 9 and 4 / 8.
        r.insert(r.end(), {0.9f, chiffre19(n / 100), static_cast<float>(n / 10 % 10) / 9, chiffre19(n % 10)});
    }
    return r;
}

// Level 2: kind k draws multiple × nearest(etendue × r + depart).
Valeurs Quotient(int k, int n)
{
    constexpr int multiple[8] = {2, 5, 3, 1, 4, 2, 1, 1};
    constexpr int etendue[8] = {8, 8, 8, 49, 7, 47, 18, 7};
    constexpr int depart[8] = {1, 1, 1, 1, 2, 2, 1, 2};
    // Solves the draw's formula for r. Kind 4 with 36: (36 / 4 − 2) / 7 = 1, the top of the range.
    // The first division is an integer one, so n must be a multiple of multiple[k], or another
    // numerator comes out.
    return {static_cast<float>(n / multiple[k] - depart[k]) / static_cast<float>(etendue[k])};
}

// Level 3: a digit 2 to 9, a percentage 11 to 99, tenths 1 to 9.
Valeurs Chiffre(int c) { return {static_cast<float>(c - 2) / 7}; }
// Inverse of nearest(88r + 11): 37 gives 26 / 88.
Valeurs Pourcent(int x) { return {static_cast<float>(x - 11) / 88}; }
Valeurs Dixiemes(int d) { return {static_cast<float>(d - 1) / 8}; }

// ---- The numerators each kind may ask, listed apart from the draw ----

const std::vector<int>& NumerateursDemandes(int k)
{
    // Built once, on the first call, then shared. The lists are written out by hand so that a
    // mistake in the draw's own rules cannot repeat itself in the expected values.
    static const std::array<std::vector<int>, 8> listes = [] {
        std::array<std::vector<int>, 8> l;
        // Doubles of 1 to 9 without 4 and 10: the draw can produce those two, since its range is 2
        // × (1 to 9), but must refuse them.
        l[0] = {2, 6, 8, 12, 14, 16, 18};
        // Odd multiples of 5. Even ones such as 10 are multiples of 10 and are drawn again.
        l[1] = {5, 15, 25, 35, 45};
        for (int n = 3; n <= 27; n += 3) l[2].push_back(n);
        for (int n = 1; n <= 50; ++n)
            if (n % 5 != 0) l[3].push_back(n);
        // Over 16, the multiples of 4 from 12 to 36 that are not multiples of 8. The draw can also
        // give 16, which would make the quotient 1.
        l[4] = {12, 20, 28, 36};
        for (int n = 4; n <= 98; n += 2)
            if (n % 10 != 0) l[5].push_back(n);
        for (int n = 1; n <= 19; ++n)
            if (n % 5 != 0) l[6].push_back(n);
        // Over 4, odd numerators, so that the quotient is never a whole number or a half.
        l[7] = {3, 5, 7, 9};
        return l;
    }();
    return listes[static_cast<std::size_t>(k)];
}

// Slot of the memory for a quotient: ten times a figure that sums up the numerator, plus the kind.
// Several numerators may share a slot: for kind 3, over 50, both 7 and 17 give 73.
int CleQuotient(int k, int n)
{
    // Kinds with few numerators use the factor left after their common multiple: kind 4 with 36
    // gives 9, hence key 94. Kinds 3, 5 and 6 use the units figure. The figure stays within 1 to
    // 9, so the largest key is 97 and fits the 100 slots.
    const int v = k == 0 ? n / 2 : k == 1 ? n / 5 : k == 2 ? n / 3 : k == 4 ? n / 4 : k == 7 ? n : n % 10;
    return 10 * v + k;
}

// Type 3 numerators: one figure 1 to 8, two figures 1 to 9, or three with units 1 to 9.
bool NumerateurDeType3(int n)
{
    // 9 is left out: it passes this test and the next two, and ends as false.
    if (n >= 1 && n <= 8) return true;
    // 10 is refused with the other multiples of 10, whose last figure would be a useless zero.
    if (n >= 11 && n <= 99) return n % 10 != 0;
    return n >= 101 && n <= 999 && n % 10 != 0;
}

// Drops figures from the right until one is left: 345, 34, 3. A one-figure number comes back as it
// is.
int PremierChiffre(int n)
{
    while (n >= 10) n /= 10;
    return n;
}

// The plain form of a count of thousandths: 3450 is "3.45", 5 is ".005", 3000 is "3".
std::u16string FormePlaineDeMilliemes(int m)
{
    // Below 1 the plain form has no zero before its point, so the integer part is left empty
    // rather than "0".
    std::string texte = m >= 1000 ? std::to_string(m / 1000) : "";
    if (m % 1000 != 0) {
        // Adding 1000 keeps the leading zeros: for 5, "1005" without its first character is "005".
        // The condition above guarantees a nonzero figure, so the loop that strips zeros stops
        // before the string is empty.
        std::string decimales = std::to_string(1000 + m % 1000).substr(1);
        while (decimales.back() == '0') decimales.pop_back();
        texte += "." + decimales;
    }
    // Widens character by character, which is enough because the text holds figures and a point
    // alone.
    return {texte.begin(), texte.end()};
}

// A caption such as "37", "2,1" or "300" as a count of tenths.
int EnDixiemes(const std::u16string& texte)
{
    // Tenths are counted in integers so that later comparisons need no tolerance. The figures are
    // read as one number and the comma is merely noted, which holds for captions with exactly one
    // figure after the comma: "2,1" gives 21.
    int dixiemes = 0;
    bool virgule = false;
    for (char16_t c : texte) {
        if (c == u',') virgule = true;
        if (c >= u'0' && c <= u'9') dixiemes = 10 * dixiemes + (c - u'0');
    }
    // Without a comma the number read is a count of units: "37" becomes 370 tenths.
    return virgule ? dixiemes : 10 * dixiemes;
}

// A slot holds the number of the question that last used it, and 0 marks a free one, so counting
// the nonzero slots tells how much is remembered.
int CasesOccupees(const std::array<int, 100>& h)
{
    return static_cast<int>(std::count_if(h.begin(), h.end(), [](int v) { return v != 0; }));
}

// The one slot that the question just shown has set.
int CleDeLaQuestion(const Tobrel::Form1& F)
{
    // Stays −1 when no slot carries the current question number. Callers assert a result of at
    // least 0 before using it.
    int cle = -1;
    for (int i = 0; i < 100; ++i)
        if (F.Historique[static_cast<std::size_t>(i)] == F.NbQuestions) {
            // A non-fatal check, because the fatal GoogleTest assertions can be used only in
            // functions that return void.
            EXPECT_EQ(cle, -1) << "two slots hold question " << F.NbQuestions;
            cle = i;
        }
    return cle;
}

// Fixture for scripted draws. A test queues the exact random values, lets the activity draw, then
// compares what the window shows. A rejected draw is scripted by queuing the refused values before
// the accepted one.
class Activite7Test : public testing::Test {
protected:
    // Must be declared before the window, which is constructed with it: members are initialised in
    // the order of their declaration.
    toolkit::ScriptedRandom hasard;
    essai::FenetreActivite fenetre{hasard};
    Tobrel::Form1& F = fenetre.F;

    void Prevoit(const Valeurs& valeurs)
    {
        // Values are appended one at a time and add to those still waiting, so a test may queue
        // several draws at once.
        for (float v : valeurs) hasard.Append({v});
    }
    // Each case starts afresh: the values that the draws avoid are kept from one activity to
    // the next.
    void Commence(const Valeurs& valeurs)
    {
        // Without this reset, the last numerator or percentage of the previous case could make the
        // draw refuse a scripted value and shift all those that follow.
        F.Precedent1 = F.Precedent2 = 0;
        F.Nombre1 = F.Nombre2 = 0;
        // Queued before the click, since opening the activity draws its first question at once.
        Prevoit(valeurs);
        F.ClicEtiMenu(Activite7);
    }
    // The next question drawn from these values, in the state the test has set.
    void Suivante(const Valeurs& valeurs)
    {
        Prevoit(valeurs);
        F.NouvelleQuestion();
        // A leftover value means that the draw took another path than the one scripted, and it
        // would be consumed by the next question.
        EXPECT_EQ(hasard.Remaining(), 0u);
    }
    // Puts the activity in level 2 with the next question of kind k.
    void EnNiveau2(int k)
    {
        F.NbBonnes = 6;
        // With the marker already at level 2, the next question does not count as a change of
        // level and consumes no value for the offset of the kinds.
        F.Nb[4].SetTag(u"2°");
        // The kind asked is (NbQuestions + Precedent2) mod 8, with NbQuestions as it stands before
        // the draw. For kind 0 after question 1: −1 mod 8 is −1 in C++, adding 8 gives 7, and (1 +
        // 7) mod 8 = 0.
        F.Precedent2 = ((k - F.NbQuestions) % 8 + 8) % 8;
    }
    // Prepares a percentage. The two counts of good answers select its kind, and pair states the
    // parity of NbQuestions before the draw, which selects the variant: in kind B, 40 % when even
    // and 4 % when odd.
    void EnNiveau3(int bonnesDemandees, int nbBonnes, bool pair)
    {
        F.BonnesDemandees = bonnesDemandees;
        F.NbBonnes = nbBonnes;
        // Skips one question number when the parity is not the one wanted. The draw then adds 1
        // itself, so the question shown has the opposite parity.
        if ((F.NbQuestions % 2 == 0) != pair) ++F.NbQuestions;
    }
};

// ---- Level and kind ----

TEST(Activite7Niveaux, TheLevelAndTheKindOfPercentageFollowTheGoodAnswers)
{
    // One character per number of good answers already given: level 1, level 2, or the
    // kind of percentage of level 3.
    const struct {
        int demandees;
        const char* suite;
    } cas[] = {
        {10, "1111222CCC"},
        {16,
         "111111"
         "22222"
         "B"
         "CCCC"},
        {20,
         "1111111"
         "222222"
         "AAAAA"
         "BB"},
        {40,
         "11111111111111"
         "222222222222"
         "AAAAAAAAAAAAAA"},
    };
    // Position i of each string is the state after i good answers. For 16, position 11 is B and
    // position 12 is C, the two states that the level 3 examples below rely on.
    for (const auto& c : cas) {
        // Guards the table itself: a string of the wrong length would be read past its end or
        // leave the last states unchecked.
        ASSERT_EQ(std::string(c.suite).size(), static_cast<std::size_t>(c.demandees));
        for (int bonnes = 0; bonnes < c.demandees; ++bonnes) {
            const char attendu = c.suite[bonnes];
            const int niveau = Tobrel::NiveauEcriture(bonnes, c.demandees);
            if (attendu == '1' || attendu == '2') {
                EXPECT_EQ(niveau, attendu - '0') << c.demandees << " " << bonnes;
            } else {
                // The kind of percentage is asked for level 3 alone; for the other levels the
                // table states nothing about it.
                EXPECT_EQ(niveau, 3) << c.demandees << " " << bonnes;
                EXPECT_EQ(Tobrel::SortePourcentage(bonnes, c.demandees), attendu) << c.demandees << " " << bonnes;
            }
        }
    }
}

// ---- Worked examples ----

struct CasExemple {
    // Used as the trace, so that a failure names its row.
    const char* nom;
    int niveau;  // 1, 2 (with its kind) or 3 (with the required and given good answers)
    int sorte;
    int demandees, bonnes;
    // Parity of NbQuestions before the draw, used by level 3 alone.
    bool pair;
    Valeurs r;
    // The same answer appears in two forms: attendueLue with a point and no leading zero, such as
    // ".005", and attendue as a pupil reads it, "0,005". nb2 stays empty for a percentage, which
    // has no denominator.
    std::u16string nb0, nb2, attendueLue, attendue, bonneReponse;
};

// Runs each row through the real draw and compares the question, both forms of the answer and the
// sentence of the correction. The rows cover a numerator above its denominator, leading zeros, and
// a percentage above 100.
TEST_F(Activite7Test, TheExamplesExpectTheirDecimalWriting)
{
    const CasExemple cas[] = {
        {"345 centièmes", 1, 0, 0, 0, false, Fraction(3, 345), u"345", u"100", u"3.45", u"3,45",
         u"345 centièmes, c'est 3,45"},
        {"5 millièmes", 1, 0, 0, 0, false, Fraction(2, 5), u"5", u"1000", u".005", u"0,005",
         u"5 millièmes, c'est 0,005"},
        {"7 dixièmes", 1, 0, 0, 0, false, Fraction(0, 7), u"7", u"10", u".7", u"0,7", u"7 dixièmes, c'est 0,7"},
        {"12 centièmes", 1, 0, 0, 0, false, Fraction(1, 12), u"12", u"100", u".12", u"0,12",
         u"12 centièmes, c'est 0,12"},
        {"9 over 18", 2, 2, 0, 0, false, Quotient(2, 9), u"9", u"18", u".5", u"0,5", u"9 divisé par 18, c'est 0,5"},
        {"36 over 16", 2, 4, 0, 0, false, Quotient(4, 36), u"36", u"16", u"2.25", u"2,25",
         u"36 divisé par 16, c'est 2,25"},
        {"7 over 50", 2, 3, 0, 0, false, Quotient(3, 7), u"7", u"50", u".14", u"0,14", u"7 divisé par 50, c'est 0,14"},
        {"15 over 500", 2, 1, 0, 0, false, Quotient(1, 15), u"15", u"500", u".03", u"0,03",
         u"15 divisé par 500, c'est 0,03"},
        {"7 over 4", 2, 7, 0, 0, false, Quotient(7, 7), u"7", u"4", u"1.75", u"1,75", u"7 divisé par 4, c'est 1,75"},
        {"300 %", 3, 0, 16, 12, true, Chiffre(3), u"300", u"", u"3", u"3", u"300% c'est 300 centièmes ou 3,00 = 3"},
        {"2,1 %", 3, 0, 16, 12, false, Chiffre(2) + Dixiemes(1), u"2,1", u"", u".021", u"0,021",
         u"2,1 % c'est 2,1 centièmes ou 0,021"},
        {"40 %", 3, 0, 16, 11, true, Chiffre(4), u"40", u"", u".4", u"0,4", u"40% c'est 40 centièmes ou 0,40 = 0,4"},
        {"4 %", 3, 0, 16, 11, false, Chiffre(4), u"4", u"", u".04", u"0,04", u"4% c'est 4 centièmes ou 0,04"},
        {"37 %", 3, 0, 20, 13, false, Pourcent(37), u"37", u"", u".37", u"0,37", u"37% c'est 37 centièmes ou 0,37"},
    };
    for (const CasExemple& c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.niveau == 1) {
            Commence(c.r);
        } else {
            // Levels 2 and 3 cannot come first, so the activity opens on 1/10 and its state is
            // then moved to the level wanted.
            Commence(Fraction(0, 1));
            if (c.niveau == 2) EnNiveau2(c.sorte);
            if (c.niveau == 3) EnNiveau3(c.demandees, c.bonnes, c.pair);
            Suivante(c.r);
        }
        EXPECT_EQ(hasard.Remaining(), 0u);
        EXPECT_EQ(F.Nb[0].Caption(), c.nb0);
        if (c.niveau == 3) {
            EXPECT_EQ(F.Nb[1].Caption(), u"%");
            // Checked because this element was visible for the opening fraction and has to be
            // hidden when a percentage follows.
            EXPECT_FALSE(F.Nb[2].IsShown());
        } else {
            EXPECT_EQ(F.Nb[2].Caption(), c.nb2);
            EXPECT_TRUE(F.Nb[2].IsShown());
        }
        EXPECT_EQ(F.Nb[3].Caption(), u"=");
        EXPECT_EQ(F.AttendueLue, c.attendueLue);
        EXPECT_EQ(F.Attendue, c.attendue);
        EXPECT_EQ(F.BonneReponse.Caption(), c.bonneReponse);
        // Builds the expected tag from the level number: 2 gives "2°".
        const std::u16string marqueur{static_cast<char16_t>(u'0' + c.niveau), u'°'};
        EXPECT_EQ(F.Nb[4].Tag(), marqueur);
        // Back to the menu, from which the next row opens the activity again.
        F.AfficheMenu();
    }
}

TEST_F(Activite7Test, FortyPercentTypedWithItsZeroIsRightWithTheSimplificationNote)
{
    Commence(Fraction(0, 1));
    EnNiveau3(16, 11, true);
    Suivante(Chiffre(4));
    // For this kind both the percentage and the figure it was made from are kept, 40 and 4. The
    // next draw compares its figure with these two values.
    EXPECT_EQ(F.Nombre1, 40.0f);
    EXPECT_EQ(F.Nombre2, 4.0f);

    // The next question is of kind C, odd: the digit 4 is one of the last two values and is
    // drawn again.
    Prevoit(Chiffre(4) + Chiffre(6) + Dixiemes(5));
    // A right answer draws the following question at once, which is why its values were queued
    // beforehand.
    fenetre.Repond(u"0,40");
    EXPECT_EQ(F.NbBonnes, 12);
    const std::vector<std::u16string> note = F.Commentaire.PrintedLines();
    // Fatal, because the lines below index the vector up to 2.
    ASSERT_GE(note.size(), 3u);
    EXPECT_EQ(note[0], u"Ta réponse est juste, mais tu pouvais la simplifier :");
    EXPECT_EQ(note[2], u"0,40 = 0,4");
    EXPECT_EQ(hasard.Remaining(), 0u);
    EXPECT_EQ(F.Nb[0].Caption(), u"6,5");
    // 6,5 % is 65 thousandths, hence the zero right after the comma.
    EXPECT_EQ(F.Attendue, u"0,065");
}

// ---- Time ----

TEST_F(Activite7Test, TheFirstQuestionOfALevelHasMoreTimeThanTheNextOnes)
{
    Commence(Fraction(0, 1));
    EXPECT_NEAR(F.DureeQuestion, 35 * UneSeconde, 1e-12) << "20 s and the 15 s of a first question";
    // Sets the numbering so that the next question is the fifth, a number that enters the offset
    // worked out below.
    F.NbQuestions = 4;
    Suivante(Fraction(1, 12));
    EXPECT_NEAR(F.DureeQuestion, 20 * UneSeconde, 1e-12);
    // The tag is left at level 1 here, unlike in EnNiveau2: the change of level must be noticed,
    // since it brings the longer time and consumes the extra value.
    F.NbBonnes = 6;
    // The marker's draw gives the offset 5 + 0 and the kind (5 + 5) mod 8 = 2.
    Suivante(Valeurs{0.0f} + Quotient(2, 9));
    EXPECT_EQ(F.Nb[4].Tag(), u"2°");
    EXPECT_NEAR(F.DureeQuestion, 45 * UneSeconde, 1e-12);
    Suivante(Quotient(3, 7));
    EXPECT_NEAR(F.DureeQuestion, 40 * UneSeconde, 1e-12);
    // The kinds advance by one per question: 2, then 3, then 4. Each script has to follow that
    // order or its value would be turned into another numerator.
    Suivante(Quotient(4, 12));
    EXPECT_NEAR(F.DureeQuestion, 40 * UneSeconde, 1e-12);
    F.NbBonnes = 11;
    Suivante(Chiffre(4));
    EXPECT_EQ(F.Nb[4].Tag(), u"3°");
    // Level 3 gives 15 s more to its first question, whereas level 2 gives 5 s more. No answer is
    // typed between these draws, so NbBonnes remains 11 and the level holds.
    EXPECT_NEAR(F.DureeQuestion, 50 * UneSeconde, 1e-12);
    Suivante(Chiffre(5));
    EXPECT_NEAR(F.DureeQuestion, 35 * UneSeconde, 1e-12);
}

// The longer time of a first question is kept only when the speed is the same as for the question
// before. Otherwise the question gets the ordinary time of its level, scaled by the new speed.
TEST_F(Activite7Test, AChangeOfSpeedBetweenTwoQuestionsGivesTheShorterTime)
{
    struct Cas {
        const char* nom;
        bool versLeNiveau3;
        int avant, apres;  // the speed of the question before, and of the first one of the level
        // Expected time at speed 5, multiplied by 5 and divided by the speed: 45 s at speed 4
        // becomes 56.25 s, and 35 s at speed 10 becomes 17.5 s.
        double secondes;
    };
    const Cas cas[] = {
        {"level 2 at the same speed 5", false, 5, 5, 45},
        {"level 2 at the same speed 4", false, 4, 4, 45.0 * 5 / 4},
        {"level 2 after a change from 5 to 4", false, 5, 4, 40.0 * 5 / 4},
        {"level 3 at the same speed 5", true, 5, 5, 50},
        {"level 3 at the same speed 2", true, 2, 2, 50.0 * 5 / 2},
        {"level 3 after a change from 5 to 10", true, 5, 10, 35.0 * 5 / 10},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Set before the opening, so that all the questions up to the change of level run at the
        // former speed.
        F.Rapidite = c.avant;
        Commence(Fraction(0, 1));
        F.NbQuestions = 4;
        Suivante(Fraction(1, 12));
        if (c.versLeNiveau3) {
            F.NbBonnes = 6;
            // Goes through level 2 first, so that the level 3 question follows a quotient. The 0.0
            // feeds the draw of the offset made on entering level 2.
            Suivante(Valeurs{0.0f} + Quotient(2, 9));
            Suivante(Quotient(3, 7));
            F.NbBonnes = 11;
        } else {
            F.NbBonnes = 6;
        }
        // Changed after the last question of the former level and before the first one of the new
        // level, the exact moment under test.
        F.Rapidite = c.apres;
        // Entering level 2 consumes one value more than entering level 3, hence the leading 0.0 in
        // that branch.
        Suivante(c.versLeNiveau3 ? Chiffre(4) : Valeurs{0.0f} + Quotient(2, 9));
        EXPECT_NEAR(F.DureeQuestion, c.secondes * UneSeconde, 1e-12);
        F.AfficheMenu();
    }
}

// ---- Layout ----

TEST_F(Activite7Test, TheFractionIsCentredOnABarAsWideAsItsWiderNumber)
{
    const float E = F.Echelle;
    struct Cas {
        const char* nom;
        int niveau;
        int sorte;
        Valeurs r;
    };
    // Both directions are needed: the bar follows whichever number is wider, so a bar measured on
    // the numerator alone would fail on 5 over 1000.
    const Cas cas[] = {
        {"5 over 1000: the denominator is wider", 1, 0, Fraction(2, 5)},
        {"345 over 100", 1, 0, Fraction(3, 345)},
        {"19 over 5: the numerator is wider", 2, 6, Quotient(6, 19)},
        {"98 over 200", 2, 5, Quotient(5, 98)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.niveau == 1) {
            Commence(c.r);
        } else {
            Commence(Fraction(0, 1));
            EnNiveau2(c.sorte);
            Suivante(c.r);
        }
        const toolkit::Label& haut = F.Nb[0];
        const toolkit::Label& barre = F.Nb[1];
        const toolkit::Label& bas = F.Nb[2];
        // Font sizes are truncated to whole numbers after scaling, so the expected value has to be
        // truncated in the same way.
        EXPECT_EQ(haut.FontSize(), static_cast<float>(PartieEntiere(22 * E)));
        EXPECT_EQ(bas.FontSize(), static_cast<float>(PartieEntiere(22 * E)));
        EXPECT_EQ(barre.FontSize(), static_cast<float>(PartieEntiere(19 * E)));

        const std::u16string& tirets = barre.Caption();
        ASSERT_FALSE(tirets.empty());
        // The bar is text made of dashes alone, so its width can change only by whole dashes.
        EXPECT_EQ(std::count(tirets.begin(), tirets.end(), u'—'), static_cast<long>(tirets.size()));
        const float plusLarge = std::max(haut.Width(), bas.Width());
        EXPECT_GE(barre.Width(), plusLarge);
        // Together with the check above, this pins the number of dashes to the smallest that
        // covers the wider number. With a single dash there is none to remove.
        if (tirets.size() > 1) {
            EXPECT_LT(barre.TextWidth(tirets.substr(1)), plusLarge) << "one dash too many";
        }

        EXPECT_FLOAT_EQ(barre.Left(), 0.3f * F.InnerWidth());
        // Each number is narrower than the bar or as wide, and its centre must match the bar's.
        // The tolerance absorbs the rounding of the float positions.
        EXPECT_NEAR(haut.Left() + haut.Width() / 2, barre.Left() + barre.Width() / 2, 0.01f);
        EXPECT_NEAR(bas.Left() + bas.Width() / 2, barre.Left() + barre.Width() / 2, 0.01f);
        EXPECT_FLOAT_EQ(barre.Top(), 0.225f * F.InnerHeight());
        // Both offsets are measured from the top of the bar with the height of the numerator, 0.6
        // upwards and 0.7 downwards.
        EXPECT_FLOAT_EQ(haut.Top(), barre.Top() - 0.6f * haut.Height());
        EXPECT_FLOAT_EQ(bas.Top(), barre.Top() + 0.7f * haut.Height());

        // The rest of the line is laid out from left to right, each item starting 120 scaled units
        // after the right edge of the one before. A wider bar therefore pushes the answer box to
        // the right.
        EXPECT_FLOAT_EQ(F.Nb[3].Left(), barre.Left() + barre.Width() + 120 * E);
        EXPECT_FLOAT_EQ(F.Nb[4].Left(), F.Nb[3].Left() + F.Nb[3].Width() + 120 * E);
        EXPECT_EQ(F.ReponseBox.Left(), F.Nb[4].Left());
        EXPECT_EQ(F.ReponseBox.Top(), barre.Top());
        EXPECT_EQ(F.BonneReponse.Left(), barre.Left());
        EXPECT_EQ(F.Commentaire.Left(), barre.Left());
        EXPECT_EQ(F.BonneReponse.FontSize(), static_cast<float>(PartieEntiere(16 * E)));
        for (int i = 0; i <= 3; ++i) EXPECT_TRUE(F.Nb[i].IsShown()) << i;
        // It shares its place with the answer box, so just one of the two is visible while the
        // pupil answers.
        EXPECT_FALSE(F.Nb[4].IsShown());
        EXPECT_TRUE(F.ReponseBox.IsShown());
        F.AfficheMenu();
    }
}

TEST_F(Activite7Test, APercentageIsOneLineWhereTheFractionWas)
{
    const float E = F.Echelle;
    // Opens on a fraction so that the percentage has to undo that layout: other font sizes,
    // another line height, and no bar.
    Commence(Fraction(3, 345));
    EnNiveau3(16, 12, true);
    Suivante(Chiffre(3));
    EXPECT_EQ(F.Nb[0].FontSize(), static_cast<float>(PartieEntiere(24 * E)));
    EXPECT_EQ(F.Nb[1].FontSize(), static_cast<float>(PartieEntiere(24 * E)));
    EXPECT_FLOAT_EQ(F.Nb[0].Left(), 0.3f * F.InnerWidth());
    for (int i = 0; i <= 5; ++i) EXPECT_FLOAT_EQ(F.Nb[i].Top(), 0.225f * F.InnerHeight()) << i;
    EXPECT_FLOAT_EQ(F.Nb[1].Left(), F.Nb[0].Left() + F.Nb[0].Width() + 120 * E);
    // The equals sign follows the percent sign directly, as there is no third item between them.
    EXPECT_FLOAT_EQ(F.Nb[3].Left(), F.Nb[1].Left() + F.Nb[1].Width() + 120 * E);
    EXPECT_FLOAT_EQ(F.Nb[4].Left(), F.Nb[3].Left() + F.Nb[3].Width() + 120 * E);
    EXPECT_EQ(F.ReponseBox.Left(), F.Nb[4].Left());
    EXPECT_EQ(F.BonneReponse.Left(), F.Nb[0].Left());
    EXPECT_EQ(F.Commentaire.Left(), F.Nb[0].Left());
    EXPECT_EQ(F.BonneReponse.FontSize(), static_cast<float>(PartieEntiere(18 * E)));
    EXPECT_EQ(fenetre.Question(), u"300 % =");
}

// The opening question records the positions, then a quotient is drawn and must land on the same
// ones. The comparisons are exact because the same formulas with the same scale give the same
// floats.
TEST_F(Activite7Test, LevelTwoKeepsThePlacesOfLevelOne)
{
    Commence(Fraction(3, 345));
    const float barre = F.Nb[1].Left();
    const float haut = F.Nb[0].Top();
    const float bas = F.Nb[2].Top();
    const float taille = F.BonneReponse.FontSize();
    EnNiveau2(4);
    Suivante(Quotient(4, 36));
    EXPECT_EQ(F.Nb[1].Left(), barre);
    EXPECT_EQ(F.Nb[0].Top(), haut);
    EXPECT_EQ(F.Nb[2].Top(), bas);
    EXPECT_EQ(F.BonneReponse.FontSize(), taille);
}

// ---- Written back and correction ----

TEST_F(Activite7Test, OnlyAQuotientGetsAWorkedCorrection)
{
    struct Cas {
        const char* nom;
        int niveau;
        Valeurs r;
        std::u16string reponse;  // empty: the End key
        std::u16string nb4;
        std::u16string bonneReponse;
        std::vector<std::u16string> lignes;
    };
    // Levels 1 and 3 expect an empty list: they show the sentence of the right answer without the
    // worked steps.
    const Cas cas[] = {
        {"36 over 16 answered 2,5", 2, Quotient(4, 36), u"2,5", u"2,5", u"36 divisé par 16, c'est 2,25",
         Tobrel::CorrectionDuQuotient(u"36", u"16", u"2,25")},
        {"36 over 16 with the End key", 2, Quotient(4, 36), u"", u"?", u"36 divisé par 16, c'est 2,25",
         Tobrel::CorrectionDuQuotient(u"36", u"16", u"2,25")},
        {"345 centièmes answered 34,5", 1, Fraction(3, 345), u"34,5", u"34,5", u"345 centièmes, c'est 3,45", {}},
        {"300 % with the End key", 3, Chiffre(3), u"", u"?", u"300% c'est 300 centièmes ou 3,00 = 3", {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.niveau == 1) {
            Commence(c.r);
        } else {
            Commence(Fraction(0, 1));
            if (c.niveau == 2) EnNiveau2(4);
            if (c.niveau == 3) EnNiveau3(16, 12, true);
            Suivante(c.r);
        }
        if (c.reponse.empty())
            fenetre.DemandeLeCorrige();
        else
            fenetre.Repond(c.reponse);
        EXPECT_TRUE(F.Faux.IsShown());
        // The pupil's wrong answer is written back in the line, or "?" when the solution was asked
        // for without an answer.
        EXPECT_EQ(F.Nb[4].Caption(), c.nb4);
        EXPECT_TRUE(F.Nb[4].IsShown());
        EXPECT_TRUE(F.BonneReponse.IsShown());
        EXPECT_EQ(F.BonneReponse.Caption(), c.bonneReponse);
        EXPECT_EQ(fenetre.Correction(), c.lignes);
        F.AfficheMenu();
    }
    // The table takes its expected lines from the same function as the activity, so this check
    // compares one of them with a literal text: 36 over 16 is 9 quarters, and 9 × 0.25 = 2.25.
    ASSERT_EQ(Tobrel::CorrectionDuQuotient(u"36", u"16", u"2,25").back(),
              u"   C'est « 9 divisé par 4 » = « 9 quarts » = 9 × 0,25 = 2,25");
}

// ---- Draws that must end ----

TEST_F(Activite7Test, AQuotientKindWhoseKeysLevelOneTookIsStillDrawn)
{
    // 1/10, 12/100, 3/10, 6/1000, 5/10, 23/100, 7/10, 8/1000, 9/10 take the keys 11, 31, 51,
    // 71 and 91, which are the only keys of the quotients over 500.
    const Valeurs suite[] = {Fraction(0, 1),  Fraction(1, 12), Fraction(0, 3), Fraction(2, 6), Fraction(0, 5),
                             Fraction(1, 23), Fraction(0, 7),  Fraction(2, 8), Fraction(0, 9)};
    // Five right answers among the first eight keep the activity in level 1 up to the ninth
    // question. The ninth is answered below and makes the sixth.
    const bool juste[] = {true, false, true, false, true, false, true, true, true};
    Commence(suite[0]);
    for (int q = 1; q < 9; ++q) {
        // Queued before the answer, because the next question is drawn either by the right answer
        // or by Continue after a wrong one.
        Prevoit(suite[q]);
        if (juste[q - 1]) {
            fenetre.Repond(F.Attendue);
        } else {
            // One more figure makes the answer wrong: "0,12" becomes "0,121".
            fenetre.Repond(F.Attendue + u"1");
            fenetre.Continue();
        }
        ASSERT_EQ(hasard.Remaining(), 0u) << q;
        ASSERT_EQ(F.Nb[4].Tag(), u"1°") << q;
    }
    EXPECT_EQ(F.Nb[0].Caption(), u"9");
    // Confirms the starting point: if one of these slots were free, the draw below would not need
    // to give up the memory.
    for (int cle : {11, 31, 51, 71, 91}) EXPECT_NE(F.Historique[static_cast<std::size_t>(cle)], 0) << cle;

    // The sixth good answer opens level 2; the offset 9 + nearest(7) gives the kind
    // (9 + 16) mod 8 = 1. With every key taken the draw keeps its other rules: 10, a multiple
    // of 10, is drawn again; 15 is asked although its key is taken.
    Prevoit(Valeurs{0.7f} + Quotient(1, 10) + Quotient(1, 15));
    fenetre.Repond(F.Attendue);
    EXPECT_EQ(hasard.Remaining(), 0u);
    EXPECT_EQ(F.Nb[4].Tag(), u"2°");
    EXPECT_EQ(F.Nb[0].Caption(), u"15");
    EXPECT_EQ(F.Nb[2].Caption(), u"500");
    // The slot held 3, from 3 dixièmes, and now holds the number of the tenth question: a reused
    // key is overwritten, not refused.
    EXPECT_EQ(F.Historique[31], 10);
    EXPECT_TRUE(F.ReponseBox.IsShown());
}

// Shows which rules yield when a kind has nothing left to ask. The memory of keys is given up, but
// the previous numerator stays excluded, as do numerators that the kind does not ask, such as 16
// over 16.
TEST_F(Activite7Test, KindsFourAndSevenWithAllTheirKeysTakenAreStillDrawn)
{
    struct Cas {
        const char* nom;
        int sorte;
        std::vector<int> prises;
        int precedent;
        Valeurs r;
        std::u16string numerateur;
    };
    const Cas cas[] = {
        {"kind 4, every key taken",
         4,
         {34, 54, 74, 94},
         20,
         Quotient(4, 20) + Quotient(4, 16) + Quotient(4, 28),
         u"28"},
        {"kind 4, the only free key is the previous numerator's",
         4,
         {34, 54, 74},
         36,
         Quotient(4, 36) + Quotient(4, 12),
         u"12"},
        {"kind 7, every key taken", 7, {37, 57, 77, 97}, 5, Quotient(7, 5) + Quotient(7, 4) + Quotient(7, 3), u"3"},
        // While one numerator is free, the memory holds: 3 and 5 are drawn again.
        {"kind 7, one key free", 7, {37, 57, 77}, 0, Quotient(7, 3) + Quotient(7, 5) + Quotient(7, 9), u"9"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Commence(Fraction(0, 1));
        EnNiveau2(c.sorte);
        // Any nonzero number marks the slot as taken.
        for (int cle : c.prises) F.Historique[static_cast<std::size_t>(cle)] = 1;
        // Set after the opening question, which has recorded its own numerator there.
        F.Precedent1 = c.precedent;
        Suivante(c.r);
        EXPECT_EQ(F.Nb[0].Caption(), c.numerateur);
        // The slot must carry the new question number even when it was already taken, so it
        // becomes the most recent one again.
        EXPECT_EQ(F.Historique[static_cast<std::size_t>(CleQuotient(c.sorte, ValeurEntiere(c.numerateur)))],
                  F.NbQuestions);
        F.AfficheMenu();
    }
}

TEST_F(Activite7Test, LevelOneWithEveryKeyOfItsDenominatorsTakenIsStillDrawn)
{
    // After a question over 100, only tenths and thousandths may come: fill all their keys.
    Commence(Fraction(1, 12));
    for (int v = 1; v <= 9; ++v) {
        // Keys ending in 1 belong to the tenths and keys ending in 3 to type 3. Those ending in 2
        // may stay free, since fractions over 100 are excluded by the previous denominator.
        F.Historique[static_cast<std::size_t>(10 * v + 1)] = 1;
        F.Historique[static_cast<std::size_t>(10 * v + 3)] = 1;
    }
    // Over 100 again is refused; then 7 dixièmes is accepted although its key is taken.
    Suivante(Valeurs{0.34f} + Fraction(0, 7));
    EXPECT_EQ(F.Nb[0].Caption(), u"7");
    EXPECT_EQ(F.Nb[2].Caption(), u"10");
    EXPECT_EQ(F.Historique[71], F.NbQuestions);
}

// ---- Many seeded draws ----

class Activite7Tirages : public testing::Test {
protected:
    toolkit::SeededRandom hasard;
    essai::FenetreActivite fenetre{hasard};
    Tobrel::Form1& F = fenetre.F;

    void Suivante()
    {
        // Moves the clock on between two questions so that their seeds differ.
        fenetre.horloge.AdvanceSeconds(7.3);
        F.NouvelleQuestion();
    }
    void AttendueExacte(int n, int d)
    {
        // Makes sure that three decimals are enough before dividing: 345 over 100 is 3450
        // thousandths exactly. A failure leaves this helper but not the test that called it.
        ASSERT_EQ(1000 * n % d, 0) << n << "/" << d;
        EXPECT_EQ(F.AttendueLue, FormePlaineDeMilliemes(1000 * n / d)) << n << "/" << d;
        EXPECT_EQ(F.Attendue, AfficheReponse(F.AttendueLue));
    }
};

// Checks the rules of level 1 on questions drawn freely: the numerator and the denominator both
// change, the key matches the fraction shown, and a taken key is reused only when no free one was
// possible.
TEST_F(Activite7Tirages, LevelOneDrawsDecimalFractionsThatChangeDenominatorAndAvoidTheMemory)
{
    F.ClicEtiMenu(Activite7);
    int relachees = 0;
    for (int q = 0; q < 3000; ++q) {
        // The previous state is copied before the draw, which overwrites it.
        const int n0 = F.Precedent1;
        const int d0 = F.Precedent2;
        const std::array<int, 100> avant = F.Historique;
        Suivante();
        const int n = ValeurEntiere(F.Nb[0].Caption());
        const int d = ValeurEntiere(F.Nb[2].Caption());
        ASSERT_NE(d, d0) << q;
        ASSERT_NE(n, n0) << q;
        const int cle = CleDeLaQuestion(F);
        ASSERT_GE(cle, 0) << q;
        // The key is ten times a figure plus the type: 12 over 100 gives 22, whereas 345 over 100
        // gives 33. The type is needed because both are over 100.
        const int type = cle % 10;
        const int v = cle / 10;
        if (type == 1) {
            ASSERT_EQ(d, 10);
            ASSERT_TRUE(n >= 1 && n <= 9) << n;
            ASSERT_EQ(v, n);
        } else if (type == 2) {
            ASSERT_EQ(d, 100);
            ASSERT_TRUE(n >= 1 && n <= 98) << n;
            ASSERT_EQ(v, n % 10);
        } else {
            ASSERT_EQ(type, 3);
            ASSERT_TRUE(d == 100 || d == 1000) << d;
            ASSERT_TRUE(NumerateurDeType3(n)) << n;
            ASSERT_EQ(v, PremierChiffre(n));
        }
        AttendueExacte(n, d);
        // The memory is bounded: older keys are freed as questions go by, otherwise the slots
        // would fill up and the draw would run out of free keys.
        ASSERT_LE(CasesOccupees(F.Historique), 24) << q;
        if (avant[static_cast<std::size_t>(cle)] != 0) {
            // Only when nothing else could be asked: every allowed numerator had its key taken.
            ++relachees;
            // Type 3 comes over 1000 or over 100, so one of them is always allowed.
            for (int t = 1; t <= 3; ++t) {
                // Skips the types excluded by the previous denominator, since a free key there
                // would not have made a question possible.
                if ((t == 1 && d0 == 10) || (t == 2 && d0 == 100)) continue;
                for (int m = 1; m <= 999; ++m) {
                    const bool possible = t == 1 ? m <= 9 : t == 2 ? m <= 98 : NumerateurDeType3(m);
                    if (!possible || m == n0) continue;
                    // Recomputes the key of each candidate: 47 gives 72 as type 2 and 43 as type
                    // 3. One free key among them proves that the memory was given up too early.
                    const int k = t == 1 ? 10 * m + 1 : t == 2 ? 10 * (m % 10) + 2 : 10 * PremierChiffre(m) + 3;
                    ASSERT_NE(avant[static_cast<std::size_t>(k)], 0) << q << ": " << m << " was free";
                }
            }
        }
    }
    // Giving up the memory has to stay rare, under 1 % of the 3000 draws.
    EXPECT_LT(relachees, 30);
}

TEST_F(Activite7Tirages, LevelTwoTakesTheKindsInTurnAndAvoidsTheMemoryWhileItCan)
{
    F.ClicEtiMenu(Activite7);
    // No answer is given in the loop, so the count stays at 6 and all the questions belong to
    // level 2.
    F.NbBonnes = 6;
    int sortePrecedente = -1;
    for (int q = 0; q < 3000; ++q) {
        const int n0 = F.Precedent1;
        const std::array<int, 100> avant = F.Historique;
        Suivante();
        ASSERT_EQ(F.Nb[4].Tag(), u"2°");
        const int n = ValeurEntiere(F.Nb[0].Caption());
        const int d = ValeurEntiere(F.Nb[2].Caption());
        const int cle = CleDeLaQuestion(F);
        ASSERT_GE(cle, 0) << q;
        const int k = cle % 10;
        ASSERT_LT(k, 8);
        // NbQuestions already counts the question shown, hence the − 1. Precedent2 holds the
        // offset of the kinds at this level, not a denominator as in level 1.
        ASSERT_EQ(k, (F.NbQuestions - 1 + F.Precedent2) % 8);
        if (sortePrecedente >= 0) {
            ASSERT_EQ(k, (sortePrecedente + 1) % 8) << q;
        }
        sortePrecedente = k;
        const std::vector<int>& liste = NumerateursDemandes(k);
        ASSERT_NE(std::find(liste.begin(), liste.end(), n), liste.end()) << "kind " << k << ": " << n;
        // The 0 of kind 2 is a placeholder: its denominator is twice the numerator, as in 9 over
        // 18, so the quotient is 0.5 each time.
        constexpr int denominateurs[8] = {20, 500, 0, 50, 16, 200, 5, 4};
        ASSERT_EQ(d, k == 2 ? 2 * n : denominateurs[k]);
        ASSERT_EQ(cle, CleQuotient(k, n));
        ASSERT_NE(n, n0) << q;
        AttendueExacte(n, d);
        EXPECT_EQ(F.BonneReponse.Caption(),
                  EntierSansBlanc(n) + u" divisé par " + EntierSansBlanc(d) + u", c'est " + F.Attendue);
        // A taken key is accepted only if the keys of all the other numerators of the kind, apart
        // from the previous one, were taken too.
        if (avant[static_cast<std::size_t>(cle)] != 0) {
            for (int m : liste) {
                if (m != n0) {
                    ASSERT_NE(avant[static_cast<std::size_t>(CleQuotient(k, m))], 0) << q << ": " << m;
                }
            }
        }
        ASSERT_LE(CasesOccupees(F.Historique), 30) << q;
    }
}

TEST_F(Activite7Tirages, LevelThreeDrawsPercentagesUnlikeTheLastTwo)
{
    struct Cas {
        int demandees, bonnes;
        char sorte;
    };
    // Each pair of counts falls on the first good answer that gives the kind. They are set again
    // after each opening and stay fixed, as no answer is typed.
    for (const Cas c : {Cas{20, 13, 'A'}, Cas{16, 11, 'B'}, Cas{16, 12, 'C'}}) {
        SCOPED_TRACE(c.sorte);
        F.ClicEtiMenu(Activite7);
        F.BonnesDemandees = c.demandees;
        F.NbBonnes = c.bonnes;
        for (int q = 0; q < 1000; ++q) {
            const float n1 = F.Nombre1;
            const float n2 = F.Nombre2;
            // Read before the draw, which increments NbQuestions: the variant depends on the value
            // before.
            const bool pair = F.NbQuestions % 2 == 0;
            Suivante();
            ASSERT_EQ(F.Nb[4].Tag(), u"3°");
            const int dixiemes = EnDixiemes(F.Nb[0].Caption());
            ASSERT_EQ(F.Nb[0].Caption(), AfficheReponse(FormePlaine(F.Nombre1)));
            float tire = 0;
            // Kind A is a whole percentage from 11 to 99 that is not a multiple of 10: 37 % reads
            // as 370 tenths, and 370 mod 100 is 70.
            if (c.sorte == 'A') {
                ASSERT_TRUE(dixiemes % 10 == 0 && dixiemes >= 110 && dixiemes <= 990 && dixiemes % 100 != 0)
                    << dixiemes;
                tire = static_cast<float>(dixiemes / 10);
            } else if (c.sorte == 'B') {
                // Kind B is one figure times 10 or times 1: 40 % is 400 tenths and 4 % is 40, and
                // both lead back to the figure 4.
                const int pas = pair ? 100 : 10;
                ASSERT_TRUE(dixiemes % pas == 0 && dixiemes / pas >= 2 && dixiemes / pas <= 9) << dixiemes;
                tire = static_cast<float>(dixiemes / pas);
                ASSERT_EQ(F.Nombre2, tire);
            } else if (pair) {
                ASSERT_TRUE(dixiemes % 1000 == 0 && dixiemes / 1000 >= 2 && dixiemes / 1000 <= 9) << dixiemes;
                tire = static_cast<float>(dixiemes / 1000);
            } else {
                // Here the percentage has a nonzero tenth, from 2,1 to 9,9. The integer division
                // recovers the figure drawn first: 21 gives 2.
                ASSERT_TRUE(dixiemes >= 21 && dixiemes <= 99 && dixiemes % 10 != 0) << dixiemes;
                tire = static_cast<float>(dixiemes / 10);
            }
            // The rule bears on the value drawn, not on the percentage shown: after 40 % the
            // figure 4 is refused, since Nombre2 held it.
            ASSERT_NE(tire, n1) << q;
            ASSERT_NE(tire, n2) << q;
            // A tenth of a percent is a thousandth, so the count passes unchanged: 21 tenths of a
            // percent is ".021".
            EXPECT_EQ(F.AttendueLue, FormePlaineDeMilliemes(dixiemes));
        }
        F.AfficheMenu();
    }
}

// ---- Whole activities ----

TEST(Activite7Parcours, EveryActivityReachesItsAssessmentWhateverThePupil)
{
    struct Eleve {
        const char* nom;
        double reussite;
    };
    int parcours = 0;
    for (int demandees : {8, 16, 40}) {
        for (const Eleve eleve : {Eleve{"good", 0.95}, Eleve{"average", 0.6}, Eleve{"weak", 0.3}}) {
            for (unsigned graine = 1; graine <= 12; ++graine) {
                SCOPED_TRACE(testing::Message() << demandees << " " << eleve.nom << " " << graine);
                toolkit::SeededRandom hasard;
                essai::FenetreActivite fenetre{hasard};
                Tobrel::Form1& F = fenetre.F;
                // The pupil has a generator of its own, seeded from the run, so that a failing run
                // can be replayed and the pupil's choices do not disturb the draws of the
                // questions.
                std::mt19937 comportement(graine * 7919u + static_cast<unsigned>(demandees));
                std::uniform_real_distribution<double> u01(0, 1);
                // The number of good answers required is read from the menu entry, so it has to be
                // set before the key opens the activity.
                F.EtiMenu[Activite7].SetTag(EntierSansBlanc(demandees));
                fenetre.Tape(essai::touche::Menu(7));

                int niveau = 1;
                int questions = 0;
                while (!F.Fin.IsShown()) {
                    ASSERT_TRUE(F.ReponseBox.IsShown()) << "question " << F.NbQuestions;
                    // Bounds the loop, so that an activity that no longer ends fails instead of
                    // hanging. The weak pupil needs about 40 / 0.3 = 133 questions for the longest
                    // goal, far below the limit.
                    ASSERT_LT(++questions, 1000);
                    // The first character of the tag is the level: "2°" gives 2.
                    const int marque = F.Nb[4].Tag()[0] - u'0';
                    ASSERT_GE(marque, niveau) << "the level went down";
                    ASSERT_EQ(marque, Tobrel::NiveauEcriture(F.NbBonnes, demandees));
                    niveau = marque;
                    // Thinking time varies, and with it the seed of the next question.
                    fenetre.Attends(0.2 * (1 + static_cast<int>(20 * u01(comportement))));
                    const double tirage = u01(comportement);
                    if (tirage < eleve.reussite) {
                        fenetre.Repond(F.Attendue);
                    } else {
                        // A third of the failures ask for the solution and the others type a wrong
                        // answer. For the average pupil, draws from 0.6 to about 0.73 press the
                        // End key.
                        if (tirage < eleve.reussite + (1 - eleve.reussite) / 3)
                            fenetre.DemandeLeCorrige();
                        else
                            fenetre.Repond(F.Attendue + u"1");
                        ASSERT_TRUE(F.Faux.IsShown());
                        fenetre.Continue();
                    }
                }
                // The activity stops exactly on the last good answer required, however many wrong
                // ones came in between.
                EXPECT_EQ(F.NbBonnes, demandees);
                EXPECT_EQ(niveau, 3);
                fenetre.Tape(essai::touche::R);
                EXPECT_TRUE(F.Menu.IsShown());
                ++parcours;
            }
        }
    }
    EXPECT_EQ(parcours, 3 * 3 * 12);
}

}  // namespace
