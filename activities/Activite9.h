// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "activities/CalculsNumeriques.h"
#include "shell/Activite.h"

namespace Tobrel {

// (9) Calculs numériques: a short calculation of three or four whole numbers to do
// without writing, on the priority of multiplication, of parentheses and the order of
// writing (3 + 4 × 5, 3 × ( 4 + 5 ), 16 – 9 – 4, 3 × 4 + 5 × 6), corrected by the
// reasoning that tells which calculation comes first.
class Activite9 final : public Activite {
public:
    void PrepareQuestion(Form1& F) override;
    void RecopieReponse(Form1& F) override;
    void MontreBonneReponse(Form1& F) override;
    void EcritCorrection(Form1& F) override;

    // The calculation of the question on show, with its reasoning.
    const CalculNumerique& Calcul() const { return calcul_; }

private:
    CalculNumerique calcul_;
};

}  // namespace Tobrel
