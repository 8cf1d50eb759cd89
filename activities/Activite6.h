// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/Activite.h"

namespace Tobrel {

// (6) Produits en ligne: a one-digit factor times a three-digit number, such as 7 × 628,
// worked out in line from the units digit. A worked example on 7 × 628 opens the activity;
// the correction of a question follows it step by step with the pupil as the subject.
class Activite6 final : public Activite {
public:
    void PrepareQuestion(Form1& F) override;
    void RecopieReponse(Form1& F) override;
    void MontreBonneReponse(Form1& F) override;
    void EcritCorrection(Form1& F) override;
    void EcritExemple(Form1& F) override;
};

}  // namespace Tobrel
