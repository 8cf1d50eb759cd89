// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The size of the screen the windows open on; used only inside the toolkit.

#include <QSize>

class QScreen;

namespace toolkit::detail {

// A screen of unknown size is taken as this one, the size the programs are drawn for.
inline constexpr QSize FallbackScreenSize{640, 480};

// The size to lay windows out for, in logical pixels: the screen's own, or, when the window
// system reports an empty or absurd one (an X output left without a mode says 0 × 0), the
// size of the X root window, or failing that FallbackScreenSize. Without a screen, the
// fallback too.
QSize UsableScreenSize(const QScreen* screen);

// The rule alone: `reported` when it can be a screen, else `root` (empty when unknown) when it
// can, else FallbackScreenSize.
QSize ChooseScreenSize(QSize reported, QSize root);

}  // namespace toolkit::detail
