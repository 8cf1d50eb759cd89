// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: what the X11 Motif hints say elsewhere is said with the window's own Win32 style
// and its system menu. Qt's flags already leave out the minimise and maximise buttons; the
// thick (sizing) frame goes, and the system menu loses "Move", "Size", "Minimize" and
// "Maximize", which is also what stops a drag of the title bar and Alt+Space from moving
// the window.

#include <windows.h>

#include <QWidget>

#include "toolkit/detail/WindowManager.h"

namespace toolkit::detail {

void ForbidMovingAndResizing(QWidget* window)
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
        for (const UINT command : {SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE}) RemoveMenu(menu, command, MF_BYCOMMAND);
    }
}

// A window as large as the screen would lie under the taskbar, which stays on top of
// ordinary windows: maximised, it fills the work area Windows gives, whatever the taskbar's
// side and size; full screen, it has the whole screen with the taskbar behind it.
bool FillsScreenByState() { return true; }

// The state comes first (WM_SIZE with SIZE_MAXIMIZED reaches Qt before the new client size
// does), with the frame of the new state.
bool ReportsStateBeforeSize() { return true; }

bool SizeWaitsForState() { return false; }

}  // namespace toolkit::detail
