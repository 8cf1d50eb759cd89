// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "drills/Serie.h"
#include "toolkit/DrawingBox.h"
#include "toolkit/Form.h"
#include "toolkit/Keys.h"
#include "toolkit/Label.h"
#include "toolkit/RoundedShape.h"
#include "toolkit/Timer.h"

namespace Pivra {

// The window of a drill program. It shows the example of its series, then the questions one
// at a time: timed with a bar after a click on the start text, untimed with the key C, which
// also replays the series for the correction once the end mark is on show.
class Form1 : public toolkit::Form {
public:
    Form1(toolkit::Clock& horloge, const Serie& serie);

    // Loading of the window: layout from the screen, the series' data, the example.
    void Load();
    // Shows the next entry and sets the heading and the hints that go with it.
    void PourChangerQuestion();
    // Draws entry Num of the series into the question area.
    void PourAfficherQuestion(int Num);

    // Event handlers, also run by tests.
    void ClicDepart();
    void ToucheEnfoncee(const toolkit::KeyEvent& touche);
    void TopHorloge();

    // Module state.
    int NumQuestion = 0;  // 0 the example, 1..N the questions, N + 1 the end mark
    int NbQuestionsSerie = 0;
    std::vector<std::u16string> Questions;
    double DureeQuestion = 0;
    double DebutQuestion = 0;
    bool EntreQuestions = false;
    double Pause = 0;  // only whether it is 0 matters: a one-tick pause is pending
    bool TempsLibre = false;

    // Controls.
    toolkit::Label Label1;
    toolkit::Label Label2;
    toolkit::RoundedShape Shape1;
    toolkit::Label Label3;
    toolkit::Label Label4;
    std::unique_ptr<toolkit::Label> Label7;  // only in the series with an instruction line
    toolkit::RoundedShape Shape2;
    toolkit::DrawingBox Picture1;
    toolkit::Label Label5;
    toolkit::Label Label6;
    toolkit::DrawingBox Barre;
    toolkit::DrawingBox Temps;
    toolkit::Timer Timer1;
    toolkit::DrawingBox PictLogo;

private:
    // Places and sizes every control from the window's size.
    void Dispose();
    void AfficheTitreQuestion(int numero);
    void AnnonceQuestion();
    // Names the start text for a pupil who listens.
    void NommeDepart();

    const Serie& serie_;
    // The outer and inner sizes the window was last laid out for: a resize that brings the
    // same sizes back (the first showing, a frame that leaves the inner area as it was) has
    // nothing to redo.
    std::array<float, 4> disposePour_{};
};

}  // namespace Pivra
