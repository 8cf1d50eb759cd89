// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace toolkit {

// A key as the programs test it: the virtual key code of the French keyboard and the
// three modifiers.
struct KeyEvent {
    int code = 0;  // 0: a key the programs never test
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

namespace vk {
inline constexpr int Backspace = 8;
inline constexpr int Enter = 13;
inline constexpr int Pause = 19;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Delete = 46;
inline constexpr int Digit0 = 48;
inline constexpr int LetterA = 65;
inline constexpr int LetterP = 80;
inline constexpr int Keypad0 = 96;
inline constexpr int KeypadMinus = 109;
inline constexpr int KeypadDecimal = 110;
inline constexpr int Comma = 188;
inline constexpr int Period = 190;
inline constexpr int RightParenthesis = 219;
}  // namespace vk

// What the platform reports of one key: its Qt key code, the text it types, the modifiers
// held and whether it sits on the keypad.
struct PlatformKey {
    int qtKey = 0;
    std::u16string text;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool keypad = false;
};

// Turns a platform key into the code a French keyboard gives, whatever layout typed it:
// a digit is the shifted top-row key, "(" and "-" are the unshifted 5 and 6, and so on.
KeyEvent TranslateKey(const PlatformKey& key);

}  // namespace toolkit
