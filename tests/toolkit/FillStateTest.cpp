// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/detail/FillState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/detail/WindowSystems.h"

namespace {

using toolkit::detail::FillState;
using toolkit::detail::RulesOf;
using toolkit::detail::WindowSystem;
using Ask = FillState::Ask;
using Phase = FillState::Phase;
using SizeGoes = FillState::SizeGoes;

// A window system as the filling state meets it: the one whose rules it plays, its screen,
// and the outer size it gives a window in the state it was asked for.
struct FakeSystem {
    std::string name;
    WindowSystem system;
    QSize screen;
    QSize maximised;
    QSize fullScreen;
};

const QSize Screen{1024, 768};
// What the programs ask: the screen's width and one row less than its height.
const QSize Whole{1024, 767};

const FakeSystem Wayland{"Wayland", WindowSystem::Wayland, Screen, {1024, 736}, Screen};
const FakeSystem XWayland{"XWayland", WindowSystem::XWayland, Screen, {1024, 736}, Screen};
// Windows leaves the taskbar's rows out of a maximised window.
const FakeSystem Windows{"Windows", WindowSystem::Windows, Screen, {1024, 738}, Screen};
// An X11 window manager that grants the states: its panel's rows left out of a maximised
// window (lxpanel at the bottom), or none and the whole screen (openbox alone).
const FakeSystem X11WithPanel{"X11 with a window manager and a panel", WindowSystem::X11UnderWindowManager, Screen,
                              {1024, 742}, Screen};
const FakeSystem X11WithoutPanel{"X11 with a window manager and no panel", WindowSystem::X11UnderWindowManager,
                                 Screen, Screen, Screen};
// Without a window manager no one grants a state (nor does a manager that announces none).
const FakeSystem X11Bare{"X11 without a window manager", WindowSystem::X11, Screen, Screen, Screen};

// Plays a window system against the filling state: what the program asks goes through the
// state's decisions to the fake window, whose answers come back as the window system's changes.
class Played {
public:
    explicit Played(const FakeSystem& system) : system_(system), fill_(RulesOf(system.system).fill)
    {
        window_.screen = system.screen;
        window_.asked = window_.given = window_.inner = {640, 480};
    }

    // The program sets its outer size: a size of its own choice, or its resize handler's
    // correction of the size the window system gave.
    FillState::SizeStep Size(QSize asked, bool correcting = false, bool widthSet = true, bool heightSet = true)
    {
        window_.asked = asked;
        window_.correcting = correcting;
        window_.widthSet = widthSet;
        window_.heightSet = heightSet;
        const FillState::SizeStep step = fill_.ProgramSized(window_);
        window_.correcting = false;
        window_.widthSet = window_.heightSet = true;
        if (step.takeGiven) window_.asked = window_.given;
        if (step.ask) Request(*step.ask);
        const bool applied = step.size == SizeGoes::Now || (step.size == SizeGoes::OnlyWhileHidden && !window_.visible);
        if (applied) Resize(window_.asked);
        return step;
    }

    // The program sets one side of its size, the other one staying as it is.
    FillState::SizeStep SetWidth(int width) { return Size({width, window_.asked.height()}, false, true, false); }
    FillState::SizeStep SetHeight(int height) { return Size({window_.asked.width(), height}, false, false, true); }

    // The program says its size now fills the screen (or, empty, that none does).
    FillState::SizeStep SayFills(bool on)
    {
        fill_.SetFillingSize(on ? window_.asked : QSize());
        return Size(window_.asked);
    }

    // Shows the window; the window system grants a pending state at once unless it drops it
    // there (Wine), or, given `later`, only when told to (a compositor's round trip).
    void Show(bool dropsStateAtShow = false, bool later = false)
    {
        window_.visible = true;
        if (dropsStateAtShow) pending_.reset();
        if (!later) Grant();
        if (const std::optional<FillState::Ask> again = fill_.Shown(window_)) Request(*again);
        if (!later) Grant();
    }

    // The window system carries out the state last asked for.
    FillState::ChangeStep Grant()
    {
        if (!pending_ || !window_.visible) return {};
        const FillState::Ask ask = *pending_;
        pending_.reset();
        window_.inState = ask != Ask::None;
        if (ask == Ask::Maximized) Resize(system_.maximised);
        if (ask == Ask::FullScreen) Resize(system_.fullScreen);
        return Changed();
    }

    // The window system (or the user) gives the window a state and a size of its own.
    FillState::ChangeStep Report(bool inState, QSize given)
    {
        window_.inState = inState;
        Resize(given);
        return Changed();
    }

    void SetFixedBorder(bool fixed)
    {
        if (const std::optional<FillState::Ask> ask = fill_.SetFixedBorder(fixed)) Request(*ask);
    }

    FillState& Fill() { return fill_; }
    const FillState::Window& Window() const { return window_; }
    const std::vector<FillState::Ask>& Asked() const { return asked_; }

private:
    void Request(FillState::Ask ask)
    {
        asked_.push_back(ask);
        pending_ = ask;
    }

    void Resize(QSize outer)
    {
        window_.given = outer;
        window_.inner = outer;
    }

    FillState::ChangeStep Changed()
    {
        const FillState::ChangeStep step = fill_.SystemChanged(window_);
        if (step.applyAgain) Size(window_.asked);
        return step;
    }

    FakeSystem system_;
    FillState fill_;
    FillState::Window window_;
    std::optional<FillState::Ask> pending_;
    std::vector<FillState::Ask> asked_;
};

// A window opened at the screen's size and said to fill it, then shown.
Played OpenedWhole(const FakeSystem& system, bool fixedBorder = false)
{
    Played p(system);
    p.Size({1024, 480});
    p.Size(Whole);
    p.SayFills(true);
    if (fixedBorder) p.SetFixedBorder(true);
    p.Show();
    return p;
}

TEST(FillState, WhereTheStateFillsTheScreenTheWindowTakesTheSizeItGives)
{
    struct Case {
        FakeSystem system;
        bool fixedBorder;
        std::vector<Ask> asked;
        Phase phase;
        QSize given;
    };
    const Case cases[] = {
        {Wayland, false, {Ask::Maximized}, Phase::Granted, {1024, 736}},
        {Wayland, true, {Ask::Maximized, Ask::FullScreen}, Phase::Granted, Screen},
        {XWayland, false, {Ask::Maximized}, Phase::Granted, {1024, 736}},
        {Windows, false, {Ask::Maximized}, Phase::Granted, {1024, 738}},
        {Windows, true, {Ask::Maximized, Ask::FullScreen}, Phase::Granted, Screen},
        {X11WithPanel, false, {Ask::Maximized}, Phase::Granted, {1024, 742}},
        {X11WithPanel, true, {Ask::Maximized, Ask::FullScreen}, Phase::Granted, Screen},
        {X11WithoutPanel, false, {Ask::Maximized}, Phase::Granted, Screen},
        {X11Bare, false, {}, Phase::Off, Whole},
        {X11Bare, true, {}, Phase::Off, Whole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system.name + (c.fixedBorder ? ", fixed border" : ""));
        Played p = OpenedWhole(c.system, c.fixedBorder);
        EXPECT_EQ(p.Asked(), c.asked);
        EXPECT_EQ(p.Fill().CurrentPhase(), c.phase);
        EXPECT_EQ(p.Window().given, c.given);
    }
}

// Until the program says that a size fills the screen, none does, not even the screen's own.
TEST(FillState, NoSizeFillsTheScreenUntilTheProgramSaysSo)
{
    for (const FakeSystem& system : {Wayland, XWayland, Windows}) {
        SCOPED_TRACE(system.name);
        Played p(system);
        EXPECT_EQ(p.Size(Screen).ask, std::nullopt);
        p.Show();
        EXPECT_EQ(p.Fill().CurrentPhase(), Phase::Off);
        EXPECT_EQ(p.Window().given, Screen);
    }
}

// The window is hidden when the program sizes it: the size goes to it first, and the state
// is asked with the size it then has (XWayland would take a later size for leaving the state).
TEST(FillState, AHiddenWindowTakesTheSizeAndThenTheState)
{
    Played p(XWayland);
    p.Size(Whole);
    const FillState::SizeStep step = p.SayFills(true);
    EXPECT_EQ(step.ask, Ask::Maximized);
    EXPECT_EQ(step.size, SizeGoes::OnlyWhileHidden);
    EXPECT_EQ(p.Window().given, Whole);
    EXPECT_EQ(p.Fill().CurrentPhase(), Phase::Asked);
}

// A granted size smaller than the one asked (a panel's rows left out) is the window's: the
// program's corrections of the shape on one side keep the state and that size.
TEST(FillState, ACorrectionOfTheShapeKeepsTheGrantedState)
{
    for (const FakeSystem& system : {Wayland, XWayland, Windows}) {
        SCOPED_TRACE(system.name);
        Played p = OpenedWhole(system);
        const QSize granted = p.Window().given;
        const FillState::SizeStep narrower = p.Size({900, granted.height()}, true);
        EXPECT_TRUE(narrower.takeGiven);
        EXPECT_EQ(narrower.ask, std::nullopt);
        EXPECT_EQ(narrower.size, SizeGoes::OnlyWhileHidden);
        EXPECT_EQ(p.Window().asked, granted);
        EXPECT_EQ(p.Fill().CurrentPhase(), Phase::Granted);
    }
}

// Smaller on both sides, the window gives the state up. On Wayland its size waits until the
// compositor has taken the state back, and what the compositor reports meanwhile is ignored;
// then the program's size is applied once more.
TEST(FillState, ASmallerSizeLeavesTheStateOnceTheWindowSystemTookItBack)
{
    struct Case {
        FakeSystem system;
        SizeGoes size;
        bool reportInStateIgnored;
    };
    for (const Case& c : {Case{Wayland, SizeGoes::Later, true}, Case{XWayland, SizeGoes::Now, false},
                          Case{Windows, SizeGoes::Now, false}}) {
        SCOPED_TRACE(c.system.name);
        Played p = OpenedWhole(c.system);
        const FillState::SizeStep step = p.Size({800, 600});
        EXPECT_EQ(step.ask, Ask::None);
        EXPECT_EQ(step.size, c.size);
        EXPECT_EQ(p.Fill().CurrentPhase(), Phase::Leaving);
        EXPECT_EQ(p.Report(true, p.Window().given).ignored, c.reportInStateIgnored);
        // Out of the state, the compositor gives back the size from before it.
        const FillState::ChangeStep out = p.Report(false, Whole);
        EXPECT_TRUE(out.applyAgain);
        EXPECT_EQ(p.Fill().CurrentPhase(), Phase::Off);
        EXPECT_EQ(p.Window().given, QSize(800, 600));
    }
}

// A hidden window leaves the state at once: there is nothing for the window system to take back.
TEST(FillState, AHiddenWindowLeavesTheStateAtOnce)
{
    Played p(Wayland);
    p.Size(Whole);
    p.SayFills(true);
    const FillState::SizeStep step = p.SayFills(false);
    EXPECT_EQ(step.ask, Ask::None);
    EXPECT_EQ(step.size, SizeGoes::Now);
    EXPECT_EQ(p.Fill().CurrentPhase(), Phase::Off);
}

// The user takes the window out of the state: an ordinary window of the size it then has. A
// size said to fill the screen asks for the state again, a smaller one does not.
TEST(FillState, AStateTakenBackByTheUserMakesAnOrdinaryWindow)
{
    for (const FakeSystem& system : {Wayland, XWayland, Windows}) {
        SCOPED_TRACE(system.name);
        Played p = OpenedWhole(system);
        p.Report(false, {800, 600});
        EXPECT_EQ(p.Fill().CurrentPhase(), Phase::Off);
        EXPECT_EQ(p.Size({700, 525}).ask, std::nullopt);
        EXPECT_EQ(p.Window().given, QSize(700, 525));
        EXPECT_EQ(p.Size(Whole).ask, Ask::Maximized);
    }
}

// Before the state is first granted, and while an X11 window manager grants it one direction
// after the other, the window may be reported without it for a moment: that is no taking back.
TEST(FillState, AMomentWithoutTheStateDoesNotEndIt)
{
    Played p(XWayland);
    p.Size(Whole);
    p.SayFills(true);
    p.Show(false, true);
    p.Report(false, {1024, 600});
    EXPECT_EQ(p.Fill().CurrentPhase(), Phase::Asked);
    p.Grant();
    EXPECT_EQ(p.Fill().CurrentPhase(), Phase::Granted);
    // The same size without the state: the window manager's second step is still to come.
    p.Report(false, {1024, 736});
    EXPECT_EQ(p.Fill().CurrentPhase(), Phase::Granted);
}

// A resize by the program while the state is asked and not yet granted keeps the request: one
// side is still as large as the window.
TEST(FillState, AResizeDuringTheRequestKeepsIt)
{
    for (const FakeSystem& system : {Wayland, XWayland}) {
        SCOPED_TRACE(system.name);
        Played p(system);
        p.Size(Whole);
        p.SayFills(true);
        p.Show(false, true);
        const FillState::SizeStep during = p.Size({900, 767}, true);
        EXPECT_TRUE(during.takeGiven);
        EXPECT_EQ(during.ask, std::nullopt);
        EXPECT_EQ(p.Fill().CurrentPhase(), Phase::Asked);
        p.Grant();
        EXPECT_EQ(p.Fill().CurrentPhase(), Phase::Granted);
        EXPECT_EQ(p.Window().given, system.maximised);
    }
}

// Wine shows a hidden window asked maximised as an ordinary one: asked again once shown, it
// takes the state. Elsewhere nothing is asked twice.
TEST(FillState, AWindowShownWithoutTheStateAsksAgainOnlyWhereThatHappens)
{
    Played wine(Windows);
    wine.Size(Whole);
    wine.SayFills(true);
    wine.Show(true);
    EXPECT_EQ(wine.Asked(), (std::vector<Ask>{Ask::Maximized, Ask::Maximized}));
    EXPECT_EQ(wine.Fill().CurrentPhase(), Phase::Granted);

    Played wayland(Wayland);
    wayland.Size(Whole);
    wayland.SayFills(true);
    wayland.Show(false, true);
    EXPECT_EQ(wayland.Asked(), std::vector<Ask>{Ask::Maximized});
}

// Where the state comes before its size (Windows), a size larger than the screen is the one
// from before the state: nothing is laid out for it, and the program's size stays. Elsewhere
// (weston's shadow reaches past the screen) it is the window's size.
TEST(FillState, ASizeLargerThanTheScreenReportedBeforeTheStateIsNotTheWindows)
{
    struct Case {
        FakeSystem system;
        bool waits;
    };
    for (const Case& c : {Case{Windows, true}, Case{Wayland, false}, Case{XWayland, false}}) {
        SCOPED_TRACE(c.system.name);
        Played p = OpenedWhole(c.system);
        p.Report(true, {1060, 790});
        const bool waits = c.waits;
        EXPECT_EQ(p.Fill().SizeStillToCome(p.Window()), waits);
        // The program's corrections meanwhile keep the state, without taking that size.
        const FillState::SizeStep step = p.Size({900, 790}, true);
        EXPECT_EQ(step.takeGiven, !waits);
        EXPECT_EQ(step.ask, std::nullopt);
        EXPECT_TRUE(p.Fill().Filling());
    }
}

// The program choosing a state itself ends the filling: the state is then its own.
TEST(FillState, AStateTheProgramChoosesEndsTheFilling)
{
    Played p = OpenedWhole(Wayland);
    p.Fill().ProgramChoseState();
    EXPECT_EQ(p.Fill().CurrentPhase(), Phase::Off);
    EXPECT_EQ(p.Fill().SetFixedBorder(true), std::nullopt);
}

// A state that gives more than the program's own full size (the whole screen, where the
// program leaves a row out) draws corrections of it on both sides, each to no less than that
// full size: they keep the state. A size smaller than that on both sides leaves it.
TEST(FillState, CorrectionsDownToTheProgramsFullSizeKeepTheState)
{
    for (const FakeSystem& system : {X11WithoutPanel, XWayland, Windows}) {
        SCOPED_TRACE(system.name);
        Played p = OpenedWhole(system);
        p.Report(true, Screen);
        for (const QSize corrected : {QSize(1024, 767), QSize(1023, 767), QSize(1024, 700)}) {
            SCOPED_TRACE(corrected.width() * 10000 + corrected.height());
            const FillState::SizeStep step = p.Size(corrected, true);
            EXPECT_EQ(step.ask, std::nullopt);
            EXPECT_EQ(p.Fill().CurrentPhase(), Phase::Granted);
            EXPECT_EQ(p.Window().given, Screen);
        }
        EXPECT_EQ(p.Size({1023, 766}, true).ask, Ask::None);
        EXPECT_EQ(p.Fill().CurrentPhase(), Phase::Leaving);
    }
}

// A size the program chooses itself (the size panel's 80 %), set one side after the other, is
// no correction of the granted one: its first side, smaller, already leaves the state, whether
// the other one is the granted height or the program's full height (the resize handler's
// corrections down to it, on a work area as large as the screen), and the window ends at the
// size chosen. From the resize handler the same size would take the granted one.
TEST(FillState, ASizeChosenOneSideAfterTheOtherLeavesTheState)
{
    for (const FakeSystem& system : {X11WithPanel, X11WithoutPanel, XWayland, Windows}) {
        for (const bool heightAtFullSize : {false, true}) {
            SCOPED_TRACE(system.name + (heightAtFullSize ? ", corrected to the full height" : ""));
            Played p = OpenedWhole(system);
            if (heightAtFullSize) p.Size(Whole, true);
            EXPECT_EQ(p.SetWidth(819).ask, Ask::None);
            p.SetHeight(599);
            p.Report(false, {819, 599});
            EXPECT_EQ(p.Fill().CurrentPhase(), Phase::Off);
            EXPECT_EQ(p.Window().given, QSize(819, 599));
        }
        Played corrected = OpenedWhole(system);
        EXPECT_TRUE(corrected.Size({819, corrected.Window().given.height()}, true).takeGiven);
        EXPECT_EQ(corrected.Fill().CurrentPhase(), Phase::Granted);
    }
}

// The screen's own size chosen again while the window fills it (the size panel's 100 %, its
// width first) keeps the state throughout; a shape at 100 % (16/9 on a 4:3 screen) leaves it
// when its smaller side is set, an ordinary window of that shape.
TEST(FillState, ASideChosenAtTheFullSizeKeepsTheState)
{
    for (const FakeSystem& system : {X11WithPanel, X11WithoutPanel, XWayland, Windows}) {
        SCOPED_TRACE(system.name);
        Played p = OpenedWhole(system);
        EXPECT_EQ(p.SetWidth(1024).ask, std::nullopt);
        EXPECT_EQ(p.SetHeight(767).ask, std::nullopt);
        EXPECT_EQ(p.Fill().CurrentPhase(), Phase::Granted);
        EXPECT_EQ(p.Asked().size(), 1U);

        EXPECT_EQ(p.SetWidth(1024).ask, std::nullopt);
        EXPECT_EQ(p.SetHeight(561).ask, Ask::None);
        EXPECT_EQ(p.Fill().CurrentPhase(), Phase::Leaving);
    }
}

// On X11 without a window manager that grants the states, the program places and sizes its
// window itself: nothing is ever asked and every size goes to the window.
TEST(FillState, WithoutAWindowManagerTheProgramSizesItsWindowItself)
{
    Played p = OpenedWhole(X11Bare, true);
    EXPECT_TRUE(p.Asked().empty());
    for (const QSize size : {QSize(800, 600), Whole, Screen}) {
        const FillState::SizeStep step = p.Size(size);
        EXPECT_EQ(step.ask, std::nullopt);
        EXPECT_EQ(step.size, SizeGoes::Now);
        EXPECT_EQ(p.Window().given, size);
    }
}

// Every window system of the table, each as its windows fill the screen, written here system by
// system so that a change of a system's rules shows as a change of what its windows do: a window
// opened at the screen's size and shown, the window system dropping the state it asked for at
// the show (as Wine does); one then reported in the state at a size larger than the screen
// (Windows' size from before the state); one then given a smaller size of the program's own.
TEST(FillState, EveryWindowSystemFillsTheScreenItsOwnWay)
{
    const QSize maximised{1024, 740};
    struct Expected {
        WindowSystem system;
        std::vector<Ask> askedAroundTheShow;
        Phase afterTheShow;
        QSize shown;
        bool largerSizeStillToCome;
        std::optional<Ask> smallerAsks;
        SizeGoes smallerGoes;
        QSize smallerGiven;
    };
    const Expected expected[] = {
        {WindowSystem::X11, {}, Phase::Off, Whole, false, std::nullopt, SizeGoes::Now, {800, 600}},
        {WindowSystem::X11UnderWindowManager, {Ask::Maximized}, Phase::Asked, Whole, false, Ask::None, SizeGoes::Now,
         {800, 600}},
        {WindowSystem::XWayland, {Ask::Maximized}, Phase::Asked, Whole, false, Ask::None, SizeGoes::Now, {800, 600}},
        // The compositor has not taken the state back yet: the window keeps its size meanwhile.
        {WindowSystem::Wayland, {Ask::Maximized}, Phase::Asked, Whole, false, Ask::None, SizeGoes::Later, maximised},
        {WindowSystem::Offscreen, {}, Phase::Off, Whole, false, std::nullopt, SizeGoes::Now, {800, 600}},
        {WindowSystem::Windows, {Ask::Maximized, Ask::Maximized}, Phase::Granted, maximised, true, Ask::None,
         SizeGoes::Now, {800, 600}},
        {WindowSystem::WebPage, {}, Phase::Off, Whole, false, std::nullopt, SizeGoes::Now, {800, 600}},
    };
    for (const toolkit::detail::WindowSystemRules& row : toolkit::detail::AllWindowSystems()) {
        SCOPED_TRACE(row.name);
        const Expected* e = std::find_if(std::begin(expected), std::end(expected),
                                         [&](const Expected& x) { return x.system == row.system; });
        ASSERT_NE(e, std::end(expected)) << "nothing says how this window system fills the screen";
        const FakeSystem system{row.name, row.system, Screen, maximised, Screen};

        Played shown(system);
        shown.Size(Whole);
        shown.SayFills(true);
        shown.Show(true);
        EXPECT_EQ(shown.Asked(), e->askedAroundTheShow);
        EXPECT_EQ(shown.Fill().CurrentPhase(), e->afterTheShow);
        EXPECT_EQ(shown.Window().given, e->shown);

        Played early = OpenedWhole(system);
        early.Report(true, {1060, 790});
        EXPECT_EQ(early.Fill().SizeStillToCome(early.Window()), e->largerSizeStillToCome);

        Played smaller = OpenedWhole(system);
        const FillState::SizeStep step = smaller.Size({800, 600});
        EXPECT_EQ(step.ask, e->smallerAsks);
        EXPECT_EQ(step.size, e->smallerGoes);
        EXPECT_EQ(smaller.Window().given, e->smallerGiven);
    }
}

}  // namespace
