// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "toolkit/Clock.h"
#include "toolkit/Random.h"

using namespace toolkit;

// The clock counts in days, so 15 seconds move it by 15/86400.
TEST(ManualClock, MovesOnlyWhenTold)
{
    ManualClock clock(100.0);
    EXPECT_DOUBLE_EQ(clock.Now(), 100.0);
    clock.AdvanceSeconds(15);
    EXPECT_DOUBLE_EQ(clock.Now(), 100.0 + 15.0 / 86400);
    // The wait is given in milliseconds and moves the clock itself: 15 s + 2000 ms make the 17 s
    // expected below.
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
        // Two readings may be equal when the clock has not ticked between them; only a smaller one
        // fails.
        EXPECT_GE(now, previous);
        previous = now;
    }
}

TEST(Nearest, RoundsHalvesToEven)
{
    // Halves are exact in binary, so these are true ties: 2.5 goes down to 2 and 3.5 up to 4.
    // 2.4999 and 2.5001 show that a value beside the tie goes to its nearer integer.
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
        // ASSERT ends the test at the first value out of range, where EXPECT could report
        // thousands of them.
        ASSERT_GE(x, 0.0f);
        ASSERT_LT(x, 1.0f);
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        EXPECT_EQ(x, b.Next());
        // Once a difference is found, || no longer draws from c. It then falls behind a, which is
        // harmless as the flag stays true.
        differs = differs || x != c.Next();
    }
    EXPECT_TRUE(differs);
    // Of 100000 even draws about 100 fall below 0.001, and as many above 0.999. The seed is fixed,
    // so the outcome is the same at each run.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

// A seed gives the same draws on every build, so that a seeded run replays the same
// questions: each row is a seed and the bits of its first four values. The seed is read by
// its bits, so 0 and -0 start different sequences.
TEST(SeededRandom, ASeedGivesTheSameDrawsOnEveryBuild)
{
    const struct {
        double seed;
        std::uint32_t first[4];
    } cases[] = {
        {0.0, {0x3f19c4e7u, 0x3f29a68fu, 0x3f77ee17u, 0x3f237b19u}},
        {-0.0, {0x3e54160cu, 0x3bb42e00u, 0x3f0b7b6du, 0x3f2f1243u}},
        {1.0, {0x3eee07aau, 0x3f6cf5b6u, 0x3d323ac0u, 0x3f1d3b6au}},
        {46000.123, {0x3f23d0fcu, 0x3f140626u, 0x3f0cc2f4u, 0x3f1a7424u}},
        {0x1.6a676aac2f072p+15, {0x3e95a918u, 0x3f4400a8u, 0x3f4401e1u, 0x3e6fbc08u}},
        {-2.5, {0x3f2f8f49u, 0x3f2e9a4eu, 0x3e207c34u, 0x3f520f49u}},
        {1e300, {0x3f7778f7u, 0x3f087aacu, 0x3ea2f43au, 0x3f1311c2u}},
        {std::numeric_limits<double>::denorm_min(), {0x3f29cc31u, 0x3f2a698fu, 0x3ec7f624u, 0x3f17cc49u}},
    };
    for (const auto& c : cases) {
        SeededRandom r(c.seed);
        for (std::uint32_t expected : c.first) {
            const float x = r.Next();
            std::uint32_t bits = 0;
            std::memcpy(&bits, &x, sizeof bits);
            EXPECT_EQ(bits, expected) << "seed " << c.seed;
        }
    }
}

TEST(SeededRandom, ReseedingStartsTheSequenceAgain)
{
    SeededRandom r(1.0);
    const float first = r.Next();
    r.Next();
    // Two values are drawn by now, so the reseed must go back to the start and not one step.
    r.Reseed(1.0);
    EXPECT_EQ(r.Next(), first);
}

TEST(ScriptedRandom, ReplaysItsValuesThenRefusesToInvent)
{
    ScriptedRandom r({0.25f, 0.75f});
    // A reseed is counted but leaves the script where it is: the next value is still 0.25.
    r.Reseed(5);
    EXPECT_EQ(r.Next(), 0.25f);
    // Added while 0.75 is unread, 0.5 must queue behind it.
    r.Append({0.5f});
    EXPECT_EQ(r.Next(), 0.75f);
    EXPECT_EQ(r.Next(), 0.5f);
    EXPECT_EQ(r.Reseeds(), 1);
    EXPECT_EQ(r.Remaining(), 0u);
    EXPECT_THROW(r.Next(), std::out_of_range);
}
