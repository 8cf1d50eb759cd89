// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/detail/PageSpeech.h"

namespace toolkit::detail {

// A desktop screen reader hears the focus, through Qt's accessibility.
void PreparePageSpeech() {}

void SayOnPage(const QWidget*, const QString&, bool) {}

}  // namespace toolkit::detail
