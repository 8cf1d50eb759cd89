// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the main window may look like between two events, read from which controls are shown
// as the window itself reads it, and what must hold in each of those states.

#include <string>

namespace Tobrel {
class Form1;
}

namespace fuzz {

// The name of the one state the window shows, or "" when it shows none or several; `detail`
// then says which states matched.
std::string EtatTobrel(const Tobrel::Form1& F, std::string* detail = nullptr);

// Every rule that holds between two events; "" when they all hold, else the first broken.
std::string VerifieTobrel(const Tobrel::Form1& F);

// What holds while the window waits on purpose (the praise, the pause before the assessment).
std::string VerifieTobrelEnAttente(const Tobrel::Form1& F);

// The expected answer against the question as the pupil reads it, for the questions whose
// statement is one operation on two numbers; "" when it agrees or the shape is another.
std::string VerifieAttendue(const Tobrel::Form1& F);

// The characters to type, in order, for the good answer of the question on show.
std::u16string TouchesDeLaBonneReponse(const Tobrel::Form1& F);

}  // namespace fuzz
