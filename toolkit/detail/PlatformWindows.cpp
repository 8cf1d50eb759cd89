// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: the system's own fonts are the ones the programs were drawn for ("Comic Sans MS",
// "Arial", "Times New Roman", "Verdana"), and there is no fontconfig to configure. The free
// stand-ins stay registered as Qt substitutions, used only on a machine that lacks one of the
// four families (Wine, for instance, with the stand-ins in its font folder). There is no
// runtime directory for Qt to look in and no session bus to autolaunch.

#include <windows.h>

#include <QWidget>

#include "toolkit/detail/Platform.h"

namespace toolkit::detail {

namespace {

class WindowsPlatform final : public Platform {
public:
    WindowsPlatform() : Platform(WindowSystem::Windows) {}

    // What the X11 Motif hints say elsewhere is said with the window's own Win32 style and
    // its system menu. Qt's flags already leave out the minimise and maximise buttons; the
    // thick (sizing) frame goes, and the system menu loses "Move", "Size", "Minimize" and
    // "Maximize", which is also what stops a drag of the title bar and Alt+Space from moving
    // the window.
    void ForbidMovingAndResizing(QWidget* window) const override
    {
        if (window->internalWinId() == 0) return;
        const auto hwnd = reinterpret_cast<HWND>(window->internalWinId());
        const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
        const LONG_PTR fixed = style & ~static_cast<LONG_PTR>(WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX);
        if (fixed != style) {
            SetWindowLongPtrW(hwnd, GWL_STYLE, fixed);
            // The frame is drawn again with the new style, the window staying where it is.
            SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        }
        if (HMENU menu = GetSystemMenu(hwnd, FALSE)) {
            for (const UINT command : {SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE})
                RemoveMenu(menu, command, MF_BYCOMMAND);
        }
    }
};

}  // namespace

const Platform& Platform::Choose()
{
    static const WindowsPlatform windows;
    return windows;
}

// Qt scales the windows by the display's scale (125 %, 150 %: 120 and 144 dots per inch),
// measuring fonts at 96 dots per inch of the scaled pixels; a forced 96 here would also undo
// the scale, leaving every control the size it has at 100 %.
std::optional<std::string> Platform::PrepareBeforeApplication() { return std::nullopt; }

bool Platform::AsksForStandInFamilies() { return false; }

}  // namespace toolkit::detail
