// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/detail/AtSpiKeys.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <utility>

namespace toolkit::detail {

namespace {

// The X11 modifier that the standard keymaps give Num Lock (Mod2), on Wayland too, whose
// modifier masks follow X11's.
constexpr std::uint32_t X11NumLock = 1u << 4;
constexpr std::uint32_t X11Modifiers = 0xff;

bool Printable(const QString& text)
{
    if (text.isEmpty()) return false;
    for (const QChar c : text) {
        if (!c.isPrint()) return false;
    }
    return true;
}

}  // namespace

AtSpiKey DescribeForAtSpi(const QKeyEvent& key)
{
    AtSpiKey described;
    described.released = key.type() == QEvent::KeyRelease;
    described.keysym = key.nativeVirtualKey();
    described.keycode = key.nativeScanCode();
    described.modifiers = key.nativeModifiers() & X11Modifiers;
    // A keypad key that types a digit is pressed under Num Lock whatever the modifier bits
    // say (a window system whose keymap gives Num Lock another modifier).
    const bool keypadDigit = key.modifiers().testFlag(Qt::KeypadModifier) && key.key() >= Qt::Key_0 &&
                             key.key() <= Qt::Key_9;
    if ((described.modifiers & X11NumLock) != 0 || keypadDigit) described.modifiers |= AtSpiNumLock;
    if (Printable(key.text())) described.text = key.text();
    return described;
}

namespace {

// How long the screen reader has to answer before the key goes to the program all the same,
// as Qt's bridge gives it: a bus that never answers slows each key by this, no more.
constexpr int AnswerMilliseconds = 100;

}  // namespace

HeldKeys::HeldKeys(Ask ask, Deliver deliver)
    : ask_(std::move(ask)), deliver_(std::move(deliver)), self_(std::make_shared<HeldKeys*>(this))
{
}

HeldKeys::~HeldKeys() { *self_ = nullptr; }

void HeldKeys::Hold(QObject* receiver, const QKeyEvent& key)
{
    const std::uint64_t number = next_++;
    const bool released = key.type() == QEvent::KeyRelease;
    std::shared_ptr<Stroke> stroke;
    if (const std::uint32_t scanCode = key.nativeScanCode(); scanCode != 0) {
        const auto down = down_.find(scanCode);
        if (released) {
            if (down != down_.end()) {
                stroke = down->second;
                // A key held down repeats as releases and presses of one stroke.
                if (!key.isAutoRepeat()) down_.erase(down);
            }
        } else if (down != down_.end() && key.isAutoRepeat()) {
            stroke = down->second;
        } else {
            // A new press, or the same key again whose release was lost.
            stroke = std::make_shared<Stroke>();
            down_[scanCode] = stroke;
        }
    }
    held_.push_back({number, receiver, std::unique_ptr<QKeyEvent>(key.clone()), State::Waiting, stroke});
    const AtSpiKey described = DescribeForAtSpi(key);
    std::weak_ptr<HeldKeys*> self = self_;
    // A press kept marks its stroke even when the answer comes after the press went to the
    // program: its release is then dropped, if it is still held.
    const std::shared_ptr<Stroke> pressed = released ? nullptr : stroke;
    QTimer::singleShot(AnswerMilliseconds, &timers_, [this, number] { TimedOut(number); });
    ask_(described, [self, number, pressed](bool kept) {
        if (kept && pressed) pressed->kept = true;
        if (const std::shared_ptr<HeldKeys*> alive = self.lock(); alive && *alive != nullptr) {
            (*alive)->Answered(number, kept);
        }
    });
}

void HeldKeys::Answered(std::uint64_t number, bool kept)
{
    for (Held& held : held_) {
        // An answer after the time limit changes nothing for the key itself.
        if (held.number == number && held.state == State::Waiting) {
            held.state = kept ? State::Kept : State::Given;
            break;
        }
    }
    DeliverInOrder();
}

void HeldKeys::TimedOut(std::uint64_t number)
{
    for (Held& held : held_) {
        if (held.number == number && held.state == State::Waiting) {
            held.state = State::Given;
            break;
        }
    }
    DeliverInOrder();
}

void HeldKeys::DeliverInOrder()
{
    // The release of a kept press needs no answer of its own: it is dropped, and the keys
    // after it wait for nothing more.
    const auto strokeKept = [](const Held& held) {
        return held.key->type() == QEvent::KeyRelease && held.stroke && held.stroke->kept;
    };
    // Each key leaves the queue before it is delivered: a key may open a window with its own
    // event loop, in which the keys after it are answered and delivered here again.
    while (!held_.empty() && (held_.front().state != State::Waiting || strokeKept(held_.front()))) {
        Held held = std::move(held_.front());
        held_.pop_front();
        if (held.state == State::Given && !strokeKept(held) && held.receiver) deliver_(held.receiver.data(), *held.key);
    }
}

namespace {

// How long a late answer is still heard: the screen reader's answer to a press it kept may
// come after the press went to the program, and then still keeps its release from it.
constexpr int LateAnswerMilliseconds = 5000;

// Qt's own connection to the accessibility bus, which its bridge opens once a screen reader
// listens; the keys are told on it, so that the screen reader hears them from the program
// it knows.
QDBusConnection AccessibilityBus() { return QDBusConnection(QStringLiteral("a11y")); }

// A listener takes two events with the same key, kind and time for one: each key is told
// with a time of its own, in milliseconds.
std::int32_t NextTimestamp()
{
    static std::int64_t last = 0;
    const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now().time_since_epoch())
                                 .count();
    last = now > last ? now : last + 1;
    return static_cast<std::int32_t>(last);
}

void TellRegistry(const AtSpiKey& key, const HeldKeys::Answer& answer, QObject* context)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller"),
        QStringLiteral("org.a11y.atspi.DeviceEventController"), QStringLiteral("NotifyListenersSync"));
    QDBusArgument event;
    event.beginStructure();
    event << static_cast<quint32>(key.released ? 1 : 0) << static_cast<qint32>(key.keysym)
          << static_cast<qint32>(key.keycode) << static_cast<qint32>(key.modifiers) << NextTimestamp() << key.text
          << !key.text.isEmpty();
    event.endStructure();
    call << QVariant::fromValue(event);
    auto* watcher = new QDBusPendingCallWatcher(AccessibilityBus().asyncCall(call, LateAnswerMilliseconds), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [answer](QDBusPendingCallWatcher* done) {
        const QDBusPendingReply<bool> reply = *done;
        done->deleteLater();
        answer(reply.isValid() && reply.value());
    });
}

// The keys held for the screen reader, with the application object's life.
class ScreenReaderKeys final : public QObject {
public:
    explicit ScreenReaderKeys(QObject* application)
        : QObject(application),
          held_([this](const AtSpiKey& key, HeldKeys::Answer answer) { TellRegistry(key, answer, this); },
                [](QObject* receiver, QKeyEvent& key) { QCoreApplication::sendEvent(receiver, &key); })
    {
    }

    HeldKeys& Held() { return held_; }

private:
    HeldKeys held_;
};

}  // namespace

bool HoldForScreenReader(QObject* receiver, const QKeyEvent& key)
{
    // The key enters the program by its window; the window gives it to the focus itself.
    if (receiver == nullptr || !receiver->isWindowType()) return false;
    static QPointer<ScreenReaderKeys> keys;
    const bool listening = QAccessible::isActive() && AccessibilityBus().isConnected();
    if (!listening && (keys.isNull() || !keys->Held().Holding())) return false;
    if (keys.isNull()) keys = new ScreenReaderKeys(QCoreApplication::instance());
    keys->Held().Hold(receiver, key);
    return true;
}

}  // namespace toolkit::detail
