// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Three ways of writing a number are used across the programs:
//  - the display form, what the pupil sees and types: "– 0,5", "( – 3 )";
//  - the plain form, compact and comparable as text: "-.5", "(-3)";
//  - the locale text, French decimal notation: "-0,5", "2,47".

// Turns what the pupil typed (display form) into the plain form, so that two
// ways of typing the same number ("0,50" and ",5") compare equal.
std::u16string LitNombre(std::u16string_view texte);

// The number that brackets around a whole plain form enclose: "(-3)" gives "-3", "(0)"
// gives "0". Any other text is returned as it is: "-(3)", an unclosed "(-3", "()".
std::u16string NombreEntreParentheses(std::u16string_view lu);

// Turns a plain-form answer into the display form shown to the pupil.
std::u16string AfficheReponse(std::u16string_view texte);

// Positional decimal with 7 (float) or 15 (double) significant digits, no
// trailing zeros, no zero before the point below one, "-" before a negative
// number and one blank before zero or a positive one: " .5", "-2.47", " 0".
std::u16string TexteNombre(float x);
std::u16string TexteNombre(double x);

// TexteNombre without its leading blank: ".5", "-2.47", "0".
std::u16string FormePlaine(float x);
std::u16string FormePlaine(double x);

// French decimal text with the same digits as TexteNombre: "0,5", "-2,47".
std::u16string TexteLocal(float x);
std::u16string TexteLocal(double x);
