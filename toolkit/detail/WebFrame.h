// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's window placed in the middle of the page; used only inside the toolkit's web
// build.

namespace toolkit::detail {

// From now on tells the page, each time the program's window changes, where it stands and
// the colour of its background: the page then centres it and paints the rest of itself in
// that colour. Qt clears what its windows leave of the page in dark grey, which looks
// broken beside a window that keeps its shape.
void TellThePageWhereTheWindowIs();

}  // namespace toolkit::detail
