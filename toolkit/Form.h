// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QSize>

#include "toolkit/Clock.h"
#include "toolkit/Control.h"
#include "toolkit/DrawingBox.h"
#include "toolkit/Keys.h"
#include "toolkit/detail/FillState.h"

namespace toolkit {

class Button;
namespace detail {
class InputFilter;
}

// The program's window. Its sizes and place are the outer ones, in twips; its inner area is
// a drawing surface that holds the controls and takes the window's own drawing.
//
// Setting the width or the height runs the resize handler at once, nested, before the
// setter returns; a resize made by the window system (the user, maximising) runs it when the
// window's size or state really changed. Keys reach the window's handlers before any control.
class Form : public Container {
public:
    explicit Form(Clock& clock);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Container
    Form& OwnerForm() override { return *this; }
    QWidget* HostWidget() const override;
    Rgb BackColor() const override { return back_; }

    void SetBackColor(Rgb colour);
    const std::u16string& Caption() const { return caption_; }
    void SetCaption(std::u16string caption);
    // A window of fixed size that cannot be moved, maximised or minimised by the user.
    void SetFixedBorder(bool on);

    // Says that the window's outer size now is the whole screen's, as the program sizes it
    // (its height may leave a row of the screen), or, off, that no size is. Where the window
    // system fills the screen by a state (Wayland, XWayland, Windows), a window at least that
    // large asks for the full-screen state (fixed border) or the maximised one instead and
    // takes the size the window system gives; the program still sees it in the normal state.
    // Until the user takes the window out of that state, a size smaller on one side only is a
    // correction of the shape that the state cannot take: the window keeps it.
    void SetFillsScreen(bool on);

    WindowState State() const;
    void SetWindowState(WindowState state);

    float Left() const;
    float Top() const;
    float Width() const { return width_; }
    float Height() const { return height_; }
    void SetLeft(float twips);
    void SetTop(float twips);
    void SetWidth(float twips);
    void SetHeight(float twips);
    float InnerWidth() const;
    float InnerHeight() const;

    // The whole screen, in twips.
    static float ScreenWidth();
    static float ScreenHeight();
    // Makes the window believe the screen has this size (twips); 0, 0 goes back to the real one.
    // A maximised window still takes the real screen.
    static void SetScreenSizeForTesting(float width, float height);

    // The window's own drawing: persistent picture, lines, rectangles, printing.
    DrawingBox& Surface() { return *surface_; }
    const DrawingBox& Surface() const { return *surface_; }

    void Show();
    bool IsShown() const;
    // Redraws the whole window as soon as the program waits.
    void Repaint();
    // Lets the pending window events run once.
    void DoEvents();
    // Closes the window and ends the program.
    void End();
    bool HasEnded() const { return ended_; }

    Clock& GetClock() { return clock_; }
    bool HasManualClock() const;
    // Lets `ms` milliseconds pass: the window keeps painting, user input waits until the end,
    // the program's timers do not tick (the caller runs the clock step itself).
    void WaitWithoutInput(int ms);
    bool IsWaiting() const { return waiting_; }

    void OnResize(std::function<void()> handler) { resize_ = std::move(handler); }
    void OnKeyDown(std::function<void(const KeyEvent&)> handler) { keyDown_ = std::move(handler); }
    void OnKeyUp(std::function<void(const KeyEvent&)> handler) { keyUp_ = std::move(handler); }
    void OnMouseMove(std::function<void(float x, float y)> handler) { surface_->OnMouseMove(std::move(handler)); }

    // Delivers a key as the window system would, for tests and the key filter.
    void KeyDown(const KeyEvent& key);
    void KeyUp(const KeyEvent& key);

    // Tells a user who listens what has just appeared. The first of `targets` that is on
    // screen and does not hold the keyboard focus yet takes it, named by `sentences` in
    // words (by its own spoken text when there are none) until it loses it: a screen reader
    // speaks what takes the focus. Two targets let the same place be announced twice in a
    // row. The keys still reach the window's handlers first, wherever the focus is.
    // An urgent announcement (a verdict) interrupts what a screen reader is saying where it
    // can (a browser's); a polite one (a question) waits for it.
    enum class Urgency { Polite, Urgent };
    void Announce(std::initializer_list<Control*> targets, const std::vector<std::u16string>& sentences = {},
                  Urgency urgency = Urgency::Polite);
    // Whether this window's announcements say the brackets around relative numbers.
    void SetBracketsSaid(bool said) { bracketsSaid_ = said; }
    void Announce(Control& target, const std::vector<std::u16string>& sentences = {},
                  Urgency urgency = Urgency::Polite)
    {
        Announce({&target}, sentences, urgency);
    }

    // The button that Enter presses while it is on screen and enabled, whatever control has
    // the focus; null for none.
    Button* DefaultButton() const { return defaultButton_; }
    void SetDefaultButton(Button* button) { defaultButton_ = button; }
    // Presses the default button as Enter would; false when there is none to press.
    bool PressDefaultButton();

    // Renders the window, with every control, to a PNG file.
    bool SaveScreenshot(const std::u16string& path) const;

private:
    friend class detail::InputFilter;
    struct Handled {
        int width = -1, height = -1;
        WindowState state = WindowState::Normal;
        friend bool operator==(const Handled&, const Handled&) = default;
    };
    // The program's size applied; `widthSet` and `heightSet` say which sides it has just set.
    void ApplySize(bool widthSet = true, bool heightSet = true);
    detail::FillState::Window FillView() const;
    void AskForState(detail::FillState::Ask ask);
    void RunResize();
    void SystemChangedWindow();
    void FrameMayHaveChanged();
    void StateChanged();
    void PutBackInPlace();
    Handled Current() const;
    int FrameWidthPixels() const;
    int FrameHeightPixels() const;

    Clock& clock_;
    Rgb back_{255, 255, 255};
    std::unique_ptr<DrawingBox> surface_;
    std::unique_ptr<detail::InputFilter> input_;
    std::u16string caption_;
    float width_ = 9600, height_ = 7200;
    Handled handled_;
    // The frame the inner size was last worked out with; a window manager makes it known
    // only once the window is on screen.
    int frameWidth_ = 0, frameHeight_ = 0;
    bool fixed_ = false;
    detail::FillState fill_;
    // The outer corner the program put the window at, in pixels; a window of fixed border
    // is brought back there when something else moves it.
    int placeX_ = 0, placeY_ = 0;
    bool placed_ = false;
    bool applying_ = false;
    bool shownOnce_ = false;
    bool waiting_ = false;
    bool bracketsSaid_ = false;
    bool ended_ = false;
    Button* defaultButton_ = nullptr;
    std::function<void()> resize_;
    // How many resize handlers run now, one inside the other.
    int resizing_ = 0;
    std::function<void(const KeyEvent&)> keyDown_;
    std::function<void(const KeyEvent&)> keyUp_;
};

}  // namespace toolkit
