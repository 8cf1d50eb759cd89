// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Whole numbers and the texts of the question labels, as several activities and the main
// window read and write them.

// The integer value of a tag or caption: its leading digits, 0 when there are none; values
// past a million are held at a million so that no text can overflow it.
int ValeurEntiere(std::u16string_view texte);

// A whole number in decimal, without the blank of a positive number: "7", "-12".
std::u16string EntierSansBlanc(int n);

// A whole number with one blank before a positive one or zero: " 7", "-12".
std::u16string EntierAvecBlanc(int n);

// The value of a plain-form text ("-.5", "2.47", "(-3)" is not one), whatever the locale of
// the process; 0 when the text does not start with digits (after a minus sign or a point),
// or when its value is out of range.
double ValeurPlaine(std::u16string_view texte);
