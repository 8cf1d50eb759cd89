// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "toolkit/AnswerBox.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/Timer.h"

using namespace toolkit;

namespace {

// Gives the tests the Qt widget behind the form, to send it events and read its focus directly.
QWidget* WindowOf(Form& f) { return f.Surface().Widget(); }

// Shows the form and waits until its window is active, which the tests that send keys through the
// window or move the focus depend on. A failed wait marks the test as failed but returns only from
// this helper.
void ShowActive(Form& f)
{
    f.Show();
    WindowOf(f)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(WindowOf(f)));
}

TEST(Form, SettingTheWidthRunsTheResizeHandlerBeforeReturning)
{
    ManualClock clock;
    Form f(clock);
    std::vector<float> seen;
    f.OnResize([&] { seen.push_back(f.Width()); });
    f.SetWidth(6000);
    // No event loop has run yet, so the handler was called from inside SetWidth, and it already
    // read the new width.
    ASSERT_EQ(seen, std::vector<float>{6000});
    f.SetHeight(4500);
    // The height change is a pass of its own. The inner size below equals the outer one: no border
    // is taken off.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(f.Height(), 4500);
    EXPECT_EQ(f.InnerWidth(), 6000);
    EXPECT_EQ(f.InnerHeight(), 4500);
}

TEST(Form, AResizeInsideTheHandlerNestsAndFinishesFirst)
{
    ManualClock clock;
    Form f(clock);
    std::vector<std::string> trace;
    // Setting 5000 enters the handler, which sets 6000 and so enters it again before the first
    // call is over. The inner call finds 6000, does not correct it and leaves first; the outer one
    // then reads 6000 although it began at 5000. The `w < 6000` test is what ends the nesting.
    f.OnResize([&] {
        const int w = static_cast<int>(f.Width());
        trace.push_back("enter " + std::to_string(w));
        if (w < 6000) f.SetWidth(6000);  // a limit corrected from inside the pass
        trace.push_back("leave " + std::to_string(w) + " sees " + std::to_string(static_cast<int>(f.Width())));
    });
    f.SetWidth(5000);
    const std::vector<std::string> expected{"enter 5000", "enter 6000", "leave 6000 sees 6000", "leave 5000 sees 6000"};
    EXPECT_EQ(trace, expected);
}

TEST(Form, TheWindowSystemsOwnResizeIsNotHandledTwice)
{
    ManualClock clock;
    Form f(clock);
    int passes = 0;
    f.OnResize([&] { ++passes; });
    f.SetWidth(9000);
    f.SetHeight(6000);
    f.Show();  // the first showing runs one pass
    // One pass each for the width, the height and the showing.
    EXPECT_EQ(passes, 3);
    QCoreApplication::processEvents();
    f.SetWidth(9600);
    // Qt's own resize events arrive while events are processed. They must add nothing, so the
    // change to 9600 brings the count from 3 to 4 and no further.
    QCoreApplication::processEvents();
    EXPECT_EQ(passes, 4);
}

TEST(Form, ScreenSizeIsInTwips)
{
    // The test screen is 1024 x 768 pixels.
    EXPECT_EQ(Form::ScreenWidth(), 15360);
    // A pixel is 15 twips here: 1024 x 15 = 15360 and 768 x 15 = 11520.
    EXPECT_EQ(Form::ScreenHeight(), 11520);
    Form::SetScreenSizeForTesting(12000, 9000);
    EXPECT_EQ(Form::ScreenWidth(), 12000);
    EXPECT_EQ(Form::ScreenHeight(), 9000);
    // Zeros drop the override and bring the real screen back. The setting is static, so leaving it
    // in place would change the screen size for later tests in the process, such as the maximising
    // one.
    Form::SetScreenSizeForTesting(0, 0);
    EXPECT_EQ(Form::ScreenWidth(), 15360);
}

TEST(Form, MaximisingAndRestoringRunTheHandlerWithTheNewState)
{
    ManualClock clock;
    Form f(clock);
    f.SetWidth(9000);
    f.SetHeight(6000);
    f.Show();
    std::vector<WindowState> states;
    std::vector<float> widths;
    // The handler is attached after the sizes are set and the form is shown, so those passes are
    // not recorded.
    f.OnResize([&] {
        states.push_back(f.State());
        widths.push_back(f.Width());
    });
    // The window system may answer later: the last pass is the one that counts.
    auto settle = [&](float width) {
        // Events are processed until the last recorded width is the wanted one. After 5 seconds
        // the loop gives up, so a pass that never comes fails the checks below instead of hanging
        // the test.
        QElapsedTimer guard;
        guard.start();
        while ((widths.empty() || widths.back() != width) && guard.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    f.SetWindowState(WindowState::Maximized);
    settle(Form::ScreenWidth());
    // back() on an empty vector is undefined, so the test stops here if no pass came.
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back(), WindowState::Maximized);
    EXPECT_EQ(widths.back(), Form::ScreenWidth());
    f.SetWindowState(WindowState::Normal);
    // 9000 is the width set before maximising; restoring must bring it back.
    settle(9000);
    EXPECT_EQ(states.back(), WindowState::Normal);
    EXPECT_EQ(widths.back(), 9000);
}

TEST(Form, KeysReachTheWindowBeforeTheFocusedControl)
{
    ManualClock clock;
    Form f(clock);
    ComboBox list(f);
    ShowActive(f);
    list.SetFocus();
    std::vector<KeyEvent> downs;
    // The "?" tells a handler that never ran from one that ran and found the list empty.
    std::u16string textWhenSeen = u"?";
    f.OnKeyDown([&](const KeyEvent& k) {
        downs.push_back(k);
        textWhenSeen = list.Text();
    });
    // The key goes to the QWindow, not to the list, so it takes Qt's normal route to the focused
    // control and the form has its chance to see it on the way.
    QTest::keyClick(WindowOf(f)->windowHandle(), Qt::Key_A, Qt::NoModifier);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].code, 65);
    EXPECT_EQ(textWhenSeen, u"");  // the window saw the key first
    EXPECT_EQ(list.Text(), u"a");  // and the control still got it
}

TEST(Form, TheAnswerBoxTakesNoTypingButTheWindowSeesTheKey)
{
    ManualClock clock;
    Form f(clock);
    AnswerBox box(f);
    ShowActive(f);
    box.SetFocus();
    std::vector<KeyEvent> ups;
    f.OnKeyUp([&](const KeyEvent& k) {
        if (k.code != 16) ups.push_back(k);  // the test also presses Shift itself
    });
    QTest::keyClick(WindowOf(f)->windowHandle(), Qt::Key_7, Qt::ShiftModifier, 0);
    ASSERT_EQ(ups.size(), 1u);
    // 55 is the code of the digit 7 and the first flag is Shift. The event names the digit key,
    // whatever character Shift would make of it.
    EXPECT_EQ(ups[0], (KeyEvent{55, true, false, false}));
    EXPECT_EQ(box.Text(), u"");
}

TEST(Form, KeysReachTheWindowEvenWhenItIsNotTheActiveOne)
{
    // Without a window manager no window is active, yet the keys go to the window's
    // focused control.
    ManualClock clock;
    Form f(clock);
    AnswerBox box(f);
    f.Show();
    box.SetFocus();
    // A window remembers its focus widget even while it is not active; the test relies on this, so
    // it is checked first.
    ASSERT_EQ(WindowOf(f)->focusWidget(), box.Widget());
    std::vector<KeyEvent> ups;
    f.OnKeyUp([&](const KeyEvent& k) { ups.push_back(k); });
    QKeyEvent press(QEvent::KeyPress, Qt::Key_4, Qt::NoModifier, 13, 0, 0, QStringLiteral("4"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_4, Qt::NoModifier, 13, 0, 0, QStringLiteral("4"));
    // Sent straight to the box, since an inactive window gives no focus to route the key by.
    QApplication::sendEvent(box.Widget(), &press);
    QApplication::sendEvent(box.Widget(), &release);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].code, 52);
    EXPECT_EQ(box.Text(), u"");
}

TEST(Form, AReleaseReportsTheKeyAsItWentDown)
{
    ManualClock clock;
    Form f(clock);
    ShowActive(f);
    std::vector<KeyEvent> ups;
    f.OnKeyUp([&](const KeyEvent& k) { ups.push_back(k); });
    QWidget* w = WindowOf(f);
    // Shift+( gives 5 on a French keyboard; Shift goes up before the key does.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_5, Qt::ShiftModifier, 14, 0, 0, QStringLiteral("5"));
    // The release has another key, another text and no Shift; only scan code 14 ties it to the
    // press. The form must still report 53, the digit 5, with Shift.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_ParenLeft, Qt::NoModifier, 14, 0, 0, QStringLiteral("("));
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0], (KeyEvent{53, true, false, false}));
}

TEST(Form, AReleaseWithoutAScanCodeReportsTheKeyAsItWentDown)
{
    // A browser gives no scan code, and its release says what the key types once Shift is
    // up: "é" for the key of 2 on a French keyboard.
    ManualClock clock;
    Form f(clock);
    ShowActive(f);
    std::vector<KeyEvent> ups;
    f.OnKeyUp([&](const KeyEvent& k) { ups.push_back(k); });
    QWidget* w = WindowOf(f);
    // All four events have scan code 0, so the release of "é" can be tied to the press of 2 only
    // by what the keys are.
    QKeyEvent shiftDown(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, 0, 0, 0);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_2, Qt::ShiftModifier, 0, 0, 0, QStringLiteral("2"));
    QKeyEvent shiftUp(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, 0, 0, 0);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Eacute, Qt::NoModifier, 0, 0, 0, QStringLiteral("é"));
    for (QKeyEvent* e : {&shiftDown, &press, &shiftUp, &release}) QApplication::sendEvent(w, e);
    // Shift's own release comes first in the list, the digit's second.
    ASSERT_EQ(ups.size(), 2u);
    EXPECT_EQ(ups[1], (KeyEvent{50, true, false, false}));
}

TEST(Form, AutoRepeatedReleasesAreDropped)
{
    ManualClock clock;
    Form f(clock);
    ShowActive(f);
    int downs = 0, ups = 0;
    f.OnKeyDown([&](const KeyEvent&) { ++downs; });
    f.OnKeyUp([&](const KeyEvent&) { ++ups; });
    QWidget* w = WindowOf(f);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, 22, 0, 0, QString(), false);
    QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_Backspace, Qt::NoModifier, 22, 0, 0, QString(), true);
    QKeyEvent repeatDown(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, 22, 0, 0, QString(), true);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Backspace, Qt::NoModifier, 22, 0, 0, QString(), false);
    // This is what a held key sends, the last constructor argument marking the repeats. The
    // repeated press counts, giving two downs; the repeated release does not, giving one up.
    for (QKeyEvent* e : {&press, &repeatUp, &repeatDown, &release}) QApplication::sendEvent(w, e);
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 1);
}

TEST(Form, WaitingUnderAManualClockAdvancesItInsteadOfSleeping)
{
    ManualClock clock(10.0);
    Form f(clock);
    bool waitingSeen = false;
    Timer t(f);
    // At 200 ms the timer would come due well within the 2000 ms wait. A tick during it would set
    // `waitingSeen`, so the flag staying false goes with a wait that runs no program code.
    t.SetInterval(200);
    t.SetEnabled(true);
    t.OnTimer([&] { waitingSeen = f.IsWaiting(); });
    f.WaitWithoutInput(2000);
    // The clock counts in days: 2000 ms is 2 seconds, or 2 / 86400 of a day.
    EXPECT_DOUBLE_EQ(clock.Now(), 10.0 + 2.0 / 86400);
    EXPECT_FALSE(f.IsWaiting());
    EXPECT_FALSE(waitingSeen);
}

TEST(Form, WaitingOnTheSystemClockHoldsInputBackUntilItEnds)
{
    SystemClock clock;
    Form f(clock);
    ShowActive(f);
    int keys = 0, ticks = 0;
    f.OnKeyUp([&](const KeyEvent&) { ++keys; });
    Timer t(f);
    t.OnTimer([&] { ++ticks; });
    t.SetInterval(5);
    t.SetEnabled(true);
    QWindow* window = WindowOf(f)->windowHandle();
    // The shot fires inside the wait below, at about 10 ms of its 150, so the key arrives while
    // input is held back.
    QTimer::singleShot(10, [window] {
        ::qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), false, 1);
        ::qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), false, 1);
    });
    const double before = clock.Now();
    f.WaitWithoutInput(150);
    // The difference in days times 86400 gives seconds; 0.149 instead of 0.150 leaves a
    // millisecond for rounding.
    EXPECT_GE((clock.Now() - before) * 86400, 0.149);
    EXPECT_EQ(keys, 0);   // the key was pressed during the wait
    EXPECT_EQ(ticks, 0);  // and the program's timer did not tick either
    // Stopped before events are processed again, so that only the held key is left to wait for.
    t.SetEnabled(false);
    QElapsedTimer guard;
    guard.start();
    while (keys == 0 && guard.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // The key was kept, not lost, and is delivered once.
    EXPECT_EQ(keys, 1);
}

// Counts the paints of one widget.
class Peintures final : public QObject {
public:
    // The counter watches the widget as an event filter and does not own it. Qt removes the filter
    // by itself when the counter is destroyed.
    explicit Peintures(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++nombre;
        // False lets the event go on to the widget, which still paints as usual.
        return false;
    }
    int nombre = 0;
};

// What a handler changes before a pause, as the praise before the two seconds it stays, is on
// screen during the pause; the states it went through before are not painted one by one.
TEST(Form, WhatIsAskedToBeRepaintedIsPaintedOnceWhenTheProgramWaits)
{
    SystemClock clock;
    Form f(clock);
    Label bravo(f, u"");
    bravo.Move(300, 300, 3000, 600);
    ShowActive(f);
    // The paints caused by the first showing are used up here, before the counters exist;
    // otherwise they would be added to the counts.
    QCoreApplication::processEvents();
    Peintures fenetre(WindowOf(f));
    Peintures etiquette(bravo.Widget());
    bravo.Hide();
    f.Repaint();
    bravo.SetCaption(u"Bravo !");
    bravo.Show();
    f.Repaint();
    // Two calls to Repaint and a hide, a new caption and a show have painted nothing so far: the
    // requests wait until the program does.
    EXPECT_EQ(fenetre.nombre, 0);
    EXPECT_EQ(etiquette.nombre, 0);
    f.WaitWithoutInput(100);
    // All the requests end in a single paint of the window and one of the label, made during the
    // wait.
    EXPECT_EQ(fenetre.nombre, 1);
    EXPECT_EQ(etiquette.nombre, 1);
}

TEST(Form, AKeyHeldBackDuringAWaitGoesToTheControlFocusedWhenItEnds)
{
    SystemClock clock;
    Form f(clock);
    ComboBox before(f), after(f);
    ShowActive(f);
    before.SetFocus();
    QWindow* window = WindowOf(f)->windowHandle();
    // Runs during the wait: the key arrives while `before` has the focus, then the focus moves. A
    // key given to its control on arrival would put the "a" into `before`.
    QTimer::singleShot(10, [&] {
        ::qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), false, 1);
        ::qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), false, 1);
        after.SetFocus();  // what the program does during the wait
    });
    int keys = 0;
    f.OnKeyUp([&](const KeyEvent&) { ++keys; });
    f.WaitWithoutInput(100);
    // The held key is delivered only when events are processed after the wait, so the loop runs
    // until its release is seen or 5 seconds pass.
    QElapsedTimer guard;
    guard.start();
    while (keys == 0 && guard.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(before.Text(), u"");
    EXPECT_EQ(after.Text(), u"a");
}

TEST(Timer, UnderAManualClockItTicksOnlyWhenFired)
{
    ManualClock clock;
    Form f(clock);
    Timer t(f);
    int ticks = 0;
    t.OnTimer([&] { ++ticks; });
    t.Fire();
    EXPECT_EQ(ticks, 0);  // disabled
    t.SetEnabled(true);
    t.Fire();
    EXPECT_EQ(ticks, 0);  // interval 0 stops it too
    t.SetInterval(1);
    // Real time passes here, 30 ms for an enabled timer of 1 ms, to show that under a manual clock
    // only Fire makes it tick.
    QTest::qWait(30);
    EXPECT_EQ(ticks, 0);  // the platform never ticks it
    t.Fire();
    EXPECT_EQ(ticks, 1);
    t.SetInterval(0);
    // The timer is still enabled; an interval of 0 is enough to stop it.
    EXPECT_FALSE(t.IsRunning());
}

TEST(Timer, OnTheSystemClockItTicks)
{
    SystemClock clock;
    Form f(clock);
    Timer t(f);
    int ticks = 0;
    t.OnTimer([&] { ++ticks; });
    t.SetInterval(5);
    t.SetEnabled(true);
    QElapsedTimer guard;
    guard.start();
    while (ticks < 2 && guard.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Two ticks, not one, show that the timer repeats.
    EXPECT_GE(ticks, 2);
}

TEST(Form, EndClosesTheWindow)
{
    ManualClock clock;
    Form f(clock);
    f.Show();
    EXPECT_TRUE(f.IsShown());
    f.End();
    // The form object outlives its window, so its state can still be read after End.
    EXPECT_TRUE(f.HasEnded());
    EXPECT_FALSE(f.IsShown());
}

}  // namespace
