// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <Qt>
#include <cctype>
#include <string>

#include "toolkit/Keys.h"

using toolkit::KeyEvent;
using toolkit::PlatformKey;
using toolkit::TranslateKey;

namespace {

// Runs a table of key presses through TranslateKey and checks the key code and modifier flags it
// returns. Each row of the table becomes a test of its own: the instantiation at the end feeds the
// rows to the one test body, with a name built from the row's label. For digits and most
// punctuation the expected Shift flag follows the character typed, not the Shift state that came
// in, so a row may expect Shift where none was held, or the reverse.
struct KeyCase {
    const char* what;
    PlatformKey in;
    KeyEvent out;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeyCase. Without it, a failing parameter would be printed as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }

class KeyTable : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, GivesTheFrenchKeyboardCode)
{
    const KeyCase& c = GetParam();
    // The code and its flags are compared together, so the right code with the wrong Shift still
    // fails.
    EXPECT_EQ(TranslateKey(c.in), c.out) << c.what;
}

// The input holds the Qt key, its text, Shift, Ctrl, a flag no row sets, and keypad; the output
// holds the code, Shift, Ctrl and another flag no row sets. Shift is what separates characters
// sharing a code: "5" gives 53 with it, "(" gives 53 without. Keypad digits count from 96, so 9
// gives 105.
const KeyCase keyCases[] = {
    // A digit typed on any layout is the shifted top-row key.
    {"French Shift+5", {Qt::Key_5, u"5", true, false, false, false}, {53, true, false, false}},
    {"English 5, no Shift", {Qt::Key_5, u"5", false, false, false, false}, {53, true, false, false}},
    {"0", {Qt::Key_0, u"0", false, false, false, false}, {48, true, false, false}},
    {"9 with Ctrl", {Qt::Key_9, u"9", false, true, false, false}, {57, true, true, false}},
    // The unshifted French top row.
    {"&", {Qt::Key_Ampersand, u"&", false, false, false, false}, {49, false, false, false}},
    {"é", {Qt::Key_Eacute, u"é", false, false, false, false}, {50, false, false, false}},
    {"\"", {Qt::Key_QuoteDbl, u"\"", false, false, false, false}, {51, false, false, false}},
    {"'", {Qt::Key_Apostrophe, u"'", false, false, false, false}, {52, false, false, false}},
    {"( is 53 without Shift", {Qt::Key_ParenLeft, u"(", false, false, false, false}, {53, false, false, false}},
    {"( typed with Shift on an English layout",
     {Qt::Key_ParenLeft, u"(", true, false, false, false},
     {53, false, false, false}},
    {"- is 54 without Shift", {Qt::Key_Minus, u"-", false, false, false, false}, {54, false, false, false}},
    {"è", {Qt::Key_Egrave, u"è", false, false, false, false}, {55, false, false, false}},
    {"_", {Qt::Key_Underscore, u"_", false, false, false, false}, {56, false, false, false}},
    {"ç", {Qt::Key_Ccedilla, u"ç", false, false, false, false}, {57, false, false, false}},
    {"à", {Qt::Key_Agrave, u"à", false, false, false, false}, {48, false, false, false}},
    {")", {Qt::Key_ParenRight, u")", false, false, false, false}, {219, false, false, false}},
    {",", {Qt::Key_Comma, u",", false, false, false, false}, {188, false, false, false}},
    {". is 190 with Shift", {Qt::Key_Period, u".", false, false, false, false}, {190, true, false, false}},
    // The keypad.
    {"keypad 0", {Qt::Key_0, u"0", false, false, false, true}, {96, false, false, false}},
    {"keypad 9", {Qt::Key_9, u"9", false, false, false, true}, {105, false, false, false}},
    {"keypad minus", {Qt::Key_Minus, u"-", false, false, false, true}, {109, false, false, false}},
    {"keypad decimal point", {Qt::Key_Period, u".", false, false, false, true}, {110, false, false, false}},
    {"keypad decimal comma", {Qt::Key_Comma, u",", false, false, false, true}, {110, false, false, false}},
    {"keypad Enter", {Qt::Key_Enter, u"\r", false, false, false, true}, {13, false, false, false}},
    // Commands.
    {"Return", {Qt::Key_Return, u"\r", false, false, false, false}, {13, false, false, false}},
    {"Escape", {Qt::Key_Escape, u"\x1b", false, false, false, false}, {27, false, false, false}},
    {"Space", {Qt::Key_Space, u" ", false, false, false, false}, {32, false, false, false}},
    {"End", {Qt::Key_End, u"", false, false, false, false}, {35, false, false, false}},
    {"Pause", {Qt::Key_Pause, u"", false, false, false, false}, {19, false, false, false}},
    {"Backspace", {Qt::Key_Backspace, u"\b", false, false, false, false}, {8, false, false, false}},
    {"Delete", {Qt::Key_Delete, u"", false, false, false, false}, {46, false, false, false}},
    {"Ctrl+P", {Qt::Key_P, u"\x10", false, true, false, false}, {80, false, true, false}},
    {"R", {Qt::Key_R, u"r", false, false, false, false}, {82, false, false, false}},
    {"Shift+C", {Qt::Key_C, u"C", true, false, false, false}, {67, true, false, false}},
    {"Ctrl itself", {Qt::Key_Control, u"", false, true, false, false}, {17, false, true, false}},
    {"a key never tested", {Qt::Key_Dollar, u"$", false, false, false, false}, {0, false, false, false}},
};

std::string CaseName(const testing::TestParamInfo<KeyCase>& info)
{
    // The index keeps names unique, since labels made only of signs become underscores: "&" gives
    // "4__" and the double quote "6__".
    std::string name = std::to_string(info.index) + "_";
    // GoogleTest accepts only letters, digits and underscores here. The cast matters for accented
    // labels, whose bytes may be negative as plain char, which isalnum does not allow.
    for (const char* p = info.param.what; *p != 0; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyTable, testing::ValuesIn(keyCases), CaseName);

}  // namespace
