// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Duree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// secondes holds plain seconds for legibility; the tests multiply it by UneSeconde because Duree
// answers in fractions of a day.
struct CasDuree {
    std::u16string hms;
    double secondes;
};

TEST(Duree, OneSecondIsAFractionOfADay)
{
    EXPECT_DOUBLE_EQ(UneSeconde * 86400.0, 1.0);
    EXPECT_DOUBLE_EQ(Duree(u"00:00:01"), UneSeconde);
    EXPECT_DOUBLE_EQ(Duree(u"24:00:00"), 1.0);
}

TEST(Duree, ReadsHoursMinutesSeconds)
{
    // The parts may have one digit: "1:2:3" is 3600 + 120 + 3 = 3723 seconds.
    const std::vector<CasDuree> cas{
        {u"00:00:15", 15},   {u"00:00:8", 8},  {u"00:01:30", 90},    {u"00:10:00", 600},
        {u"01:00:00", 3600}, {u"1:2:3", 3723}, {u"23:59:59", 86399}, {u"00:00:00", 0},
    };
    for (const auto& c : cas)
        EXPECT_DOUBLE_EQ(Duree(c.hms), c.secondes * UneSeconde) << ::testing::PrintToString(c.hms);
}

TEST(Duree, MissingOrNonDigitPartsCountAsZero)
{
    // Parts are filled from the hours down, so "02" is two hours. One stray character voids its
    // whole part ("1a" gives 0, not 1), and a fourth part is ignored.
    const std::vector<CasDuree> cas{
        {u"", 0},         {u"00:01", 60},   {u"02", 7200},         {u"::5", 5}, {u"00:x:15", 15},
        {u"00:00:1a", 0}, {u"ab:cd:ef", 0}, {u"1:00:00:99", 3600}, {u":::", 0},
    };
    for (const auto& c : cas)
        EXPECT_DOUBLE_EQ(Duree(c.hms), c.secondes * UneSeconde) << ::testing::PrintToString(c.hms);
}

}  // namespace
