// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's window as a web page; used only inside the toolkit's web build.

#include <QSize>

#include "toolkit/detail/FontSet.h"

namespace toolkit::detail {

// Arranges, before the application object exists, what it must find once it does: the
// plan's fonts, read from the page's own resources since a browser lends none, and the
// program's windows kept as the page wants them.
void PreparePage(const FontSetPlan& plan);

// The size a window that filled the page gets when the page becomes `now`: the page's width,
// and the page's height less what the window left of it (the programs leave one pixel).
// A window that was narrower than the page keeps its size: the program chose it.
QSize SizeForPage(QSize window, QSize before, QSize now);

}  // namespace toolkit::detail
