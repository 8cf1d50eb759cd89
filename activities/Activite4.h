// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/Activite.h"

namespace Tobrel {

// (4) Produit de deux nombres décimaux: a factor of the tables turned into a decimal below
// one, times a factor from 5 to 8 scaled by a power of ten, such as 0,7 × 800 or 0,07 × 0,8.
class Activite4 final : public Activite {
public:
    void PrepareQuestion(Form1& F) override;
    void RecopieReponse(Form1& F) override;
    void MontreBonneReponse(Form1& F) override;
    void EcritCorrection(Form1& F) override;

private:
    int zeros_ = 0;  // taken from the question when the answer is written back
};

}  // namespace Tobrel
