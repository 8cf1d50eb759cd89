// SPDX-License-Identifier: GPL-3.0-or-later
// The memory of recent questions of every activity that has one: past its threshold of set
// slots, only the questions of its window are kept.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/FenetreActivite.h"
#include "toolkit/Random.h"

namespace {

using essai::CasesOccupees;

// With `seuil` slots set, the next question makes one more than the threshold: every slot
// older than the window goes, so the window + 1 last questions and the new one stay. With
// one slot fewer nothing goes.
TEST(MemoiresDesActivites, PastItsThresholdEachActivityKeepsOnlyItsWindow)
{
    struct Cas {
        int activite;
        int nbBonnes;  // chooses the level of activity 7 (of 16: 6 is level 2)
        int seuil;
        int fenetre;
        const char* regle;
    };
    const Cas cas[] = {
        {1, 0, 80, 40, "sums of decimals: threshold 80, window 40"},
        {2, 0, 20, 10, "tables: threshold 20, window 10"},
        {3, 0, 20, 10, "products with a gap: the draw of the tables, threshold 20, window 10"},
        {4, 0, 36, 18, "products of decimals: threshold 36, window 18"},
        {5, 0, 60, 30, "multiplying by powers of ten: threshold 60, window 30"},
        {6, 0, 60, 30, "products in line: threshold 60, window 30"},
        {7, 0, 24, 8, "decimal writings, level 1: threshold 24, window 8"},
        {7, 6, 30, 12, "decimal writings, level 2: threshold 30, window 12"},
        {8, 0, 28, 10, "relative numbers: threshold 28, window 10"},
    };
    constexpr int derniere = 100;  // the questions already asked
    toolkit::SeededRandom hasard(3);
    essai::FenetreActivite fenetre{hasard};
    Tobrel::Form1& F = fenetre.F;
    for (const Cas& c : cas) {
        for (const int remplies : {c.seuil, c.seuil - 1}) {
            SCOPED_TRACE(testing::Message()
                         << "activity " << c.activite << " with " << remplies << " slots set: " << c.regle);
            fenetre.Tape(essai::touche::Menu(c.activite));
            essai::MemoireJusquA(F, remplies, derniere);
            F.NbBonnes = c.nbBonnes;
            F.NouvelleQuestion();
            ASSERT_EQ(F.NbQuestions, derniere + 1);
            const int attendues = remplies > c.seuil - 1 ? c.fenetre + 2 : c.seuil;
            EXPECT_EQ(CasesOccupees(F.Historique), attendues);
            int plusAncienne = derniere + 1;
            for (int v : F.Historique)
                if (v != 0 && v < plusAncienne) plusAncienne = v;
            EXPECT_EQ(plusAncienne, remplies > c.seuil - 1 ? derniere - c.fenetre : derniere + 1 - remplies)
                << "the oldest question kept";
            fenetre.Tape(essai::touche::Echap);
        }
    }
}

// Levels 1 and 2 of activity 7 share one memory: a level-1 question holds the key of the
// quotients with the same key value and kind number. 3 dixièmes (key 31) holds 15 over 500
// (kind 1, 15 / 5 = 3); 7 millièmes (key 73) holds the numerators of kind 3 that end in 7, such as 17.
TEST(MemoiresDesActivites, DecimalWritingsKeepTheKeysOfLevelOneInLevelTwo)
{
    struct Cas {
        const char* regle;
        std::vector<float> niveau1;  // the level-1 question
        std::u16string question1;
        float decalage;              // draws the cycle of kinds so that level 2 opens on this kind
        std::vector<float> niveau2;  // a numerator held by the level-1 key, then a free one
        std::u16string question2;
    };
    // After one question, the first kind of level 2 is (2 × 1 + nearest(10 r)) mod 8.
    const Cas cas[] = {
        {"type 1 over 10 holds kind 1 over 500",
         {0.0f, 0.25f},
         u"3 dixièmes, c'est 0,3",
         0.7f,
         {0.25f, 0.5f},
         u"25 divisé par 500, c'est 0,05"},
        {"type 3 over 1000 holds kind 3 over 50",
         {0.67f, 0.1f, 0.76f},
         u"7 millièmes, c'est 0,007",
         0.1f,
         {0.33f, 0.75f},
         u"38 divisé par 50, c'est 0,76"},
    };
    toolkit::ScriptedRandom hasard;
    essai::FenetreActivite fenetre{hasard};
    Tobrel::Form1& F = fenetre.F;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.regle);
        F.Precedent1 = F.Precedent2 = 0;
        for (float v : c.niveau1) hasard.Append({v});
        fenetre.Tape(essai::touche::Menu(7));
        ASSERT_EQ(F.BonneReponse.Caption(), c.question1);
        F.NbBonnes = 6;
        hasard.Append({c.decalage});
        for (float v : c.niveau2) hasard.Append({v});
        F.NouvelleQuestion();
        EXPECT_EQ(F.BonneReponse.Caption(), c.question2) << "the level-1 key is still held in level 2";
        EXPECT_EQ(hasard.Remaining(), 0u);
        fenetre.Tape(essai::touche::Echap);
    }
}

}  // namespace
