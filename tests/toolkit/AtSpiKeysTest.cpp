// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/detail/AtSpiKeys.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QObject>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using toolkit::detail::AtSpiKey;
using toolkit::detail::AtSpiNumLock;
using toolkit::detail::DescribeForAtSpi;
using toolkit::detail::HeldKeys;

// X11's modifier bits as a key event carries them.
constexpr unsigned Shift = 0x1, Lock = 0x2, Control = 0x4, Mod2 = 0x10, Button1 = 0x100;

struct Case {
    std::string name;
    QEvent::Type type;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    unsigned keysym;
    unsigned keycode;
    unsigned nativeModifiers;
    QString text;
    // What the screen reader must be told.
    unsigned toldModifiers;
    QString toldText;
};

TEST(AtSpiKeys, DescribesTheKeyWithItsLocksAndTheCharacterItTypes)
{
    const std::vector<Case> cases = {
        {"the keypad's 1 under Num Lock", QEvent::KeyPress, Qt::Key_1, Qt::KeypadModifier, 0xffb1, 87, Mod2, "1",
         Mod2 | AtSpiNumLock, "1"},
        {"the keypad's 1 without Num Lock, its End", QEvent::KeyPress, Qt::Key_End, Qt::KeypadModifier, 0xff9c, 87, 0,
         "", 0, ""},
        {"a keypad digit whose Num Lock is not Mod2", QEvent::KeyPress, Qt::Key_7, Qt::KeypadModifier, 0xffb7, 79, 0,
         "7", AtSpiNumLock, "7"},
        {"the keypad's minus under Num Lock", QEvent::KeyPress, Qt::Key_Minus, Qt::KeypadModifier, 0xffad, 82, Mod2,
         "-", Mod2 | AtSpiNumLock, "-"},
        {"the keypad's minus without Num Lock", QEvent::KeyPress, Qt::Key_Minus, Qt::KeypadModifier, 0xffad, 82, 0,
         "-", 0, "-"},
        {"a French keyboard's 1, with Shift", QEvent::KeyPress, Qt::Key_1, Qt::ShiftModifier, 0x31, 10, Shift, "1",
         Shift, "1"},
        {"a letter under Caps Lock", QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 0x41, 24, Lock, "A", Lock, "A"},
        {"Return, which types no character", QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, 0xff0d, 36, 0, "\r", 0,
         ""},
        {"Ctrl+P, a control character", QEvent::KeyPress, Qt::Key_P, Qt::ControlModifier, 0x70, 33, Control,
         QString(QChar(0x10)), Control, ""},
        {"the space bar", QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, 0x20, 65, 0, " ", 0, " "},
        {"a release, with a mouse button held", QEvent::KeyRelease, Qt::Key_2, Qt::KeypadModifier, 0xffb2, 88,
         Mod2 | Button1, "2", Mod2 | AtSpiNumLock, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QKeyEvent key(c.type, c.qtKey, c.modifiers, c.keycode, c.keysym, c.nativeModifiers, c.text);
        const AtSpiKey told = DescribeForAtSpi(key);
        EXPECT_EQ(told.released, c.type == QEvent::KeyRelease);
        EXPECT_EQ(told.keysym, c.keysym);
        EXPECT_EQ(told.keycode, c.keycode);
        EXPECT_EQ(told.modifiers, c.toldModifiers);
        EXPECT_EQ(told.text.toStdString(), c.toldText.toStdString());
    }
}

// A screen reader whose answers the test gives, in any order, and a program that records
// the keys it gets.
struct ReaderAndProgram {
    std::vector<AtSpiKey> told;
    std::vector<HeldKeys::Answer> answers;
    std::vector<std::string> delivered;
    std::function<void(const std::string&)> onDelivery;
    std::unique_ptr<HeldKeys> held = std::make_unique<HeldKeys>(
        [this](const AtSpiKey& key, HeldKeys::Answer answer) {
            told.push_back(key);
            answers.push_back(std::move(answer));
        },
        [this](QObject*, QKeyEvent& key) {
            delivered.push_back(key.text().toStdString());
            if (onDelivery) onDelivery(delivered.back());
        });

    void Press(QObject* receiver, const char* digit, unsigned scanCode = 10)
    {
        const QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + (digit[0] - '0'), Qt::NoModifier, scanCode, digit[0], 0, digit);
        held->Hold(receiver, key);
    }
    // A release is recorded as its digit followed by "^".
    void Release(QObject* receiver, const char* digit, unsigned scanCode)
    {
        const QKeyEvent key(QEvent::KeyRelease, Qt::Key_0 + (digit[0] - '0'), Qt::NoModifier, scanCode, digit[0], 0,
                            QString(digit) + "^");
        held->Hold(receiver, key);
    }
    // Lets the event loop run, the time limits with it, until `done` or two seconds.
    void RunUntil(const std::function<bool()>& done) { (void)QTest::qWaitFor(done, 2000); }
};

TEST(AtSpiKeys, TheProgramGetsTheKeysInTheirOrderWithoutThoseTheScreenReaderKeeps)
{
    QObject window;
    ReaderAndProgram keys;
    keys.Press(&window, "1");
    keys.Press(&window, "2");
    keys.Press(&window, "3");
    ASSERT_EQ(keys.told.size(), 3u);
    EXPECT_TRUE(keys.held->Holding());

    keys.answers[2](false);
    keys.answers[1](true);
    EXPECT_TRUE(keys.delivered.empty()) << "a later key overtook the first, still unanswered";
    keys.answers[0](false);
    EXPECT_EQ(keys.delivered, (std::vector<std::string>{"1", "3"}));
    EXPECT_FALSE(keys.held->Holding());
}

TEST(AtSpiKeys, ALateAnswerAfterATimeOutChangesNothing)
{
    QObject window;
    ReaderAndProgram keys;
    keys.Press(&window, "4");
    keys.RunUntil([&] { return !keys.delivered.empty(); });  // the time-out
    ASSERT_EQ(keys.delivered, (std::vector<std::string>{"4"})) << "a silent screen reader kept the key";
    keys.answers[0](true);  // the screen reader, too late
    keys.Press(&window, "5");
    keys.answers[1](false);
    EXPECT_EQ(keys.delivered, (std::vector<std::string>{"4", "5"}));
}

TEST(AtSpiKeys, ASilentScreenReaderHoldsAKeyATenthOfASecondNotMore)
{
    // The reference wait starts with the key, on the same event loop, and is far longer than
    // the limit: a loaded machine delays both alike, and the limit's ends first.
    QObject window;
    ReaderAndProgram keys;
    keys.Press(&window, "6");
    bool referenceEnded = false;
    QTimer::singleShot(500, [&] { referenceEnded = true; });
    keys.RunUntil([&] { return !keys.delivered.empty() || referenceEnded; });
    EXPECT_EQ(keys.delivered, (std::vector<std::string>{"6"}))
        << "the key waited half a second for a screen reader that never answers";
    EXPECT_FALSE(keys.held->Holding());
}

TEST(AtSpiKeys, TheReleaseOfAKeptPressNeverReachesTheProgram)
{
    // The keypad's 1 (scan code 87) then the top row's 2 (11). The screen reader answers the
    // press and the release each at once ("kept", "given"), too late ("late": after the time
    // limit, the key gone to the program) or never ("never").
    struct Case {
        const char* name;
        const char* press;
        const char* release;
        std::vector<std::string> program;
    };
    const std::vector<Case> cases = {
        {"press kept, its release answered late", "kept", "late", {"2", "2^"}},
        {"press kept, its release never answered", "kept", "never", {"2", "2^"}},
        {"press kept, its release given", "kept", "given", {"2", "2^"}},
        {"press kept late, while its release is held", "late kept", "never", {"1", "2", "2^"}},
        {"press given, its release kept", "given", "kept", {"1", "2", "2^"}},
        {"press given, its release answered late", "given", "late", {"1", "1^", "2", "2^"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QObject window;
        ReaderAndProgram keys;
        const std::string press = c.press, release = c.release;
        keys.Press(&window, "1", 87);
        if (press == "late kept") {
            // The key held down past the time limit: its press goes to the program; the
            // screen reader answers it once the release is told, and not that release.
            keys.RunUntil([&] { return !keys.delivered.empty(); });
            keys.Release(&window, "1", 87);
            keys.answers[0](true);
        } else {
            keys.answers[0](press == "kept");
            keys.Release(&window, "1", 87);
        }
        if (release == "given" || release == "kept") keys.answers[1](release == "kept");
        keys.Press(&window, "2", 11);
        keys.answers[2](false);
        keys.Release(&window, "2", 11);
        keys.answers[3](false);
        // The keys after the kept one wait for no answer of its release.
        if (press == "kept") {
            EXPECT_EQ(keys.delivered, (std::vector<std::string>{"2", "2^"}));
        }
        keys.RunUntil([&] { return !keys.held->Holding(); });
        if (release == "late") {
            keys.answers[1](false);
        }
        EXPECT_EQ(keys.delivered, c.program);
        EXPECT_FALSE(keys.held->Holding());
    }
}

TEST(AtSpiKeys, AKeyPressedAgainIsAStrokeOfItsOwn)
{
    // The first stroke of the key kept, the second given, its release answered late; and a
    // kept key held down, whose repeats stay the screen reader's.
    QObject window;
    ReaderAndProgram keys;
    keys.Press(&window, "1", 87);
    keys.answers[0](true);
    keys.Release(&window, "1", 87);
    keys.answers[1](false);
    keys.Press(&window, "1", 87);
    keys.answers[2](false);
    keys.Release(&window, "1", 87);
    keys.RunUntil([&] { return !keys.held->Holding(); });
    EXPECT_EQ(keys.delivered, (std::vector<std::string>{"1", "1^"}));

    keys.delivered.clear();
    keys.Press(&window, "3", 89);
    keys.answers[4](true);
    const QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_3, Qt::NoModifier, 89, '3', 0, "3^", true);
    const QKeyEvent repeatDown(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, 89, '3', 0, "3", true);
    keys.held->Hold(&window, repeatUp);
    keys.held->Hold(&window, repeatDown);
    keys.answers[6](true);
    keys.Release(&window, "3", 89);
    keys.RunUntil([&] { return !keys.held->Holding(); });
    EXPECT_TRUE(keys.delivered.empty()) << keys.delivered.front();
}

TEST(AtSpiKeys, AKeyForAWindowGoneIsDroppedAndTheNextStillComes)
{
    auto closed = std::make_unique<QObject>();
    QObject open;
    ReaderAndProgram keys;
    keys.Press(closed.get(), "6");
    keys.Press(&open, "7");
    closed.reset();
    keys.answers[1](false);
    keys.answers[0](false);
    EXPECT_EQ(keys.delivered, (std::vector<std::string>{"7"}));
}

TEST(AtSpiKeys, KeysAnsweredWhileAKeyIsDeliveredComeOnceAndAfterIt)
{
    // The first key opens a window with its own event loop, in which the second is answered.
    QObject window;
    ReaderAndProgram keys;
    keys.Press(&window, "8");
    keys.Press(&window, "9");
    keys.onDelivery = [&](const std::string& key) {
        if (key == "8") keys.answers[1](false);
    };
    keys.answers[0](false);
    EXPECT_EQ(keys.delivered, (std::vector<std::string>{"8", "9"}));
}

TEST(AtSpiKeys, AnAnswerAfterTheKeysAreGoneIsIgnored)
{
    QObject window;
    ReaderAndProgram keys;
    keys.Press(&window, "1");
    const HeldKeys::Answer late = keys.answers[0];
    keys.held.reset();
    late(false);
    EXPECT_TRUE(keys.delivered.empty());
}

}  // namespace
