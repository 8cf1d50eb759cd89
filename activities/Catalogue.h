// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Tobrel {

class Form1;

// Gives the main window the unit of each activity of its menu, and its layout. The program,
// the benchmarks and the screens all start from here, so a new activity is one line in it.
void MonteFenetre(Form1& F);

}  // namespace Tobrel
