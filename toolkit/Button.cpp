#include "toolkit/Button.h"

#include <QPushButton>

#include "toolkit/detail/QtBridge.h"

namespace toolkit {

namespace {
QPushButton* Push(QWidget* widget) { return static_cast<QPushButton*>(widget); }
}  // namespace

Button::Button(Container& parent, std::u16string caption)
    : Control(parent, new QPushButton(parent.HostWidget())), caption_(std::move(caption))
{
    Push(Widget())->setText(detail::ToQString(caption_));
    Push(Widget())->setAutoDefault(false);
    ReportsOwnClicks();
    QObject::connect(Push(Widget()), &QPushButton::clicked, Push(Widget()), [this] { Click(); });
}

void Button::SetCaption(std::u16string caption)
{
    caption_ = std::move(caption);
    Push(Widget())->setText(detail::ToQString(caption_));
}

void Button::SetDefault(bool on) { Push(Widget())->setDefault(on); }

bool Button::IsDefault() const { return Push(Widget())->isDefault(); }

}  // namespace toolkit
