// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFontInfo>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <QWidget>

#include "toolkit/AnswerBox.h"
#include "toolkit/Button.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/RoundedShape.h"

using namespace toolkit;

namespace {

// Each test gets a fresh form of 9000 by 6000 twips, which is 600 by 400 pixels at 15 twips to the
// pixel. The clock is declared before the form because members are built in that order and the
// form is constructed from it. The form starts unshown: a test that needs clicks, focus or a drawn
// window shows it itself.
class ControlsTest : public testing::Test {
protected:
    ControlsTest() : form(clock)
    {
        form.SetWidth(9000);
        form.SetHeight(6000);
    }
    ManualClock clock;
    Form form;
};

TEST_F(ControlsTest, TheFontNamesOfTheProgramsFindTheInstalledFreeFonts)
{
    const struct {
        const char16_t* asked;
        const char* installed;
    } cases[] = {{u"Comic Sans MS", "Comic Neue"},
                 {u"Arial", "Liberation Sans"},
                 {u"Times New Roman", "Liberation Serif"},
                 {u"Verdana", "DejaVu Sans"}};
    for (const auto& c : cases) {
        Label l(form, u"x");
        l.SetFontName(c.asked);
        // QFontInfo gives the family really used, where QFont::family() would only repeat the name
        // asked for. The test therefore needs these free fonts installed.
        EXPECT_EQ(QFontInfo(l.Widget()->font()).family().toStdString(), c.installed);
        // A font made by Qt itself from the same name finds the same family.
        EXPECT_EQ(QFontInfo(QFont(QString::fromStdU16String(c.asked))).family().toStdString(), c.installed);
    }
}

TEST_F(ControlsTest, PlacesAreTwipsFromTheContainer)
{
    Label l(form, u"x");
    l.Move(1500, 300, 750, 450);
    // At 15 twips to the pixel, 1500, 300, 750 and 450 become 100, 20, 50 and 30. The control's
    // own getters still answer in twips.
    EXPECT_EQ(l.Widget()->geometry(), QRect(100, 20, 50, 30));
    EXPECT_EQ(l.Left(), 1500);
    EXPECT_EQ(l.Width(), 750);
}

TEST_F(ControlsTest, AnAutoSizedLabelFollowsItsCaptionAndFont)
{
    Label l(form);
    l.SetFont({u"Arial", 12});
    l.SetAutoSize(true);
    l.SetCaption(u"12");
    const float two = l.Width();
    l.SetCaption(u"1234");
    // Twice as many digits should about double the width; 1.8 leaves room for rounding to pixels.
    EXPECT_GT(l.Width(), 1.8 * two);
    EXPECT_GE(l.Width(), l.TextWidth(u"1234"));
    // The label may exceed its text by less than one pixel, which is what rounding up costs: a
    // text of 305 twips would need 21 pixels, or 315 twips.
    EXPECT_LT(l.Width(), l.TextWidth(u"1234") + TwipsPerPixel);
    const float height = l.Height();
    l.SetFontSize(24);
    EXPECT_GT(l.Height(), 1.8 * height);
}

TEST_F(ControlsTest, FittingSizesOnceThenLeavesTheLabelAlone)
{
    Label l(form, u"Tobrel");
    l.Fit();
    const float fitted = l.Width();
    EXPECT_GE(fitted, l.TextWidth(u"Tobrel"));
    l.SetCaption(u"Tobrel 5e, un titre bien plus long");
    // Unlike SetAutoSize(true), Fit leaves no lasting link between caption and size, so the longer
    // title does not widen the label.
    EXPECT_EQ(l.Width(), fitted);
}

TEST_F(ControlsTest, ACarriageReturnStartsANewLineOfTheCaption)
{
    Label l(form);
    l.SetAutoSize(true);
    l.SetCaption(u"\r(1) un\r(2) deux");
    // The caption opens with a carriage return, so its first line is empty and it counts three
    // lines, not two. The 1 taken off is a twip of tolerance for rounding.
    EXPECT_GE(l.Height(), 3 * l.TextHeight(u"x") - 1);
    EXPECT_GE(l.Width(), l.TextWidth(u"(2) deux"));
}

TEST_F(ControlsTest, LabelsReportClicksAndMouseMovesInTwips)
{
    form.Show();
    Label l(form, u"Options");
    l.Move(0, 0, 1500, 450);
    int clicks = 0;
    // No point inside the label gives -1, so a handler that never ran cannot pass for one that
    // did.
    float x = -1, y = -1;
    l.OnClick([&] { ++clicks; });
    l.OnMouseMove([&](float mx, float my) {
        x = mx;
        y = my;
    });
    QTest::mouseClick(l.Widget(), Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(clicks, 1);
    QTest::mouseMove(l.Widget(), QPoint(20, 8));
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 8), QPointF(20, 8), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent runs the handler before it returns, so x and y are set here whatever came of the
    // cursor's move above. The event's 20 and 8 pixels are reported as 300 and 120 twips.
    QApplication::sendEvent(l.Widget(), &move);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 120);
    l.SetEnabled(false);
    QTest::mouseClick(l.Widget(), Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(clicks, 1);  // a disabled choice does not react
}

TEST_F(ControlsTest, TheAnswerBoxShowsItsTextCaretAndSelection)
{
    AnswerBox box(form);
    box.SetMaxLength(2);
    box.SetText(u"( – 12 )");
    EXPECT_EQ(box.Text(), u"( – 12 )");  // the program may write more than the pupil may type
    // Positions count from 0 in UTF-16 units: in "( – 12 )" the 1 is at 4, so a selection of
    // length 2 from there is "12".
    box.SetSelStart(4);
    EXPECT_EQ(box.SelStart(), 4);
    EXPECT_EQ(box.SelText(), u"");
    box.SetSelLength(2);
    EXPECT_EQ(box.SelText(), u"12");
    EXPECT_EQ(box.SelStart(), 4);
    // A start past the end is brought back to the text's length, 8, and setting the start also
    // drops the selection of "12".
    box.SetSelStart(99);
    EXPECT_EQ(box.SelStart(), 8);
    EXPECT_EQ(box.SelLength(), 0);
}

TEST_F(ControlsTest, ButtonsAndListsRunTheirClickHandlers)
{
    form.Show();
    Button b(form, u"&Vu");
    int clicks = 0;
    b.OnClick([&] { ++clicks; });
    QTest::mouseClick(b.Widget(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    b.Click();
    EXPECT_EQ(clicks, 2);
    b.SetDefault(true);
    EXPECT_TRUE(b.IsDefault());

    ComboBox list(form);
    list.SetText(u"... choisis l'activité ...");
    list.AddItem(u"Activité (1)");
    list.AddItem(u"Activité (2)");
    // The prompt is not an item of the list, and adding items must not replace it, although a
    // plain QComboBox selects the first item it receives.
    EXPECT_EQ(list.Text(), u"... choisis l'activité ...");
    std::u16string chosen;
    list.OnClick([&] { chosen = list.Text(); });
    // The index counts from 0, so 1 is the second item. The handler reads the list's text, which
    // must already be the new one when it runs.
    list.Choose(1);
    EXPECT_EQ(chosen, u"Activité (2)");
}

// A box is made cheaply while out of sight (its popup and its line edit wait), and is the same
// box once shown: a fixed list, an editable one, and one made fixed after being written to.
TEST_F(ControlsTest, AComboBoxMadeOutOfSightIsWholeOnceShown)
{
    ComboBox fixed(form);
    fixed.SetFixedList(true);
    fixed.SetFontName(u"Comic Sans MS");
    fixed.SetFontSize(14);
    fixed.AddItem(u"Activité (1)");
    fixed.AddItem(u"Activité (2)");
    fixed.SetText(u"... choisis l'activité ...");
    auto* fixedBox = static_cast<QComboBox*>(fixed.Widget());
    // A fixed list has no line edit, so its prompt, which matches no item, has to be kept and
    // shown by other means.
    EXPECT_EQ(fixedBox->findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(fixed.Text(), u"... choisis l'activité ...");

    ComboBox editable(form);
    editable.SetFontSize(14);
    editable.SetText(u"12");
    ComboBox madeFixed(form);
    // The text is written before the item it names exists and while the box is still editable. It
    // must survive both the adding of items and the change to a fixed list.
    madeFixed.SetText(u"Activité (2)");
    madeFixed.AddItem(u"Activité (1)");
    madeFixed.AddItem(u"Activité (2)");
    madeFixed.SetFixedList(true);

    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Surface().Widget()));
    // The list shows in the box's font.
    EXPECT_EQ(QFontInfo(fixedBox->view()->font()).family(), QFontInfo(fixedBox->font()).family());
    // The font was set before the show, so a popup made later has to take it over: size 14 here,
    // not the default.
    EXPECT_EQ(fixedBox->view()->font().pointSizeF(), fixedBox->font().pointSizeF());
    EXPECT_FALSE(fixedBox->isEditable());
    fixed.Choose(1);
    EXPECT_EQ(fixed.Text(), u"Activité (2)");

    auto* editableBox = static_cast<QComboBox*>(editable.Widget());
    // ASSERT, because the checks after it mean something only for a box that is still editable.
    ASSERT_TRUE(editableBox->isEditable());
    EXPECT_EQ(editable.Text(), u"12");
    EXPECT_EQ(editableBox->view()->font().pointSizeF(), editableBox->font().pointSizeF());

    EXPECT_FALSE(static_cast<QComboBox*>(madeFixed.Widget())->isEditable());
    EXPECT_EQ(madeFixed.Text(), u"Activité (2)");
}

TEST_F(ControlsTest, LosingTheFocusTellsWhichControlTakesIt)
{
    form.Show();
    form.Surface().Widget()->activateWindow();
    // Qt gives the keyboard focus only within an active window. Without this wait, SetFocus might
    // not take effect in time and no loss would be told.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Surface().Widget()));
    AnswerBox box(form);
    Button enter(form, u"(Entrée)");
    Button other(form, u"(Quitter)");
    Control* taker = nullptr;
    int losses = 0;
    box.OnLostFocus([&](Control* next) {
        ++losses;
        taker = next;
    });
    box.SetFocus();
    EXPECT_TRUE(box.HasFocus());
    enter.SetFocus();
    EXPECT_EQ(losses, 1);
    // The handler receives the toolkit's own Control, the very object made above, so callers can
    // compare addresses to learn which button was chosen.
    EXPECT_EQ(taker, &enter);
    box.SetFocus();
    other.SetFocus();
    EXPECT_EQ(taker, &other);
}

TEST_F(ControlsTest, AShapeDrawsItsBorderAndFilling)
{
    form.SetBackColor({200, 204, 255});
    form.Show();
    RoundedShape shape(form);
    // In pixels the shape starts at (10, 10) and measures 200 by 100. The first two points read
    // below are halfway across it, clear of the rounded corners: one 2 pixels under the top edge,
    // the other at mid-height.
    shape.Move(150, 150, 3000, 1500);
    shape.SetBorderColor({255, 255, 255});
    shape.SetBorderWidth(5);
    shape.SetBackColor({224, 224, 224});
    shape.SetFilled(true);
    // grab() draws the form with its children into an image, so the colours are read without a
    // screen capture.
    const QImage image = form.Surface().Widget()->grab().toImage();
    EXPECT_EQ(image.pixelColor(10 + 100, 10 + 2), QColor(255, 255, 255));   // top border
    EXPECT_EQ(image.pixelColor(10 + 100, 10 + 50), QColor(224, 224, 224));  // filling
    EXPECT_EQ(image.pixelColor(5, 5), QColor(200, 204, 255));               // outside
}

}  // namespace

namespace {

TEST_F(ControlsTest, AShownTooltipFollowsItsControlsNewTextAndGoesWhenEmptied)
{
    Label hint(form, u"Relatifs (3) : addition");
    hint.Move(600, 600, 3000, 600);
    Label other(form, u"Maths 5e");
    other.Move(600, 3000, 3000, 600);
    form.Show();
    hint.SetToolTip(u"Tape C pour commencer");
    // Both controls carry the same tooltip text, so the text alone cannot tell whose tooltip is
    // showing.
    other.SetToolTip(u"Tape C pour commencer");
    const QPoint over = hint.Widget()->mapToGlobal(hint.Widget()->rect().center());
    QCursor::setPos(over);
    // The tooltip is shown directly, with no wait for the mouse to rest. The cursor is placed over
    // the label first, as it would be for a real hover.
    QToolTip::showText(over, QStringLiteral("Tape C pour commencer"), hint.Widget());
    ASSERT_TRUE(QToolTip::isVisible());

    // Another control, away from the mouse, leaves the tooltip alone.
    other.SetToolTip(u"Autre chose");
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Tape C pour commencer"));

    hint.SetToolTip(u"Taper C pour passer à la question 2");
    // The new text replaces the old one in place: the tooltip must not vanish until the mouse
    // moves again.
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Taper C pour passer à la question 2"));

    hint.SetToolTip(u"");
    // Qt hides a tooltip after a short delay, so it is looked for only once that has passed.
    QTest::qWait(400);
    EXPECT_FALSE(QToolTip::isVisible());
}

}  // namespace
