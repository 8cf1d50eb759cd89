// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The colours the pupil sees, written out here rather than read from the program's own
// constants, so that a colour changed in the program makes a test fail.

#include "toolkit/Units.h"

namespace essai::couleur {
inline constexpr toolkit::Rgb Bandeau{200, 204, 255};
inline constexpr toolkit::Rgb Surbrillance{149, 157, 255};
inline constexpr toolkit::Rgb Bleu{0, 0, 255};
inline constexpr toolkit::Rgb BleuFonce{0, 0, 192};
inline constexpr toolkit::Rgb Marine{0, 0, 128};
inline constexpr toolkit::Rgb MenuAuRepos{0, 0, 64};
inline constexpr toolkit::Rgb TexteCorrection{0, 0, 64};
inline constexpr toolkit::Rgb RougeFonce{128, 0, 0};
inline constexpr toolkit::Rgb RougeReponse{192, 0, 0};
inline constexpr toolkit::Rgb VertRetenue{0, 192, 0};
inline constexpr toolkit::Rgb GrisFonce{64, 64, 64};
}  // namespace essai::couleur
