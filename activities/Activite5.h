// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/Activite.h"

namespace Tobrel {

// (5) Multiplication par 10, 100 ou 1000 ou par 0,1 ; 0,01 ou 0,001: a number built on two
// different non-zero digits (4,7, 0,47, 47 or 470) times a power of ten, such as 4,7 × 100.
class Activite5 final : public Activite {
public:
    void PrepareQuestion(Form1& F) override;
    void RecopieReponse(Form1& F) override;
    void MontreBonneReponse(Form1& F) override;
    void EcritCorrection(Form1& F) override;

private:
    int zeros_ = 0;  // taken from the question when the answer is written back
};

}  // namespace Tobrel
