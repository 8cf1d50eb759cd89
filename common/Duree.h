// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Durations are counted in days, like the clock values they are compared with.
inline constexpr double UneSeconde = 1.0 / 86400.0;

// "hh:mm:ss" (one or two digits per part) as a count of days. A part that is
// missing, empty or not made of digits counts as zero.
double Duree(std::u16string_view hms);
