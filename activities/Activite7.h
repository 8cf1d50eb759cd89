// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/Activite.h"

namespace Tobrel {

// (7) Écritures décimales: a quantity to write as a decimal number, in three levels that
// follow the good answers: decimal fractions (7 dixièmes, 7 over 10), quotients (7 over 20),
// then percentages (37 %). The level reached is the tag of `Nb`(4): "1°", "2°" or "3°".
class Activite7 final : public Activite {
public:
    void PrepareQuestion(Form1& F) override;
    void RecopieReponse(Form1& F) override;
    void MontreBonneReponse(Form1& F) override;
    void EcritCorrection(Form1& F) override;
};

// The level of the next question, 1 to 3, once `NbBonnes` good answers out of
// `BonnesDemandees` have been given: it only rises within an activity.
int NiveauEcriture(int NbBonnes, int BonnesDemandees);

// In level 3, the kind of percentage: 'A' (11 % to 99 %), 'B' (tens, or a digit), 'C'
// (hundreds, or a digit and tenths).
char SortePourcentage(int NbBonnes, int BonnesDemandees);

}  // namespace Tobrel
