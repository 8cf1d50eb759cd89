// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Label.h"

#include <QPainter>
#include <cmath>

#include "toolkit/detail/Accessibility.h"
#include "toolkit/detail/QtBridge.h"
#include "toolkit/detail/Widgets.h"

namespace toolkit {

namespace detail {
void LabelWidget::paintEvent(QPaintEvent*)
{
    // The Label constructor sets this pointer only after the widget is built; until then there is
    // nothing to draw.
    if (label == nullptr) return;
    QPainter painter(this);
    if (!label->IsTransparent()) painter.fillRect(rect(), ToQColor(label->BackColor()));
    painter.setFont(font());
    // A disabled label is grey, whatever its fore colour.
    painter.setPen(label->IsEnabled() ? ToQColor(label->ForeColor()) : QColor(128, 128, 128));
    const QFontMetricsF metrics(font());
    qreal top = 0;
    for (const QString& line : SplitLines(label->Caption())) {
        qreal left = 0;
        if (label->GetAlignment() != Alignment::Left) {
            // In a width of 100, a line of 60 leaves 40: it starts at 40 when aligned right, at 20
            // when centred. A line wider than the label makes this negative and so starts left of
            // the edge.
            const qreal free = width() - metrics.horizontalAdvance(line);
            left = label->GetAlignment() == Alignment::Right ? free : free / 2;
        }
        // Qt places text by its baseline, so the ascent is added to the top of the line.
        painter.drawText(QPointF(left, top + metrics.ascent()), line);
        top += metrics.height();
    }
    if (label->HasBorder()) {
        painter.setPen(QColor(64, 64, 64));
        // A one-pixel outline reaches one pixel past the width and height of its rectangle;
        // without the adjustment the right and bottom edges would be cut off.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
}  // namespace detail

Label::Label(Container& parent, std::u16string caption)
    : Control(parent, new detail::LabelWidget(parent.HostWidget())), caption_(std::move(caption))
{
    static_cast<detail::LabelWidget*>(Widget())->label = this;
    // Keeps Qt from filling the background first, so that what lies behind a transparent label
    // shows through.
    Widget()->setAttribute(Qt::WA_TranslucentBackground);
}

void Label::SetCaption(std::u16string caption)
{
    caption_ = std::move(caption);
    if (autoSize_) SizeToCaption();
    Widget()->update();
    // Comes last, when the new caption and any new size are already in place.
    detail::NotifyTextChanged(Widget());
}

void Label::SetAutoSize(bool on)
{
    // Turning it off leaves the label at its present size.
    autoSize_ = on;
    if (on) SizeToCaption();
}

void Label::Fit()
{
    SizeToCaption();
    // Ends auto size even if it was on before, so later changes of caption or font leave the size
    // alone.
    autoSize_ = false;
}

void Label::SetAlignment(Alignment alignment)
{
    alignment_ = alignment;
    Widget()->update();
}

void Label::SetTransparent(bool on)
{
    transparent_ = on;
    Widget()->update();
}

void Label::SetBorder(bool on)
{
    border_ = on;
    Widget()->update();
}

// Measures with the widget's own font, the one paintEvent draws with.
float Label::TextWidth(std::u16string_view text) const { return detail::TextWidthTwips(Widget()->font(), text); }

float Label::TextHeight(std::u16string_view text) const { return detail::TextHeightTwips(Widget()->font(), text); }

void Label::FontChanged()
{
    if (autoSize_) SizeToCaption();
}

// The measure goes from twips to pixels and back: a caption 40.2 pixels wide gives a label 41
// pixels wide.
void Label::SizeToCaption()
{
    // Whole pixels, rounded up, so that the last letter is never clipped.
    const float width = std::ceil(TextWidth(caption_) / TwipsPerPixel) * TwipsPerPixel;
    const float height = std::ceil(TextHeight(caption_) / TwipsPerPixel) * TwipsPerPixel;
    SetSizeFromContent(width, height);
}

}  // namespace toolkit
