// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program's focused text box shows, copied into the page's text field; used only
// inside the toolkit's web build.

namespace toolkit::detail {

// From now on tells the page, each time it changes, the text and the caret (or selection) of
// the line edit that holds the program's keyboard focus, and an empty text when none does.
// The page's field, which holds the page's focus and hands the keys on to the program, shows
// it: a screen reader typing there hears each key, and what Backspace rubbed out.
void TellThePageWhatIsTyped();

}  // namespace toolkit::detail
