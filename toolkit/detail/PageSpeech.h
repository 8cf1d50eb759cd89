// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the toolkit announces, written into the page for a browser's screen reader; used only
// inside the toolkit. A browser shows the program as one canvas, which screen readers see
// as a nameless picture: the page gets two live regions, one that waits for the reader to
// finish (questions, instructions) and one that interrupts it (verdicts), and the canvas the
// program's name. Outside a browser, nothing happens.

class QString;
class QWidget;

namespace toolkit::detail {

// Creates the live regions, before anything is announced: a region must be in the page
// before its text changes for a screen reader to follow it.
void PreparePageSpeech();

// Writes `spoken` into the urgent or the polite region and names the page's canvas by the
// widget's window's caption.
void SayOnPage(const QWidget* widget, const QString& spoken, bool urgent);

}  // namespace toolkit::detail
