// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every window system the programs run on, and what each does that the toolkit depends on,
// in one table that every build compiles: each platform returns its row, and the tests play
// every row. Used only inside the toolkit.

#include <span>
#include <string>
#include <vector>

#include "toolkit/detail/FillState.h"

namespace toolkit::detail {

enum class WindowSystem {
    // An X server that no window manager manages, or one whose manager does not grant both the
    // maximised and the full-screen states.
    X11,
    // An X server whose window manager grants both states.
    X11UnderWindowManager,
    // X11 served by a Wayland compositor, which is its window manager.
    XWayland,
    Wayland,
    // The tests' and the screenshots' platform.
    Offscreen,
    Windows,
    WebPage,
};

struct WindowSystemRules {
    WindowSystem system;
    const char* name;  // what a test's message calls it
    FillRules fill;
};

// Every row, one per window system.
std::span<const WindowSystemRules> AllWindowSystems();
const WindowSystemRules& RulesOf(WindowSystem system);

// Whether an X server is XWayland, told by the names of its outputs (XWayland names every one
// after itself: "XWAYLAND0", "XWAYLAND1", ...). No output at all tells nothing.
bool ServedByXWayland(const std::vector<std::string>& outputNames);

// The X11 row that applies to a server with these outputs, whose window manager does or does
// not grant both filling states.
WindowSystem X11WindowSystem(const std::vector<std::string>& outputNames, bool statesGranted);

}  // namespace toolkit::detail
