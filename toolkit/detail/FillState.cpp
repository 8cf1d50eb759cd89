// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/detail/FillState.h"

namespace toolkit::detail {

FillState::Ask FillState::Enter()
{
    phase_ = Phase::Asked;
    // Shown to a whole class, a window of fixed border has nothing else on the screen, no
    // title bar, and cannot be moved; the other one keeps its frame.
    return fixed_ ? Ask::FullScreen : Ask::Maximized;
}

std::optional<FillState::Ask> FillState::SetFixedBorder(bool fixed)
{
    fixed_ = fixed;
    if (!Filling()) return std::nullopt;
    return Enter();
}

bool FillState::Wanted(const Window& window) const
{
    return rules_.byState && window.screen.isValid() && !fillingSize_.isEmpty() &&
           window.asked.width() >= fillingSize_.width() && window.asked.height() >= fillingSize_.height();
}

// Where the state is reported before the size (Windows), a window that fills the screen
// larger than it, frame included, still has the size from before the state took effect, and
// the state's own follows. Elsewhere a frame (weston's with its shadow) may reach beyond it.
bool FillState::GivenBeforeState(const Window& window) const
{
    return rules_.stateBeforeSize && window.visible && window.screen.isValid() &&
           (window.given.width() > window.screen.width() || window.given.height() > window.screen.height());
}

FillState::SizeStep FillState::ProgramSized(const Window& window)
{
    SizeStep step;
    bool fill = Wanted(window);
    if (Filling() && !fill && window.visible) {
        // A correction of the shape alone (one side left as large as the window system made
        // it) cannot be had in the state that fills the screen: the window keeps the state
        // and its size, and the program lays it out as it is. A side the state made larger
        // than the program's own full size (a work area as large as the screen, where the
        // program leaves a row out) counts as left as large when it keeps that full size.
        // A size the program chooses itself, outside its resize handler, keeps the state only
        // when a side it sets is its full size (the screen's size chosen again, its width
        // first), and stays its own: a side set smaller leaves the state, whatever the other
        // one (the size panel's 80 %, set one side after the other; a shape at 100 %).
        const QSize full = fillingSize_.isEmpty() ? window.given : window.given.boundedTo(fillingSize_);
        const bool chosenFull =
            !fillingSize_.isEmpty() && (window.widthSet || window.heightSet) &&
            (!window.widthSet || window.asked.width() >= fillingSize_.width()) &&
            (!window.heightSet || window.asked.height() >= fillingSize_.height());
        if (GivenBeforeState(window)) {
            fill = true;
        } else if (window.correcting) {
            if (window.asked.width() >= full.width() || window.asked.height() >= full.height()) {
                step.takeGiven = true;
                fill = true;
            }
        } else if (chosenFull) {
            fill = true;
        }
    }
    if (fill && !Filling()) {
        step.ask = Enter();
    } else if (!fill && Filling()) {
        // Out of that state the window system may give back the size the window had before:
        // the size the program asked for wins, once it has taken the state back.
        phase_ = window.visible ? Phase::Leaving : Phase::Off;
        step.ask = Ask::None;
    }
    if (Filling()) {
        // Once shown, the window has the size the window system gives it.
        step.size = SizeGoes::OnlyWhileHidden;
    } else if (Leaving() && rules_.sizeWaitsForState) {
        step.size = SizeGoes::Later;
    }
    return step;
}

FillState::ChangeStep FillState::SystemChanged(const Window& window)
{
    // Before the window system first grants the state, and while it changes it in steps (an
    // X11 window manager, one direction after the other), it may report none for a moment;
    // out of the state at another size, the user took the window out of it: an ordinary
    // window now.
    if (Filling() && window.inState && window.visible) {
        phase_ = Phase::Granted;
        filledSize_ = window.inner;
    }
    if (phase_ == Phase::Granted && !window.inState && window.inner != filledSize_) phase_ = Phase::Off;
    if (Leaving() && window.inState && rules_.sizeWaitsForState) return {true, false};
    if (Leaving() && !window.inState && window.visible) {
        // A compositor gives the program's size at once, while it is being applied, so the
        // window is laid out for it here.
        phase_ = Phase::Off;
        return {false, window.given != window.asked};
    }
    return {};
}

std::optional<FillState::Ask> FillState::Shown(const Window& window)
{
    if (!Filling() || !rules_.mayShowWithoutState || window.inState) return std::nullopt;
    return Enter();
}

}  // namespace toolkit::detail
