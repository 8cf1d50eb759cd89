// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace Tobrel {

// One numerical calculation of activity 9, with the reasoning its correction prints.
struct CalculNumerique {
    std::u16string Expression;  // what the pupil computes: "3 × ( 4 + 5 )"
    int Resultat = 0;
    int AvecParentheses = 0;  // -1 when the expression has parentheses, 0 when it has none
    // Why that calculation comes first, with carriage returns where the printed text goes
    // to a new line.
    std::u16string ExplicationPriorite;
    std::u16string PremierCalcul;   // "4 + 5", or empty when the order of writing decides
    std::u16string LiaisonCalculs;  // "  et  " between two partial calculations, or empty
    std::u16string SecondCalcul;
    std::u16string EtapesCalcul;  // "3 × ( 4 + 5 ) = 3 × 9 = 27"
};

// The highest kind of calculation, and the first one that takes a fourth number.
inline constexpr int DerniereSorte = 31;
inline constexpr int PremiereSorteAQuatreNombres = 26;

inline bool AQuatreNombres(int sorte) { return sorte >= PremiereSorteAQuatreNombres; }

// The calculation of kind `sorte` (0 to 31) built on the drawn numbers a, b, c, pairwise
// different, and d (used by the kinds of four numbers only), adjusted so that the kind's
// form holds and its result is never negative.
CalculNumerique CalculDeSorte(int sorte, int a, int b, int c, int d);

}  // namespace Tobrel
