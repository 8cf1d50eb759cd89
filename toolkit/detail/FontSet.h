// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace toolkit::detail {

// What the programs draw with, and where a Debian system installs it.
struct FontSetPlan {
    std::vector<std::string> fontDirectories;
    // The numbered rule files of the system: the programs keep its rendering choices
    // (hinting, antialiasing, subpixel order) and the user's and the site's own files.
    std::string ruleDirectory;
    std::vector<std::string> requiredFamilies;
    // The family fontconfig gives for "Sans Serif" and for any family it does not know.
    std::string defaultFamily;
};

const FontSetPlan& ProgramFontSet();

// Gives fontconfig a configuration that sees only the plan's directories, before anything
// in the process has asked it for a font. Reading every rule file of the system and
// matching each new font size against every installed font cost the programs more than
// all the rest of their start; with a few dozen fonts of their own, each of those steps
// is small. Returns false and leaves the system's configuration in place when the user
// chose a configuration (FONTCONFIG_FILE or FONTCONFIG_PATH), or when a required family
// is not in the plan's directories.
bool UseFontSet(const FontSetPlan& plan);

// The rule files of `directory` that the programs read, in fontconfig's order: those of
// the rendering defaults and options (10 to 29) and the user's and the site's files (50
// to 59). The others name directories, families and aliases of fonts the programs do not
// see.
std::vector<std::string> RenderingRuleFiles(const std::string& directory);

}  // namespace toolkit::detail
