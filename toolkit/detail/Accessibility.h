// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the toolkit's own widgets tell a screen reader through Qt's accessibility; used only
// inside the toolkit.
//
// Qt 6.4 has no announcement: a screen reader (Orca) speaks what takes the keyboard focus,
// not a new name or text on what already has it. So what is news for a user who listens is
// said by giving the focus to a control on screen that carries it as its name; the keys
// still reach the window's handlers first, wherever the focus is.

#include <QString>
#include <string>
#include <string_view>

class QWidget;

namespace toolkit::detail {

// Lets Qt's accessibility describe labels and drawing boxes by the text the pupil reads:
// a label's caption, what was printed into a box, in words; gives them the role their
// control asks for, and a label that is a button its press action. Once per program.
void InstallAccessibility();

// Tells a screen reader that the text a widget shows has changed.
void NotifyTextChanged(QWidget* widget);

// A widget out of sight is taken out of the keyboard's focus chain, and put back in it.
void KeepOutOfFocusChain(QWidget* widget, bool out);
// Tab reaches a label that is a button, as it reaches a push button: a user who listens goes
// there by the keyboard (Enter or Space then press it).
void MakeTabStop(QWidget* widget);

// Keeps which widget took the keyboard focus last (`now`, when not null). A screen reader
// speaks a widget that takes the focus only when it is not that one.
void NoteFocus(QWidget* now);
bool TookTheFocusLast(const QWidget* widget);

// Names the widget by `spoken` and gives it the focus, so that a screen reader speaks it;
// the name lasts until the widget loses the focus (`EndAnnouncement`).
// In a web page, `spoken` is also written into the page's live region, the urgent one
// for an urgent announcement.
void Announce(QWidget* widget, const QString& spoken, bool urgent = false);
bool IsAnnouncing(const QWidget* widget);
void EndAnnouncement(QWidget* widget);

// Enter or Space on a label that is a button presses it, as a click does, while a screen
// reader is active (a pupil who listens reaches it by the focus; one who sees clicks it).
// True when the key pressed it.
bool PressByKey(QWidget* focused, int qtKey);
// Whether Enter and Space press a label that is a button: while a screen reader is active.
bool KeysPressButtons();
// A sentence on how to press a button, kept marked in a name until it is read, and the name
// as it is read then.
std::u16string PressSentenceMark(std::u16string_view purpose);
QString Resolved(QString name);

// Whether the widget is on screen when its window is: shown, and inside the window.
bool OnScreen(const QWidget* widget);

}  // namespace toolkit::detail
