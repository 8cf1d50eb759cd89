// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/Activite.h"

namespace Tobrel {

// The two factors of a product of the tables: `x` from 2 to 9 and `y` from 5 to 8 as drawn,
// then exchanged half of the time, so that either one may come first.
struct FacteursDeTable {
    int x = 0;
    int y = 0;
};

// Draws the factors of a product of the tables whose product is not in memory, and records
// that product. Activities 2 and 3 draw their questions with it.
FacteursDeTable TireFacteursDeTable(Form1& F);

// (2) Tables de multiplication: the product of two factors of the tables, such as 7 × 8,
// with no worked correction.
class Activite2 final : public Activite {
public:
    void PrepareQuestion(Form1& F) override;
    void RecopieReponse(Form1& F) override;
    void MontreBonneReponse(Form1& F) override;
    void EcritCorrection(Form1& F) override;
};

}  // namespace Tobrel
