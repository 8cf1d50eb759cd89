// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/detail/FontSet.h"

#include "toolkit/detail/WebPage.h"

namespace toolkit::detail {

// In a page the fonts travel with the program, as resources built from the same font
// packages that a desktop installs; a browser has no fontconfig.
const FontSetPlan& ProgramFontSet()
{
    static const FontSetPlan plan{
        {":/tobrel/fonts"}, "", {"Comic Neue", "Liberation Sans", "Liberation Serif", "DejaVu Sans"}, "DejaVu Sans"};
    return plan;
}

bool UseFontSet(const FontSetPlan& plan)
{
    PreparePage(plan);
    return true;
}

std::vector<std::string> RenderingRuleFiles(const std::string&) { return {}; }

// The page has only the stand-ins it carries.
bool AskForStandInFamilies() { return true; }

}  // namespace toolkit::detail
