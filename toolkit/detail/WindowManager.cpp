// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/detail/WindowManager.h"

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace toolkit::detail {

namespace {
// The Motif hints that window managers read for the functions they offer on a window.
constexpr std::uint32_t HintsFunctions = 1;
constexpr std::uint32_t HintsDecorations = 2;
constexpr std::uint32_t FunctionClose = 32;
constexpr std::uint32_t DecorationBorder = 2;
constexpr std::uint32_t DecorationTitle = 8;
constexpr std::uint32_t DecorationMenu = 16;
}  // namespace

void ForbidMovingAndResizing(QWidget* window)
{
    // Other platforms (offscreen among them) may still offer an X11 interface of their own.
    if (qGuiApp == nullptr || QGuiApplication::platformName() != QStringLiteral("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 == nullptr ? nullptr : x11->connection();
    if (connection == nullptr || window->internalWinId() == 0) return;
    const char name[] = "_MOTIF_WM_HINTS";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr),
        &std::free);
    if (!atom) return;
    // Qt writes its own hints, which always allow moving and resizing, when it makes the
    // window and each time its flags change; these replace them.
    const std::array<std::uint32_t, 5> hints{HintsFunctions | HintsDecorations, FunctionClose,
                                             DecorationBorder | DecorationTitle | DecorationMenu, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->internalWinId()),
                        atom->atom, atom->atom, 32, hints.size(), hints.data());
    xcb_flush(connection);
}

// X11 window managers and Wayland compositors give the size with the state; their frame
// (weston's with its shadow) may reach beyond the screen.
bool ReportsStateBeforeSize() { return false; }

bool SizeWaitsForState()
{
    return qGuiApp != nullptr && QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

bool FillsScreenByState()
{
    if (qGuiApp == nullptr) return false;
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QStringLiteral("wayland"))) return true;
    if (platform != QStringLiteral("xcb")) return false;
    // XWayland names the outputs of its screens after itself.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr && screen->name().startsWith(QStringLiteral("XWAYLAND"));
}

}  // namespace toolkit::detail
