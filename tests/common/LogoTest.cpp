// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <ostream>
#include <string>

#include "common/Logo.h"
#include "toolkit/DrawingBox.h"
#include "toolkit/Form.h"

using namespace toolkit;

namespace {

struct LogoCase {
    float k;
    float c;
};

// googletest finds this overload by argument-dependent lookup and uses it to name the failing
// parameters instead of dumping their bytes.
void PrintTo(const LogoCase& c, std::ostream* os) { *os << "k=" << c.k << " c=" << c.c; }

class LogoTest : public testing::TestWithParam<LogoCase> {};

TEST_P(LogoTest, TakesItsSizeAndCentresItsSignature)
{
    const auto [k, c] = GetParam();
    ManualClock clock;
    Form form(clock);
    form.SetWidth(15360);
    form.SetHeight(11505);
    DrawingBox logo(form);
    // The two colours are set before drawing because the pixel checks at the end look for exactly
    // these values.
    logo.SetBackColor({255, 251, 240});
    logo.SetForeColor({149, 157, 255});
    logo.SetFontName(u"Comic Sans MS");
    DessineLogo(logo, k, c);

    // For k = 1 and c = 15 the width is 525 and the height 510 * 4 / 3 = 680.
    const float width = 510 * k + 15;
    EXPECT_FLOAT_EQ(logo.Width(), width);
    EXPECT_FLOAT_EQ(logo.Height(), (width - c) * 4 / 3);
    EXPECT_FALSE(logo.KeptDrawing());
    // The product is truncated before scaling: k = 1.6 gives 52.8, then 52, hence a size of 7.8.
    EXPECT_FLOAT_EQ(logo.FontSize(), static_cast<int>(k * 33) * 0.15f);

    ASSERT_EQ(logo.PrintedRuns().size(), 1u);
    const auto& run = logo.PrintedRuns()[0];
    EXPECT_EQ(run.text, u" qz 2004");
    // The printed run starts with a blank, but the centring measures the text without it.
    EXPECT_FLOAT_EQ(run.left, logo.InnerWidth() / 2 - logo.TextWidth(u"qz 2004") / 2);
    EXPECT_FLOAT_EQ(run.top, logo.InnerHeight() - logo.TextHeight(u"q"));

    // The first stroke runs along the top from 2u to 4u, in the logo's colour.
    const QImage image = logo.Widget()->grab().toImage();
    // For k = 1, u is 116.25. The column at 3u, in the middle of the stroke, is 348.75 / 15, so
    // pixel 23; the one at u is pixel 7, left of the stroke, where the background must show.
    const float u = (width - 60) / 4;
    const int y = 0;
    const int x = static_cast<int>((3 * u) / 15);
    EXPECT_EQ(image.pixelColor(x, y), QColor(149, 157, 255));
    EXPECT_EQ(image.pixelColor(static_cast<int>(u / 15), y), QColor(255, 251, 240));
}

// The suffix is the index because test names accept no decimal point, as in 1.6.
INSTANTIATE_TEST_SUITE_P(
    Scales, LogoTest, testing::Values(LogoCase{1.0f, 15}, LogoCase{1.6f, 15}, LogoCase{1.8f, 14}, LogoCase{0.6f, 14}),
    [](const testing::TestParamInfo<LogoCase>& info) { return "scale" + std::to_string(info.index); });

}  // namespace
