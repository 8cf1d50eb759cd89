// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/detail/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "toolkit/detail/Platform.h"

namespace toolkit::detail {

namespace {

// X11 coordinates are 16-bit signed: no screen is larger.
constexpr int LargestSide = 32767;

// Both sides must lie within 1 to 32767, so an empty QSize fails.
bool CanBeAScreen(QSize size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= LargestSide && size.height() <= LargestSide;
}

}  // namespace

// The reported size wins: 0x0 with a root of 1920x1080 gives 1920x1080, and two unusable sizes
// give the fallback.
QSize ChooseScreenSize(QSize reported, QSize root)
{
    if (CanBeAScreen(reported)) return reported;
    if (CanBeAScreen(root)) return root;
    return FallbackScreenSize;
}

QSize UsableScreenSize(const QScreen* screen)
{
    if (screen == nullptr) return FallbackScreenSize;
    const QSize reported = screen->size();
    // Returning here spares the round trip DisplaySize() costs on X11.
    if (CanBeAScreen(reported)) return reported;
    const QSize root = Platform::Current().DisplaySize();
    // The root is in device pixels, so 3840 at ratio 2 becomes 1920; a ratio of zero or less
    // counts as 1, never dividing by zero.
    const qreal ratio = screen->devicePixelRatio() > 0 ? screen->devicePixelRatio() : 1.0;
    return ChooseScreenSize(reported, QSize(static_cast<int>(std::floor(root.width() / ratio)),
                                            static_cast<int>(std::floor(root.height() / ratio))));
}

}  // namespace toolkit::detail
