// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/TextBox.h"

#include <QLineEdit>
#include <QPalette>

#include "toolkit/detail/Accessibility.h"
#include "toolkit/detail/QtBridge.h"

namespace toolkit {

namespace {

// A box reached by Tab has its text selected, so that typing replaces it. A user who listens
// then hears the text « sélectionné », and « désélectionné » at the first key: while a screen
// reader is active the caret goes to the end of the text instead, which is read with the box.
class ListenedEdit final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        if (detail::KeysPressButtons() && hasSelectedText()) {
            deselect();
            setCursorPosition(static_cast<int>(text().size()));
        }
    }
};

QLineEdit* Edit(QWidget* widget) { return static_cast<QLineEdit*>(widget); }

}  // namespace

TextBox::TextBox(Container& parent) : Control(parent, new ListenedEdit(parent.HostWidget()))
{
    QLineEdit* edit = Edit(Widget());
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setAcceptDrops(false);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this] { TextChanged(); });
    ApplyColours();
}

std::u16string TextBox::Text() const { return detail::FromQString(Edit(Widget())->text()); }

void TextBox::SetText(const std::u16string& text) { Edit(Widget())->setText(detail::ToQString(text)); }

int TextBox::MaxLength() const
{
    const int length = Edit(Widget())->maxLength();
    // Qt's own "no limit" is a very large length.
    return length >= 32767 ? 0 : length;
}

void TextBox::SetMaxLength(int length) { Edit(Widget())->setMaxLength(length > 0 ? length : 32767); }

void TextBox::SetAlignment(Alignment alignment)
{
    alignment_ = alignment;
    Qt::Alignment flags = Qt::AlignVCenter;
    switch (alignment) {
    case Alignment::Left: flags |= Qt::AlignLeft; break;
    case Alignment::Right: flags |= Qt::AlignRight; break;
    case Alignment::Center: flags |= Qt::AlignHCenter; break;
    }
    Edit(Widget())->setAlignment(flags);
}

void TextBox::SetBackColor(Rgb colour)
{
    Control::SetBackColor(colour);
    ApplyColours();
}

void TextBox::SetForeColor(Rgb colour)
{
    Control::SetForeColor(colour);
    ApplyColours();
}

void TextBox::TextChanged()
{
    if (changing_ || !change_) return;
    changing_ = true;
    change_();
    changing_ = false;
}

void TextBox::ApplyColours()
{
    QPalette palette = Widget()->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, detail::ToQColor(BackColor()));
        palette.setColor(group, QPalette::Text, detail::ToQColor(ForeColor()));
    }
    Widget()->setPalette(palette);
}

}  // namespace toolkit
