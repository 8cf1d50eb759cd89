// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace Tobrel {

class Form1;

// Steps that several activities share word for word.
namespace Commun {

// The answer as typed ("?" after the End key) takes the place of the result, in `Nb`(4).
void RecopieReponse(Form1& F);

// The question line completed with its good answer: the captions of `Nb`(0) to `Nb`(3)
// and `Attendue`, one blank apart ("2,3 + 0,17 = 2,47").
void MontreBonneReponse(Form1& F);

// How many characters follow the first comma of a caption: 2 for "0,17", 0 for "800".
int DecimalesEcrites(std::u16string_view caption);

// How many zeros end a caption, counted up to three: 2 for "800", 3 for "1000" and for
// "47000", 0 for "0,7".
int ZerosALaFin(std::u16string_view caption);

}  // namespace Commun

}  // namespace Tobrel
