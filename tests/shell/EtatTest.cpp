// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/shell/Fenetre.h"

using essai::Fenetre;
using essai::Touche;
using Tobrel::EtatFenetre;
namespace vk = toolkit::vk;

namespace {

// Walks one window through its screens and checks the state it reports after each step. The steps
// are a table of actions run in order, each starting from the screen the one before it left. Nom
// turns a state into text, so that a failure shows two readable names and the step that was being
// played.
const char* Nom(EtatFenetre e)
{
    switch (e) {
    case EtatFenetre::Menu: return "Menu";
    case EtatFenetre::PanneauDesTailles: return "PanneauDesTailles";
    case EtatFenetre::PanneauDesBonnes: return "PanneauDesBonnes";
    case EtatFenetre::Exemple: return "Exemple";
    case EtatFenetre::Question: return "Question";
    case EtatFenetre::Verification: return "Verification";
    case EtatFenetre::Correction: return "Correction";
    case EtatFenetre::CorrectionLue: return "CorrectionLue";
    case EtatFenetre::Bilan: return "Bilan";
    }
    // Reached only by a value outside the cases above. The test compares names, so a state needs
    // its own text here to be told apart from another.
    return "?";
}

class EtatTest : public testing::Test, protected Fenetre {};

// One walk through every screen, each step followed by the state the window must name.
TEST_F(EtatTest, NamesTheScreenAfterEachStep)
{
    // quoi is the text shown when the step fails, fais acts on the shared window, and attendu is
    // the state expected right after it.
    struct Pas {
        std::string quoi;
        std::function<void()> fais;
        EtatFenetre attendu;
    };
    const auto toucheP = Touche(vk::LetterP, false, true);
    // The order matters, since steps rely on counts built up earlier. Activity 1 asks for 10 good
    // answers: one comes from "a right answer after its pause" and nine from "the last good
    // answers", which therefore ends on the assessment. The two corrections add nothing to that
    // count. The lambdas capture by reference, which holds because they run before this test
    // returns.
    const std::vector<Pas> pas{
        {"after loading", [] {}, EtatFenetre::Menu},
        {"the size panel opened", [&] { F.ClicOptions(); }, EtatFenetre::PanneauDesTailles},
        {"Ctrl+P over the size panel", [&] { Tape(toucheP); }, EtatFenetre::PanneauDesBonnes},
        {"Escape closes the good answers' panel", [&] { Tape(Touche(vk::Escape)); }, EtatFenetre::PanneauDesTailles},
        {"the mouse down over the menu", [&] { F.SourisSurMenu(0, F.EtiMenu[0].Top() + 15); }, EtatFenetre::Menu},
        {"Ctrl+P on the menu", [&] { Tape(toucheP); }, EtatFenetre::PanneauDesBonnes},
        {"a digit under the panel starts nothing", [&] { Tape(Touche(49)); }, EtatFenetre::PanneauDesBonnes},
        {"Escape back to the menu", [&] { Tape(Touche(vk::Escape)); }, EtatFenetre::Menu},
        {"activity 1 started", [&] { Tape(Touche(49)); }, EtatFenetre::Question},
        {"a wrong answer", [&] { Repond(u"6"); }, EtatFenetre::Correction},
        {"space before the four seconds", [&] { Tape(Touche(vk::Space)); }, EtatFenetre::Correction},
        {"four seconds later", [&] { Attends(4); }, EtatFenetre::CorrectionLue},
        {"space", [&] { Tape(Touche(vk::Space)); }, EtatFenetre::Question},
        {"the correction asked by End", [&] { Tape(Touche(vk::End)); }, EtatFenetre::Correction},
        {"four seconds, then space", [&] { Attends(4); Tape(Touche(vk::Space)); }, EtatFenetre::Question},
        {"a right answer after its pause", [&] { Repond(u"5"); }, EtatFenetre::Question},
        {"R during a question is typing", [&] { Tape(Touche(82)); }, EtatFenetre::Question},
        {"the last good answers", [&] { for (int i = 0; i < 9; ++i) Repond(u"5"); }, EtatFenetre::Bilan},
        {"R back to the menu", [&] { Tape(Touche(82)); }, EtatFenetre::Menu},
        {"the products in line open by their example", [&] { Tape(Touche(54)); }, EtatFenetre::Exemple},
        {"space leaves the example", [&] { Tape(Touche(vk::Space)); }, EtatFenetre::Question},
        {"Escape during a question", [&] { Tape(Touche(vk::Escape)); }, EtatFenetre::Menu},
    };
    for (const Pas& p : pas) {
        p.fais();
        // EXPECT_STREQ compares the characters, not the pointers. It does not stop the walk, so
        // after one failure the later steps still run, from whatever screen was reached.
        EXPECT_STREQ(Nom(F.Etat()), Nom(p.attendu)) << p.quoi;
    }
}

}  // namespace
