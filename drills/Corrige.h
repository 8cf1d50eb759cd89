// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The answer key of a series: the programs never show the answers of a drill's questions
// (the pupil writes them on paper), so the teacher's key is worked out from the questions
// themselves, by the rule each series practises.
namespace Pivra {

enum class FormeReponse {
    Valeur,                  // the sum, written simply: "6", "-0,5"
    ValeurEntreParentheses,  // the sum as a relative number in brackets: "(+6)", "(-1)", "0"
    Simplifiee,              // the sum written without brackets, not calculated: "4-5"
    NonSimplifiee,           // each term in brackets with its sign, added: "(+4)+(+5)"
    TermesEchanges,          // the two terms swapped, not calculated: "5+4"
    TermeManquant,           // the missing term of "a+x=b": "-7"
};

// The expected answer of a question written in the series' markup ("(+4)+(-5)=$R?$",
// "3+$Rx$=8"), in the same characters as the questions ('-' for the minus sign, ',' for
// the decimal comma). Empty when the question is not one of the sums the series are made of.
std::u16string Corrige(FormeReponse forme, std::u16string_view question);

}  // namespace Pivra
