// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>

#include "toolkit/DrawingBox.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"

using namespace toolkit;

namespace {

// Exercises the toolkit's drawing box in two ways: by reading back the text runs and lines it
// records, and by grabbing the widget and looking at single pixels. Each test starts from a fresh
// white box on its own form. Positions and sizes are given in units of which 15 make one pixel, so
// the 6000 by 3000 box grabs as 400 by 200 pixels. Expected pixel positions come from dividing the
// drawn coordinates by 15.
class DrawingBoxTest : public testing::Test {
protected:
    // The form is larger than the box, so the tests that grow the box to 9000 wide still work on
    // the same parent. The white background and Arial 12 set here are the values later
    // expectations compare with.
    DrawingBoxTest() : form(clock), box(form)
    {
        form.SetWidth(9000);
        form.SetHeight(6000);
        box.Move(300, 300, 6000, 3000);
        box.SetBackColor({255, 255, 255});
        box.SetFont({u"Arial", 12});
    }
    // Renders the widget into an image by itself, so tests that never show the form can check
    // pixels too.
    QImage Grab() { return box.Widget()->grab().toImage(); }

    // Declaration order matters: the form is built from the clock and the box from the form, and
    // they are destroyed in the reverse order.
    ManualClock clock;
    Form form;
    DrawingBox box;
};

TEST_F(DrawingBoxTest, PrintingAdvancesTheCurrentPositionOnTheSameLine)
{
    box.Print(u"ab");
    EXPECT_FLOAT_EQ(box.CurrentX(), box.TextWidth(u"ab"));
    EXPECT_EQ(box.CurrentY(), 0);
    box.Print(u"cd");
    // The position is now the sum of two float widths, hence a tolerance instead of an exact
    // comparison.
    EXPECT_NEAR(box.CurrentX(), box.TextWidth(u"ab") + box.TextWidth(u"cd"), 0.01);
    EXPECT_EQ(box.CurrentY(), 0);
}

TEST_F(DrawingBoxTest, ALineBreakReturnsToTheLeftOfTheNextLine)
{
    // Starting at 450 shows that a line break returns to 0 and not to where the line began: only
    // the first run is expected at 450.
    box.SetCurrentX(450);
    box.PrintLine(u"first");
    EXPECT_EQ(box.CurrentX(), 0);
    EXPECT_FLOAT_EQ(box.CurrentY(), box.TextHeight(u"I"));
    box.Print(u"x\ry");  // a carriage return inside a text starts a new line too
    EXPECT_FLOAT_EQ(box.CurrentX(), box.TextWidth(u"y"));
    EXPECT_FLOAT_EQ(box.CurrentY(), 2 * box.TextHeight(u"I"));
    const std::vector<std::u16string> lines{u"first", u"x", u"y"};
    EXPECT_EQ(box.PrintedLines(), lines);
    EXPECT_EQ(box.PrintedRuns()[0].left, 450);
    EXPECT_EQ(box.PrintedRuns()[2].left, 0);
}

TEST_F(DrawingBoxTest, RunsKeepTheirColourAndPlaceAndEmptyLinesCount)
{
    box.SetForeColor({192, 0, 0});
    box.Print(u"6");
    box.SetForeColor({0, 0, 128});
    box.PrintLine(u" et");
    box.PrintLine();
    // Moving down by hand shifts where the next run is placed without counting as a line: its top
    // is two text heights plus 100, its line number still 2.
    box.SetCurrentY(box.CurrentY() + 100);
    box.Print(u"fin");
    const auto& runs = box.PrintedRuns();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].colour, (Rgb{192, 0, 0}));
    EXPECT_EQ(runs[1].colour, (Rgb{0, 0, 128}));
    EXPECT_FLOAT_EQ(runs[1].left, box.TextWidth(u"6"));
    EXPECT_EQ(runs[1].line, 0);
    EXPECT_EQ(runs[2].line, 2);
    EXPECT_FLOAT_EQ(runs[2].top, 2 * box.TextHeight(u"I") + 100);
    const std::vector<std::u16string> lines{u"6 et", u"", u"fin"};
    EXPECT_EQ(box.PrintedLines(), lines);
}

TEST_F(DrawingBoxTest, RunsKeepTheFontTheyWerePrintedIn)
{
    box.SetFontUnderline(true);
    box.PrintLine(u"titre");
    box.SetFontUnderline(false);
    box.SetFontBold(true);
    box.SetFontItalic(true);
    box.SetFontSize(14);
    box.Print(u"gras");
    const auto& runs = box.PrintedRuns();
    ASSERT_EQ(runs.size(), 2u);
    // The three flags are bold, italic and underline, in that order. The first run must keep size
    // 12 and its underline although the box's font changed after it was printed.
    EXPECT_EQ(runs[0].font, (Font{u"Arial", 12, false, false, true}));
    EXPECT_EQ(runs[1].font, (Font{u"Arial", 14, true, true, false}));
}

TEST_F(DrawingBoxTest, TheLinesAreReadWithTheSentencesTheyEndAndTheControlsTheyPointTo)
{
    Label drawing(form);
    drawing.SetAccessibleName(u"Sur le dessin, une flèche");
    Label undescribed(form);
    box.PrintLine(u"   tu écris 6 et tu retiens 5");
    // The line break has already moved to a new line, so the sentence end must apply to the line
    // just finished, not to the empty one that follows.
    box.EndSentence();
    box.Print(u"   tu calcules 7 × 2");
    box.EndSentence();  // the line printed last, not yet ended
    box.PrintLine();
    box.PrintLine(u"   et tu trouves 56.");
    box.EndSentence();  // already ends with a stop
    box.PrintLine(u"Observe le dessin ci-contre.");
    box.PointsTo(drawing);
    box.PrintLine(u"Observe l'autre dessin.");
    box.PointsTo(undescribed);  // no description: the line is read as it is
    const std::u16string shown = u"   tu écris 6 et tu retiens 5\n   tu calcules 7 × 2\n   et tu trouves 56.\n"
                                 u"Observe le dessin ci-contre.\nObserve l'autre dessin.";
    EXPECT_EQ(box.ShownText(), shown);
    // The text read differs from the text shown in two ways: a stop is added where an ended
    // sentence lacks one, and a line pointing to a described control is replaced by that control's
    // accessible name.
    EXPECT_EQ(box.ReadText(), u"   tu écris 6 et tu retiens 5.\n   tu calcules 7 × 2.\n   et tu trouves 56.\n"
                              u"Sur le dessin, une flèche\nObserve l'autre dessin.");
    EXPECT_TRUE(box.ReadsInPlace(drawing));
    EXPECT_FALSE(box.ReadsInPlace(undescribed));
    box.Clear();
    // The same words printed after a clear are read as they stand, which shows that the link to
    // the drawing went with the old lines.
    box.PrintLine(u"Observe le dessin ci-contre.");
    EXPECT_EQ(box.ReadText(), u"Observe le dessin ci-contre.");
    EXPECT_FALSE(box.ReadsInPlace(drawing));
}

TEST_F(DrawingBoxTest, ClearingErasesAndGoesBackToTheTopLeft)
{
    box.PrintLine(u"text");
    box.Print(u"more");
    box.Clear();
    EXPECT_EQ(box.CurrentX(), 0);
    EXPECT_EQ(box.CurrentY(), 0);
    EXPECT_TRUE(box.PrintedLines().empty());
    const QImage image = Grab();
    // Samples every third pixel in both directions and stops at the first one that is not
    // background.
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) ASSERT_EQ(image.pixelColor(x, y), QColor(255, 255, 255));
}

TEST_F(DrawingBoxTest, TheLinesDrawnAreRecordedWithTheirPenUntilTheNextClear)
{
    box.SetPenWidth(2);
    box.DrawLine(100, 200, 300, 400, {255, 0, 0});
    box.SetPenWidth(1);
    box.SetPenStyle(PenStyle::Dotted);
    box.DrawLine(0, 50, 6000, 50, {0, 0, 255});
    const auto& lines = box.DrawnLines();
    ASSERT_EQ(lines.size(), 2u);
    // The first line must still report width 2 and a solid style, although the pen was changed
    // before the second one was drawn.
    EXPECT_EQ(lines[0].x1, 100);
    EXPECT_EQ(lines[0].y1, 200);
    EXPECT_EQ(lines[0].x2, 300);
    EXPECT_EQ(lines[0].y2, 400);
    EXPECT_EQ(lines[0].colour, (Rgb{255, 0, 0}));
    EXPECT_EQ(lines[0].penWidth, 2);
    EXPECT_EQ(lines[0].penStyle, PenStyle::Solid);
    EXPECT_EQ(lines[1].penWidth, 1);
    EXPECT_EQ(lines[1].penStyle, PenStyle::Dotted);
    box.Clear();
    EXPECT_TRUE(box.DrawnLines().empty());
}

TEST_F(DrawingBoxTest, AKeptDrawingSurvivesARepaintAndAHideShow)
{
    form.Show();
    box.SetKeptDrawing(true);
    box.SetPenWidth(3);
    // Height 1500 is pixel row 100, so the pixel checked at (200, 100) lies in the middle of this
    // line, well away from the text at the top left.
    box.DrawLine(0, 1500, 6000, 1500, {255, 0, 0});
    box.SetForeColor({0, 0, 0});
    box.SetCurrentX(0);
    box.SetCurrentY(0);
    box.Print(u"MMMM");
    box.SetKeptDrawing(false);
    auto check = [&] {
        const QImage image = Grab();
        EXPECT_EQ(image.pixelColor(200, 100), QColor(255, 0, 0));
        int dark = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 60; ++x) dark += image.pixelColor(x, y).lightness() < 100;
        EXPECT_GT(dark, 20);  // the printed letters are there
    };
    check();
    box.Hide();
    form.Repaint();
    box.Show();
    form.Repaint();
    check();
}

TEST_F(DrawingBoxTest, ABoxThatGrowsKeepsWhatWasDrawnAndPaintsTheRestInItsBackground)
{
    box.SetBackColor({255, 251, 240});
    box.SetPenWidth(1);
    // Runs along pixel row 10 from column 0 to 100. The other pixel checked, (500, 250), lies
    // outside the former 400 by 200 area and so can only show the background.
    box.DrawLine(0, 150, 1500, 150, {200, 0, 0});
    box.SetWidth(9000);
    box.SetHeight(4500);
    const QImage image = Grab();
    ASSERT_EQ(image.width(), 600);
    EXPECT_EQ(image.pixelColor(50, 10), QColor(200, 0, 0));
    EXPECT_EQ(image.pixelColor(500, 250), QColor(255, 251, 240));

    DrawingBox never(form);  // nothing drawn: its background still shows
    never.Move(0, 0, 600, 600);
    never.SetBackColor({0, 128, 0});
    EXPECT_EQ(never.Widget()->grab().toImage().pixelColor(20, 20), QColor(0, 128, 0));
}

TEST_F(DrawingBoxTest, WhatWasDrawnOutsideASizeGivenForAMomentShowsAgainWhenTheSizeComesBack)
{
    form.Show();
    box.SetPenWidth(1);
    // This line falls on pixel column 380 and the next one on row 180, both outside the 200 by 100
    // pixels the box is shrunk to below.
    box.DrawLine(5700, 0, 5700, 3000, {200, 0, 0});
    box.DrawLine(0, 2700, 6000, 2700, {0, 0, 200});
    box.SetWidth(3000);
    box.SetHeight(1500);
    box.SetWidth(6000);
    box.SetHeight(3000);
    const QImage image = Grab();
    ASSERT_EQ(image.width(), 400);
    EXPECT_EQ(image.pixelColor(380, 50), QColor(200, 0, 0));
    EXPECT_EQ(image.pixelColor(50, 180), QColor(0, 0, 200));
    // Only what is shown is saved, at the box's present size.
    box.SetWidth(3000);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("petite.png"));
    ASSERT_TRUE(box.SavePicture(chemin.toStdU16String()));
    EXPECT_EQ(QImage(chemin).size(), QSize(200, 200));
}

TEST_F(DrawingBoxTest, TheBorderIsOutsideTheInnerArea)
{
    EXPECT_EQ(box.InnerWidth(), 6000);
    box.SetBorder(true);
    // The border takes one pixel, 15 units, on each side, which leaves 5970 of 6000.
    EXPECT_EQ(box.InnerWidth(), 6000 - 2 * 15);
    EXPECT_EQ(box.InnerHeight(), 3000 - 2 * 15);
    Label inside(box);
    inside.Move(0, 0);
    // A child's origin is the inner area's corner, so position 0, 0 is one pixel in from the
    // widget's own corner.
    EXPECT_EQ(inside.Widget()->pos(), QPoint(1, 1));
}

TEST_F(DrawingBoxTest, ShownIsTheControlsOwnFlag)
{
    Label inside(box, u"x");
    box.Hide();
    // Hiding the parent leaves the child's flag alone, and showing it again below does not bring
    // back a child hidden on its own.
    EXPECT_TRUE(inside.IsShown());
    EXPECT_FALSE(box.IsShown());
    inside.Hide();
    box.Show();
    EXPECT_FALSE(inside.IsShown());
}

TEST_F(DrawingBoxTest, TextSizesFollowTheFont)
{
    const float small = box.TextWidth(u"1234");
    box.SetFontSize(24);
    // Doubling the size from 12 to 24 should about double the width; the tolerance allows for
    // glyph widths that do not scale exactly.
    EXPECT_NEAR(box.TextWidth(u"1234") / small, 2.0, 0.15);
    EXPECT_FLOAT_EQ(box.TextHeight(u"a\rb"), 2 * box.TextHeight(u"a"));
}

TEST_F(DrawingBoxTest, DottedAndSolidRectanglesAreDrawn)
{
    box.SetPenWidth(1);
    box.SetPenStyle(PenStyle::Solid);
    box.DrawRectangle(150, 150, 1500, 1500, {0, 192, 0});
    const QImage image = Grab();
    EXPECT_EQ(image.pixelColor(10, 50), QColor(0, 192, 0));
    // The middle of the rectangle stays white: only its outline is drawn.
    EXPECT_EQ(image.pixelColor(50, 50), QColor(255, 255, 255));
    box.SetPenStyle(PenStyle::Dotted);
    box.DrawLine(0, 2250, 3000, 2250, {0, 0, 0});
    const QImage dotted = Grab();
    int on = 0, off = 0;
    // Walks along pixel row 150, where the line was drawn. Needing many pixels both on and off
    // rules out a solid line as well as a missing one.
    for (int x = 0; x < 190; ++x) (dotted.pixelColor(x, 150) == QColor(0, 0, 0) ? on : off)++;
    EXPECT_GT(on, 20);
    EXPECT_GT(off, 20);
}

// A box with only outlines drawn in it paints them without a picture of its own; once its
// picture is made, it must show the same pixels, also for an outline drawn partly beyond the
// box and shown when the box grows.
TEST_F(DrawingBoxTest, OutlinesShowTheSameWithOrWithoutThePicture)
{
    DrawingBox avecImage(form);
    avecImage.Move(300, 300, 6000, 3000);
    avecImage.SetBackColor({255, 255, 255});
    auto dessine = [](DrawingBox& b) {
        b.SetPenWidth(3);
        b.DrawRectangle(15, 150, 5985, 2850, {200, 204, 255});
        b.SetPenWidth(1);
        b.DrawRectangle(15, 150, 5985, 2850, {149, 157, 255});
        // Starts at pixel (300, 100) and runs past the right and bottom edges of the 400 by 200
        // box, so its top edge is visible at column 350 but not at column 500.
        b.DrawRectangle(4500, 1500, 9000, 4500, {192, 0, 0});
    };
    dessine(box);
    dessine(avecImage);
    QTemporaryDir dossier;
    // Saving is the only step that differs between the two boxes, so any difference between the
    // grabs below comes from it.
    ASSERT_TRUE(avecImage.SavePicture(dossier.filePath(QStringLiteral("a.png")).toStdU16String()));
    EXPECT_EQ(Grab(), avecImage.Widget()->grab().toImage());
    EXPECT_EQ(Grab().pixelColor(350, 100), QColor(192, 0, 0));

    for (DrawingBox* b : {&box, &avecImage}) {
        b->SetWidth(9000);
        b->SetHeight(4500);
    }
    const QImage grandie = Grab();
    EXPECT_EQ(grandie, avecImage.Widget()->grab().toImage());
    // What lay beyond the box when it was drawn was never drawn.
    EXPECT_EQ(grandie.pixelColor(500, 100), QColor(255, 255, 255));

    box.Clear();
    // Pixel (1, 10) was a corner of the first two outlines, so background here shows that the
    // clear also dropped outlines painted without a picture.
    EXPECT_EQ(Grab().pixelColor(1, 10), QColor(255, 255, 255));
}

}  // namespace
