// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/detail/AtSpiKeys.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QObject>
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

    void Press(QObject* receiver, const char* digit)
    {
        const QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + (digit[0] - '0'), Qt::NoModifier, 10, digit[0], 0, digit);
        held->Hold(receiver, key);
    }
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
    keys.answers[0](false);  // the time-out
    keys.answers[0](true);   // the screen reader, too late
    keys.Press(&window, "5");
    keys.answers[1](false);
    EXPECT_EQ(keys.delivered, (std::vector<std::string>{"4", "5"}));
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
