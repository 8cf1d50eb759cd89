// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <vector>

#include "toolkit/AnswerBox.h"
#include "toolkit/Button.h"
#include "toolkit/ComboBox.h"
#include "toolkit/DrawingBox.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/TextBox.h"

using namespace toolkit;

namespace {

// Drives the controls on a shown form with simulated Qt keys and mouse events, then checks their
// text and which handlers ran. The fixture gives each test a fresh clock and form; the test adds
// its controls, and handlers record what they receive in local counters and lists. Keys enter
// through the form's window and so depend on the focus set beforehand, while mouse events are sent
// straight to a chosen widget.
class PanelControlsTest : public testing::Test {
protected:
    PanelControlsTest() : form(clock)
    {
        form.SetWidth(9000);
        form.SetHeight(6000);
        // Showing the form creates its native window; until then windowHandle() is null and
        // Window() has nothing to send keys to.
        form.Show();
    }
    QWindow* Window() { return form.Surface().Widget()->windowHandle(); }
    // Types through the window, which hands the keys to the focused control.
    void Type(const char* text)
    {
        // Each character is a full press and release, so a handler for key releases runs once per
        // character.
        for (const char* c = text; *c != 0; ++c) QTest::keyClick(Window(), *c);
    }

    // Declared before the form because members are built in this order and the form's constructor
    // takes the clock; it also outlives the form.
    ManualClock clock;
    Form form;
};

void MoveOver(QWidget* widget, QPoint where)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(where), widget->mapToGlobal(QPointF(where)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // Delivered at once, with no search for the widget under the point. Qt drops a move without
    // buttons when the widget does not track the mouse, and offers one that is not accepted to the
    // parent.
    QApplication::sendEvent(widget, &move);
}

TEST_F(PanelControlsTest, TheTextBoxTakesTypingWithinItsLengthWhileTheAnswerBoxStillRefusesIt)
{
    AnswerBox answer(form);
    TextBox box(form);
    // With room for two characters, "123" leaves "12": the third key changes nothing, so the
    // change handler runs twice while three releases reach the form.
    box.SetMaxLength(2);
    std::vector<std::u16string> seen;
    box.OnChange([&] { seen.push_back(box.Text()); });
    std::vector<int> ups;
    form.OnKeyUp([&](const KeyEvent& k) { ups.push_back(k.code); });

    box.SetFocus();
    Type("123");
    EXPECT_EQ(box.Text(), u"12");
    EXPECT_EQ(seen, (std::vector<std::u16string>{u"1", u"12"}));
    EXPECT_EQ(ups.size(), 3u);  // the window still sees every key

    answer.SetFocus();
    Type("45");
    EXPECT_EQ(answer.Text(), u"");
}

TEST_F(PanelControlsTest, AChangeMadeByTheChangeHandlerDoesNotRunItAgain)
{
    TextBox box(form);
    int runs = 0;
    box.OnChange([&] {
        ++runs;
        // Every call makes a different text, so a mere check for equal text would not stop the
        // recursion. One run turns "7" into "x7"; a second would give "xx7".
        box.SetText(u"x" + box.Text());
    });
    box.SetText(u"7");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(box.Text(), u"x7");
}

TEST_F(PanelControlsTest, TheTextBoxCentresItsText)
{
    TextBox box(form);
    box.SetAlignment(Alignment::Center);
    // The cast is unchecked and relies on the box's widget being a QLineEdit. Only the horizontal
    // flag is tested, so the vertical alignment is free.
    EXPECT_TRUE(static_cast<QLineEdit*>(box.Widget())->alignment().testFlag(Qt::AlignHCenter));
}

TEST_F(PanelControlsTest, EnterPressesTheDefaultButtonOnceWhereverTheFocusIs)
{
    TextBox box(form);
    Button first(form, u"Quitter");
    Button second(form, u"OK");
    int firstClicks = 0, secondClicks = 0;
    first.OnClick([&] { ++firstClicks; });
    second.OnClick([&] { ++secondClicks; });
    std::vector<int> ups;
    form.OnKeyUp([&](const KeyEvent& k) { ups.push_back(k.code); });

    first.SetDefault(true);
    box.SetFocus();
    QTest::keyClick(Window(), Qt::Key_Return);
    EXPECT_EQ(firstClicks, 1);
    // Pressing the default button does not swallow the key: the form still gets its release,
    // exactly once.
    EXPECT_EQ(ups, std::vector<int>{vk::Enter});

    // One default button per window: the new one takes the place of the old.
    second.SetDefault(true);
    EXPECT_FALSE(first.IsDefault());
    first.SetFocus();
    // Qt has separate codes for the keypad's Enter and for Return, so both are tried. The focus is
    // on the former default button, yet only the new one may count.
    QTest::keyClick(Window(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(firstClicks, 1);
    EXPECT_EQ(secondClicks, 1);
    // With the focus on the default button itself it still runs once.
    second.SetFocus();
    // Both the focus and the default role could press this button; the count must go from 1 to 2,
    // not 3.
    QTest::keyClick(Window(), Qt::Key_Return);
    EXPECT_EQ(secondClicks, 2);

    // A hidden default button is not pressed.
    second.Hide();
    QTest::keyClick(Window(), Qt::Key_Return);
    EXPECT_EQ(secondClicks, 2);
    // The former default button does not step in for the hidden one.
    EXPECT_EQ(firstClicks, 1);
}

TEST_F(PanelControlsTest, AFixedListShowsTheProgramsTextUntilAnEntryIsChosen)
{
    ComboBox list(form);
    list.SetFixedList(true);
    list.SetText(u"... choisis l'activité ...");
    list.AddItem(u"Activité (1)");
    list.AddItem(u"Activité (2)");
    EXPECT_EQ(list.Text(), u"... choisis l'activité ...");
    int clicks = 0;
    list.OnClick([&] { ++clicks; });
    // Entries count from 0, so 1 picks "Activité (2)". Choosing from code runs the click handler
    // too.
    list.Choose(1);
    EXPECT_EQ(list.Text(), u"Activité (2)");
    EXPECT_EQ(clicks, 1);
    list.SetText(u"... choisis l'activité ...");
    EXPECT_EQ(list.Text(), u"... choisis l'activité ...");
    list.SetFocus();
    Type("zz");
    EXPECT_EQ(list.Text(), u"... choisis l'activité ...");  // no typing into a fixed list
}

TEST_F(PanelControlsTest, AMouseMoveReachesOnlyTheControlUnderTheMouse)
{
    DrawingBox box(form);
    box.Move(600, 600, 6000, 3000);
    // The label sits in the box and the box in the form, so an event the label let through would
    // climb to the other two handlers.
    Label label(box, u"(1) Somme");
    label.Move(300, 300, 2400, 300);
    std::vector<const char*> seen;
    form.OnMouseMove([&](float, float) { seen.push_back("window"); });
    box.OnMouseMove([&](float, float) { seen.push_back("box"); });
    label.OnMouseMove([&](float, float) { seen.push_back("label"); });

    MoveOver(label.Widget(), QPoint(10, 5));
    EXPECT_EQ(seen, std::vector<const char*>{"label"});
    seen.clear();
    MoveOver(box.Widget(), QPoint(300, 150));
    EXPECT_EQ(seen, std::vector<const char*>{"box"});
    seen.clear();
    MoveOver(form.Surface().Widget(), QPoint(5, 5));
    EXPECT_EQ(seen, std::vector<const char*>{"window"});
}

TEST_F(PanelControlsTest, AClickOnALabelIsNotAClickOnItsContainer)
{
    DrawingBox box(form);
    box.Move(600, 600, 6000, 3000);
    Label label(box, u"(1) Somme");
    label.Move(300, 300, 2400, 300);
    int boxClicks = 0, labelClicks = 0;
    box.OnClick([&] { ++boxClicks; });
    label.OnClick([&] { ++labelClicks; });
    // Qt passes an unaccepted press on to the parent widget, so the zero for the box shows that
    // the label keeps the click to itself.
    QTest::mouseClick(label.Widget(), Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(labelClicks, 1);
    EXPECT_EQ(boxClicks, 0);
}

}  // namespace
