// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a program ends where it runs; used only inside the toolkit.

class QWidget;

namespace toolkit::detail {

// Closes the program's window and ends the program. In a web page, which only the browser
// can close, the window gives way to a line saying that the page can be closed.
void EndProgram(QWidget* window);

}  // namespace toolkit::detail
