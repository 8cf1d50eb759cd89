// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace Tobrel {

class Form1;

// The correction of a product of decimals, shared by activities 4 and 5: from a product of
// whole numbers, put the zeros at the end, then the decimal comma, then simplify.
namespace Produit {

// The zeros that the factors end with, both counted: what the correction puts at the end
// of the product of whole numbers. Read from the captions of `Nb`(0) and `Nb`(2).
int ZerosDesFacteurs(const Form1& F);

// The decimals that the factors are written with, both counted.
int DecimalesDesFacteurs(const Form1& F);

// What makes a value with `decimales` decimals (1 to 3) show all of them once the comma is
// placed in the whole number m: ",0" for 5600 with one decimal (560,0), "0" for 560 with
// two (5,60), "" when m ends in no zero.
std::u16string ZerosApresLaVirgule(int m, int decimales);

// The whole number that a factor written in the caption stands for: the caption without
// its comma (4,7 and 0,47 give 47), or without up to three trailing zeros when it has no
// comma (470 gives 47).
int EntierDuFacteur(std::u16string_view caption);

// Prints the steps after the first: `debut` is the line that gives the product of whole
// numbers v, `zeros` the count that the answer's write-back took from the question.
void EcritCorrection(Form1& F, std::u16string_view debut, float v, int zeros);

}  // namespace Produit

}  // namespace Tobrel
