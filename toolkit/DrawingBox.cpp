// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/DrawingBox.h"

#include <QCloseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "toolkit/detail/Accessibility.h"
#include "toolkit/detail/QtBridge.h"
#include "toolkit/detail/Screen.h"
#include "toolkit/detail/Widgets.h"

namespace toolkit {

namespace detail {

// An outline drawn before the box needed a picture of its own, within the size the picture
// would have had then.
struct Outline {
    QRectF rect;
    QPen pen;
    QRect within;
};

// Whether the stroke of the outline may touch the region: the region reaches out of what the
// stroke leaves inside it, and into what it covers.
bool Crosses(const Outline& o, const QRegion& region)
{
    const qreal reach = o.pen.widthF() / 2 + 1;
    const QRect outer = o.rect.adjusted(-reach, -reach, reach, reach).toAlignedRect();
    const QRectF inner = o.rect.adjusted(reach, reach, -reach, -reach);
    for (const QRect& r : region)
        if (r.intersects(outer) && !inner.contains(QRectF(r))) return true;
    return false;
}

struct Picture {
    QImage image;
    // A box that only has outlines drawn in it, as the window's frame, keeps them as they are
    // drawn rather than in a picture as large as the box: the picture is made, the outlines
    // drawn into it in their order, only once something else is drawn or the pixels are read.
    std::vector<Outline> outlines;

    // Draws the outlines, or of them only those that cross `region` when one is given: a
    // child control repainted inside the frame does not stroke the whole frame again.
    void DrawOutlines(QPainter& painter, const QRegion* region = nullptr) const
    {
        painter.setBrush(Qt::NoBrush);
        for (const Outline& o : outlines) {
            if (region != nullptr && !Crosses(o, *region)) continue;
            // Only the part of the outline in what is repainted is drawn: the rest would be
            // cut away anyway, pixel by pixel.
            painter.setClipRect(region != nullptr ? o.within.intersected(region->boundingRect()) : o.within);
            if (o.pen.widthF() <= 1) {
                painter.setPen(o.pen);
                painter.drawRect(o.rect);
                continue;
            }
            // A wide outline with square corners is the band between two rectangles: four
            // fills, which touch only the rows and columns they cover.
            const qreal h = o.pen.widthF() / 2;
            const QRectF outer = o.rect.adjusted(-h, -h, h, h);
            const QRectF inner = o.rect.adjusted(h, h, -h, -h);
            const QBrush brush = o.pen.brush();
            painter.fillRect(QRectF(outer.left(), outer.top(), outer.width(), inner.top() - outer.top()), brush);
            painter.fillRect(QRectF(outer.left(), inner.bottom(), outer.width(), outer.bottom() - inner.bottom()),
                             brush);
            painter.fillRect(QRectF(outer.left(), inner.top(), inner.left() - outer.left(), inner.height()), brush);
            painter.fillRect(QRectF(inner.right(), inner.top(), outer.right() - inner.right(), inner.height()), brush);
        }
        painter.setClipping(false);
    }
};

void SurfaceWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (box == nullptr) return;
    const int border = box->BorderPixels();
    // A box that was never drawn into has no picture of its own: its background is enough.
    if (box->picture_->image.isNull()) {
        const QColor background = ToQColor(box->Control::BackColor());
        for (const QRect& r : event->region()) painter.fillRect(r, background);
        if (!box->picture_->outlines.empty()) {
            painter.save();
            painter.translate(border, border);
            const QRegion region = event->region().translated(-border, -border);
            box->picture_->DrawOutlines(painter, &region);
            painter.restore();
        }
    } else {
        // The repainted region is seldom one rectangle: the controls on the box are cut out of
        // it. Through such a region the raster engine copies the picture line by line in its
        // pool of threads, and waking them costs more than the copy. Rectangle by rectangle,
        // each part of the picture is one plain copy on this thread.
        for (const QRect& r : event->region()) {
            painter.setClipRect(r);
            painter.drawImage(QPoint(border, border), box->picture_->image);
        }
        painter.setClipping(false);
    }
    if (border > 0) {
        painter.setPen(QColor(100, 100, 100));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void SurfaceWidget::resizeEvent(QResizeEvent*)
{
    if (box != nullptr) box->ResizePicture();
    if (resized) resized();
    if (moved) moved();
}

void SurfaceWidget::moveEvent(QMoveEvent*)
{
    if (moved) moved();
}

void SurfaceWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && stateChanged) stateChanged();
}

void SurfaceWidget::closeEvent(QCloseEvent* event)
{
    if (closed) closed();
    event->accept();
}

}  // namespace detail

namespace {
QImage NewPicture(QSize logical, qreal ratio, Rgb background)
{
    QImage image(logical * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // 96 dots per inch, the resolution the point sizes of the fonts are meant for.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(detail::ToQColor(background));
    return image;
}
}  // namespace

DrawingBox::DrawingBox(Container& parent)
    : Control(parent, new detail::SurfaceWidget(parent.HostWidget())), picture_(std::make_unique<detail::Picture>())
{
    Surface()->box = this;
    Surface()->setAttribute(Qt::WA_OpaquePaintEvent);
}

DrawingBox::DrawingBox(Container& owner, TopLevel)
    : Control(owner, new detail::SurfaceWidget(nullptr)), picture_(std::make_unique<detail::Picture>())
{
    Surface()->box = this;
    Surface()->setAttribute(Qt::WA_OpaquePaintEvent);
}

DrawingBox::~DrawingBox()
{
    if (Surface() != nullptr) Surface()->box = nullptr;
}

detail::SurfaceWidget* DrawingBox::Surface() const { return static_cast<detail::SurfaceWidget*>(Widget()); }

Form& DrawingBox::OwnerForm() { return Parent().OwnerForm(); }

QWidget* DrawingBox::HostWidget() const { return Widget(); }

void DrawingBox::SetBackColor(Rgb colour)
{
    // As on the platform the programs were designed for, a new background erases the picture.
    Control::SetBackColor(colour);
    if (!picture_->image.isNull()) picture_->image.fill(detail::ToQColor(colour));
    picture_->outlines.clear();
    runs_.clear();
    lines_.clear();
    sentenceEnds_.clear();
    pointers_.clear();
    line_ = 0;
    Widget()->update();
}

void DrawingBox::SetBorder(bool on)
{
    border_ = on;
    ResizePicture();
    Widget()->update();
}

float DrawingBox::InnerWidth() const
{
    if (Widget()->isWindow()) return detail::ToTwips(Widget()->width());
    return std::max(0.0f, Width() - 2.0f * BorderPixels() * TwipsPerPixel);
}

float DrawingBox::InnerHeight() const
{
    if (Widget()->isWindow()) return detail::ToTwips(Widget()->height());
    return std::max(0.0f, Height() - 2.0f * BorderPixels() * TwipsPerPixel);
}

QSize DrawingBox::PictureSize() const
{
    const int border = BorderPixels();
    return {std::max(1, Widget()->width() - 2 * border), std::max(1, Widget()->height() - 2 * border)};
}

void DrawingBox::ResizePicture()
{
    QImage& image = picture_->image;
    if (image.isNull()) return;
    const qreal ratio = Widget()->devicePixelRatioF();
    // A box may be smaller only for a moment, as a window put back to its size is: the picture
    // does not shrink, so what was drawn beyond the smaller size shows again when the size comes
    // back. What it keeps beyond its size is bounded by the screen, where a box asked for a
    // moment to be far larger than any screen is never shown at that size.
    QSize kept = image.deviceIndependentSize().toSize();
    kept = kept.boundedTo(detail::UsableScreenSize(Widget()->screen()));
    const QSize size = PictureSize().expandedTo(kept);
    if (image.size() == size * ratio) return;
    QImage resized = NewPicture(size, ratio, Control::BackColor());
    QPainter painter(&resized);
    painter.drawImage(QPoint(0, 0), image);
    painter.end();
    image = std::move(resized);
}

QImage& DrawingBox::Picture() const
{
    QImage& image = picture_->image;
    if (image.isNull()) {
        // As large as the picture would have grown since the first outline was drawn.
        QSize size = PictureSize();
        for (const detail::Outline& o : picture_->outlines) size = size.expandedTo(o.within.size());
        size = size.boundedTo(detail::UsableScreenSize(Widget()->screen())).expandedTo(PictureSize());
        image = NewPicture(size, Widget()->devicePixelRatioF(), Control::BackColor());
        if (!picture_->outlines.empty()) {
            QPainter painter(&image);
            picture_->DrawOutlines(painter);
            picture_->outlines.clear();
        }
    }
    return image;
}

float DrawingBox::TextWidth(std::u16string_view text) const { return detail::TextWidthTwips(Widget()->font(), text); }

float DrawingBox::TextHeight(std::u16string_view text) const { return detail::TextHeightTwips(Widget()->font(), text); }

void DrawingBox::PrintPiece(std::u16string_view piece)
{
    if (piece.empty()) return;
    QPainter painter(&Picture());
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(Widget()->font());
    painter.setPen(detail::ToQColor(ForeColor()));
    const QFontMetricsF metrics(Widget()->font());
    painter.drawText(QPointF(detail::ToPixelsF(currentX_), detail::ToPixelsF(currentY_) + metrics.ascent()),
                     detail::ToQString(piece));
    runs_.push_back({line_, currentX_, currentY_, ForeColor(), std::u16string(piece), GetFont()});
    currentX_ += TextWidth(piece);
    Widget()->update();
    detail::NotifyTextChanged(Widget());
}

void DrawingBox::Print(std::u16string_view text)
{
    const QStringList lines = detail::SplitLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            currentX_ = 0;
            currentY_ += TextHeight(u"");
            ++line_;
        }
        PrintPiece(detail::FromQString(lines[i]));
    }
}

void DrawingBox::PrintLine(std::u16string_view text)
{
    Print(text);
    currentX_ = 0;
    currentY_ += TextHeight(u"");
    ++line_;
}

void DrawingBox::Clear()
{
    if (!picture_->image.isNull()) picture_->image.fill(detail::ToQColor(Control::BackColor()));
    picture_->outlines.clear();
    runs_.clear();
    lines_.clear();
    sentenceEnds_.clear();
    pointers_.clear();
    line_ = 0;
    currentX_ = 0;
    currentY_ = 0;
    Widget()->update();
    detail::NotifyTextChanged(Widget());
}

namespace {
QPen MakePen(Rgb colour, int width, PenStyle style)
{
    QPen pen(detail::ToQColor(colour));
    pen.setWidth(width);
    pen.setStyle(style == PenStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
    pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}
}  // namespace

void DrawingBox::DrawLine(float x1, float y1, float x2, float y2, Rgb colour)
{
    QPainter painter(&Picture());
    painter.setPen(MakePen(colour, penWidth_, penStyle_));
    painter.drawLine(QPointF(detail::ToPixelsF(x1), detail::ToPixelsF(y1)),
                     QPointF(detail::ToPixelsF(x2), detail::ToPixelsF(y2)));
    lines_.push_back({x1, y1, x2, y2, colour, penWidth_, penStyle_});
    currentX_ = x2;
    currentY_ = y2;
    Widget()->update();
}

void DrawingBox::DrawRectangle(float x1, float y1, float x2, float y2, Rgb colour)
{
    const QRectF rect = QRectF(QPointF(detail::ToPixelsF(x1), detail::ToPixelsF(y1)),
                               QPointF(detail::ToPixelsF(x2), detail::ToPixelsF(y2)))
                            .normalized();
    const QPen pen = MakePen(colour, penWidth_, penStyle_);
    if (picture_->image.isNull()) {
        picture_->outlines.push_back({rect, pen, QRect(QPoint(0, 0), PictureSize())});
    } else {
        QPainter painter(&picture_->image);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
    }
    currentX_ = x2;
    currentY_ = y2;
    Widget()->update();
}

std::vector<std::u16string> DrawingBox::PrintedLines() const
{
    int count = line_;
    for (const PrintedRun& run : runs_) count = std::max(count, run.line + 1);
    std::vector<std::u16string> lines(static_cast<std::size_t>(count));
    for (const PrintedRun& run : runs_) lines[static_cast<std::size_t>(run.line)] += run.text;
    return lines;
}

bool DrawingBox::SavePicture(const std::u16string& path) const
{
    const QImage& image = Picture();
    return image.copy(QRect(QPoint(0, 0), PictureSize() * image.devicePixelRatio()))
        .save(detail::ToQString(path), "PNG");
}

std::u16string DrawingBox::ShownText() const
{
    std::u16string text;
    for (const std::u16string& line : PrintedLines()) {
        if (!text.empty()) text += u'\n';
        text += line;
    }
    return text;
}

namespace {

// The line printed last: the one before the position, once a line was ended.
int LastLine(int line, const std::vector<DrawingBox::PrintedRun>& runs)
{
    int last = line - 1;
    for (const DrawingBox::PrintedRun& run : runs) last = std::max(last, run.line);
    return last;
}

bool EndsWithStop(std::u16string_view line)
{
    while (!line.empty() && (line.back() == u' ' || line.back() == u'\u00A0')) line.remove_suffix(1);
    return !line.empty() && std::u16string_view(u".!?:;,").find(line.back()) != std::u16string_view::npos;
}

}  // namespace

void DrawingBox::EndSentence()
{
    if (const int last = LastLine(line_, runs_); last >= 0) sentenceEnds_.push_back(last);
}

void DrawingBox::PointsTo(const Control& described)
{
    if (const int last = LastLine(line_, runs_); last >= 0) pointers_.emplace_back(last, &described);
}

bool DrawingBox::ReadsInPlace(const Control& described) const
{
    return std::any_of(pointers_.begin(), pointers_.end(), [&](const auto& p) {
        return p.second == &described && !described.AccessibleName().empty();
    });
}

std::u16string DrawingBox::ReadText() const
{
    const std::vector<std::u16string> lines = PrintedLines();
    std::u16string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int line = static_cast<int>(i);
        std::u16string read = lines[i];
        for (const auto& [at, described] : pointers_)
            if (at == line && !described->AccessibleName().empty()) read = described->AccessibleName();
        if (std::find(sentenceEnds_.begin(), sentenceEnds_.end(), line) != sentenceEnds_.end() && !EndsWithStop(read))
            read += u'.';
        if (i > 0) text += u'\n';
        text += read;
    }
    return text;
}

}  // namespace toolkit
