// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/RoundedShape.h"

#include <QPainter>
#include <algorithm>

#include "toolkit/detail/QtBridge.h"
#include "toolkit/detail/Widgets.h"

namespace toolkit {

namespace detail {
void ShapeWidget::paintEvent(QPaintEvent*)
{
    if (shape == nullptr) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = shape->BorderWidth();
    QPen pen(ToQColor(shape->BorderColor()));
    pen.setWidth(w);
    painter.setPen(pen);
    painter.setBrush(shape->IsFilled() ? QBrush(ToQColor(shape->BackColor())) : QBrush(Qt::NoBrush));
    // The pen is centred on the outline, so half its width would fall outside the widget without
    // this inset. In a widget of 100 by 60 with a border of 4, the area is 96 by 56 and the radius
    // 5.6.
    const QRectF area = QRectF(rect()).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0);
    const qreal radius = std::min(area.width(), area.height()) / 10.0;
    painter.drawRoundedRect(area, radius, radius);
}
}  // namespace detail

RoundedShape::RoundedShape(Container& parent) : Control(parent, new detail::ShapeWidget(parent.HostWidget()))
{
    static_cast<detail::ShapeWidget*>(Widget())->shape = this;
    // Puts the shape below the sibling widgets that exist already; those created later are stacked
    // above it by Qt.
    Widget()->lower();
}

void RoundedShape::SetBorderWidth(int pixels)
{
    // Zero or a negative width becomes 1, so there is always a border.
    borderWidth_ = std::max(1, pixels);
    Widget()->update();
}

void RoundedShape::SetBorderColor(Rgb colour)
{
    borderColour_ = colour;
    Widget()->update();
}

void RoundedShape::SetFilled(bool on)
{
    filled_ = on;
    Widget()->update();
}

}  // namespace toolkit
