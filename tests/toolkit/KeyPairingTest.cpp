// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/detail/KeyPairing.h"

#include <gtest/gtest.h>

#include <Qt>
#include <string>
#include <utility>
#include <vector>

using namespace toolkit;
using toolkit::detail::KeyPairing;

namespace {

// One key as a pupil types it while holding Shift, and lets go of Shift first: what the
// platform reports on the press (Shift down) and on the release (Shift up).
struct Typed {
    const char* name;
    PlatformKey press;
    PlatformKey release;
    KeyEvent expected;  // what the program must see on the release
};

PlatformKey Key(int qtKey, const char16_t* text, bool shift, bool keypad = false)
{
    return {qtKey, text, shift, false, false, keypad};
}

const PlatformKey ShiftDown = Key(Qt::Key_Shift, u"", true);
const PlatformKey ShiftUp = Key(Qt::Key_Shift, u"", false);

std::vector<Typed> FrenchKeyboard()
{
    // The top row: Shift gives the digit, the key alone its character.
    const int unshifted[] = {Qt::Key_Agrave, Qt::Key_Ampersand, Qt::Key_Eacute, Qt::Key_QuoteDbl, Qt::Key_Apostrophe,
                             Qt::Key_ParenLeft, Qt::Key_Minus, Qt::Key_Egrave, Qt::Key_Underscore, Qt::Key_Ccedilla};
    const char16_t* texts[] = {u"à", u"&", u"é", u"\"", u"'", u"(", u"-", u"è", u"_", u"ç"};
    static const char* names[] = {"fr 0", "fr 1", "fr 2", "fr 3", "fr 4", "fr 5", "fr 6", "fr 7", "fr 8", "fr 9"};
    static const char16_t* digits[] = {u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"};
    std::vector<Typed> keys;
    for (int d = 0; d < 10; ++d) {
        keys.push_back({names[d], Key(Qt::Key_0 + d, digits[d], true), Key(unshifted[d], texts[d], false),
                        KeyEvent{vk::Digit0 + d, true, false, false}});
    }
    // "?" over ",", "." over ";": what Shift makes of them is what the desktop reports.
    keys.push_back({"fr ?", Key(Qt::Key_Question, u"?", true), Key(Qt::Key_Comma, u",", false),
                    KeyEvent{vk::Comma, true, false, false}});
    keys.push_back({"fr .", Key(Qt::Key_Period, u".", true), Key(Qt::Key_Semicolon, u";", false),
                    KeyEvent{vk::Period, true, false, false}});
    return keys;
}

std::vector<Typed> AmericanKeyboard()
{
    const int shifted[] = {Qt::Key_ParenRight, Qt::Key_Exclam, Qt::Key_At, Qt::Key_NumberSign, Qt::Key_Dollar,
                           Qt::Key_Percent, Qt::Key_AsciiCircum, Qt::Key_Ampersand, Qt::Key_Asterisk, Qt::Key_ParenLeft};
    const char16_t* texts[] = {u")", u"!", u"@", u"#", u"$", u"%", u"^", u"&", u"*", u"("};
    static const char* names[] = {"us 0", "us 1", "us 2", "us 3", "us 4", "us 5", "us 6", "us 7", "us 8", "us 9"};
    static const char16_t* digits[] = {u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"};
    std::vector<Typed> keys;
    for (int d = 0; d < 10; ++d) {
        const PlatformKey press = Key(shifted[d], texts[d], true);
        keys.push_back({names[d], press, Key(Qt::Key_0 + d, digits[d], false), TranslateKey(press)});
    }
    // Shift+1 is "!", a key the programs never test; Shift+7 and Shift+9 are the French
    // keyboard's 1 and 5 unshifted ("&" and "(").
    keys[1].expected = KeyEvent{0, true, false, false};
    keys[7].expected = KeyEvent{49, false, false, false};
    keys[9].expected = KeyEvent{53, false, false, false};
    keys.push_back({"us <", Key(Qt::Key_Less, u"<", true), Key(Qt::Key_Comma, u",", false), KeyEvent{0, true, false, false}});
    keys.push_back({"us >", Key(Qt::Key_Greater, u">", true), Key(Qt::Key_Period, u".", false),
                    KeyEvent{0, true, false, false}});
    return keys;
}

// The keypad with Num Lock on: Shift turns a digit into the key printed under it.
std::vector<Typed> Keypad()
{
    const int moves[] = {Qt::Key_Insert, Qt::Key_End, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Left,
                         Qt::Key_Clear, Qt::Key_Right, Qt::Key_Home, Qt::Key_Up, Qt::Key_PageUp};
    static const char* names[] = {"kp 0", "kp 1", "kp 2", "kp 3", "kp 4", "kp 5", "kp 6", "kp 7", "kp 8", "kp 9"};
    static const char16_t* digits[] = {u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"};
    std::vector<Typed> keys;
    for (int d = 0; d < 10; ++d) {
        const PlatformKey press = Key(moves[d], u"", true, true);
        keys.push_back({names[d], press, Key(Qt::Key_0 + d, digits[d], false, true), TranslateKey(press)});
    }
    keys.push_back({"kp .", Key(Qt::Key_Delete, u"", true, true), Key(Qt::Key_Period, u".", false, true),
                    KeyEvent{vk::Delete, true, false, false}});
    // Without Shift the keypad reports the same key both ways.
    keys.push_back({"kp 7 alone", Key(Qt::Key_7, u"7", false, true), Key(Qt::Key_7, u"7", false, true),
                    KeyEvent{vk::Keypad0 + 7, false, false, false}});
    keys.push_back({"kp , alone", Key(Qt::Key_Comma, u",", false, true), Key(Qt::Key_Comma, u",", false, true),
                    KeyEvent{vk::KeypadDecimal, false, false, false}});
    return keys;
}

std::vector<Typed> AllKeys()
{
    std::vector<Typed> all = FrenchKeyboard();
    for (const auto& list : {AmericanKeyboard(), Keypad()}) all.insert(all.end(), list.begin(), list.end());
    return all;
}

// Shift, the key, Shift let go, the key let go; `scanned` gives each key its scan code as a
// desktop window system does, otherwise 0 as in a browser.
void TypeWithShiftFirstUp(const Typed& k, bool scanned)
{
    SCOPED_TRACE(std::string(k.name) + (scanned ? ", scan codes" : ", no scan code"));
    KeyPairing pairing;
    const std::uint32_t shiftScan = scanned ? 50 : 0, keyScan = scanned ? 11 : 0;
    pairing.Press(shiftScan, ShiftDown, TranslateKey(ShiftDown));
    pairing.Press(keyScan, k.press, TranslateKey(k.press));
    EXPECT_EQ(pairing.Release(shiftScan, ShiftUp).code, 16);
    EXPECT_EQ(pairing.Release(keyScan, k.release), k.expected);
}

TEST(KeyPairing, AKeyLetGoAfterShiftReportsWhatItTypedWithShift)
{
    for (const Typed& k : AllKeys()) {
        TypeWithShiftFirstUp(k, false);
        TypeWithShiftFirstUp(k, true);
    }
}

TEST(KeyPairing, TwoDigitsHeldTogetherAreLetGoInEitherOrder)
{
    // A fast pupil: Shift and two digits down, Shift up, then the keys in one order or the
    // other (French 2 and 5; American 7 and 9, which the programs read as "&" and "(").
    const std::vector<Typed> french = FrenchKeyboard(), american = AmericanKeyboard();
    for (const auto& [two, five] : {std::pair{french[2], french[5]}, std::pair{american[7], american[9]}}) {
        for (bool scanned : {false, true}) {
            for (bool fiveFirst : {false, true}) {
                SCOPED_TRACE(std::string(two.name) + (scanned ? " scanned" : "") + (fiveFirst ? " 5 up first" : ""));
                KeyPairing pairing;
                const std::uint32_t s = scanned ? 1 : 0;
                pairing.Press(s * 50, ShiftDown, TranslateKey(ShiftDown));
                pairing.Press(s * 11, two.press, TranslateKey(two.press));
                pairing.Press(s * 14, five.press, TranslateKey(five.press));
                pairing.Release(s * 50, ShiftUp);
                if (fiveFirst) {
                    EXPECT_EQ(pairing.Release(s * 14, five.release), five.expected);
                    EXPECT_EQ(pairing.Release(s * 11, two.release), two.expected);
                } else {
                    EXPECT_EQ(pairing.Release(s * 11, two.release), two.expected);
                    EXPECT_EQ(pairing.Release(s * 14, five.release), five.expected);
                }
            }
        }
    }
}

TEST(KeyPairing, AReleaseTakesItsPressOnlyOnce)
{
    // French 2 typed with Shift, then "é" typed alone: the second release is the "é" key's.
    const Typed two = FrenchKeyboard()[2];
    KeyPairing pairing;
    pairing.Press(0, two.press, TranslateKey(two.press));
    EXPECT_EQ(pairing.Release(0, two.release), two.expected);
    pairing.Press(0, two.release, TranslateKey(two.release));
    EXPECT_EQ(pairing.Release(0, two.release), (KeyEvent{50, false, false, false}));
    // A release whose press was never seen says what it types itself.
    EXPECT_EQ(pairing.Release(0, two.release), (KeyEvent{50, false, false, false}));
    EXPECT_EQ(pairing.Release(0, Key(Qt::Key_Space, u" ", false)), (KeyEvent{vk::Space, false, false, false}));
}

TEST(KeyPairing, AScanCodeMatchesOnlyItsOwnKey)
{
    // With scan codes, a release of a key whose press was not seen takes no other press,
    // even one that types the same.
    KeyPairing pairing;
    const PlatformKey five = Key(Qt::Key_5, u"5", true);
    pairing.Press(14, five, TranslateKey(five));
    EXPECT_EQ(pairing.Release(15, Key(Qt::Key_ParenLeft, u"(", false)), (KeyEvent{53, false, false, false}));
    EXPECT_EQ(pairing.Release(14, Key(Qt::Key_ParenLeft, u"(", false)), (KeyEvent{53, true, false, false}));
}

TEST(KeyPairing, TheTopRowsOneAndTheKeypadsOneDownTogetherEachGetTheirOwnRelease)
{
    // A browser gives no scan code, and both keys say "1": the keypad's under Num Lock, the
    // top row's under Caps Lock (a French keyboard's digits without Shift).
    const PlatformKey topRow = Key(Qt::Key_1, u"1", false);
    const PlatformKey keypad = Key(Qt::Key_1, u"1", false, true);
    const KeyEvent topRowOne = TranslateKey(topRow), keypadOne = TranslateKey(keypad);
    ASSERT_NE(topRowOne, keypadOne);
    for (bool keypadDownFirst : {false, true}) {
        for (bool keypadUpFirst : {false, true}) {
            SCOPED_TRACE(std::string("keypad's down ") + (keypadDownFirst ? "first" : "second") + ", up " +
                         (keypadUpFirst ? "first" : "second"));
            KeyPairing pairing;
            if (keypadDownFirst) pairing.Press(0, keypad, keypadOne);
            pairing.Press(0, topRow, topRowOne);
            if (!keypadDownFirst) pairing.Press(0, keypad, keypadOne);
            if (keypadUpFirst) {
                EXPECT_EQ(pairing.Release(0, keypad), keypadOne);
                EXPECT_EQ(pairing.Release(0, topRow), topRowOne);
            } else {
                EXPECT_EQ(pairing.Release(0, topRow), topRowOne);
                EXPECT_EQ(pairing.Release(0, keypad), keypadOne);
            }
        }
    }
}

TEST(KeyPairing, AKeyPressedAgainReplacesTheOneWhoseReleaseWasLost)
{
    // The release of the first 5 never came (the focus left): the next 5 pairs with its own
    // release, and the key after it is not taken for the lost one.
    const Typed five = FrenchKeyboard()[5];
    const Typed two = FrenchKeyboard()[2];
    KeyPairing pairing;
    pairing.Press(0, five.press, TranslateKey(five.press));
    pairing.Press(0, five.press, TranslateKey(five.press));
    EXPECT_EQ(pairing.Release(0, five.release), five.expected);
    pairing.Press(0, two.press, TranslateKey(two.press));
    EXPECT_EQ(pairing.Release(0, two.release), two.expected);
    // Nothing is left down: a release of 5 now reports itself, unshifted.
    EXPECT_EQ(pairing.Release(0, five.release), (KeyEvent{53, false, false, false}));
}

TEST(KeyPairing, AnUnknownReleaseTakesTheFirstKeyStillDownButNeverShift)
{
    // A layout the tables do not know: the key's two characters share nothing.
    KeyPairing pairing;
    const PlatformKey a = Key(Qt::Key_5, u"5", true);
    const PlatformKey b = Key(Qt::Key_8, u"8", true);
    pairing.Press(0, ShiftDown, TranslateKey(ShiftDown));
    pairing.Press(0, a, TranslateKey(a));
    pairing.Press(0, b, TranslateKey(b));
    EXPECT_EQ(pairing.Release(0, Key(Qt::Key_section, u"§", false)), TranslateKey(a));
    EXPECT_EQ(pairing.Release(0, Key(Qt::Key_mu, u"µ", false)), TranslateKey(b));
    EXPECT_EQ(pairing.Release(0, ShiftUp).code, 16);
}

}  // namespace
