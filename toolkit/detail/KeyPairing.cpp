// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/detail/KeyPairing.h"

#include <Qt>
#include <algorithm>
#include <iterator>

namespace toolkit::detail {

namespace {

// More keys than two hands hold at once: what lies beyond is a press whose release the
// window never got (the focus left while the key was down).
constexpr std::size_t MostKeysDown = 16;

bool IsModifier(int qtKey)
{
    return qtKey == Qt::Key_Shift || qtKey == Qt::Key_Control || qtKey == Qt::Key_Alt || qtKey == Qt::Key_AltGr ||
           qtKey == Qt::Key_Meta;
}

// The two characters of one key of the American keyboard, unshifted then shifted; the
// French keyboard's own pairs are told by the code its translation gives both.
struct SameKey {
    int first, second;
};
constexpr SameKey QwertyPairs[] = {
    {Qt::Key_1, Qt::Key_Exclam}, {Qt::Key_2, Qt::Key_At}, {Qt::Key_3, Qt::Key_NumberSign},
    {Qt::Key_4, Qt::Key_Dollar}, {Qt::Key_5, Qt::Key_Percent}, {Qt::Key_6, Qt::Key_AsciiCircum},
    {Qt::Key_7, Qt::Key_Ampersand}, {Qt::Key_8, Qt::Key_Asterisk}, {Qt::Key_9, Qt::Key_ParenLeft},
    {Qt::Key_0, Qt::Key_ParenRight}, {Qt::Key_Minus, Qt::Key_Underscore}, {Qt::Key_Equal, Qt::Key_Plus},
    {Qt::Key_Comma, Qt::Key_Less}, {Qt::Key_Period, Qt::Key_Greater}, {Qt::Key_Slash, Qt::Key_Question},
    {Qt::Key_Semicolon, Qt::Key_Colon}, {Qt::Key_Apostrophe, Qt::Key_QuoteDbl},
    {Qt::Key_BracketLeft, Qt::Key_BraceLeft}, {Qt::Key_BracketRight, Qt::Key_BraceRight},
    {Qt::Key_Backslash, Qt::Key_Bar}, {Qt::Key_QuoteLeft, Qt::Key_AsciiTilde},
};
// The keypad's keys, as a digit and as the key Shift or Num Lock makes of them (the 5 is
// "Clear", which some browsers report as Pause).
constexpr SameKey KeypadPairs[] = {
    {Qt::Key_0, Qt::Key_Insert}, {Qt::Key_1, Qt::Key_End}, {Qt::Key_2, Qt::Key_Down},
    {Qt::Key_3, Qt::Key_PageDown}, {Qt::Key_4, Qt::Key_Left}, {Qt::Key_5, Qt::Key_Clear},
    {Qt::Key_5, Qt::Key_Pause}, {Qt::Key_6, Qt::Key_Right}, {Qt::Key_7, Qt::Key_Home},
    {Qt::Key_8, Qt::Key_Up}, {Qt::Key_9, Qt::Key_PageUp}, {Qt::Key_Period, Qt::Key_Delete},
    {Qt::Key_Comma, Qt::Key_Delete},
};

template <std::size_t N>
bool Paired(const SameKey (&pairs)[N], int a, int b)
{
    return std::any_of(std::begin(pairs), std::end(pairs), [&](const SameKey& p) {
        return (p.first == a && p.second == b) || (p.first == b && p.second == a);
    });
}

bool SameQtKey(const PlatformKey& a, const PlatformKey& b) { return a.qtKey == b.qtKey && a.keypad == b.keypad; }

}  // namespace

void KeyPairing::Press(std::uint32_t scanCode, const PlatformKey& key, const KeyEvent& translated)
{
    // The same key down again without its release in between: its release was lost.
    std::erase_if(down_, [&](const Down& d) {
        return scanCode != 0 ? d.scanCode == scanCode : d.scanCode == 0 && SameQtKey(d.key, key);
    });
    if (down_.size() == MostKeysDown) down_.erase(down_.begin());
    down_.push_back({scanCode, key, translated});
}

KeyEvent KeyPairing::Release(std::uint32_t scanCode, const PlatformKey& key)
{
    auto found = down_.end();
    const auto first = [&](auto matches) {
        if (found == down_.end()) found = std::find_if(down_.begin(), down_.end(), matches);
    };
    if (scanCode != 0) {
        first([&](const Down& d) { return d.scanCode == scanCode; });
    } else {
        // Without a scan code, from the surest sign to the weakest: the same key reported,
        // the same text, the same key of the French keyboard (the translation's code is the
        // key's, Shift or not), the same key of the American one or of the keypad, and at
        // last the first key still down, the order in which keys are let go most often.
        const int code = TranslateKey(key).code;
        first([&](const Down& d) { return d.scanCode == 0 && SameQtKey(d.key, key); });
        first([&](const Down& d) { return d.scanCode == 0 && !key.text.empty() && d.key.text == key.text; });
        first([&](const Down& d) {
            return d.scanCode == 0 && code != 0 && d.key.keypad == key.keypad && TranslateKey(d.key).code == code;
        });
        first([&](const Down& d) {
            if (d.scanCode != 0 || d.key.keypad != key.keypad) return false;
            return key.keypad ? Paired(KeypadPairs, d.key.qtKey, key.qtKey) : Paired(QwertyPairs, d.key.qtKey, key.qtKey);
        });
        if (!IsModifier(key.qtKey))
            first([&](const Down& d) { return d.scanCode == 0 && !IsModifier(d.key.qtKey); });
    }
    if (found == down_.end()) return TranslateKey(key);
    const KeyEvent translated = found->translated;
    down_.erase(found);
    return translated;
}

}  // namespace toolkit::detail
