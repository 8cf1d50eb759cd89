// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pairs each key release with the press of the same physical key; used only inside the
// toolkit.

#include <cstdint>
#include <vector>

#include "toolkit/Keys.h"

namespace toolkit::detail {

// A release reports the key as it went down: a pupil who lets go of Shift before the digit
// still types the digit. The window systems of the desktop name the physical key by its
// scan code; a browser names none (0), and its release says what the key types once Shift
// is up ("é" where the press said "2"), so without a scan code a release is matched by what
// it shares with the keys still down.
class KeyPairing {
public:
    // A press that is not auto-repeated; `translated` is what the window reported for it.
    void Press(std::uint32_t scanCode, const PlatformKey& key, const KeyEvent& translated);
    // The translation of the matching press, which is forgotten; a release whose press was
    // never seen reports its own translation.
    KeyEvent Release(std::uint32_t scanCode, const PlatformKey& key);

private:
    struct Down {
        std::uint32_t scanCode;
        PlatformKey key;
        KeyEvent translated;
    };
    // In the order the keys went down.
    std::vector<Down> down_;
};

}  // namespace toolkit::detail
