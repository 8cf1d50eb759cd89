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
    if (edit->text() == now && edit->cursorPosition() == now.size() && !edit->hasSelectedText()) return;
    edit->setText(now);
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
