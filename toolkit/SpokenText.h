// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

// What a French speech synthesiser must be given to read a shown text right: the signs of
// a calculation become words ("4 – 7 = –3" is "4 moins 7 égale moins 3", "7 × 8" is
// "7 fois 8", "3/4" is "3 sur 4", "25 %" is "25 pour cent", "2 °C" is "2 degrés"), the bar of a fraction drawn
// as dashes is "sur", a relative number keeps its sign and loses its parentheses, a
// question mark after "=" is "combien", marks that are only drawn (quotes, bullets, runs of
// dots) are dropped, the comma of a decimal is the word "virgule", a colon or semicolon that
// a voice would read aloud is a comma, and words in capitals are lowered so that they are not spelt. Line
// breaks are kept; the hyphen of a word ("Prépare-toi") stays.
// With `Brackets::Said`, the brackets around a number written with its sign are said too, where they are
// what the pupil works on ("(+4)+(–5)" written without them).
enum class Brackets { Notation, Said };
std::u16string SpokenText(std::u16string_view shown, Brackets brackets = Brackets::Notation);

// Sentences read one after the other: each in words, every line a sentence unless it goes on
// in small letters (the screen broke the sentence), a full stop put
// between two when the first ends without punctuation, the empty ones left out.
std::u16string SpokenSentences(const std::vector<std::u16string>& sentences,
                               Brackets brackets = Brackets::Notation);

}  // namespace toolkit
