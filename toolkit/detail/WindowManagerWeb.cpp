// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/detail/WindowManager.h"

namespace toolkit::detail {

// A page is neither moved nor resized by the user: only the browser's window is, and the
// program's window follows it (WebPage.cpp).
void ForbidMovingAndResizing(QWidget*) {}

// The program's window stands where it asks inside the page and takes any size at once.
bool FillsScreenByState() { return false; }

bool ReportsStateBeforeSize() { return false; }

bool SizeWaitsForState() { return false; }

}  // namespace toolkit::detail
