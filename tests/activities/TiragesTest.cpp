// SPDX-License-Identifier: GPL-3.0-or-later
// The draw of every activity at the edges of its formulas: each row gives the random values
// of one draw (refused draws included) and the question they must show. A value just below and
// one just above the point where nearest() or floor() moves tell the two apart, and the values
// at the ends of a range show where it starts and stops.

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/FenetreActivite.h"
#include "toolkit/Random.h"

namespace {

// The state a draw reads, set before the row's question; the defaults are those of a run
// in its middle, with nothing to avoid.
struct Etat {
    int nbBonnes = 0;
    int bonnesDemandees = 16;
    int precedent1 = 0;
    int precedent2 = 0;
    float nombre1 = 0;
    float nombre2 = 0;
    std::vector<int> prises{};      // keys already in the memory of recent questions
    int genre = -1;                 // activity 7: the kind of quotient the cycle gives next
    std::u16string marqueur = u"";  // activity 7: the level marker; empty keeps "1°"
    int nbQuestions = 10;
    std::array<std::u16string, 3> genres{};  // activity 9: the kinds of the last three questions
};

struct Ligne {
    const char* regle;
    std::vector<float> r;
    std::u16string attendu;
    Etat etat{};
};

enum class Lu { LigneDeQuestion, BonneReponse };

class Tirages : public testing::Test {
protected:
    toolkit::ScriptedRandom hasard;
    essai::FenetreActivite fenetre{hasard};
    Tobrel::Form1& F = fenetre.F;

    void Prevoit(const std::vector<float>& valeurs)
    {
        for (float v : valeurs) hasard.Append({v});
    }

    // Starts activity n on the draw of its first question (by default that of the first row),
    // then shows the question of every row.
    void Verifie(int activite, const std::vector<Ligne>& lignes, Lu lu = Lu::LigneDeQuestion,
                 const std::vector<float>& premiere = {})
    {
        F.Precedent1 = F.Precedent2 = 0;
        F.Nombre1 = F.Nombre2 = 0;
        Prevoit(premiere.empty() ? lignes.front().r : premiere);
        fenetre.Tape(essai::touche::Menu(activite));
        while (hasard.Remaining() > 0) hasard.Next();
        for (const Ligne& l : lignes) {
            SCOPED_TRACE(testing::Message() << "activity " << activite << ": " << l.regle);
            const Etat& e = l.etat;
            F.Historique.fill(0);
            for (int cle : e.prises) F.Historique[static_cast<std::size_t>(cle)] = 1;
            F.NbQuestions = e.nbQuestions;
            F.NbBonnes = e.nbBonnes;
            F.BonnesDemandees = e.bonnesDemandees;
            F.Precedent1 = e.precedent1;
            F.Precedent2 = e.genre >= 0 ? ((e.genre - e.nbQuestions) % 8 + 8) % 8 : e.precedent2;
            F.Nombre1 = e.nombre1;
            F.Nombre2 = e.nombre2;
            F.Nb[4].SetTag(e.marqueur.empty() ? u"1°" : e.marqueur);
            for (int i = 0; i < 3; ++i) F.Nb[i + 1].SetTag(e.genres[static_cast<std::size_t>(i)]);
            Prevoit(l.r);
            try {
                F.NouvelleQuestion();
            } catch (const std::out_of_range&) {
                ADD_FAILURE() << "the draw asks for more random values than the rule takes";
                continue;
            }
            EXPECT_EQ(hasard.Remaining(), 0u) << "the draw takes fewer random values than the rule";
            while (hasard.Remaining() > 0) hasard.Next();
            EXPECT_EQ(lu == Lu::BonneReponse ? F.BonneReponse.Caption() : fenetre.Question(), l.attendu);
        }
        fenetre.Tape(essai::touche::Echap);
    }
};

// a = 12 + nearest(27 r), drawn once more when it ends in 0 to 4; b = 15 + floor(8 r); when b
// ends in 0 to 4, a = 5 + floor(8 r); exchanged when r < 0.5; k = nearest(3 r + 1) gives the
// scales 0,1 and 0,01 (k = 1), 0,01 and 0,1 (k = 2), 0,1 and 0,1 (k = 3, 4); a draw whose
// a or b ends in 0, or whose sum in hundredths mod 100 is in memory, is drawn again whole.
TEST_F(Tirages, SumsOfDecimals)
{
    const std::vector<float> quinze_seize{0.093f, 0.2f, 0.6f, 0.9f};
    const std::vector<Ligne> lignes{
        {"a: nearest(27 r) = 3 at r = 0.093 (15)", quinze_seize, u"1,5 + 1,6 ="},
        {"a: nearest(27 r) = 2 at r = 0.092 (14, drawn again)", {0.092f, 0.98f, 0.2f, 0.6f, 0.9f}, u"3,8 + 1,6 ="},
        {"a: 39 at r = 0.982, the end of the range", {0.982f, 0.2f, 0.6f, 0.9f}, u"3,9 + 1,6 ="},
        {"a ending in 5 is kept", {0.852f, 0.2f, 0.6f, 0.9f}, u"3,5 + 1,6 ="},
        {"a ending in 4 is drawn again", {0.815f, 0.982f, 0.2f, 0.6f, 0.9f}, u"3,9 + 1,6 ="},
        {"a drawn again is kept whatever its last digit", {0.0f, 0.0f, 0.2f, 0.6f, 0.9f}, u"1,2 + 1,6 ="},
        {"a drawn again that ends in 0 makes the draw start again",
         essai::Successivement({0.0f, 0.3f, 0.2f, 0.6f, 0.9f}, quinze_seize), u"1,5 + 1,6 ="},
        {"b: floor(8 r) = 0 at r = 0.124 (15)", {0.093f, 0.124f, 0.6f, 0.9f}, u"1,5 + 1,5 ="},
        {"b: 19 at r = 0.624, a kept", {0.093f, 0.624f, 0.6f, 0.9f}, u"1,5 + 1,9 ="},
        {"b = 21: a becomes 5 + floor(8 r), 5 at r = 0", {0.093f, 0.75f, 0.0f, 0.6f, 0.9f}, u"0,5 + 2,1 ="},
        {"b = 22 at r = 0.99, a becomes 12 at r = 0.99", {0.093f, 0.99f, 0.99f, 0.6f, 0.9f}, u"1,2 + 2,2 ="},
        {"b = 20 ends in 0: drawn again", essai::Successivement({0.093f, 0.626f, 0.0f, 0.6f, 0.9f}, quinze_seize),
         u"1,5 + 1,6 ="},
        {"a replaced by 10 ends in 0: drawn again",
         essai::Successivement({0.093f, 0.75f, 0.63f, 0.6f, 0.9f}, quinze_seize), u"1,5 + 1,6 ="},
        {"exchanged when r = 0.499 < 0.5", {0.093f, 0.2f, 0.499f, 0.9f}, u"1,6 + 1,5 ="},
        {"not exchanged when r = 0.5", {0.093f, 0.2f, 0.5f, 0.9f}, u"1,5 + 1,6 ="},
        {"k = nearest(3 r + 1) = 1 at r = 0.166: 0,1 and 0,01", {0.093f, 0.2f, 0.6f, 0.166f}, u"1,5 + 0,16 ="},
        {"k = 2 at r = 0.167: 0,01 and 0,1", {0.093f, 0.2f, 0.6f, 0.167f}, u"0,15 + 1,6 ="},
        {"k = nearest(2.5) = 2, the half to the even", {0.093f, 0.2f, 0.6f, 0.5f}, u"0,15 + 1,6 ="},
        {"k = 3 at r = 0.833: 0,1 and 0,1", {0.093f, 0.2f, 0.6f, 0.833f}, u"1,5 + 1,6 ="},
        {"the key of 3,1, 310 hundredths, is 10: in memory, drawn again",
         essai::Successivement(quinze_seize, {0.093f, 0.2f, 0.6f, 0.166f}),
         u"1,5 + 0,16 =",
         {.prises = {10}}},
    };
    Verifie(1, lignes);
}

// x = 2 + nearest(7 r), y = 5 + floor(4 r), drawn again while the product is in memory, then
// exchanged when r < 0.5.
TEST_F(Tirages, Tables)
{
    const std::vector<Ligne> lignes{
        {"x: nearest(7 r) = 0 at r = 0.071", {0.071f, 0.0f, 0.9f}, u"2 × 5 ="},
        {"x: nearest(7 r) = 1 at r = 0.072", {0.072f, 0.0f, 0.9f}, u"3 × 5 ="},
        {"x: nearest(7 r) = 6 at r = 0.928", {0.928f, 0.0f, 0.9f}, u"8 × 5 ="},
        {"x: nearest(7 r) = 7 at r = 0.929", {0.929f, 0.0f, 0.9f}, u"9 × 5 ="},
        {"y: floor(4 r) = 0 at r = 0.249", {0.3f, 0.249f, 0.9f}, u"4 × 5 ="},
        {"y: floor(4 r) = 1 at r = 0.25", {0.3f, 0.25f, 0.9f}, u"4 × 6 ="},
        {"y: 8 at r = 0.999", {0.3f, 0.999f, 0.9f}, u"4 × 8 ="},
        {"exchanged when r = 0.499", {0.3f, 0.999f, 0.499f}, u"8 × 4 ="},
        {"not exchanged when r = 0.5", {0.3f, 0.999f, 0.5f}, u"4 × 8 ="},
        {"a product in memory is drawn again before the exchange",
         {0.3f, 0.0f, 0.071f, 0.999f, 0.9f},
         u"2 × 8 =",
         {.prises = {20}}},
    };
    Verifie(2, lignes);
}

// The draw of the tables; the factor shown is the first after the exchange, the gap the second.
TEST_F(Tirages, ProductsWithAGap)
{
    const std::vector<Ligne> lignes{
        {"x: nearest(7 r) = 1 at r = 0.072", {0.072f, 0.0f, 0.9f}, u"3 × = 15"},
        {"x: nearest(7 r) = 0 at r = 0.071", {0.071f, 0.999f, 0.9f}, u"2 × = 16"},
        {"exchanged: the factor from 5 to 8 is shown", {0.072f, 0.0f, 0.499f}, u"5 × = 15"},
        {"y: floor(4 r) = 1 at r = 0.25", {0.929f, 0.25f, 0.9f}, u"9 × = 54"},
    };
    Verifie(3, lignes);
}

// a = 2 + nearest(7 r), b = 5 + floor(4 r), refused when a × b ends in 0; the type
// k = nearest(5 r + 1) chooses the scales: 1: 0,1 and 0,1; 2: 0,01 and 1; 3: 0,1 and 100;
// 4: 0,01 and 10; 5: 0,01 and 0,1; 6: 0,001 and 10; the key 10 a + k must be free.
TEST_F(Tirages, ProductsOfDecimals)
{
    const std::vector<Ligne> lignes{
        {"k: nearest(5 r + 1) = 1 at r = 0.099", {0.7f, 0.9f, 0.099f}, u"0,7 × 0,8 ="},
        {"k: nearest(5 r + 1) = 2 at r = 0.101", {0.7f, 0.9f, 0.101f}, u"0,07 × 8 ="},
        {"k = 3", {0.7f, 0.9f, 0.4f}, u"0,7 × 800 ="},
        {"k = 4 at r = 0.7", {0.7f, 0.9f, 0.7f}, u"0,07 × 80 ="},
        {"k: nearest(5 r + 1) = 5 at r = 0.899", {0.7f, 0.9f, 0.899f}, u"0,07 × 0,8 ="},
        {"k: nearest(5 r + 1) = 6 at r = 0.901", {0.7f, 0.9f, 0.901f}, u"0,007 × 80 ="},
        {"a: nearest(7 r) = 0 at r = 0.071", {0.071f, 0.999f, 0.4f}, u"0,2 × 800 ="},
        {"a: nearest(7 r) = 1 at r = 0.072", {0.072f, 0.999f, 0.4f}, u"0,3 × 800 ="},
        {"a: nearest(7 r) = 7 at r = 0.929", {0.929f, 0.999f, 0.4f}, u"0,9 × 800 ="},
        {"b: floor(4 r) = 0 at r = 0.249", {0.7f, 0.249f, 0.4f}, u"0,7 × 500 ="},
        {"b: floor(4 r) = 1 at r = 0.25", {0.7f, 0.25f, 0.4f}, u"0,7 × 600 ="},
        {"5 × 6 ends in 0: drawn again before the type", {0.43f, 0.25f, 0.7f, 0.9f, 0.4f}, u"0,7 × 800 ="},
        {"the key 73 in memory: drawn again",
         {0.7f, 0.9f, 0.4f, 0.7f, 0.9f, 0.901f},
         u"0,007 × 80 =",
         {.prises = {73}}},
    };
    Verifie(4, lignes);
}

// n = 12 + nearest(86 r), drawn again while it ends in 0 or has two equal digits; the type
// k = nearest(8 r + 1) chooses the scale of n and the multiplier; the key 10 × units + k must
// be free.
TEST_F(Tirages, MultiplyingByPowersOfTen)
{
    const std::vector<Ligne> lignes{
        {"n: 12 at r = 0", {0.0f, 0.6f}, u"12 × 0,01 ="},
        {"n: nearest(86 r) = 0 at r = 0.0058", {0.0058f, 0.6f}, u"12 × 0,01 ="},
        {"n: nearest(86 r) = 1 at r = 0.006", {0.006f, 0.6f}, u"13 × 0,01 ="},
        {"n: nearest(86 r) = 85 at r = 0.994", {0.994f, 0.6f}, u"97 × 0,01 ="},
        {"n: nearest(86 r) = 86 at r = 0.995", {0.995f, 0.6f}, u"98 × 0,01 ="},
        {"n: nearest(64.5) = 64, the half to the even", {0.75f, 0.6f}, u"76 × 0,01 ="},
        {"n = 20 ends in 0: n drawn again", {0.093f, 0.006f, 0.6f}, u"13 × 0,01 ="},
        {"n = 22 has two equal digits: n drawn again", {0.1163f, 0.006f, 0.6f}, u"13 × 0,01 ="},
        {"n = 21 is kept", {0.1047f, 0.6f}, u"21 × 0,01 ="},
        {"k: nearest(8 r + 1) = 1 at r = 0.062: 0,1 and 1000", {0.407f, 0.062f}, u"4,7 × 1000 ="},
        {"k = 2 at r = 0.063: 0,1 and 100", {0.407f, 0.063f}, u"4,7 × 100 ="},
        {"k = 3: 0,1 and 0,1", {0.407f, 0.25f}, u"4,7 × 0,1 ="},
        {"k: nearest(4.5) = 4, the half to the even: 0,1 and 0,01", {0.407f, 0.4375f}, u"4,7 × 0,01 ="},
        {"k = 5: 0,01 and 10", {0.407f, 0.5f}, u"0,47 × 10 ="},
        {"k = 6: 1 and 0,01", {0.407f, 0.6f}, u"47 × 0,01 ="},
        {"k = 7: 1 and 0,001", {0.407f, 0.75f}, u"47 × 0,001 ="},
        {"k = 8 at r = 0.937: 10 and 0,1", {0.407f, 0.937f}, u"470 × 0,1 ="},
        {"k = 9 at r = 0.938: 10 and 0,01", {0.407f, 0.938f}, u"470 × 0,01 ="},
        {"the key 76 in memory: drawn again", {0.407f, 0.6f, 0.407f, 0.75f}, u"47 × 0,001 =", {.prises = {76}}},
    };
    Verifie(5, lignes);
}

// h = 2 + nearest(7 r); t = nearest(9 r) while t = h; u = 1 + nearest(8 r) while u = t or
// u = h; f = 2 + nearest(7 r); refused (all drawn again) when the product ends in 00, when
// u × f < 10, when f or N is that of the previous question, or when its key is in memory.
TEST_F(Tirages, ProductsInLine)
{
    const std::vector<float> sept_628{0.5f, 0.2f, 0.9f, 0.7f};
    const std::vector<Ligne> lignes{
        {"7 × 628", sept_628, u"7 × 628 ="},
        {"h: nearest(7 r) = 0 at r = 0.071", {0.071f, 0.45f, 0.9f, 0.7f}, u"7 × 248 ="},
        {"h: nearest(7 r) = 1 at r = 0.072", {0.072f, 0.45f, 0.9f, 0.7f}, u"7 × 348 ="},
        {"h: nearest(7 r) = 6 at r = 0.928", {0.928f, 0.45f, 0.938f, 0.7f}, u"7 × 849 ="},
        {"h: nearest(7 r) = 7 at r = 0.929", {0.929f, 0.45f, 0.9f, 0.7f}, u"7 × 948 ="},
        {"t: nearest(9 r) = 0 at r = 0.055", {0.5f, 0.055f, 0.9f, 0.7f}, u"7 × 608 ="},
        {"t: nearest(9 r) = 1 at r = 0.056", {0.5f, 0.056f, 0.9f, 0.7f}, u"7 × 618 ="},
        {"t: nearest(9 r) = 9 at r = 0.945", {0.5f, 0.945f, 0.9f, 0.7f}, u"7 × 698 ="},
        {"t equal to h: t drawn again", {0.5f, 0.667f, 0.2f, 0.9f, 0.7f}, u"7 × 628 ="},
        {"u: nearest(8 r) = 1 at r = 0.063", {0.5f, 0.45f, 0.063f, 0.99f}, u"9 × 642 ="},
        {"u: nearest(8 r) = 8 at r = 0.938", {0.5f, 0.2f, 0.938f, 0.7f}, u"7 × 629 ="},
        {"u equal to t: u drawn again", {0.5f, 0.2f, 0.12f, 0.9f, 0.7f}, u"7 × 628 ="},
        {"u equal to h: u drawn again", {0.5f, 0.2f, 0.63f, 0.9f, 0.7f}, u"7 × 628 ="},
        {"f: nearest(7 r) = 0 at r = 0.071", {0.5f, 0.2f, 0.9f, 0.071f}, u"2 × 628 ="},
        {"f: nearest(7 r) = 1 at r = 0.072", {0.5f, 0.2f, 0.9f, 0.072f}, u"3 × 628 ="},
        {"f: nearest(7 r) = 7 at r = 0.929", {0.5f, 0.2f, 0.9f, 0.929f}, u"9 × 628 ="},
        {"625 × 4 ends in 00: drawn again", essai::Successivement({0.5f, 0.2f, 0.5f, 0.286f}, sept_628), u"7 × 628 ="},
        {"u × f = 10 is kept", {0.5f, 0.2f, 0.5f, 0.0f}, u"2 × 625 ="},
        {"u × f = 8 below 10: drawn again", essai::Successivement({0.5f, 0.2f, 0.375f, 0.0f}, sept_628), u"7 × 628 ="},
        {"the factor of the previous question: drawn again",
         essai::Successivement(sept_628, {0.5f, 0.2f, 0.9f, 0.071f}),
         u"2 × 628 =",
         {.precedent1 = 7}},
        {"the number of the previous question: drawn again",
         essai::Successivement(sept_628, {0.5f, 0.45f, 0.9f, 0.7f}),
         u"7 × 648 =",
         {.precedent2 = 628}},
        {"the key 96 in memory: drawn again",
         essai::Successivement(sept_628, {0.5f, 0.2f, 0.9f, 0.071f}),
         u"2 × 628 =",
         {.prises = {96}}},
    };
    Verifie(6, lignes);
}

// Level 1 (p = nearest(20 × good / asked) ≤ 6): t = nearest(3 r) gives over 10, 100, 1000 or
// 100 of type 3, drawn again when it is the previous denominator; the numerator by its type,
// drawn again when it is the previous one; the key 10 v + type must be free.
TEST_F(Tirages, DecimalWritingsLevelOne)
{
    const std::vector<Ligne> lignes{
        {"t: nearest(3 r) = 0 at r = 0.166; n = nearest(8 r + 1) = 1 at r = 0.062",
         {0.166f, 0.062f},
         u"1 dixièmes, c'est 0,1"},
        {"type 1: n = 2 at r = 0.063", {0.166f, 0.063f}, u"2 dixièmes, c'est 0,2"},
        {"type 1: n = 8 at r = 0.937", {0.166f, 0.937f}, u"8 dixièmes, c'est 0,8"},
        {"type 1: n = 9 at r = 0.938", {0.166f, 0.938f}, u"9 dixièmes, c'est 0,9"},
        {"t = 1 at r = 0.167; n = nearest(97 r + 1) = 1 at r = 0.005", {0.167f, 0.005f}, u"1 centièmes, c'est 0,01"},
        {"type 2: n = 2 at r = 0.0052", {0.167f, 0.0052f}, u"2 centièmes, c'est 0,02"},
        {"type 2: n = 98 at r = 0.995", {0.167f, 0.995f}, u"98 centièmes, c'est 0,98"},
        {"t = 2 at r = 0.833; f = nearest(2 r + 1) = 1 at r = 0.249; n = floor(8 r + 1) = 1 at r = 0.124",
         {0.833f, 0.249f, 0.124f},
         u"1 millièmes, c'est 0,001"},
        {"type 3, one figure: floor(8 r + 1) = 2 at r = 0.125", {0.833f, 0.249f, 0.125f}, u"2 millièmes, c'est 0,002"},
        {"type 3, one figure: 8 at r = 0.999", {0.833f, 0.249f, 0.999f}, u"8 millièmes, c'est 0,008"},
        {"t = 3 at r = 0.834: over 100 of type 3; f = 2 at r = 0.251",
         {0.834f, 0.251f, 0.5f, 0.25f},
         u"53 centièmes, c'est 0,53"},
        {"type 3, f = 3 at r = 0.751; the tens nearest(4.5) = 4",
         {0.834f, 0.751f, 0.25f, 0.5f, 0.5f},
         u"345 centièmes, c'est 3,45"},
        {"type 3 over 1000, three figures 9, 0, 9",
         {0.67f, 0.751f, 0.999f, 0.0f, 0.999f},
         u"909 millièmes, c'est 0,909"},
        {"the previous denominator 10: t drawn again",
         {0.0f, 0.167f, 0.3f},
         u"30 centièmes, c'est 0,3",
         {.precedent2 = 10}},
        {"the previous numerator 3: n drawn again", {0.0f, 0.25f, 0.5f}, u"5 dixièmes, c'est 0,5", {.precedent1 = 3}},
        {"type 3 and the previous numerator: f drawn again too",
         {0.67f, 0.1f, 0.76f, 0.1f, 0.999f},
         u"8 millièmes, c'est 0,008",
         {.precedent1 = 7}},
        {"the key 31 in memory: all drawn again",
         {0.0f, 0.25f, 0.0f, 0.5f},
         u"5 dixièmes, c'est 0,5",
         {.prises = {31}}},
        {"6 good answers of 20: p = 6, level 1",
         {0.0f, 0.5f},
         u"5 dixièmes, c'est 0,5",
         {.nbBonnes = 6, .bonnesDemandees = 20}},
    };
    Verifie(7, lignes, Lu::BonneReponse);
}

// Level 2 (p from 7 to 12): the kind (questions asked + offset) mod 8, the offset drawn as
// nearest(10 r) + questions asked at the first question of the level; the numerator by the
// kind, drawn again (the kind staying) while refused, equal to the previous one or in memory.
TEST_F(Tirages, DecimalWritingsLevelTwo)
{
    const auto genre = [](int k) { return Etat{.nbBonnes = 6, .genre = k, .marqueur = u"2°"}; };
    const std::vector<Ligne> lignes{
        {"kind 0: 2 × nearest(8 r + 1) = 2 at r = 0.062", {0.062f}, u"2 divisé par 20, c'est 0,1", genre(0)},
        {"kind 0: 4 refused", {0.063f, 0.25f}, u"6 divisé par 20, c'est 0,3", genre(0)},
        {"kind 0: 10 refused", {0.5f, 0.938f}, u"18 divisé par 20, c'est 0,9", genre(0)},
        {"kind 1: 5 × nearest(8 r + 1), 10 refused", {0.063f, 0.25f}, u"15 divisé par 500, c'est 0,03", genre(1)},
        {"kind 1: 45 at r = 0.938", {0.938f}, u"45 divisé par 500, c'est 0,09", genre(1)},
        {"kind 2: 3 × nearest(8 r + 1) over its double", {0.938f}, u"27 divisé par 54, c'est 0,5", genre(2)},
        {"kind 2: 3 at r = 0.062", {0.062f}, u"3 divisé par 6, c'est 0,5", genre(2)},
        {"kind 3: nearest(49 r + 1) = 1 at r = 0.0101", {0.0101f}, u"1 divisé par 50, c'est 0,02", genre(3)},
        {"kind 3: 2 at r = 0.0103", {0.0103f}, u"2 divisé par 50, c'est 0,04", genre(3)},
        {"kind 3: 50 refused, 49", {0.999f, 0.98f}, u"49 divisé par 50, c'est 0,98", genre(3)},
        {"kind 4: 4 × nearest(7 r + 2), 8 refused twice",
         {0.0f, 0.071f, 0.072f},
         u"12 divisé par 16, c'est 0,75",
         genre(4)},
        {"kind 4: 36 at r = 0.929", {0.929f}, u"36 divisé par 16, c'est 2,25", genre(4)},
        {"kind 5: 2 × nearest(47 r + 2) = 4 at r = 0.0106", {0.0106f}, u"4 divisé par 200, c'est 0,02", genre(5)},
        {"kind 5: 6 at r = 0.0107", {0.0107f}, u"6 divisé par 200, c'est 0,03", genre(5)},
        {"kind 5: 98 at r = 0.999", {0.999f}, u"98 divisé par 200, c'est 0,49", genre(5)},
        {"kind 6: nearest(18 r + 1), 5 refused", {0.222f, 0.0f}, u"1 divisé par 5, c'est 0,2", genre(6)},
        {"kind 6: 19 at r = 0.999", {0.999f}, u"19 divisé par 5, c'est 3,8", genre(6)},
        {"kind 7: nearest(7 r + 2), 2 refused, 3", {0.071f, 0.072f}, u"3 divisé par 4, c'est 0,75", genre(7)},
        {"kind 7: 9 at r = 0.999", {0.999f}, u"9 divisé par 4, c'est 2,25", genre(7)},
        {"kind 7: the previous numerator 3 and the even 4 drawn again",
         {0.072f, 0.3f, 0.43f},
         u"5 divisé par 4, c'est 1,25",
         Etat{.nbBonnes = 6, .precedent1 = 3, .genre = 7, .marqueur = u"2°"}},
        {"kind 7: the key 37 in memory, only the numerator drawn again",
         {0.072f, 0.43f},
         u"5 divisé par 4, c'est 1,25",
         Etat{.nbBonnes = 6, .prises = {37}, .genre = 7, .marqueur = u"2°"}},
        {"first question of the level: offset nearest(10 r) = 0 at r = 0.049, kind (2 × 10 + 0) mod 8 = 4",
         {0.049f, 0.072f},
         u"12 divisé par 16, c'est 0,75",
         {.nbBonnes = 6}},
        {"first question of the level: offset 1 at r = 0.051, kind 5",
         {0.051f, 0.0f},
         u"4 divisé par 200, c'est 0,02",
         {.nbBonnes = 6}},
        {"7 good answers of 20: p = 7, level 2",
         {0.051f, 0.0f},
         u"4 divisé par 200, c'est 0,02",
         {.nbBonnes = 7, .bonnesDemandees = 20}},
        {"12 good answers of 20: p = 12, still level 2",
         {0.999f},
         u"9 divisé par 4, c'est 2,25",
         Etat{.nbBonnes = 12, .bonnesDemandees = 20, .genre = 7, .marqueur = u"2°"}},
    };
    Verifie(7, lignes, Lu::BonneReponse, {0.0f, 0.5f});
}

// Level 3 (p ≥ 13): g = nearest(18 × good / asked) chooses kind C when g ≥ asked − 2, A when
// g < asked − 4, B otherwise; the parity of the questions asked chooses the form; the value
// drawn is drawn again when it equals one of the last two.
TEST_F(Tirages, DecimalWritingsLevelThree)
{
    const auto niveau3 = [](int demandees, int bonnes, int questions) {
        return Etat{.nbBonnes = bonnes, .bonnesDemandees = demandees, .nbQuestions = questions};
    };
    const Etat A = niveau3(20, 13, 10), Bpair = niveau3(16, 11, 10), Bimpair = niveau3(16, 11, 11),
               Cpair = niveau3(16, 13, 10), Cimpair = niveau3(16, 13, 11);
    const std::vector<Ligne> lignes{
        {"13 of 20: p = 13, g = 12 < 16: kind A, nearest(88 r + 11) = 11 at r = 0.0056",
         {0.0056f},
         u"11% c'est 11 centièmes ou 0,11",
         A},
        {"kind A: 12 at r = 0.0058", {0.0058f}, u"12% c'est 12 centièmes ou 0,12", A},
        {"kind A: 99 at r = 0.999", {0.999f}, u"99% c'est 99 centièmes ou 0,99", A},
        {"kind A: 20 ends in 0, drawn again", {0.1f, 0.0f}, u"11% c'est 11 centièmes ou 0,11", A},
        {"kind A with an odd count is the same", {0.072f}, u"17% c'est 17 centièmes ou 0,17", niveau3(20, 13, 11)},
        {"17 of 20: g = 15 < 16, kind A", {0.072f}, u"17% c'est 17 centièmes ou 0,17", niveau3(20, 17, 10)},
        {"18 of 20: g = 16, kind B", {0.072f}, u"30% c'est 30 centièmes ou 0,30 = 0,3", niveau3(20, 18, 10)},
        {"19 of 20: g = 17 < 18, kind B", {0.072f}, u"30% c'est 30 centièmes ou 0,30 = 0,3", niveau3(20, 19, 10)},
        {"11 of 16: g = 12, kind B; nearest(7 r + 2) = 2 at r = 0.071",
         {0.071f},
         u"20% c'est 20 centièmes ou 0,20 = 0,2",
         Bpair},
        {"kind B: 3 at r = 0.072", {0.072f}, u"30% c'est 30 centièmes ou 0,30 = 0,3", Bpair},
        {"kind B: 9 at r = 0.999", {0.999f}, u"90% c'est 90 centièmes ou 0,90 = 0,9", Bpair},
        {"kind B, odd count: the digit as it is", {0.072f}, u"3% c'est 3 centièmes ou 0,03", Bimpair},
        {"12 of 16: g = nearest(13.5) = 14, kind C",
         {0.072f},
         u"300% c'est 300 centièmes ou 3,00 = 3",
         niveau3(16, 12, 10)},
        {"kind C, odd count: tenths nearest(8 r + 1) = 1 at r = 0.062",
         {0.072f, 0.062f},
         u"3,1 % c'est 3,1 centièmes ou 0,031",
         Cimpair},
        {"kind C, odd count: tenths 2 at r = 0.063", {0.072f, 0.063f}, u"3,2 % c'est 3,2 centièmes ou 0,032", Cimpair},
        {"kind C, odd count: tenths 9 at r = 0.999", {0.999f, 0.999f}, u"9,9 % c'est 9,9 centièmes ou 0,099", Cimpair},
        {"kind C, even count", {0.999f}, u"900% c'est 900 centièmes ou 9,00 = 9", Cpair},
        {"the last value shown: drawn again",
         {0.072f, 0.0f},
         u"2% c'est 2 centièmes ou 0,02",
         Etat{.nbBonnes = 11, .nombre1 = 3, .nbQuestions = 11}},
        {"the value before it: drawn again",
         {0.072f, 0.999f},
         u"9% c'est 9 centièmes ou 0,09",
         Etat{.nbBonnes = 11, .nombre2 = 3, .nbQuestions = 11}},
    };
    Verifie(7, lignes, Lu::BonneReponse, {0.0f, 0.5f});
}

// a = 1 + floor(20 r), b = 1 + floor(20 r); the form by r: below 0.31 – a + b, below 0.78
// – a – b, below 0.96 a – b, else a + b; refused when the sum is 0, of the size of one of the
// two previous sums, or its key (s, or 40 − s when negative) is in memory.
TEST_F(Tirages, RelativeNumbers)
{
    const std::vector<Ligne> lignes{
        {"– a + b below 0.31", {0.2f, 0.55f, 0.309f}, u"– 5 + 12 ="},
        {"– a – b from 0.31", {0.2f, 0.55f, 0.31f}, u"– 5 – 12 ="},
        {"– a – b below 0.78", {0.2f, 0.55f, 0.779f}, u"– 5 – 12 ="},
        {"a – b from 0.78", {0.2f, 0.55f, 0.78f}, u"5 – 12 ="},
        {"a – b below 0.96", {0.2f, 0.55f, 0.959f}, u"5 – 12 ="},
        {"a + b from 0.96", {0.2f, 0.55f, 0.96f}, u"5 + 12 ="},
        {"a: floor(20 r) = 0 at r = 0.049", {0.049f, 0.55f, 0.0f}, u"– 1 + 12 ="},
        {"a: floor(20 r) = 1 at r = 0.051", {0.051f, 0.55f, 0.0f}, u"– 2 + 12 ="},
        {"a and b: 20 at r = 0.999", {0.999f, 0.049f, 0.96f}, u"20 + 1 ="},
        {"b: 20 at r = 0.999", {0.2f, 0.999f, 0.96f}, u"5 + 20 ="},
        {"a sum of 0 is drawn again", {0.2f, 0.2f, 0.0f, 0.2f, 0.55f, 0.0f}, u"– 5 + 12 ="},
        {"the size of the previous sum, – 7, refused for 7",
         {0.2f, 0.55f, 0.0f, 0.2f, 0.55f, 0.5f},
         u"– 5 – 12 =",
         {.precedent1 = -7}},
        {"the size of the sum before it refused",
         {0.2f, 0.55f, 0.5f, 0.2f, 0.55f, 0.0f},
         u"– 5 + 12 =",
         {.precedent2 = 17}},
        {"the key 40 + 17 of – 17 in memory", {0.2f, 0.55f, 0.5f, 0.2f, 0.55f, 0.0f}, u"– 5 + 12 =", {.prises = {57}}},
        {"the key 7 of 7 in memory", {0.2f, 0.55f, 0.0f, 0.2f, 0.55f, 0.5f}, u"– 5 – 12 =", {.prises = {7}}},
    };
    Verifie(8, lignes);
}

// m = nearest((good + 2)²), at most 8; a, b, c = nearest(m r) + 2, drawn again until they
// differ and a is not one of the last two sums a + b; the kind nearest(25 r), or nearest(31 r)
// once p = nearest(16 × good / asked) ≥ 9, drawn again while it is one of the last three.
TEST_F(Tirages, NumericalCalculations)
{
    const std::vector<float> trois_six_quatre{0.126f, 0.876f, 0.376f};  // 3, 6 and 4 while m = 4
    const auto puis = [&](std::vector<float> genres) { return essai::Successivement(trois_six_quatre, genres); };
    const std::vector<float> huit{0.13f, 0.5f, 0.25f};  // 3, 6 and 4 once m = 8
    const std::vector<Ligne> lignes{
        {"numbers: nearest(4 r) = 1 at r = 0.126, 4 at 0.876, 2 at 0.376; kind 0", puis({0.0f}), u"3 + 6 × 4 = 27"},
        {"numbers: nearest(4 r) = 0 at r = 0.124, 3 at 0.874", {0.124f, 0.874f, 0.376f, 0.0f}, u"2 + 5 × 4 = 22"},
        {"kind nearest(25 r) = 2 at r = 0.099", puis({0.099f}), u"3 + 6 × 4 = 27"},
        {"kind 3 at r = 0.101", puis({0.101f}), u"3 × 6 + 4 = 22"},
        {"kind 3 at r = 0.139", puis({0.139f}), u"3 × 6 + 4 = 22"},
        {"kind 4 at r = 0.141: s – b × c", puis({0.141f}), u"27 – 6 × 4 = 3"},
        {"kind 7 at r = 0.299: a × b – c", puis({0.299f}), u"3 × 6 – 4 = 14"},
        {"kind 8 at r = 0.301: a × ( b + c )", puis({0.301f}), u"3 × ( 6 + 4 ) = 30"},
        {"kind 11: ( a + b ) × c", puis({0.44f}), u"( 3 + 6 ) × 4 = 36"},
        {"kind 12: s – ( b + c )", puis({0.48f}), u"13 – ( 6 + 4 ) = 3"},
        {"kind 15: s – ( u – c )", puis({0.6f}), u"13 – ( 10 – 4 ) = 7"},
        {"kind 18: c × ( v – b )", puis({0.72f}), u"4 × ( 9 – 6 ) = 12"},
        {"kind 20: s – u – c", puis({0.8f}), u"17 – 10 – 4 = 3"},
        {"kind 23: s – b + c", puis({0.92f}), u"13 – 6 + 4 = 11"},
        {"kind 25 at r = 0.999, the last one while p ≤ 8", puis({0.999f}), u"13 – 6 + 4 = 11"},
        {"two equal numbers: all three drawn again", essai::Successivement({0.126f, 0.126f, 0.376f}, puis({0.0f})),
         u"3 + 6 × 4 = 27"},
        {"a equal to the last sum: all three drawn again",
         {0.126f, 0.876f, 0.376f, 0.376f, 0.876f, 0.126f, 0.0f},
         u"4 + 6 × 3 = 22",
         {.precedent1 = 3}},
        {"a equal to the sum before it: drawn again",
         {0.126f, 0.876f, 0.376f, 0.376f, 0.876f, 0.126f, 0.0f},
         u"4 + 6 × 3 = 22",
         {.precedent2 = 3}},
        {"the kind of the last question is drawn again",
         puis({0.0f, 0.101f}),
         u"3 × 6 + 4 = 22",
         {.genres = {u" 0", u"", u""}}},
        {"the kind of three questions ago is drawn again",
         puis({0.0f, 0.101f}),
         u"3 × 6 + 4 = 22",
         {.genres = {u" 5", u" 9", u" 0"}}},
        {"a kind four questions ago may come back", puis({0.0f}), u"3 + 6 × 4 = 27", {.genres = {u" 5", u" 9", u" 3"}}},
        {"after one good answer m = 8: 10 at r = 0.999",
         {0.999f, 0.13f, 0.25f, 0.0f},
         u"10 + 3 × 4 = 22",
         {.nbBonnes = 1}},
        {"8 good answers of 16: p = 8, nearest(25 r) = 21 at r = 0.85",
         essai::Successivement(huit, {0.85f}),
         u"17 – 10 – 4 = 3",
         {.nbBonnes = 8}},
        {"9 good answers of 16: p = 9, nearest(31 r) = 26; d = nearest(5 r) + 3 drawn again while equal to b or c",
         essai::Successivement(huit, {0.85f, 0.6f, 0.2f, 0.9f}),
         u"3 × 6 + 4 × 7 = 46",
         {.nbBonnes = 9}},
        {"kind 29: d = 5, a < d exchanged",
         essai::Successivement(huit, {0.94f, 0.0f, 0.4f}),
         u"5 × 6 – 4 × 3 = 18",
         {.nbBonnes = 9}},
        {"kind 7 with a = 10: a = 9", {0.999f, 0.13f, 0.25f, 0.28f}, u"9 × 3 – 4 = 23", {.nbBonnes = 1}},
        {"kind 7 with b = 10 and c = 9: b = 8", {0.13f, 0.999f, 0.875f, 0.28f}, u"3 × 8 – 9 = 15", {.nbBonnes = 1}},
        {"kind 7 with b = 10: b = 9", {0.13f, 0.999f, 0.25f, 0.28f}, u"3 × 9 – 4 = 23", {.nbBonnes = 1}},
        {"kind 7 with a × b < c: 8 × 9 – 7", {0.0f, 0.13f, 0.999f, 0.28f}, u"8 × 9 – 7 = 65", {.nbBonnes = 1}},
    };
    Verifie(9, lignes, Lu::BonneReponse);
}

}  // namespace
