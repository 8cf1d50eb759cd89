// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/AnswerBox.h"

#include <QLineEdit>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "toolkit/detail/QtBridge.h"

namespace toolkit {

namespace {
QLineEdit* Edit(QWidget* widget) { return static_cast<QLineEdit*>(widget); }
}  // namespace

AnswerBox::AnswerBox(Container& parent) : Control(parent, new QLineEdit(parent.HostWidget()))
{
    QLineEdit* edit = Edit(Widget());
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setAcceptDrops(false);
    edit->setDragEnabled(false);
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    ApplyColours();
}

std::u16string AnswerBox::Text() const { return detail::FromQString(Edit(Widget())->text()); }

void AnswerBox::SetText(const std::u16string& text)
{
    QLineEdit* edit = Edit(Widget());
    const QString now = detail::ToQString(text);
    // Writing the text it already has, caret at its end, changes nothing; Qt would still
    // report a caret move the first time, and a screen reader takes a caret move just
    // before the box gets the focus for the focus itself, and does not announce it.
    const QString old = edit->text();
    if (old == now && edit->cursorPosition() == now.size() && !edit->hasSelectedText()) return;
    // The text changes by what was typed or rubbed out, as if it were edited there: a screen
    // reader is told what went and what came (with "12" shown, Backspace says "2" went),
    // not that the whole text was replaced.
    qsizetype same = 0;
    while (same < old.size() && same < now.size() && old[same] == now[same]) ++same;
    qsizetype sameEnd = 0;
    while (sameEnd < old.size() - same && sameEnd < now.size() - same &&
           old[old.size() - 1 - sameEnd] == now[now.size() - 1 - sameEnd])
        ++sameEnd;
    const qsizetype gone = old.size() - same - sameEnd;
    const QString typed = now.mid(same, now.size() - same - sameEnd);
    // Rubbed out from the end of what goes, as Backspace does: no selection for a screen
    // reader to speak, and the caret moves only where the change is not at the end.
    edit->deselect();
    edit->setCursorPosition(static_cast<int>(same + gone));
    for (qsizetype i = 0; i < gone; ++i) edit->backspace();
    if (!typed.isEmpty()) edit->insert(typed);
    if (edit->text() != now) edit->setText(now);
    edit->setCursorPosition(static_cast<int>(now.size()));
}

int AnswerBox::SelStart() const
{
    const QLineEdit* edit = Edit(Widget());
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

void AnswerBox::SetSelStart(int position)
{
    QLineEdit* edit = Edit(Widget());
    edit->deselect();
    edit->setCursorPosition(std::clamp(position, 0, static_cast<int>(edit->text().size())));
}

int AnswerBox::SelLength() const { return static_cast<int>(Edit(Widget())->selectedText().size()); }

void AnswerBox::SetSelLength(int length)
{
    QLineEdit* edit = Edit(Widget());
    const int start = SelStart();
    if (length <= 0) {
        edit->setCursorPosition(start);
        return;
    }
    edit->setSelection(start, length);
}

std::u16string AnswerBox::SelText() const { return detail::FromQString(Edit(Widget())->selectedText()); }

void AnswerBox::SetBackColor(Rgb colour)
{
    Control::SetBackColor(colour);
    ApplyColours();
}

void AnswerBox::SetForeColor(Rgb colour)
{
    Control::SetForeColor(colour);
    ApplyColours();
}

void AnswerBox::SetBorder(bool on) { Edit(Widget())->setFrame(on); }

float AnswerBox::TextWidth(std::u16string_view text) const { return detail::TextWidthTwips(Widget()->font(), text); }

void AnswerBox::FontChanged()
{
    const QFontMetricsF metrics(Widget()->font());
    // The line edit keeps a few pixels of margin around its text.
    SetHeight(std::ceil(metrics.height() + 6) * TwipsPerPixel);
}

void AnswerBox::ApplyColours()
{
    QPalette palette = Widget()->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, detail::ToQColor(BackColor()));
        palette.setColor(group, QPalette::Text, detail::ToQColor(ForeColor()));
    }
    Widget()->setPalette(palette);
}

}  // namespace toolkit
