// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>

#include "toolkit/Clock.h"
#include "toolkit/Random.h"

using namespace toolkit;

TEST(ManualClock, MovesOnlyWhenTold)
{
    ManualClock clock(100.0);
    EXPECT_DOUBLE_EQ(clock.Now(), 100.0);
    clock.AdvanceSeconds(15);
    EXPECT_DOUBLE_EQ(clock.Now(), 100.0 + 15.0 / 86400);
    clock.WaitWithoutInput(2000);
    EXPECT_DOUBLE_EQ(clock.Now(), 100.0 + 17.0 / 86400);
}

TEST(SystemClock, CountsDaysAndNeverGoesBack)
{
    SystemClock clock;
    const double first = clock.Now();
    EXPECT_GT(first, 40000.0);  // a day count of this century
    double previous = first;
    for (int i = 0; i < 1000; ++i) {
        const double now = clock.Now();
        EXPECT_GE(now, previous);
        previous = now;
    }
}

TEST(Nearest, RoundsHalvesToEven)
{
    const struct {
        double x;
        int expected;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {26.5, 26}};
    for (const auto& c : cases) {
        EXPECT_EQ(nearest(c.x), c.expected) << c.x;
        EXPECT_EQ(nearest(static_cast<float>(c.x)), c.expected) << c.x;
    }
}

TEST(SeededRandom, StaysInTheUnitIntervalAndRepeatsWithItsSeed)
{
    SeededRandom a(46000.123), b(46000.123), c(46000.124);
    bool differs = false;
    float lowest = 1, highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const float x = a.Next();
        ASSERT_GE(x, 0.0f);
        ASSERT_LT(x, 1.0f);
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        EXPECT_EQ(x, b.Next());
        differs = differs || x != c.Next();
    }
    EXPECT_TRUE(differs);
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

TEST(SeededRandom, ReseedingStartsTheSequenceAgain)
{
    SeededRandom r(1.0);
    const float first = r.Next();
    r.Next();
    r.Reseed(1.0);
    EXPECT_EQ(r.Next(), first);
}

TEST(ScriptedRandom, ReplaysItsValuesThenRefusesToInvent)
{
    ScriptedRandom r({0.25f, 0.75f});
    r.Reseed(5);
    EXPECT_EQ(r.Next(), 0.25f);
    r.Append({0.5f});
    EXPECT_EQ(r.Next(), 0.75f);
    EXPECT_EQ(r.Next(), 0.5f);
    EXPECT_EQ(r.Reseeds(), 1);
    EXPECT_EQ(r.Remaining(), 0u);
    EXPECT_THROW(r.Next(), std::out_of_range);
}
