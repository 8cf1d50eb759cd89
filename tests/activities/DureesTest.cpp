// SPDX-License-Identifier: GPL-3.0-or-later
// The time each activity allows, read from the window: a question is still waiting a tenth
// of a second before its time and has timed out a tenth of a second after it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Duree.h"
#include "tests/support/FenetreActivite.h"
#include "toolkit/Random.h"

namespace {

using essai::FenetreActivite;

// Whether the question on show runs out of time exactly `secondes` after it was shown.
// Leaves the window on the correction of the timed-out question.
testing::AssertionResult DureeDeLaQuestion(FenetreActivite& fenetre, double secondes)
{
    Tobrel::Form1& F = fenetre.F;
    if (!F.ReponseBox.IsShown() || F.Faux.IsShown()) return testing::AssertionFailure() << "no question is waiting";
    fenetre.horloge.AdvanceSeconds(secondes - 0.1);
    F.Timer1.Fire();
    if (!F.ReponseBox.IsShown() || F.Faux.IsShown())
        return testing::AssertionFailure() << "timed out before " << secondes << " s";
    fenetre.horloge.AdvanceSeconds(0.2);
    F.Timer1.Fire();
    if (!F.Faux.IsShown() || F.Faux.Caption() != u"Tu n'as pas répondu à temps. Voici la réponse :")
        return testing::AssertionFailure() << "still waiting after " << secondes << " s";
    return testing::AssertionSuccess();
}

// Base times: base × 5 / speed for activities 1 to 7, base / speed for 8 and 9 (so their
// bases are five times the time at speed 5). The first question gets 15 s more, the second 8 s.
TEST(DureesDesActivites, EachActivityScalesItsBaseTimeByTheSpeedAndTheFirstTwoQuestionsHaveMore)
{
    struct Cas {
        int activite;
        double aVitesse5;  // seconds allowed at speed 5
        const char* regle;
    };
    const Cas cas[] = {
        {1, 30, "sums of decimals: 30 s × 5 / speed"},
        {2, 10, "tables: 10 s × 5 / speed"},
        {3, 10, "products with a gap: 10 s × 5 / speed"},
        {4, 45, "products of decimals: 45 s × 5 / speed"},
        {5, 35, "multiplying by powers of ten: 35 s × 5 / speed"},
        {6, 36, "products in line: 36 s × 5 / speed"},
        {7, 20, "decimal writings, level 1: 20 s × 5 / speed"},
        {8, 18, "relative numbers: 1 min 30 s / speed"},
        {9, 19, "numerical calculations: 1 min 35 s / speed"},
    };
    toolkit::SeededRandom hasard(7);
    FenetreActivite fenetre{hasard};
    Tobrel::Form1& F = fenetre.F;
    for (const Cas& c : cas) {
        for (const int rapidite : {1, 5, 10}) {
            SCOPED_TRACE(testing::Message() << "activity " << c.activite << ", speed " << rapidite << ": " << c.regle);
            F.Rapidite = rapidite;
            fenetre.Tape(essai::touche::Menu(c.activite));
            if (c.activite == 6) fenetre.Tape(essai::touche::Espace);  // past the worked example
            const double temps = c.aVitesse5 * 5 / rapidite;
            EXPECT_TRUE(DureeDeLaQuestion(fenetre, temps + 15)) << "first question: 15 s more";
            fenetre.Continue();
            EXPECT_TRUE(DureeDeLaQuestion(fenetre, temps + 8)) << "second question: 8 s more";
            fenetre.Continue();
            EXPECT_TRUE(DureeDeLaQuestion(fenetre, temps)) << "third question: the time alone";
            F.AfficheMenu();
        }
    }
}

// Activity 7 gives more time to the first question of levels 2 and 3: 45 s instead of 40 s
// when the previous question had exactly the level-1 time, 50 s instead of 35 s after exactly
// 40 s, all × 5 / speed. A previous time with its extra, or from another speed, is not equal.
TEST(DureesDesActivites, DecimalWritingsGiveTheFirstQuestionOfALevelMoreTime)
{
    struct Etape {
        int nbBonnes;     // of 16: 0 is level 1, 6 level 2, 13 level 3
        int vitesse;      // 0: the speed of the row
        double secondes;  // at speed 5, before the extras of the first two questions
    };
    struct Cas {
        const char* regle;
        std::vector<Etape> etapes;
    };
    const Cas cas[] = {
        {"45 s after the level-1 time, then 40 s; 50 s after 40 s, then 35 s",
         {{0, 0, 20}, {0, 0, 20}, {0, 0, 20}, {6, 0, 45}, {6, 0, 40}, {13, 0, 50}, {13, 0, 35}}},
        {"40 s after a level-1 time with its extra", {{0, 0, 20}, {0, 0, 20}, {6, 0, 40}}},
        {"40 s, then 35 s, after times of another speed",
         {{0, 0, 20}, {0, 0, 20}, {0, 4, 20}, {6, 0, 40}, {6, 4, 40}, {13, 0, 35}}},
        {"35 s after the 45-s question", {{0, 0, 20}, {0, 0, 20}, {0, 0, 20}, {6, 0, 45}, {13, 0, 35}}},
    };
    toolkit::SeededRandom hasard(11);
    FenetreActivite fenetre{hasard};
    Tobrel::Form1& F = fenetre.F;
    for (const Cas& c : cas) {
        for (const int rapidite : {1, 5, 10}) {
            SCOPED_TRACE(testing::Message() << "speed " << rapidite << ": " << c.regle);
            for (std::size_t i = 0; i < c.etapes.size(); ++i) {
                const Etape& e = c.etapes[i];
                F.Rapidite = e.vitesse == 0 ? rapidite : e.vitesse;
                if (i == 0) {
                    fenetre.Tape(essai::touche::Menu(7));
                } else {
                    F.NbBonnes = e.nbBonnes;
                    fenetre.Continue();
                }
                const double extra = i == 0 ? 15 : i == 1 ? 8 : 0;
                EXPECT_TRUE(DureeDeLaQuestion(fenetre, e.secondes * 5 / F.Rapidite + extra)) << "question " << i + 1;
            }
            F.AfficheMenu();
        }
    }
}

}  // namespace
