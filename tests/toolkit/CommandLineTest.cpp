// SPDX-License-Identifier: GPL-3.0-or-later
// How a refused argument is named in the one line that refuses it: readable, one valid
// UTF-8 line whatever its bytes, and short whatever its length.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/Application.h"

namespace {

using toolkit::detail::PrintableArgument;

TEST(PrintableArgument, KeepsPrintableTextAndEscapesEveryOtherByte)
{
    const std::pair<std::string, std::string> cases[] = {
        {"--foo", "--foo"},
        {"", ""},
        {"élève à l'école", "élève à l'école"},
        {"ε ≠ 😀", "ε ≠ 😀"},
        {"a\\b", "a\\\\b"},
        {"caf\xe9", "caf\\xE9"},                              // Latin-1, not UTF-8
        {"tab\there\nline\r", "tab\\x09here\\x0Aline\\x0D"},  // controls would break the line
        {"\x1b[31mrouge", "\\x1B[31mrouge"},                  // a terminal's escape sequence
        {"del\x7f", "del\\x7F"},
        {"\xc2\x85", "\\xC2\\x85"},                    // C1 control "next line"
        {"\xc0\xaf", "\\xC0\\xAF"},                    // overlong "/"
        {"\xe0\x80\xaf", "\\xE0\\x80\\xAF"},           // overlong on three bytes
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},           // a surrogate
        {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // past U+10FFFF
        {"\xf8\x88\x80\x80\x80", "\\xF8\\x88\\x80\\x80\\x80"},
        {"\xc3", "\\xC3"},  // cut in the middle of "é"
        {"\xc3"
         "a",
         "\\xC3a"},
        {"\xe2\x80\xae"
         "abc",
         "\\xE2\\x80\\xAEabc"},  // turns the line's direction
        {"a\xe2\x80\xa8"
         "b",
         "a\\xE2\\x80\\xA8b"},  // line separator
        {"\xef\xbb\xbf"
         "x",
         "\\xEF\\xBB\\xBFx"},  // byte order mark
        {"A\xd8\x9c"
         "B",
         "A\\xD8\\x9CB"},  // the Arabic letter mark, which turns the direction
        {"A\xc2\xad"
         "B",
         "A\\xC2\\xADB"},  // a soft hyphen, shown as nothing
        {"\xe2\x81\xa6x\xe2\x81\xa9", "\\xE2\\x81\\xA6x\\xE2\\x81\\xA9"},  // an isolate and its end
        {"a\xe2\x80\x8d"
         "b\xe2\x81\xa0",
         "a\\xE2\\x80\\x8Db\\xE2\\x81\\xA0"},  // joiners
        {"x\xef\xb8\x8f", "x\\xEF\\xB8\\x8F"},  // a variation selector
        {"\xe3\x85\xa4", "\\xE3\\x85\\xA4"},    // a Hangul filler
        {"\xf3\xa0\x80\x81", "\\xF3\\xA0\\x80\\x81"},  // a tag character
        {"\xee\x80\x80", "\\xEE\\x80\\x80"},              // a private character
        {"\xcd\xb8", "\\xCD\\xB8"},                          // unassigned
        {"e\xcc\x81 \xd7\xa9 \xc2\xa0", "e\xcc\x81 \xd7\xa9 \xc2\xa0"},  // a combining accent, Hebrew, a no-break space
    };
    for (const auto& [argument, shown] : cases) EXPECT_EQ(PrintableArgument(argument.c_str()), shown) << argument;
}

// The limit counts what is shown (a character or an escape), never cuts one in two, and the
// ellipsis says that something was left out.
TEST(PrintableArgument, IsCutAtItsLimitWithAnEllipsis)
{
    const struct {
        std::string argument;
        std::size_t limit;
        std::string shown;
    } cases[] = {
        {std::string(60, 'a'), 60, std::string(60, 'a')},
        {std::string(61, 'a'), 60, std::string(60, 'a') + "…"},
        {std::string(100000, 'a'), 60, std::string(60, 'a') + "…"},
        {"ééééé", 3, "ééé…"},
        {"\x01\x02\x03\x04", 2, "\\x01\\x02…"},
        {"ab\\cd", 3, "ab\\\\…"},
        {"abc", 3, "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintableArgument(c.argument.c_str(), c.limit), c.shown) << c.argument.substr(0, 20);
}

}  // namespace
