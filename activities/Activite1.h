// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/Activite.h"

namespace Tobrel {

// (1) Somme de deux nombres décimaux: the sum of two positive decimals with one or two
// decimals each, such as 2,3 + 0,17, corrected by counting in tenths or hundredths.
class Activite1 final : public Activite {
public:
    void PrepareQuestion(Form1& F) override;
    void RecopieReponse(Form1& F) override;
    void MontreBonneReponse(Form1& F) override;
    void EcritCorrection(Form1& F) override;
};

}  // namespace Tobrel
