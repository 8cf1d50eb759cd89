// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keys the pupil presses, shown to a Linux screen reader before the program has them;
// used only inside the toolkit (X11 and Wayland). Through AT-SPI's keyboard listeners the
// screen reader speaks each key and keeps those that are its own commands. Qt's bridge does
// the same, but tells the screen reader neither Num Lock nor Caps Lock: Orca then takes the
// keypad's digits for its review commands and keeps them, and a digit typed on the keypad
// reached the answer only when Orca was too slow to say so. Here a key is described with
// the locks it was pressed under, and the program gets the keys in the order they were
// pressed whatever the order of the answers. A screen reader may answer a release late, busy
// with the command its press began: the release of a key it kept is the program's no more
// than the press, however late either answer comes, since Tobrel5 acts on the release.

#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>

namespace toolkit::detail {

// A key as AT-SPI's keyboard listeners are told it.
struct AtSpiKey {
    bool released = false;
    std::uint32_t keysym = 0;
    std::uint32_t keycode = 0;
    // X11's modifier bits (Shift, Lock, Control, Mod1 to Mod5) and AT-SPI's own Num Lock bit.
    std::uint32_t modifiers = 0;
    // The character the key types; empty for a key that types none (Return, Tab, Ctrl+P, …),
    // which the listener then names from its keysym.
    QString text;
};

// AT-SPI's bit for Num Lock, beside X11's eight.
inline constexpr std::uint32_t AtSpiNumLock = 1u << 14;

AtSpiKey DescribeForAtSpi(const QKeyEvent&);

// Keys held until the screen reader has said whether it keeps them, or, when it is silent,
// for a tenth of a second, after which the key goes to the program all the same.
class HeldKeys {
public:
    // Tells the screen reader of a key; `answer` is called at most once, with whether the
    // screen reader keeps the key, maybe before Ask returns, maybe long after the key went to
    // the program (and with false when the bus says the screen reader is gone).
    using Answer = std::function<void(bool kept)>;
    using Ask = std::function<void(const AtSpiKey&, Answer answer)>;
    // Gives the program a key the screen reader did not keep.
    using Deliver = std::function<void(QObject* receiver, QKeyEvent& key)>;

    HeldKeys(Ask ask, Deliver deliver);
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;
    ~HeldKeys();

    void Hold(QObject* receiver, const QKeyEvent& key);
    // Keys told and not yet delivered or dropped: while there are, every key is held, so that
    // none overtakes them.
    bool Holding() const { return !held_.empty(); }

private:
    enum class State { Waiting, Kept, Given };
    // One physical key from its press to its release: whether the screen reader kept a press
    // of it, shared by the presses and the release that are held.
    struct Stroke {
        bool kept = false;
    };
    struct Held {
        std::uint64_t number;
        QPointer<QObject> receiver;
        std::unique_ptr<QKeyEvent> key;
        State state;
        // The key's stroke, when its scan code tells which press a release ends.
        std::shared_ptr<Stroke> stroke;
    };

    void Answered(std::uint64_t number, bool kept);
    void TimedOut(std::uint64_t number);
    void DeliverInOrder();

    Ask ask_;
    Deliver deliver_;
    std::deque<Held> held_;
    // The keys down, by scan code.
    std::map<std::uint32_t, std::shared_ptr<Stroke>> down_;
    std::uint64_t next_ = 0;
    // The owner of the time limits: none fires once this object is gone.
    QObject timers_;
    // Answers arriving after this object is gone are dropped.
    std::shared_ptr<HeldKeys*> self_;
};

// For a key the window system gave the program's window: while a screen reader listens
// through AT-SPI (or keys told to it are still held), tells it of the key, holds the key
// until it answers and returns true; otherwise returns false and the key goes on at once.
bool HoldForScreenReader(QObject* receiver, const QKeyEvent& key);

}  // namespace toolkit::detail
