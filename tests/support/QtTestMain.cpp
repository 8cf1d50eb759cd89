// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "toolkit/Application.h"

// The tests build real windows: they run on the offscreen platform unless told otherwise.
int main(int argc, char** argv)
{
    toolkit::UseOffscreenPlatformUnlessTold(TOBREL_TEST_SCREEN);
    toolkit::Application application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
