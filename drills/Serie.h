// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "drills/Corrige.h"

namespace Pivra {

class Form1;

// What one drill program shows around its questions, and the procedure that loads its data
// into the window. The eight programs differ only by one of these.
struct Serie {
    std::u16string_view Titre;         // caption of Label2
    std::u16string_view Description;   // what the series practises, for its menu entries
    std::u16string_view AideInitiale;  // tooltip of Label2 on the example screen
    std::u16string_view Consigne;      // caption of Label7; empty when the program has no instruction line
    std::u16string_view LigneDepart;   // caption of Label5, the first line of the start text
    float FacteurPolice;               // the question font starts at the heading's size times this
    bool ZoneGardeLeFocus;             // Picture1 takes the keyboard focus back whenever it loses it
    void (*ProcedureDonnees)(Form1&);  // sets NbQuestionsSerie, DureeQuestion, Questions, NumQuestion
    FormeReponse Reponse;              // how the answer of a question is written, for the teacher's key
    // For a pupil who listens: the brackets around relative numbers are what the series is
    // about, and what the red part of the example is (empty: nothing to say of it).
    bool ParenthesesDites = false;
    std::u16string_view SensDuRouge = {};
};

}  // namespace Pivra
