// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/detail/Screen.h"

#ifdef TOBREL_X11
#include <xcb/xcb.h>
#endif
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace toolkit::detail {

namespace {

// X11 coordinates are 16-bit signed: no screen is larger.
constexpr int LargestSide = 32767;

bool CanBeAScreen(QSize size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= LargestSide && size.height() <= LargestSide;
}

// The X root window's size now, in device pixels; empty off X11 or when the server does not
// answer. Asked only when the screen's own size is unusable: it costs a round trip.
QSize RootWindowSize()
{
#ifndef TOBREL_X11
    return {};
#else
    if (qGuiApp == nullptr || QGuiApplication::platformName() != QStringLiteral("xcb")) return {};
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 == nullptr ? nullptr : x11->connection();
    if (connection == nullptr) return {};
    // The programs open their windows on the display's first screen.
    const xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
    if (roots.rem == 0) return {};
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, roots.data->root), nullptr), &std::free);
    if (!geometry) return {};
    return {geometry->width, geometry->height};
#endif
}

}  // namespace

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
    if (CanBeAScreen(reported)) return reported;
    const QSize root = RootWindowSize();
    const qreal ratio = screen->devicePixelRatio() > 0 ? screen->devicePixelRatio() : 1.0;
    return ChooseScreenSize(reported, QSize(static_cast<int>(std::floor(root.width() / ratio)),
                                            static_cast<int>(std::floor(root.height() / ratio))));
}

}  // namespace toolkit::detail
