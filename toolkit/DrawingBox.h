// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/Control.h"

class QImage;
class QSize;

namespace toolkit {

namespace detail {
class SurfaceWidget;
struct Picture;
}  // namespace detail

// A box that is printed and drawn into, and that may hold other controls.
//
// Printing follows a current position: a print without line break continues on the same
// line, a line break goes back to the left edge of the next line, and a carriage return
// inside a printed text starts a new line too. What is printed and drawn goes into a
// persistent picture, so it survives repaints, hiding and sizes given for a moment. The box
// also keeps the printed runs as text with their colour and font, so that what it shows can
// be read back line by line, with the look of each piece.
class DrawingBox : public Control, public Container {
public:
    explicit DrawingBox(Container& parent);
    // A box inside another box (without this, the copy constructor would be chosen).
    explicit DrawingBox(DrawingBox& parent) : DrawingBox(static_cast<Container&>(parent)) {}
    ~DrawingBox() override;

    // Container
    Form& OwnerForm() override;
    QWidget* HostWidget() const override;
    int BorderPixels() const override { return border_ ? 1 : 0; }
    Rgb BackColor() const override { return Control::BackColor(); }

    void SetBackColor(Rgb colour) override;

    void SetBorder(bool on);
    bool HasBorder() const { return border_; }
    // The drawing area, borders excluded.
    float InnerWidth() const;
    float InnerHeight() const;

    float CurrentX() const { return currentX_; }
    float CurrentY() const { return currentY_; }
    void SetCurrentX(float twips) { currentX_ = twips; }
    void SetCurrentY(float twips) { currentY_ = twips; }

    // Prints at the current position in the fore colour and stays on the same line.
    void Print(std::u16string_view text);
    // Prints, then goes to the start of the next line.
    void PrintLine(std::u16string_view text = u"");
    float TextWidth(std::u16string_view text) const;
    float TextHeight(std::u16string_view text) const;

    // Erases the picture, the printed runs and the drawn lines and puts the position back at the top left.
    void Clear();
    void SetKeptDrawing(bool on) { keptDrawing_ = on; }
    bool KeptDrawing() const { return keptDrawing_; }

    void SetPenWidth(int pixels) { penWidth_ = pixels < 1 ? 1 : pixels; }
    int PenWidth() const { return penWidth_; }
    void SetPenStyle(PenStyle style) { penStyle_ = style; }
    void DrawLine(float x1, float y1, float x2, float y2, Rgb colour);
    void DrawLine(float x1, float y1, float x2, float y2) { DrawLine(x1, y1, x2, y2, ForeColor()); }
    // The outline of the rectangle with these two opposite corners.
    void DrawRectangle(float x1, float y1, float x2, float y2, Rgb colour);

    struct PrintedRun {
        int line;  // counts the line breaks printed since the last clear
        float left;
        float top;
        Rgb colour;
        std::u16string text;
        Font font;  // the box's font when the run was printed (name, size, bold, italic, underline)
    };
    const std::vector<PrintedRun>& PrintedRuns() const { return runs_; }
    // The text of each printed line, runs joined in the order they were printed.
    std::vector<std::u16string> PrintedLines() const;
    // The printed lines, one under the other.
    std::u16string ShownText() const override;

    // What the printed lines mean to a user who listens, where the screen alone does not say
    // it; what is shown stays as it is. The line printed last ends a sentence (a step of a
    // calculation), though the next goes on in small letters; or it points to a control
    // (« Observe le dessin ci-contre »), whose accessible name, its description, is read in
    // its place.
    void EndSentence();
    void PointsTo(const Control& described);
    // Whether a line points to that control, which is then read in the lines.
    bool ReadsInPlace(const Control& described) const;
    // The printed lines as they are read, one under the other, for an announcement.
    std::u16string ReadText() const;

    // The lines drawn since the last clear, so that tests read a picture's geometry.
    struct DrawnLine {
        float x1, y1, x2, y2;
        Rgb colour;
        int penWidth;
        PenStyle penStyle;
    };
    const std::vector<DrawnLine>& DrawnLines() const { return lines_; }

    // The picture as it would be painted, for screenshots and tests.
    bool SavePicture(const std::u16string& path) const;

protected:
    void GeometryChanged() override { ResizePicture(); }

private:
    friend class Form;
    friend class detail::SurfaceWidget;
    struct TopLevel {};
    DrawingBox(Container& owner, TopLevel);
    void PrintPiece(std::u16string_view piece);
    void ResizePicture();
    // The persistent picture, made at the box's size when it is first drawn into and never
    // made smaller.
    QImage& Picture() const;
    QSize PictureSize() const;
    detail::SurfaceWidget* Surface() const;

    std::unique_ptr<detail::Picture> picture_;
    bool border_ = false;
    bool keptDrawing_ = false;
    float currentX_ = 0;
    float currentY_ = 0;
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    int line_ = 0;
    std::vector<PrintedRun> runs_;
    std::vector<DrawnLine> lines_;
    std::vector<int> sentenceEnds_;
    std::vector<std::pair<int, const Control*>> pointers_;
};

}  // namespace toolkit
