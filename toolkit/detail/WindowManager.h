// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the toolkit tells the window manager beyond Qt's own window flags; used only inside
// the toolkit.

class QWidget;

namespace toolkit::detail {

// Asks the window manager to offer neither moving nor resizing for this window: only closing.
// Does nothing before the window exists on the window system, nor off X11.
void ForbidMovingAndResizing(QWidget* window);

// Whether a window that must fill the screen asks for the full-screen or the maximised state
// and takes the size the window system gives, instead of the screen's size: where the window
// system places windows itself, so that a program cannot put its window where it wants (a
// Wayland compositor, and X11 served by XWayland, whose window manager is the compositor),
// and on Windows, where only the maximised state keeps the taskbar off the window and the
// full-screen one puts it behind.
bool FillsScreenByState();

// Whether the window system reports a window's new state before its new size (Windows):
// a window in that state larger than the screen then shows the size it had before.
bool ReportsStateBeforeSize();

// Whether a window leaving the maximised or the full-screen state must wait until the
// window system has taken that state back before it takes a size of its own (Wayland: a
// size other than the one configured for the state is a protocol error).
bool SizeWaitsForState();

}  // namespace toolkit::detail
