// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "toolkit/AnswerBox.h"
#include "toolkit/Button.h"
#include "toolkit/SpokenText.h"
#include "toolkit/detail/Accessibility.h"
#include "toolkit/detail/KeyPairing.h"
#include "toolkit/detail/Platform.h"
#include "toolkit/detail/QtBridge.h"
#include "toolkit/detail/Screen.h"
#include "toolkit/detail/Widgets.h"

namespace toolkit {

namespace {
float screenOverrideWidth = 0;
float screenOverrideHeight = 0;

QScreen* MainScreen() { return QGuiApplication::primaryScreen(); }

const detail::Platform& ThePlatform() { return detail::Platform::Current(); }

bool InFillingState(const QWidget* w) { return (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0; }
}  // namespace

namespace detail {

// Sees every key meant for the window before the control that has the focus, as the
// programs expect, keeps typing out of the answer box, and holds the user's input back
// while the program waits on purpose.
class InputFilter final : public QObject {
public:
    explicit InputFilter(Form& form) : form_(form) { qApp->installEventFilter(this); }
    ~InputFilter() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || widget->window() != form_.HostWidget()) return false;
        const QEvent::Type type = event->type();
        if (form_.IsWaiting() && IsUserInput(type)) {
            held_.push_back({QPointer<QObject>(watched), std::unique_ptr<QEvent>(event->clone())});
            return true;
        }
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
        // A key the focused control leaves is passed on to its parents; only its first
        // delivery counts.
        // The window's own focus child receives the key even while the window is not the
        // active one (no window manager, for instance).
        QWidget* first = form_.HostWidget()->focusWidget();
        if (first == nullptr) first = form_.HostWidget();
        if (widget != first) return false;

        const auto* key = static_cast<QKeyEvent*>(event);
        if (type == QEvent::KeyPress) {
            const PlatformKey described = Describe(*key);
            const KeyEvent translated = TranslateKey(described);
            if (!key->isAutoRepeat()) pressed_.Press(key->nativeScanCode(), described, translated);
            form_.KeyDown(translated);
            if (!key->isAutoRepeat() && detail::PressByKey(first, key->key())) return true;
            // The press is the default button's alone, so that it runs once.
            if (translated.code == vk::Enter && !key->isAutoRepeat() && form_.PressDefaultButton()) return true;
        } else if (!key->isAutoRepeat()) {
            // A release reports the key as it went down: letting go of Shift before the
            // digit still types the digit.
            form_.KeyUp(pressed_.Release(key->nativeScanCode(), Describe(*key)));
        }
        return dynamic_cast<AnswerBox*>(Control::FromWidget(widget)) != nullptr;
    }

    // Hands the input held during a wait back to the event loop, in the order it came.
    void ReleaseHeld()
    {
        // A key goes to the window, which hands it to whatever control has the focus now: the
        // wait may have moved the focus (a new question gives it to the answer box).
        QObject* window = form_.HostWidget()->windowHandle();
        for (auto& [receiver, event] : held_) {
            const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
            QObject* target = key && window != nullptr ? window : receiver.data();
            if (target != nullptr) QCoreApplication::postEvent(target, event.release());
        }
        held_.clear();
    }

private:
    static bool IsUserInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel: return true;
        default: return false;
        }
    }

    static PlatformKey Describe(const QKeyEvent& key)
    {
        const Qt::KeyboardModifiers mods = key.modifiers();
        return {key.key(), FromQString(key.text()), mods.testFlag(Qt::ShiftModifier),
                mods.testFlag(Qt::ControlModifier), mods.testFlag(Qt::AltModifier), mods.testFlag(Qt::KeypadModifier)};
    }

    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    Form& form_;
    KeyPairing pressed_;
    std::vector<Held> held_;
};

}  // namespace detail

Form::Form(Clock& clock)
    : clock_(clock), surface_(new DrawingBox(*this, DrawingBox::TopLevel{})),
      input_(std::make_unique<detail::InputFilter>(*this)), fill_(ThePlatform().Rules().fill)
{
    auto* surface = static_cast<detail::SurfaceWidget*>(surface_->Widget());
    surface->setFocusPolicy(Qt::StrongFocus);
    surface->resized = [this] { SystemChangedWindow(); };
    surface->stateChanged = [this] { StateChanged(); };
    surface->moved = [this] { FrameMayHaveChanged(); };
    ApplySize();
}

Form::~Form()
{
    input_.reset();
    surface_.reset();
}

QWidget* Form::HostWidget() const { return surface_->Widget(); }

void Form::SetBackColor(Rgb colour)
{
    back_ = colour;
    surface_->SetBackColor(colour);
}

void Form::SetCaption(std::u16string caption)
{
    caption_ = std::move(caption);
    HostWidget()->setWindowTitle(detail::ToQString(caption_));
}

void Form::SetFixedBorder(bool on)
{
    QWidget* w = HostWidget();
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (!on) flags |= Qt::WindowMinMaxButtonsHint;
    w->setWindowFlags(flags | Qt::CustomizeWindowHint);
    fixed_ = on;
    if (const std::optional<detail::FillState::Ask> ask = fill_.SetFixedBorder(on)) {
        // The flags may have changed the state the window asks for: full screen now.
        AskForState(*ask);
    } else if (on) {
        w->setFixedSize(w->size());
        ThePlatform().ForbidMovingAndResizing(w);
    }
}

WindowState Form::State() const
{
    const Qt::WindowStates s = HostWidget()->windowState();
    if (s.testFlag(Qt::WindowMinimized)) return WindowState::Minimized;
    // The program asked for the screen's size, not for a state.
    if (fill_.Filling()) return WindowState::Normal;
    if (s.testFlag(Qt::WindowMaximized) || s.testFlag(Qt::WindowFullScreen)) return WindowState::Maximized;
    return WindowState::Normal;
}

void Form::SetWindowState(WindowState state)
{
    QWidget* w = HostWidget();
    if (fill_.Filling()) {
        if (state == WindowState::Normal) return;
        fill_.ProgramChoseState();
    }
    switch (state) {
    case WindowState::Normal: w->setWindowState(Qt::WindowNoState); break;
    case WindowState::Minimized: w->setWindowState(Qt::WindowMinimized); break;
    case WindowState::Maximized: w->setWindowState(Qt::WindowMaximized); break;
    }
    SystemChangedWindow();
}

int Form::FrameWidthPixels() const
{
    const QWidget* w = HostWidget();
    return w->isVisible() ? w->frameGeometry().width() - w->width() : 0;
}

int Form::FrameHeightPixels() const
{
    const QWidget* w = HostWidget();
    return w->isVisible() ? w->frameGeometry().height() - w->height() : 0;
}

float Form::Left() const { return detail::ToTwips(HostWidget()->frameGeometry().x()); }
float Form::Top() const { return detail::ToTwips(HostWidget()->frameGeometry().y()); }

void Form::SetLeft(float twips)
{
    placeX_ = detail::ToPixels(twips);
    placeY_ = HostWidget()->frameGeometry().y();
    placed_ = true;
    // A window that fills the screen stands where the window system put it.
    if (!fill_.Filling()) HostWidget()->move(placeX_, placeY_);
}

void Form::SetTop(float twips)
{
    placeX_ = HostWidget()->frameGeometry().x();
    placeY_ = detail::ToPixels(twips);
    placed_ = true;
    if (!fill_.Filling()) HostWidget()->move(placeX_, placeY_);
}

void Form::SetWidth(float twips)
{
    width_ = twips;
    ApplySize(true, false);
    RunResize();
}

void Form::SetHeight(float twips)
{
    height_ = twips;
    ApplySize(false, true);
    RunResize();
}

float Form::InnerWidth() const { return detail::ToTwips(HostWidget()->width()); }
float Form::InnerHeight() const { return detail::ToTwips(HostWidget()->height()); }

float Form::ScreenWidth()
{
    if (screenOverrideWidth > 0) return screenOverrideWidth;
    return detail::ToTwips(detail::UsableScreenSize(MainScreen()).width());
}

float Form::ScreenHeight()
{
    if (screenOverrideHeight > 0) return screenOverrideHeight;
    return detail::ToTwips(detail::UsableScreenSize(MainScreen()).height());
}

void Form::SetScreenSizeForTesting(float width, float height)
{
    screenOverrideWidth = width;
    screenOverrideHeight = height;
}

void Form::SetFillsScreen(bool on)
{
    fill_.SetFillingSize(on ? QSize(detail::ToPixels(width_), detail::ToPixels(height_)) : QSize());
    ApplySize();
}

detail::FillState::Window Form::FillView() const
{
    const QWidget* w = HostWidget();
    const QScreen* screen = MainScreen();
    return {QSize(detail::ToPixels(width_), detail::ToPixels(height_)),
            QSize(w->width() + FrameWidthPixels(), w->height() + FrameHeightPixels()),
            w->size(),
            screen != nullptr ? screen->geometry().size() : QSize(),
            w->isVisible(),
            InFillingState(w),
            resizing_ > 0};
}

void Form::AskForState(detail::FillState::Ask ask)
{
    QWidget* w = HostWidget();
    Qt::WindowStates states = w->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen);
    if (ask != detail::FillState::Ask::None) {
        // A size the window cannot change would keep it from taking the screen's.
        w->setMinimumSize(0, 0);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // The state makes the native window of a hidden one, at the size it has then. A size
        // given afterwards reaches the window system only when the window is shown, as a
        // change of geometry that Qt's X11 platform takes for leaving the state: the window
        // would then open as an ordinary one, wherever the compositor puts it.
        if (!w->isVisible()) {
            w->resize(std::max(1, detail::ToPixels(width_) - FrameWidthPixels()),
                      std::max(1, detail::ToPixels(height_) - FrameHeightPixels()));
        }
        states |= ask == detail::FillState::Ask::FullScreen ? Qt::WindowFullScreen : Qt::WindowMaximized;
    }
    if (states != w->windowState()) w->setWindowState(states);
}

void Form::ApplySize(bool widthSet, bool heightSet)
{
    applying_ = true;
    QWidget* w = HostWidget();
    detail::FillState::Window view = FillView();
    view.widthSet = widthSet;
    view.heightSet = heightSet;
    const detail::FillState::SizeStep step = fill_.ProgramSized(view);
    if (step.takeGiven) {
        width_ = detail::ToTwips(w->width() + FrameWidthPixels());
        height_ = detail::ToTwips(w->height() + FrameHeightPixels());
    }
    if (step.ask) AskForState(*step.ask);
    const int width = std::max(1, detail::ToPixels(width_) - FrameWidthPixels());
    const int height = std::max(1, detail::ToPixels(height_) - FrameHeightPixels());
    if (step.size == detail::FillState::SizeGoes::OnlyWhileHidden) {
        if (!w->isVisible()) w->resize(width, height);
    } else if (step.size == detail::FillState::SizeGoes::Later) {
        // The size is applied once the window system has taken the state back.
    } else if ((w->minimumSize() == w->maximumSize() && w->minimumWidth() > 0) || fixed_) {
        w->setFixedSize(width, height);
    } else {
        w->resize(width, height);
    }
    frameWidth_ = FrameWidthPixels();
    frameHeight_ = FrameHeightPixels();
    surface_->ResizePicture();
    applying_ = false;
}

Form::Handled Form::Current() const { return {HostWidget()->width(), HostWidget()->height(), State()}; }

void Form::RunResize()
{
    handled_ = Current();
    if (!resize_) return;
    ++resizing_;
    resize_();
    --resizing_;
}

void Form::SystemChangedWindow()
{
    if (applying_) return;
    const detail::FillState::ChangeStep step = fill_.SystemChanged(FillView());
    // What the window system reports before it has taken the state back is not the
    // program's window any more.
    if (step.ignored) return;
    // Out of that state the window system may give back the size the window had before;
    // the size the program asked for wins, once.
    if (step.applyAgain) ApplySize();
    if (fill_.SizeStillToCome(FillView())) return;
    if (Current() == handled_) return;
    width_ = detail::ToTwips(HostWidget()->width() + FrameWidthPixels());
    height_ = detail::ToTwips(HostWidget()->height() + FrameHeightPixels());
    RunResize();
}

// Once the window manager has framed the window, the outer size the program set is kept and
// the inner area becomes what the frame leaves; the program lays the window out again.
void Form::FrameMayHaveChanged()
{
    QWidget* w = HostWidget();
    if (applying_ || fill_.Filling() || !w->isVisible() || State() != WindowState::Normal) return;
    if (FrameWidthPixels() != frameWidth_ || FrameHeightPixels() != frameHeight_) {
        const QPoint place = w->frameGeometry().topLeft();
        ApplySize();
        // The frame now counts in the window's place as well: its outer corner stays where it was set.
        if (w->frameGeometry().topLeft() != place) w->move(place);
        RunResize();
        return;
    }
    PutBackInPlace();
}

void Form::StateChanged()
{
    SystemChangedWindow();
    // A move made while the window was minimised, when nothing is laid out or put back, is
    // undone once it is shown again.
    QWidget* w = HostWidget();
    if (!applying_ && !fill_.Filling() && w->isVisible() && State() == WindowState::Normal) PutBackInPlace();
}

// Only the program moves a window of fixed border: a move by another program, or by a window
// manager that places windows itself, is undone.
void Form::PutBackInPlace()
{
    QWidget* w = HostWidget();
    if (fixed_ && placed_ && w->frameGeometry().topLeft() != QPoint(placeX_, placeY_)) w->move(placeX_, placeY_);
}

void Form::Show()
{
    // The window's own hints go to the window system before it is mapped; full screen as well,
    // where a window manager (xfwm4) would otherwise still offer moving and resizing it.
    if (fixed_) {
        HostWidget()->winId();
        ThePlatform().ForbidMovingAndResizing(HostWidget());
    }
    // Where the window system gives the frame as soon as the window is shown (Windows draws
    // it itself), the outer size and place the program set are kept from the first frame.
    const QPoint place = HostWidget()->pos();
    HostWidget()->show();
    // Windows (Wine 8 at least) shows a hidden window asked maximised as an ordinary one, and
    // says so before show() returns: asked again once shown, it takes the state.
    if (const std::optional<detail::FillState::Ask> ask = fill_.Shown(FillView())) AskForState(*ask);
    const bool framed = FrameWidthPixels() != frameWidth_ || FrameHeightPixels() != frameHeight_;
    if (framed) {
        ApplySize();
        // A move would take a window out of the state that fills the screen (Windows).
        if (!fill_.Filling() && HostWidget()->frameGeometry().topLeft() != place) HostWidget()->move(place);
    }
    if (!shownOnce_ || framed) {
        shownOnce_ = true;
        RunResize();
    }
}

bool Form::IsShown() const { return HostWidget()->isVisible(); }

// Painting at once would put on screen, and through the display's round trip, every state the
// window passes through while a key is handled; none of them lasts long enough to be seen. The
// window is painted once, with all the changes, as soon as the program waits, for the next
// event or in a pause.
void Form::Repaint() { HostWidget()->update(); }

void Form::DoEvents() { QCoreApplication::processEvents(); }

void Form::End()
{
    ended_ = true;
    ThePlatform().EndProgram(HostWidget());
}

bool Form::HasManualClock() const { return dynamic_cast<const ManualClock*>(&clock_) != nullptr; }

void Form::WaitWithoutInput(int ms)
{
    waiting_ = true;
    clock_.WaitWithoutInput(ms);
    waiting_ = false;
    input_->ReleaseHeld();
}

void Form::KeyDown(const KeyEvent& key)
{
    if (keyDown_) keyDown_(key);
}

void Form::KeyUp(const KeyEvent& key)
{
    if (keyUp_) keyUp_(key);
}

void Form::Announce(std::initializer_list<Control*> targets, const std::vector<std::u16string>& sentences,
                    Urgency urgency)
{
    Control* chosen = nullptr;
    for (Control* target : targets) {
        if (target == nullptr || !detail::OnScreen(target->Widget())) continue;
        if (!target->HasFocus() && !detail::TookTheFocusLast(target->Widget())) {
            chosen = target;
            break;
        }
        // Focused, or the last to be (the focus went nowhere since), it can only be renamed:
        // a screen reader would not speak it again.
        if (chosen == nullptr) chosen = target;
    }
    if (chosen == nullptr) return;
    const std::u16string spoken =
        sentences.empty() ? chosen->SpokenText()
                          : SpokenSentences(sentences, bracketsSaid_ ? Brackets::Said : Brackets::Notation);
    detail::Announce(chosen->Widget(), detail::ToQString(spoken), urgency == Urgency::Urgent);
}

bool Form::PressDefaultButton()
{
    Button* button = defaultButton_;
    if (button == nullptr || !button->Widget()->isVisible() || !button->IsEnabled()) return false;
    button->Click();
    return true;
}

bool Form::SaveScreenshot(const std::u16string& path) const
{
    return HostWidget()->grab().save(detail::ToQString(path), "PNG");
}

}  // namespace toolkit
