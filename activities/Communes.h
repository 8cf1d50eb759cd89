#pragma once

namespace Tobrel {

class Form1;

// Steps that several activities share word for word.
namespace Commun {

// The answer as typed ("?" after the End key) takes the place of the result, in `Nb`(4).
void RecopieReponse(Form1& F);

// The question line completed with its good answer: the captions of `Nb`(0) to `Nb`(3)
// and `Attendue`, one blank apart ("2,3 + 0,17 = 2,47").
void MontreBonneReponse(Form1& F);

}  // namespace Commun

}  // namespace Tobrel
