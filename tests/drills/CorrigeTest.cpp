// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "drills/Corrige.h"
#include "drills/PageCorriges.h"
#include "tests/drills/FenetreDeTest.h"

namespace {

using Pivra::FormeReponse;

// The views point at string literals, which live as long as the program, so nothing here owns
// text.
struct Cas {
    FormeReponse forme;
    std::u16string_view question;
    std::u16string_view reponse;
};

TEST(AnswerKey, EachFormWritesTheAnswerAsItsSeriesAsksForIt)
{
    // With ValeurEntreParentheses a result carries its sign inside brackets, plus included, but
    // zero stays bare. Simplifiee turns a subtracted negative into a plus and drops a leading
    // plus. TermesEchanges moves each term with its sign, so "-1+4" becomes "4-1", and gives no
    // answer for three terms. TermeManquant subtracts the known term: -16 - 6 = -22.
    const Cas cas[] = {
        {FormeReponse::ValeurEntreParentheses, u"(-3)+(-1)+(+5)=$R?$", u"(+1)"},
        {FormeReponse::ValeurEntreParentheses, u"(-3)+(+2)+(-0,5)=$R?$", u"(-1,5)"},
        {FormeReponse::ValeurEntreParentheses, u"(-7)-(-7)=$R?$", u"0"},
        {FormeReponse::ValeurEntreParentheses, u"(+3,5)-(-4,5)=$R?$", u"(+8)"},
        {FormeReponse::ValeurEntreParentheses, u"(-0,5)-(+0,5)=$R?$", u"(-1)"},
        {FormeReponse::Valeur, u"-16-2=$R?$", u"-18"},
        {FormeReponse::Valeur, u"0,5-6=$R?$", u"-5,5"},
        {FormeReponse::Valeur, u"1-3,5+0,5=$R?$", u"-2"},
        {FormeReponse::Valeur, u"1,25+0,5=$R?$", u"1,75"},
        {FormeReponse::Simplifiee, u"(-3)+(+7)=$R?$", u"-3+7"},
        {FormeReponse::Simplifiee, u"(+2)+(-6)=$R?$", u"2-6"},
        {FormeReponse::Simplifiee, u"(-9)+(-1)=$R?$", u"-9-1"},
        {FormeReponse::Simplifiee, u"(+3)-(-4)=$R?$", u"3+4"},
        {FormeReponse::NonSimplifiee, u"-1+4-7=$R?$", u"(-1)+(+4)+(-7)"},
        {FormeReponse::NonSimplifiee, u"2-6=$R?$", u"(+2)+(-6)"},
        {FormeReponse::TermesEchanges, u"-8-1=$R?$", u"-1-8"},
        {FormeReponse::TermesEchanges, u"2-5=$R?$", u"-5+2"},
        {FormeReponse::TermesEchanges, u"-1+4=$R?$", u"4-1"},
        {FormeReponse::TermeManquant, u"6+$Rx$=-16", u"-22"},
        {FormeReponse::TermeManquant, u"-0,5+$Rx$=9", u"9,5"},
        {FormeReponse::TermeManquant, u"-3+$Rx$=-6", u"-3"},
        // Not a sum of the series: no answer rather than a wrong one.
        {FormeReponse::Valeur, u"  FIN  ", u""},
        {FormeReponse::Valeur, u"(+3=$R?$", u""},
        {FormeReponse::TermesEchanges, u"1+2+3=$R?$", u""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf8(c.question));
        EXPECT_EQ(Utf8(Pivra::Corrige(c.forme, c.question)), Utf8(c.reponse));
    }
}

// Pairs a programme name with a pointer to its series. The tests below share this list, so a
// series added to the included file is checked by them all.
const std::vector<Pivra::SerieNommee> Series{
#include "ToutesLesSeries.inc"
};

// The example each series shows with its answer is worked out by the same rule as its
// questions: a rule that does not give the series' own example is the wrong rule.
TEST(AnswerKey, EverySeriesRuleGivesTheAnswerItsExampleShows)
{
    // Fixes the size of the list, so that a series dropped from it fails here instead of quietly
    // going unchecked.
    ASSERT_EQ(Series.size(), 8u);
    for (const auto& [programme, serie] : Series) {
        SCOPED_TRACE(programme);
        FenetreDeTest f(*serie);
        // Entry 0 is the example and the questions follow from 1, which is why the loop below
        // starts there and includes NbQuestionsSerie.
        const std::u16string& exemple = f.fenetre.Questions.at(0);
        // The shown answer lies between "$R" and the next "$"; the + 2 steps over the marker
        // itself. An example ending in "=$R-18$" yields "-18".
        const std::size_t debut = exemple.find(u"$R") + 2;
        const std::u16string montree = exemple.substr(debut, exemple.find(u'$', debut) - debut);
        EXPECT_EQ(Utf8(Pivra::Corrige(serie->Reponse, exemple)), Utf8(montree));
        for (int n = 1; n <= f.fenetre.NbQuestionsSerie; ++n) {
            // Corrige returns an empty text for a question it cannot work out, so this proves that
            // the rule applies to each question, not that its answer is right.
            EXPECT_FALSE(Pivra::Corrige(serie->Reponse, f.fenetre.Questions.at(static_cast<std::size_t>(n))).empty())
                << "question " << n;
        }
    }
}

// Measured on the real program with a stopwatch: 3 min 02 s from the click to FIN.
TEST(AnswerKey, TheTimedRunLastsWhatTheProgramTakes)
{
    EXPECT_EQ(Pivra::DureeSerieChronometree(Pivra::Pivra5_05::Reglages), 182);
}

TEST(AnswerKey, TheGuidesKeyIsTheOneTheSeriesGive)
{
    // The source directory is joined to the path at compile time. Binary mode keeps line endings
    // as they are, since the page is compared byte for byte.
    std::ifstream fichier(TOBREL_SOURCE_DIR "/docs/guide/corriges.html", std::ios::binary);
    ASSERT_TRUE(fichier) << "docs/guide/corriges.html is missing: cmake --build build --target corriges_page";
    std::ostringstream contenu;
    contenu << fichier.rdbuf();
    // Comparing inside EXPECT_TRUE keeps a failure down to the message, where EXPECT_EQ would
    // print both pages.
    EXPECT_TRUE(contenu.str() == Pivra::PageCorriges(Series))
        << "docs/guide/corriges.html no longer says what the series ask: cmake --build build --target corriges_page";
}

// The guide's table for planning a lesson repeats each timed run's length: the same
// figures as the answer key, worked out on the real window.
TEST(AnswerKey, TheGuidesLessonTableGivesEachTimedRunsLength)
{
    std::ifstream fichier(TOBREL_SOURCE_DIR "/docs/guide/guide-enseignant.html", std::ios::binary);
    ASSERT_TRUE(fichier);
    std::ostringstream contenu;
    contenu << fichier.rdbuf();
    // The regex iterators keep pointing into this string, so it needs a name and must outlive the
    // loop; a temporary from contenu.str() would dangle.
    const std::string page = contenu.str();
    std::map<std::string, std::string> guide;
    // The first group is the programme name and the second the cell text. A cell with further
    // markup inside does not match and counts as missing.
    const std::regex cellule(R"re(<td data-serie="(Pivra5_\d\d)">([^<]*)</td>)re");
    for (std::sregex_iterator i(page.begin(), page.end(), cellule), fin; i != fin; ++i) guide[(*i)[1]] = (*i)[2];
    // Checked before the lookups, because guide[programme] inserts an empty text for an absent
    // name instead of failing.
    ASSERT_EQ(guide.size(), Series.size()) << "the guide's table of the timed runs (data-serie) is missing rows";
    for (const auto& [programme, serie] : Series) {
        const int secondes = Pivra::DureeSerieChronometree(*serie);
        // Seconds take two digits and the blanks are non-breaking, as the guide must have them:
        // 182 seconds is 3 min 02 s.
        const std::string attendu = std::to_string(secondes / 60) + "\u00a0min\u00a0" + (secondes % 60 < 10 ? "0" : "") +
                                    std::to_string(secondes % 60) + "\u00a0s";
        EXPECT_EQ(guide[programme], attendu) << programme;
    }
}

}  // namespace
