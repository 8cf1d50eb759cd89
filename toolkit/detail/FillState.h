// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the program's window fills the screen through a state of the window system (the
// maximised or the full-screen one), and what that asks of the window at each step; used
// only inside the toolkit. It sees plain sizes and states, never a widget, so that a test
// can play any window system against it.

#include <QSize>
#include <optional>

namespace toolkit::detail {

// What the window system does that the filling depends on (each window system's in
// WindowSystems.cpp).
struct FillRules {
    // A window that must fill the screen asks for the full-screen or the maximised state and
    // takes the size the window system gives, instead of the screen's size.
    bool byState = false;
    // The window system reports a window's new state before its new size: a window in that
    // state larger than the screen then still shows the size it had before.
    bool stateBeforeSize = false;
    // A hidden window asked for a state may be shown without it, and says so at once: asked
    // again once shown, it takes it.
    bool mayShowWithoutState = false;
    // A window leaving the maximised or the full-screen state must wait until the window
    // system has taken that state back before it takes a size of its own.
    bool sizeWaitsForState = false;
};

class FillState {
public:
    // Off: an ordinary window. Asked: the state is asked for and not yet seen. Granted: the
    // window system has put the window in it. Leaving: the program gave it up and the window
    // system has not taken it back yet.
    enum class Phase { Off, Asked, Granted, Leaving };
    // The state to ask the window system for: none (an ordinary window), maximised (a window
    // that keeps its frame), full screen (a window of fixed border).
    enum class Ask { None, Maximized, FullScreen };

    // Where the window stands, in logical pixels, sizes outer (frame included) but `inner`.
    struct Window {
        QSize asked;   // what the program set
        QSize given;   // what the window has now
        QSize inner;   // its inner area now
        QSize screen;  // the screen's; invalid when there is none
        bool visible = false;
        bool inState = false;  // maximised or full screen now
        // The size comes from the program's resize handler: its correction of the size the
        // window system gave, not a size of the program's own choice.
        bool correcting = false;
        // The sides the program has just set (a window's width or height is set alone).
        bool widthSet = true;
        bool heightSet = true;
    };

    // What follows a size the program set.
    enum class SizeGoes { Now, OnlyWhileHidden, Later };
    struct SizeStep {
        std::optional<Ask> ask;  // the state to ask for, when the filling begins or ends
        bool takeGiven = false;  // the program's size becomes the one the window has
        SizeGoes size = SizeGoes::Now;
    };

    // What follows a change the window system made.
    struct ChangeStep {
        bool ignored = false;     // not the program's window yet: nothing to lay out
        bool applyAgain = false;  // the program's own size is to be applied again, once
    };

    explicit FillState(FillRules rules) : rules_(rules) {}

    Phase CurrentPhase() const { return phase_; }
    bool Filling() const { return phase_ == Phase::Asked || phase_ == Phase::Granted; }
    bool Leaving() const { return phase_ == Phase::Leaving; }

    // The program's outer size now fills the screen, or nothing does (an empty size): from
    // then on a size at least as large asks for the state.
    void SetFillingSize(QSize size) { fillingSize_ = size; }
    bool FixedBorder() const { return fixed_; }
    // A window of fixed border fills the whole screen; another keeps its frame. While filling,
    // the state is asked again for the new border.
    std::optional<Ask> SetFixedBorder(bool fixed);

    // The program set its size.
    SizeStep ProgramSized(const Window& window);
    // The program chose a state itself (minimised, maximised): it no longer fills the screen.
    void ProgramChoseState() { phase_ = Phase::Off; }
    // The window system changed the window's size or state.
    ChangeStep SystemChanged(const Window& window);
    // Whether what the window has is the size from before the state, the state's own still
    // to come: nothing to lay out yet.
    bool SizeStillToCome(const Window& window) const { return Filling() && GivenBeforeState(window); }
    // The window has just been shown; the state to ask again when it came without it.
    std::optional<Ask> Shown(const Window& window);

private:
    Ask Enter();
    bool Wanted(const Window& window) const;
    bool GivenBeforeState(const Window& window) const;

    FillRules rules_;
    Phase phase_ = Phase::Off;
    bool fixed_ = false;
    QSize fillingSize_;
    // The inner size the window system gave with the state.
    QSize filledSize_;
};

}  // namespace toolkit::detail
