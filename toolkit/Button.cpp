// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Button.h"

#include <QPushButton>

#include "toolkit/Form.h"
#include "toolkit/detail/QtBridge.h"

namespace toolkit {

namespace {
// The unchecked cast holds because the constructor gives Control a QPushButton as its widget.
QPushButton* Push(QWidget* widget) { return static_cast<QPushButton*>(widget); }
}  // namespace

Button::Button(Container& parent, std::u16string caption)
    : Control(parent, new QPushButton(parent.HostWidget())), caption_(std::move(caption))
{
    Push(Widget())->setText(detail::ToQString(caption_));
    // An auto-default button in a Qt dialog can become the default just by taking the focus,
    // without the form's DefaultButton() changing.
    Push(Widget())->setAutoDefault(false);
    ReportsOwnClicks();
    QObject::connect(Push(Widget()), &QPushButton::clicked, Push(Widget()), [this] { Click(); });
}

void Button::SetCaption(std::u16string caption)
{
    caption_ = std::move(caption);
    Push(Widget())->setText(detail::ToQString(caption_));
}

std::u16string Button::ShownText() const
{
    std::u16string shown = caption_;
    // The marker of the access key is not shown: "&Oui" gives "Oui", while caption_ keeps it.
    std::erase(shown, u'&');
    return shown;
}

Button::~Button()
{
    // Otherwise the form would keep a pointer to a destroyed button.
    if (Parent().OwnerForm().DefaultButton() == this) Parent().OwnerForm().SetDefaultButton(nullptr);
}

void Button::SetDefault(bool on)
{
    Form& form = Parent().OwnerForm();
    Button* previous = form.DefaultButton();
    if (on) {
        // The former default loses Qt's flag here, since SetDefaultButton is given only the new
        // one.
        if (previous != nullptr && previous != this) Push(previous->Widget())->setDefault(false);
        form.SetDefaultButton(this);
    } else if (previous == this) {
        // Turning off a button that is not the default leaves the form's choice alone.
        form.SetDefaultButton(nullptr);
    }
    // Qt's own flag only draws the button as the default one.
    Push(Widget())->setDefault(on);
}

bool Button::IsDefault() const { return Parent().OwnerForm().DefaultButton() == this; }

}  // namespace toolkit
