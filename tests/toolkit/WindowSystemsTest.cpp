// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/detail/WindowSystems.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace toolkit::detail {

// A failure names the window system.
void PrintTo(WindowSystem system, std::ostream* out) { *out << RulesOf(system).name; }

}  // namespace toolkit::detail

namespace {

using toolkit::detail::WindowSystem;
using toolkit::detail::X11WindowSystem;

std::string Listed(const std::vector<std::string>& names)
{
    std::string listed = "{";
    for (const std::string& name : names) listed += "\"" + name + "\" ";
    return listed + "}";
}

// An X server is XWayland when every one of its outputs is named after XWayland; any other
// server is told apart only by whether its window manager grants the filling states.
TEST(WindowSystems, XWaylandIsToldByTheNamesOfItsOutputs)
{
    struct Case {
        std::vector<std::string> outputs;
        bool statesGranted;
        WindowSystem expected;
    };
    const Case cases[] = {
        {{"XWAYLAND0"}, false, WindowSystem::XWayland},
        {{"XWAYLAND0"}, true, WindowSystem::XWayland},
        {{"XWAYLAND0", "XWAYLAND1", "XWAYLAND2"}, false, WindowSystem::XWayland},
        {{"XWAYLAND12"}, false, WindowSystem::XWayland},
        // Real monitors, as the X servers of a laptop, a desktop and a virtual machine name them.
        {{"eDP-1"}, false, WindowSystem::X11},
        {{"eDP-1"}, true, WindowSystem::X11UnderWindowManager},
        {{"HDMI-A-1"}, false, WindowSystem::X11},
        {{"HDMI-A-1", "DP-2"}, true, WindowSystem::X11UnderWindowManager},
        {{"VGA-0"}, true, WindowSystem::X11UnderWindowManager},
        {{"Virtual-1"}, false, WindowSystem::X11},
        // Xvfb's one output.
        {{"screen"}, true, WindowSystem::X11UnderWindowManager},
        // No output, or one without a name, tells nothing.
        {{}, false, WindowSystem::X11},
        {{}, true, WindowSystem::X11UnderWindowManager},
        {{""}, false, WindowSystem::X11},
        {{"", "XWAYLAND0"}, false, WindowSystem::X11},
        // XWayland names all its outputs: a server with another one is not XWayland, whichever
        // comes first.
        {{"XWAYLAND0", "eDP-1"}, false, WindowSystem::X11},
        {{"eDP-1", "XWAYLAND0"}, true, WindowSystem::X11UnderWindowManager},
        // The name is XWayland's own spelling, not a look-alike.
        {{"xwayland0"}, false, WindowSystem::X11},
        {{"XWAYLAN"}, false, WindowSystem::X11},
        {{"HDMI-XWAYLAND0"}, false, WindowSystem::X11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Listed(c.outputs) + (c.statesGranted ? ", states granted" : ""));
        EXPECT_EQ(X11WindowSystem(c.outputs, c.statesGranted), c.expected);
        EXPECT_EQ(toolkit::detail::ServedByXWayland(c.outputs), c.expected == WindowSystem::XWayland);
    }
}

}  // namespace
