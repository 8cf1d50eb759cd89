// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: the system's own fonts are the ones the programs were drawn for ("Comic Sans MS",
// "Arial", "Times New Roman", "Verdana"), and there is no fontconfig to configure. The
// free stand-ins stay registered as Qt substitutions, used only on a machine that lacks
// one of the four families (Wine, for instance, with the stand-ins in its font folder).

#include "toolkit/detail/FontSet.h"

namespace toolkit::detail {

const FontSetPlan& ProgramFontSet()
{
    static const FontSetPlan plan{};
    return plan;
}

std::vector<std::string> RenderingRuleFiles(const std::string&) { return {}; }

bool UseFontSet(const FontSetPlan&) { return false; }

bool AskForStandInFamilies() { return false; }

}  // namespace toolkit::detail
