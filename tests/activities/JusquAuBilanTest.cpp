// SPDX-License-Identifier: GPL-3.0-or-later
// Activities 2 to 5 played from the keyboard alone, from their menu key to the assessment
// and back to the menu, with seeded draws.

#include <gtest/gtest.h>

#include "tests/support/FenetreActivite.h"
#include "toolkit/Random.h"

namespace {

TEST(JusquAuBilan, EachActivityPlaysFromItsKeyToTheAssessmentAndBackToTheMenu)
{
    for (int n = 2; n <= 5; ++n) {
        SCOPED_TRACE(n);
        toolkit::SeededRandom hasard(n);
        essai::FenetreActivite fenetre{hasard};
        Tobrel::Form1& F = fenetre.F;
        fenetre.Tape(essai::touche::Menu(n));
        ASSERT_EQ(F.Activite, n - 1);
        ASSERT_EQ(F.BonnesDemandees, 10);

        // One wrong answer, corrected, then every answer right.
        fenetre.Repond(F.Attendue + u"1");
        EXPECT_TRUE(F.Faux.IsShown());
        fenetre.Continue();
        for (int q = 0; q < 10; ++q) {
            ASSERT_TRUE(F.ReponseBox.IsShown()) << q;
            fenetre.Repond(F.Attendue);
        }
        EXPECT_EQ(F.NbBonnes, 10);
        EXPECT_EQ(F.NbQuestions, 11);
        fenetre.Attends(5);
        EXPECT_TRUE(F.Fin.IsShown());
        EXPECT_TRUE(F.Label2.IsShown());
        fenetre.Tape(essai::touche::R);
        EXPECT_TRUE(F.Menu.IsShown());
        EXPECT_EQ(F.Activite, -1);
    }
}

}  // namespace
