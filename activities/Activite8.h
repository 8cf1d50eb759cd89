// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/Activite.h"

namespace Tobrel {

// (8) Addition des relatifs: the sum of two relative whole numbers from 1 to 20 in size, in
// the four forms – 5 + 12, – 5 – 12, 5 – 12 and 5 + 12, corrected as a change of temperature
// and as a trip in a lift, with the picture of `DessineThermometre`.
class Activite8 final : public Activite {
public:
    void PrepareQuestion(Form1& F) override;
    void RecopieReponse(Form1& F) override;
    void MontreBonneReponse(Form1& F) override;
    void EcritCorrection(Form1& F) override;
};

}  // namespace Tobrel
