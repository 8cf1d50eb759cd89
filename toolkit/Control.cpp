// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Control.h"

#include <QApplication>
#include <QCursor>
#include <QToolTip>

#include "toolkit/SpokenText.h"
#include "toolkit/detail/Accessibility.h"
#include "toolkit/detail/QtBridge.h"
#include "toolkit/detail/Widgets.h"

namespace toolkit {

namespace {
constexpr const char* ControlProperty = "toolkitControl";

// One connection for the whole program tells a control which control took its focus.
void WatchFocusChanges()
{
    static bool connected = false;
    if (connected || qApp == nullptr) return;
    connected = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* old, QWidget* now) {
        // What a control was named by for an announcement was for that moment only.
        if (old != nullptr) detail::EndAnnouncement(old);
        detail::NoteFocus(now);
        if (Control* losing = Control::FromWidget(old)) {
            Control* taking = Control::FromWidget(now);
            if (taking != losing) losing->NotifyLostFocus(taking);
        }
    });
}
}  // namespace

Control::Control(Container& parent, QWidget* widget) : parent_(parent), widget_(widget)
{
    widget_->setProperty(ControlProperty, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
    hook_ = std::make_unique<detail::EventHook>(*this, widget_);
    WatchFocusChanges();
    back_ = parent.BackColor();
    widget_->setFont(detail::ToQFont(font_));
    ApplyGeometry();
    // A window stays hidden until the program shows it; a child is shown by default.
    if (widget_->isWindow()) {
        shown_ = false;
    } else {
        widget_->setVisible(true);
    }
}

Control::~Control()
{
    // The widget goes first, while the handlers it may still call are alive; untagged, it
    // no longer reports its focus changes to this control.
    widget_->setProperty(ControlProperty, QVariant());
    hook_.reset();
}

Control* Control::FromWidget(const QWidget* widget)
{
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const QVariant v = w->property(ControlProperty);
        if (v.isValid()) return reinterpret_cast<Control*>(v.value<quintptr>());
        if (w->isWindow()) break;
    }
    return nullptr;
}

void Control::SetVisible(bool visible)
{
    shown_ = visible;
    // Nothing out of sight holds the focus. Left to itself, Qt would hand it to the next
    // control of the chain, and a screen reader would speak that one.
    if (!visible) {
        QWidget* focus = widget_->window()->focusWidget();
        if (focus != nullptr && (focus == widget_ || widget_->isAncestorOf(focus))) focus->clearFocus();
    }
    widget_->setVisible(visible);
}

void Control::ApplyGeometry()
{
    const int border = parent_.BorderPixels();
    const int x = detail::ToPixels(left_) + border;
    const int y = detail::ToPixels(top_) + border;
    const int w = std::max(0, detail::ToPixels(width_));
    const int h = std::max(0, detail::ToPixels(height_));
    widget_->setGeometry(x, y, w, h);
    // A control put out of sight to the left of or above its container is never reached by
    // the keyboard's focus moves, nor given the focus when the window opens.
    detail::KeepOutOfFocusChain(widget_, x + w <= 0 || y + h <= 0);
    GeometryChanged();
}

void Control::ReportsOwnClicks() { hook_->clickOnRelease = false; }

void Control::SetLeft(float twips)
{
    left_ = twips;
    ApplyGeometry();
}

void Control::SetTop(float twips)
{
    top_ = twips;
    ApplyGeometry();
}

void Control::SetWidth(float twips)
{
    width_ = twips;
    ApplyGeometry();
}

void Control::SetHeight(float twips)
{
    height_ = twips;
    ApplyGeometry();
}

void Control::SetSizeFromContent(float width, float height)
{
    width_ = width;
    height_ = height;
    ApplyGeometry();
}

void Control::Move(float left, float top)
{
    left_ = left;
    top_ = top;
    ApplyGeometry();
}

void Control::Move(float left, float top, float width, float height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    ApplyGeometry();
}

void Control::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    widget_->setEnabled(enabled);
}

void Control::SetToolTip(std::u16string text)
{
    const QString before = detail::ToQString(toolTip_);
    toolTip_ = std::move(text);
    const QString now = detail::ToQString(toolTip_);
    widget_->setToolTip(now);
    // A tooltip on screen for this control shows the new text at once, or goes when it has
    // none: a hint that changes while the pupil reads it is not left stale.
    // Where the mouse is costs a round trip to the display: it is asked only when a tooltip
    // with the old text is on screen.
    if (!QToolTip::isVisible() || QToolTip::text() != before || !widget_->isVisible()) return;
    const QPoint mouse = QCursor::pos();
    if (widget_->rect().contains(widget_->mapFromGlobal(mouse))) {
        if (now.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(mouse, now, widget_);
        }
    }
}

void Control::SetBackColor(Rgb colour)
{
    back_ = colour;
    widget_->update();
}

void Control::SetForeColor(Rgb colour)
{
    fore_ = colour;
    widget_->update();
}

void Control::SetFont(const Font& font)
{
    font_ = font;
    widget_->setFont(detail::ToQFont(font_));
    FontChanged();
    widget_->update();
}

void Control::SetFontName(std::u16string name)
{
    Font f = font_;
    f.name = std::move(name);
    SetFont(f);
}

void Control::SetFontSize(float points)
{
    Font f = font_;
    f.size = points;
    SetFont(f);
}

void Control::SetFontBold(bool on)
{
    Font f = font_;
    f.bold = on;
    SetFont(f);
}

void Control::SetFontItalic(bool on)
{
    Font f = font_;
    f.italic = on;
    SetFont(f);
}

void Control::SetFontUnderline(bool on)
{
    Font f = font_;
    f.underline = on;
    SetFont(f);
}

void Control::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }

bool Control::HasFocus() const { return FromWidget(QApplication::focusWidget()) == this; }

std::u16string PressSentence(std::u16string_view purpose) { return detail::PressSentenceMark(purpose); }

bool ScreenReaderActive() { return detail::KeysPressButtons(); }

void Control::SetAccessibleRole(AccessibleRole role)
{
    role_ = role;
    if (role == AccessibleRole::Button && dynamic_cast<detail::LabelWidget*>(widget_) != nullptr)
        detail::MakeTabStop(widget_);
}

void Control::SetAccessibleName(std::u16string name)
{
    accessibleName_ = std::move(name);
    if (!detail::IsAnnouncing(widget_)) widget_->setAccessibleName(detail::ToQString(toolkit::SpokenText(accessibleName_)));
}

std::u16string Control::SpokenText() const
{
    return toolkit::SpokenText(accessibleName_.empty() ? ShownText() : accessibleName_);
}

void Control::BringToFront() { widget_->raise(); }

void Control::Click()
{
    if (click_) click_();
}

void Control::MouseMove(float x, float y)
{
    if (mouseMove_) mouseMove_(x, y);
}

void Control::NotifyLostFocus(Control* next)
{
    if (lostFocus_) lostFocus_(next);
}

}  // namespace toolkit
