// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/Activite.h"

namespace Tobrel {

// (3) Multiplications à trous (nombres entiers): a product of the tables with one factor
// missing, such as 7 × … = 56; the answer box sits in the gap and widens with the answer.
class Activite3 final : public Activite {
public:
    void PrepareQuestion(Form1& F) override;
    void RecopieReponse(Form1& F) override;
    void MontreBonneReponse(Form1& F) override;
    void EcritCorrection(Form1& F) override;
};

}  // namespace Tobrel
