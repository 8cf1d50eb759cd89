// SPDX-License-Identifier: GPL-3.0-or-later
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QRawFont>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "toolkit/detail/FontSet.h"

namespace {

namespace fs = std::filesystem;
using toolkit::detail::FontSetPlan;
using toolkit::detail::ProgramFontSet;
using toolkit::detail::RenderingRuleFiles;
using toolkit::detail::UseFontSet;

// A scratch directory that lives as long as the object. The name joins the process id and the
// object's own address, so two of them alive at once, in one process or in two, do not collide.
// `path` is initialised before the constructor body runs, which is why the body can create it.
struct TempDir {
    fs::path path = fs::temp_directory_path() / ("fontset-" + std::to_string(::getpid()) + "-" +
                                                 std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
    // The temporary stream is closed at the end of the statement, so the file is complete on disk
    // when this returns.
    void Touch(const std::string& name) const { std::ofstream(path / name) << "<fontconfig/>\n"; }
};

// The "/" added to each directory keeps a sibling out: "/fonts/a" covers "/fonts/a/x.ttf" but not
// "/fonts/ab/x.ttf". Searching backwards from position 0 can match only at the start. The
// comparison is on text alone and resolves no symbolic link; an empty list gives false.
bool Under(const std::string& file, const std::vector<std::string>& dirs)
{
    for (const std::string& dir : dirs)
        if (file.rfind(dir + "/", 0) == 0) return true;
    return false;
}

// What fontconfig decides for rendering a family at a size: the settings Qt reads back.
struct Rendering {
    std::string file;
    // -1 stands for a property the matched pattern does not carry: the fontconfig getters leave
    // the variable untouched then, so two results that both lack it compare equal.
    int hintStyle = -1, hinting = -1, antialias = -1, rgba = -1, lcdFilter = -1, autohint = -1;
    bool operator==(const Rendering&) const = default;
};

Rendering Match(FcConfig* config, const char* family, double pixels)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, pixels);
    // The order matters: the configuration's rules edit the pattern first, then the defaults fill
    // in what is still unset, and only then can FcFontMatch compare it with the fonts.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    Rendering r;
    if (match != nullptr) {
        FcChar8* file = nullptr;
        // The string belongs to `match`, so it is copied into `r` before the pattern is destroyed
        // below.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) r.file = reinterpret_cast<char*>(file);
        FcPatternGetInteger(match, FC_HINT_STYLE, 0, &r.hintStyle);
        FcPatternGetBool(match, FC_HINTING, 0, &r.hinting);
        FcPatternGetBool(match, FC_ANTIALIAS, 0, &r.antialias);
        FcPatternGetInteger(match, FC_RGBA, 0, &r.rgba);
        FcPatternGetInteger(match, FC_LCD_FILTER, 0, &r.lcdFilter);
        FcPatternGetBool(match, FC_AUTOHINT, 0, &r.autohint);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return r;
}

// More than the name says: it is also false when either fontconfig variable is set, since
// UseFontSet leaves such a configuration alone and the tests guarded by this would then look at
// other fonts.
bool ProgramFontsInstalled()
{
    for (const std::string& dir : ProgramFontSet().fontDirectories)
        if (!fs::is_directory(dir)) return false;
    return std::getenv("FONTCONFIG_FILE") == nullptr && std::getenv("FONTCONFIG_PATH") == nullptr;
}

TEST(FontSet, ReadsOnlyTheRenderingAndTheUserAndSiteRuleFilesInOrder)
{
    TempDir dir;
    // The names sit on both sides of each limit: 09 and 30, 49 and 60 are left out, while 10, 29,
    // 50 and 59 stay. "1-short", "1x-odd" and "10.conf" lack the two digits and dash, and
    // "20-unhint.conf.bak" has the wrong ending. "10-hinting-slight" is created before
    // "10-antialias", yet must come after it in the result.
    for (const char* name : {"README", "05-reset-dirs-sample.conf", "09-autohint.conf", "10-hinting-slight.conf",
                             "10-antialias.conf", "11-lcdfilter-default.conf", "20-unhint.conf.bak",
                             "29-last-option.conf", "30-metric-aliases.conf", "49-sansserif.conf", "50-user.conf",
                             "51-local.conf", "59-site.conf", "60-latin.conf", "90-synthetic.conf", "1-short.conf",
                             "1x-odd.conf", "10.conf"})
        dir.Touch(name);
    std::vector<std::string> expected;
    for (const char* name : {"10-antialias.conf", "10-hinting-slight.conf", "11-lcdfilter-default.conf",
                             "29-last-option.conf", "50-user.conf", "51-local.conf", "59-site.conf"})
        expected.push_back((dir.path / name).string());
    EXPECT_EQ(RenderingRuleFiles(dir.path.string()), expected);
    EXPECT_TRUE(RenderingRuleFiles((dir.path / "missing").string()).empty());
}

TEST(FontSet, TheProgramsSeeOnlyTheirOwnFontDirectories)
{
    if (!ProgramFontsInstalled()) GTEST_SKIP() << "the font packages are not installed";
    // The test installs no font set itself, so the process must already run with the program's one
    // as current. The returned set belongs to the configuration and is not freed here.
    FcFontSet* fonts = FcConfigGetFonts(FcConfigGetCurrent(), FcSetSystem);
    ASSERT_NE(fonts, nullptr);
    // Without this an empty set would pass, as the loop would check nothing.
    ASSERT_GT(fonts->nfont, 0);
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        ASSERT_EQ(FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file), FcResultMatch);
        EXPECT_TRUE(Under(reinterpret_cast<char*>(file), ProgramFontSet().fontDirectories)) << file;
    }
}

TEST(FontSet, QtFindsEachFamilyAndFallsBackOnTheDefaultOne)
{
    if (!ProgramFontsInstalled()) GTEST_SKIP() << "the font packages are not installed";
    struct Case {
        const char* asked;
        const char* given;
    };
    // The first four families are asked for by their own names, the next two are replaced by a
    // named substitute, and the last two end on the default family.
    for (const Case& c : {Case{"DejaVu Sans", "DejaVu Sans"}, Case{"Liberation Sans", "Liberation Sans"},
                          Case{"Liberation Serif", "Liberation Serif"}, Case{"Comic Neue", "Comic Neue"},
                          Case{"Comic Sans MS", "Comic Neue"}, Case{"Arial", "Liberation Sans"},
                          Case{"Sans Serif", "DejaVu Sans"}, Case{"No Such Family", "DejaVu Sans"}}) {
        // The QFont keeps the name it was asked for; going through QRawFont tells which font was
        // really chosen.
        QFont font(QString::fromUtf8(c.asked));
        font.setPixelSize(17);
        // A substituted family comes back under its name in lower case.
        EXPECT_EQ(QRawFont::fromFont(font).familyName().toLower().toStdString(), QString::fromUtf8(c.given).toLower().toStdString())
            << c.asked;
    }
}

// Hinting, antialiasing and the subpixel order stay what the system and its user chose, so
// the text looks as it does in every other program.
TEST(FontSet, RendersEachFamilyAsTheSystemConfigurationDoes)
{
    if (!ProgramFontsInstalled()) GTEST_SKIP() << "the font packages are not installed";
    // This loads a second configuration from the system's files without making it current, so both
    // can be asked in the same process. The caller owns it and destroys it at the end.
    FcConfig* system = FcInitLoadConfigAndFonts();
    ASSERT_NE(system, nullptr);
    for (const std::string& family : ProgramFontSet().requiredFamilies)
        for (double pixels : {6.0, 9.0, 13.0, 17.0, 24.0, 40.0})
            EXPECT_EQ(Match(FcConfigGetCurrent(), family.c_str(), pixels), Match(system, family.c_str(), pixels))
                << family << " at " << pixels << " px";
    FcConfigDestroy(system);
}

TEST(FontSet, KeepsTheCurrentConfigurationWhenAFamilyIsMissing)
{
    TempDir empty;
    // The plan is a local copy, so changing its directories leaves the program's own plan as it
    // was.
    FontSetPlan plan = ProgramFontSet();
    plan.fontDirectories = {empty.path.string()};
    FcConfig* before = FcConfigGetCurrent();
    EXPECT_FALSE(UseFontSet(plan));
    // The first plan named a directory that exists but holds no font; this one names a directory
    // that does not exist. Both must be refused.
    plan.fontDirectories = {(empty.path / "missing").string()};
    EXPECT_FALSE(UseFontSet(plan));
    // Comparing the pointers shows that the same configuration object is still current, not an
    // equal one put in its place.
    EXPECT_EQ(FcConfigGetCurrent(), before);
}

TEST(FontSet, LeavesAConfigurationTheUserChoseAlone)
{
    FcConfig* before = FcConfigGetCurrent();
    ::setenv("FONTCONFIG_FILE", "/etc/fonts/fonts.conf", 1);
    // This check does not stop the test when it fails, so the variable is unset in either case;
    // left set, it would make the tests guarded by ProgramFontsInstalled skip in this process.
    EXPECT_FALSE(UseFontSet(ProgramFontSet()));
    ::unsetenv("FONTCONFIG_FILE");
    EXPECT_EQ(FcConfigGetCurrent(), before);
}

}  // namespace
