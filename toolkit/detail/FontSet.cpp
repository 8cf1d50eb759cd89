// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/detail/FontSet.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace toolkit::detail {

namespace {

// The name needs two leading digits and the ".conf" ending. Eight characters is the least it
// accepts (two digits, one more character, the five of the ending), which also keeps the indexing
// and the compare below in range. "10-hinting.conf" has rank 10 and passes; "60-latin.conf" has
// rank 60 and does not.
bool IsRenderingRuleFile(const std::string& name)
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (name.size() < 8 || !digit(name[0]) || !digit(name[1])) return false;
    if (name.compare(name.size() - 5, 5, ".conf") != 0) return false;
    const int rank = (name[0] - '0') * 10 + (name[1] - '0');
    return (rank >= 10 && rank <= 29) || (rank >= 50 && rank <= 59);
}

// Directory and family names are pasted into XML text, where a bare ampersand or angle bracket
// would keep the whole configuration from parsing. Each input character is looked at once, so an
// ampersand written here is not escaped again.
std::string Escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Fontconfig applies the rules in the order written, so "sans serif" and "mono" must be renamed
// before the aliases that expect the hyphenated and the long name. The default family comes in
// twice: preferred for sans-serif, and appended last to every pattern, where it ranks behind
// whatever family was asked for.
std::string Configuration(const std::vector<std::string>& fontDirectories, const std::string& defaultFamily)
{
    const std::string fallback = Escaped(defaultFamily);
    std::string xml = "<?xml version=\"1.0\"?>\n<fontconfig>\n";
    for (const std::string& dir : fontDirectories) xml += "<dir>" + Escaped(dir) + "</dir>\n";
    // The caches that the font packages and fc-cache keep up to date.
    xml +=
        "<cachedir>/var/cache/fontconfig</cachedir>\n"
        "<cachedir prefix=\"xdg\">fontconfig</cachedir>\n"
        // Qt asks for "Sans Serif", "Serif" and "Monospace" by these names.
        "<match target=\"pattern\"><test qual=\"any\" name=\"family\"><string>sans serif</string></test>"
        "<edit name=\"family\" mode=\"assign\" binding=\"same\"><string>sans-serif</string></edit></match>\n"
        "<match target=\"pattern\"><test qual=\"any\" name=\"family\"><string>mono</string></test>"
        "<edit name=\"family\" mode=\"assign\" binding=\"same\"><string>monospace</string></edit></match>\n"
        "<alias><family>sans-serif</family><prefer><family>" + fallback + "</family></prefer></alias>\n"
        "<alias><family>serif</family><prefer><family>DejaVu Serif</family><family>Liberation Serif</family></prefer></alias>\n"
        "<alias><family>monospace</family><prefer><family>DejaVu Sans Mono</family><family>Liberation Mono</family></prefer></alias>\n"
        "<match target=\"pattern\"><edit name=\"family\" mode=\"append_last\"><string>" + fallback +
        "</string></edit></match>\n"
        "</fontconfig>\n";
    return xml;
}

// Listing returns only fonts that carry the family, whereas a match would always come back with
// some substitute and hide a missing one. The pattern, the object set and the font set belong to
// this function and are destroyed here.
bool HasFamily(FcConfig* config, const std::string& family)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(config, pattern, objects);
    const bool found = fonts != nullptr && fonts->nfont > 0;
    if (fonts != nullptr) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

}  // namespace

const FontSetPlan& ProgramFontSet()
{
    static const FontSetPlan plan{
        {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/liberation2",
         "/usr/share/fonts/opentype/comic-neue"},
        "/etc/fonts/conf.d",
        {"DejaVu Sans", "Liberation Sans", "Liberation Serif", "Comic Neue"},
        "DejaVu Sans",
    };
    return plan;
}

// A directory that cannot be opened gives an empty list.
std::vector<std::string> RenderingRuleFiles(const std::string& directory)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        const std::string name = entry.path().filename().string();
        if (IsRenderingRuleFile(name)) names.push_back(name);
    }
    // Directory iteration has no fixed order. With two-digit ranks, sorting as text is also
    // sorting by number.
    std::sort(names.begin(), names.end());
    for (std::string& name : names) name = (std::filesystem::path(directory) / name).string();
    return names;
}

// The configuration is built aside and made current only as the last step, so a failure on the way
// leaves the process with the one it had.
bool UseFontSet(const FontSetPlan& plan)
{
    // A variable that is set but empty counts as the user's choice too.
    if (std::getenv("FONTCONFIG_FILE") != nullptr || std::getenv("FONTCONFIG_PATH") != nullptr) return false;
    std::vector<std::string> present;
    // One existing directory is enough to go on; whether the fonts suffice is decided by the
    // family check below.
    for (const std::string& dir : plan.fontDirectories) {
        std::error_code error;
        if (std::filesystem::is_directory(dir, error)) present.push_back(dir);
    }
    if (present.empty()) return false;

    FcConfig* config = FcConfigCreate();
    if (config == nullptr) return false;
    const std::string xml = Configuration(present, plan.defaultFamily);
    bool usable = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcFalse);
    // A rule file that does not parse is skipped, as fontconfig itself skips it.
    for (const std::string& file : RenderingRuleFiles(plan.ruleDirectory))
        FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(file.c_str()), FcFalse);
    // The fonts are scanned once everything is parsed and before any family is looked up, since
    // the lookup reads the scanned set. After one failure, the remaining checks are skipped.
    usable = usable && FcConfigBuildFonts(config);
    for (const std::string& family : plan.requiredFamilies) usable = usable && HasFamily(config, family);
    if (usable) usable = FcConfigSetCurrent(config);
    // The current configuration holds its own reference.
    FcConfigDestroy(config);
    return usable;
}

}  // namespace toolkit::detail
