// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Keys.h"

#include <Qt>

namespace toolkit {

namespace {

// The unshifted characters of the French top row, from the key of 1 to the key of 0.
int FrenchTopRowCode(int qtKey)
{
    // None of the codes is 0, so 0 can mean that the key is not on this row and TranslateKey goes
    // on to its next test. The key of 0 comes last on the row but has the lowest code, 48.
    switch (qtKey) {
    case Qt::Key_Ampersand: return 49;
    case Qt::Key_Eacute: return 50;
    case Qt::Key_QuoteDbl: return 51;
    case Qt::Key_Apostrophe: return 52;
    case Qt::Key_ParenLeft: return 53;
    case Qt::Key_Minus: return 54;
    case Qt::Key_Egrave: return 55;
    case Qt::Key_Underscore: return 56;
    case Qt::Key_Ccedilla: return 57;
    case Qt::Key_Agrave: return 48;
    default: return 0;
    }
}

// Gives 0 for a key without a keypad code of its own, such as an arrow or Home, which TranslateKey
// then looks up like any other key. Key_7 gives 96 + 7 = 103.
int KeypadCode(int qtKey)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return vk::Keypad0 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Minus: return vk::KeypadMinus;
    // The decimal key types a point or a comma depending on the layout; both are the same key
    // here.
    case Qt::Key_Period:
    case Qt::Key_Comma: return vk::KeypadDecimal;
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Slash: return 111;
    case Qt::Key_Enter:
    case Qt::Key_Return: return vk::Enter;
    default: return 0;
    }
}

// The last lookup of TranslateKey: its 0 goes into the event as it is, for a key the programs
// never test.
int ControlKeyCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Backspace: return vk::Backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vk::Enter;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return 18;
    case Qt::Key_Pause: return vk::Pause;
    case Qt::Key_Escape: return vk::Escape;
    case Qt::Key_Space: return vk::Space;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return vk::End;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return vk::Delete;
    default: break;
    }
    // F1 to F24 have consecutive codes on both sides: F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    return 0;
}

}  // namespace

// The first group that knows the key decides, so the order of the tests matters. Ctrl and Alt pass
// through unchanged; Shift is overwritten where the French keyboard settles it for the character.
KeyEvent TranslateKey(const PlatformKey& key)
{
    KeyEvent out{0, key.shift, key.ctrl, key.alt};
    const int q = key.qtKey;

    // The keypad must come first, because its digits and minus have the same Qt codes as those of
    // the main keys: a keypad minus gives 109, the other one 54.
    if (key.keypad) {
        if (const int code = KeypadCode(q)) {
            out.code = code;
            return out;
        }
    }
    if (q >= Qt::Key_0 && q <= Qt::Key_9) {
        // A digit always arrives as the French keyboard gives it: the shifted top-row key.
        out.code = vk::Digit0 + (q - Qt::Key_0);
        // Only Shift tells a digit from the character below it on the same key: 7 and "è" both
        // give 55, the digit with Shift and the letter without.
        out.shift = true;
        return out;
    }
    if (const int code = FrenchTopRowCode(q)) {
        out.code = code;
        out.shift = false;
        return out;
    }
    // Letters keep the Shift that was reported, since either case has the same code: Key_P gives
    // 65 + 15 = 80.
    if (q >= Qt::Key_A && q <= Qt::Key_Z) {
        out.code = vk::LetterA + (q - Qt::Key_A);
        return out;
    }
    // These characters share three keys in pairs, ")" with "°", "," with "?" and ";" with ".";
    // Shift is forced to tell the two apart, even when the layout in use types them otherwise.
    switch (q) {
    case Qt::Key_ParenRight:
        out.code = vk::RightParenthesis;
        out.shift = false;
        return out;
    case Qt::Key_degree:
        out.code = vk::RightParenthesis;
        out.shift = true;
        return out;
    case Qt::Key_Comma:
        out.code = vk::Comma;
        out.shift = false;
        return out;
    case Qt::Key_Question:
        out.code = vk::Comma;
        out.shift = true;
        return out;
    case Qt::Key_Period:
        out.code = vk::Period;
        out.shift = true;
        return out;
    case Qt::Key_Semicolon:
        out.code = vk::Period;
        out.shift = false;
        return out;
    default: break;
    }
    out.code = ControlKeyCode(q);
    return out;
}

}  // namespace toolkit
