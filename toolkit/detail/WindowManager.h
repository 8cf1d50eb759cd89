// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the toolkit tells the window manager beyond Qt's own window flags; used only inside
// the toolkit.

class QWidget;

namespace toolkit::detail {

// Asks the window manager to offer neither moving nor resizing for this window: only closing.
// Does nothing before the window exists on the window system, nor off X11.
void ForbidMovingAndResizing(QWidget* window);

}  // namespace toolkit::detail
