// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/detail/WindowSystems.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace toolkit::detail {

namespace {

// FillState.h says what each of the fill rules means.
constexpr std::array<WindowSystemRules, 7> Table{{
    // No window manager: no panels, and no one to grant a state; the program sizes and places
    // its window itself.
    {WindowSystem::X11, "X11 without a window manager", {}},
    // A window manager leaves its panels out of the maximised state's room (the work area) and
    // puts a full-screen window over them; a window the program sizes as the screen would lie
    // under a panel, or be pushed below it and off the screen. It gives the size with the state.
    {WindowSystem::X11UnderWindowManager, "X11 under a window manager", {.byState = true}},
    // The compositor is the window manager and places every window itself, so the states are
    // asked for whether or not it announces them; it gives the size with the state.
    {WindowSystem::XWayland, "XWayland", {.byState = true}},
    // A compositor places every window; a size other than the one configured for a state is a
    // protocol error, so a window leaving it waits until the compositor has taken it back.
    {WindowSystem::Wayland, "Wayland", {.byState = true, .sizeWaitsForState = true}},
    // No window system to tell anything: windows take the sizes and places given.
    {WindowSystem::Offscreen, "offscreen", {}},
    // A window as large as the screen would lie under the taskbar, which stays on top of
    // ordinary windows: maximised, it fills the work area Windows gives, whatever the taskbar's
    // side and size; full screen, it has the whole screen with the taskbar behind. The state
    // comes first (WM_SIZE with SIZE_MAXIMIZED reaches Qt before the new client size does),
    // and Wine 8 at least shows a hidden window asked for a state without it.
    {WindowSystem::Windows, "Windows", {.byState = true, .stateBeforeSize = true, .mayShowWithoutState = true}},
    // The program's window stands where it asks inside the page and takes any size at once;
    // the page itself follows the browser's window.
    {WindowSystem::WebPage, "a web page", {}},
}};

constexpr bool OneRowPerSystemInOrder()
{
    for (std::size_t i = 0; i < Table.size(); ++i)
        if (static_cast<std::size_t>(Table[i].system) != i) return false;
    return Table.size() == static_cast<std::size_t>(WindowSystem::WebPage) + 1;
}
static_assert(OneRowPerSystemInOrder(), "one row per window system, in the order of WindowSystem");

// The other rules say how the window system grants a state, which only a window that fills the
// screen by a state asks for.
constexpr bool StateRulesOnlyWhereTheStateFills()
{
    for (const WindowSystemRules& row : Table) {
        const FillRules& r = row.fill;
        if (!r.byState && (r.stateBeforeSize || r.mayShowWithoutState || r.sizeWaitsForState)) return false;
    }
    return true;
}
static_assert(StateRulesOnlyWhereTheStateFills(), "a rule of the state on a window system that asks for none");

}  // namespace

std::span<const WindowSystemRules> AllWindowSystems() { return Table; }

const WindowSystemRules& RulesOf(WindowSystem system) { return Table[static_cast<std::size_t>(system)]; }

bool ServedByXWayland(const std::vector<std::string>& outputNames)
{
    return !outputNames.empty() && std::all_of(outputNames.begin(), outputNames.end(),
                                               [](std::string_view name) { return name.starts_with("XWAYLAND"); });
}

WindowSystem X11WindowSystem(const std::vector<std::string>& outputNames, bool statesGranted)
{
    if (ServedByXWayland(outputNames)) return WindowSystem::XWayland;
    return statesGranted ? WindowSystem::X11UnderWindowManager : WindowSystem::X11;
}

}  // namespace toolkit::detail
