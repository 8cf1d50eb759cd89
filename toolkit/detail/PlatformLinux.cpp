// SPDX-License-Identifier: GPL-3.0-or-later
// Linux: X11 (XWayland among its servers), Wayland, and the offscreen platform of the tests
// and the screenshots. Before any of them starts, fontconfig is given the programs' own
// font set and the session is prepared.

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/detail/AtSpiKeys.h"
#include "toolkit/detail/FontSet.h"
#include "toolkit/detail/Platform.h"
#include "toolkit/detail/Session.h"

namespace toolkit::detail {

namespace {

// The Motif hints that window managers read for the functions they offer on a window.
constexpr std::uint32_t HintsFunctions = 1;
constexpr std::uint32_t HintsDecorations = 2;
constexpr std::uint32_t FunctionClose = 32;
constexpr std::uint32_t DecorationBorder = 2;
constexpr std::uint32_t DecorationTitle = 8;
constexpr std::uint32_t DecorationMenu = 16;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr),
        &std::free);
    return atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The values of a 32-bit property of a window (atoms, windows), none when it has no such
// property.
std::vector<std::uint32_t> Property32(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                                      xcb_atom_t type)
{
    // Far more than any window manager announces.
    constexpr std::uint32_t MostValues = 4096;
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, MostValues),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32 || reply->type != type) return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// Whether a window manager that follows the freedesktop.org window manager hints manages the
// screen and grants the maximised and the full-screen states: its check window names itself
// (a property left on the root window by a manager that has ended names a window that is
// gone, or another one), and it lists both states among those it supports.
bool StatesGranted(xcb_connection_t* connection)
{
    if (connection == nullptr) return false;
    const xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
    if (roots.rem == 0) return false;
    const xcb_window_t root = roots.data->root;
    const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<std::uint32_t> named = Property32(connection, root, check, XCB_ATOM_WINDOW);
    if (named.size() != 1 || Property32(connection, named[0], check, XCB_ATOM_WINDOW) != named) return false;
    const std::vector<std::uint32_t> supported =
        Property32(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    const auto supports = [&](const char* name) {
        const xcb_atom_t atom = Atom(connection, name);
        return atom != XCB_ATOM_NONE && std::find(supported.begin(), supported.end(), atom) != supported.end();
    };
    return supports("_NET_WM_STATE") && supports("_NET_WM_STATE_FULLSCREEN") &&
           supports("_NET_WM_STATE_MAXIMIZED_VERT") && supports("_NET_WM_STATE_MAXIMIZED_HORZ");
}

// X11 window managers give the size with the state; their frame may reach beyond the screen.
class X11Platform final : public Platform {
public:
    explicit X11Platform(WindowSystem system) : Platform(system) {}

    bool HoldsKey(QObject* receiver, const QKeyEvent& key) const override { return HoldForScreenReader(receiver, key); }

    void ForbidMovingAndResizing(QWidget* window) const override
    {
        xcb_connection_t* connection = Connection();
        if (connection == nullptr || window->internalWinId() == 0) return;
        const xcb_atom_t atom = Atom(connection, "_MOTIF_WM_HINTS");
        if (atom == XCB_ATOM_NONE) return;
        // Qt writes its own hints, which always allow moving and resizing, when it makes the
        // window and each time its flags change; these replace them.
        const std::array<std::uint32_t, 5> hints{HintsFunctions | HintsDecorations, FunctionClose,
                                                 DecorationBorder | DecorationTitle | DecorationMenu, 0, 0};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->internalWinId()),
                            atom, atom, 32, hints.size(), hints.data());
        xcb_flush(connection);
    }

    // Asked only when a screen's own size is unusable: it costs a round trip.
    QSize DisplaySize() const override
    {
        xcb_connection_t* connection = Connection();
        if (connection == nullptr) return {};
        // The programs open their windows on the display's first screen.
        const xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
        if (roots.rem == 0) return {};
        const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, roots.data->root), nullptr), &std::free);
        if (!geometry) return {};
        return {geometry->width, geometry->height};
    }

private:
    static xcb_connection_t* Connection()
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        return x11 == nullptr ? nullptr : x11->connection();
    }
};

// A compositor places every window and gives the size with the state (weston's frame, with
// its shadow, may reach beyond the screen).
class WaylandPlatform final : public Platform {
public:
    WaylandPlatform() : Platform(WindowSystem::Wayland) {}

    bool HoldsKey(QObject* receiver, const QKeyEvent& key) const override { return HoldForScreenReader(receiver, key); }
};

// Offscreen: no window system to tell anything; windows take the sizes and places given.
class OffscreenPlatform final : public Platform {
public:
    OffscreenPlatform() : Platform(WindowSystem::Offscreen) {}
};

}  // namespace

const Platform& Platform::Choose()
{
    const QString name = QGuiApplication::platformName();
    if (name == QStringLiteral("xcb")) {
        std::vector<std::string> outputs;
        for (const QScreen* screen : QGuiApplication::screens()) outputs.push_back(screen->name().toStdString());
        auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        static const X11Platform x11(
            X11WindowSystem(outputs, StatesGranted(native == nullptr ? nullptr : native->connection())));
        return x11;
    }
    if (name.startsWith(QStringLiteral("wayland"))) {
        static const WaylandPlatform wayland;
        return wayland;
    }
    static const OffscreenPlatform offscreen;
    return offscreen;
}

std::optional<std::string> Platform::PrepareBeforeApplication()
{
    // The session's buses are asked first and heard once the fonts are set: their answers
    // arrive meanwhile.
    SessionPreparation session;
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI")) qputenv("QT_FONT_DPI", "96");
    UseFontSet(ProgramFontSet());
    return session.Finish();
}

bool Platform::AsksForStandInFamilies() { return true; }

}  // namespace toolkit::detail
