// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tobrel {

// The worked correction of a quotient of activity 7, line by line: a half is recognised, a
// fraction over 20, 500, 16 or 200 is simplified, one over 50 or 5 has its terms doubled, and
// quarters are counted. The numerator and the denominator are the captions of the question;
// the last line ends with the expected answer in display form.
std::vector<std::u16string> CorrectionDuQuotient(std::u16string_view numerateur, std::u16string_view denominateur,
                                                 std::u16string_view attendue);

}  // namespace Tobrel
