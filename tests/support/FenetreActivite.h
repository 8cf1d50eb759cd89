// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The real main window for the tests of an activity: offscreen, with every activity of the
// program and its layout, a clock that moves only when told, and the random values that a
// test gives (seeded or scripted).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "activities/Catalogue.h"
#include "common/Duree.h"
#include "shell/Form1.h"
#include "toolkit/Clock.h"
#include "toolkit/Keys.h"
#include "toolkit/Random.h"

namespace essai {

namespace touche {
inline constexpr toolkit::KeyEvent Entree{toolkit::vk::Enter, false, false, false};
inline constexpr toolkit::KeyEvent Fin{toolkit::vk::End, false, false, false};
inline constexpr toolkit::KeyEvent Espace{toolkit::vk::Space, false, false, false};
inline constexpr toolkit::KeyEvent Echap{toolkit::vk::Escape, false, false, false};
inline constexpr toolkit::KeyEvent R{82, false, false, false};
// The unshifted top-row keys of a French keyboard: "(" on 5, "-" on 6; ")" and "," apart.
inline constexpr toolkit::KeyEvent ParentheseOuvrante{53, false, false, false};
inline constexpr toolkit::KeyEvent Moins{54, false, false, false};
inline constexpr toolkit::KeyEvent ParentheseFermante{toolkit::vk::RightParenthesis, false, false, false};
inline constexpr toolkit::KeyEvent Virgule{toolkit::vk::Comma, false, false, false};
inline constexpr toolkit::KeyEvent Chiffre(int d) { return {toolkit::vk::Digit0 + d, true, false, false}; }
// The key of menu entry n on the top row, unshifted as a French pupil presses it.
inline constexpr toolkit::KeyEvent Menu(int n) { return {toolkit::vk::Digit0 + n, false, false, false}; }
}  // namespace touche

class FenetreActivite {
public:
    explicit FenetreActivite(toolkit::Random& hasard) : F(horloge, hasard)
    {
        Tobrel::MonteFenetre(F);
        F.Load();
        F.Show();
    }

    toolkit::ManualClock horloge;
    Tobrel::Form1 F;

    void Tape(const toolkit::KeyEvent& t) { F.KeyUp(t); }
    // Types a display-form answer key by key as a French keyboard gives it.
    void TapeTexte(std::u16string_view texte)
    {
        for (char16_t c : texte) {
            if (c >= u'0' && c <= u'9') Tape(touche::Chiffre(c - u'0'));
            if (c == u',') Tape(touche::Virgule);
            if (c == u'–') Tape(touche::Moins);
            if (c == u'(') Tape(touche::ParentheseOuvrante);
            if (c == u')') Tape(touche::ParentheseFermante);
        }
    }
    // Types the answer and sends it with Enter.
    void Repond(std::u16string_view texte)
    {
        TapeTexte(texte);
        Tape(touche::Entree);
    }
    void DemandeLeCorrige() { Tape(touche::Fin); }
    // Lets time pass with the clock ticking every 200 ms, as it would.
    void Attends(double secondes)
    {
        const double fin = horloge.Now() + secondes * UneSeconde;
        while (horloge.Now() < fin - 1e-9) {
            horloge.AdvanceMs(200);
            F.Timer1.Fire();
        }
    }
    // After a correction: the four seconds, then space for the next question.
    void Continue()
    {
        Attends(4.2);
        Tape(touche::Espace);
    }
    // The question line as the pupil reads it: the shown captions of Nb(0..4), one blank apart.
    std::u16string Question() const
    {
        std::u16string ligne;
        for (int i = 0; i <= 4; ++i) {
            if (!F.Nb[i].IsShown() || F.Nb[i].Caption().empty()) continue;
            if (!ligne.empty()) ligne += u' ';
            ligne += F.Nb[i].Caption();
        }
        return ligne;
    }
    std::vector<std::u16string> Correction() const { return F.Commentaire.PrintedLines(); }
};

// The fixture of an activity's tests: the window with the random values each test gives,
// and the start of menu entry N with its key.
template <int N>
class EssaiActivite : public testing::Test {
protected:
    toolkit::ScriptedRandom hasard;
    FenetreActivite fenetre{hasard};
    Tobrel::Form1& F = fenetre.F;

    void Prevoit(const std::vector<float>& valeurs)
    {
        for (float v : valeurs) hasard.Append({v});
    }
    // Starts the activity on the question that these random values draw.
    void Commence(const std::vector<float>& valeurs)
    {
        Prevoit(valeurs);
        fenetre.Tape(touche::Menu(N));
    }
};

// The random values of a draw refused, then of the one accepted.
inline std::vector<float> Successivement(std::vector<float> premiers, const std::vector<float>& suivants)
{
    premiers.insert(premiers.end(), suivants.begin(), suivants.end());
    return premiers;
}

// The memory of recent questions as after the `derniere`-th question: its first `remplies`
// slots hold the numbers of the questions up to that one, the others are empty.
inline void MemoireJusquA(Tobrel::Form1& F, int remplies, int derniere)
{
    F.Historique.fill(0);
    for (int i = 0; i < remplies; ++i) F.Historique[static_cast<std::size_t>(i)] = derniere + 1 - remplies + i;
    F.NbQuestions = derniere;
}

// How many slots of the memory of recent questions are set.
inline int CasesOccupees(const std::array<int, 100>& historique)
{
    return static_cast<int>(std::count_if(historique.begin(), historique.end(), [](int v) { return v != 0; }));
}

}  // namespace essai
