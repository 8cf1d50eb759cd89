// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the toolkit's own widgets tell a screen reader through Qt's accessibility; used only
// inside the toolkit.

class QWidget;

namespace toolkit::detail {

// Lets Qt's accessibility describe labels and drawing boxes by the text the pupil reads:
// a label's caption, what was printed into a box. Once per program.
void InstallAccessibility();

// Tells a screen reader that the text a widget shows has changed.
void NotifyTextChanged(QWidget* widget);

}  // namespace toolkit::detail
