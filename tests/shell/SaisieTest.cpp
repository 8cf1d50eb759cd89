// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <cctype>
#include <ostream>

#include "tests/shell/Fenetre.h"

using essai::Chiffre;
using essai::Fenetre;
using essai::Touche;
namespace vk = toolkit::vk;

namespace {

// A sequence of keys: digits, ',' the comma, '-' the sign key, '(' and ')', 'b' Backspace,
// 'd' Delete, 'h' Home, '<' and '>' the arrows Left and Right, and '|n' to put the caret at n.
struct CasDeSaisie {
    // Also becomes part of the test's name, with each character that is not a letter or digit
    // turned into '_', so two cases must not differ by punctuation alone.
    const char* nom;
    const char* touches;
    std::u16string saisie;
    // Counts characters of the displayed text, blanks included: after "(-3" the text is "( – 3"
    // and the caret is at 5.
    int curseur;
};

// GoogleTest finds this overload through the argument's type, so it must stay in the same
// namespace as CasDeSaisie. Without it, a failing case would be printed as raw bytes.
void PrintTo(const CasDeSaisie& c, std::ostream* os) { *os << c.nom << " [" << c.touches << "]"; }

// Sends one key event per character through Tape, so the window handles each key before the next
// one is sent. A character outside the list above is skipped without an error.
void Joue(Fenetre& f, const char* touches)
{
    for (const char* t = touches; *t != 0; ++t) {
        // The copy matters for '|': that step moves t on to the caret digit, while c still holds
        // '|', so the digit is not typed as well.
        const char c = *t;
        if (c >= '0' && c <= '9') f.Tape(Chiffre(c - '0'));
        if (c == ',') f.Tape(Touche(vk::Comma));
        // Keys 54 and 53 are the top-row 6 and 5, which give "-" and "(" on a French keyboard when
        // unshifted.
        if (c == '-') f.Tape(Touche(54));
        if (c == '(') f.Tape(Touche(53));
        if (c == ')') f.Tape(Touche(vk::RightParenthesis));
        if (c == 'b') f.Tape(Touche(vk::Backspace));
        if (c == 'd') f.Tape(Touche(vk::Delete));
        if (c == 'h') f.Tape(Touche(vk::Home));
        if (c == '<') f.Tape(Touche(vk::Left));
        if (c == '>') f.Tape(Touche(vk::Right));
        // Takes exactly one digit, so positions run from 0 to 9 and a digit must follow each '|'.
        // In "-|17" the caret goes to 1, then 7 is typed as a key.
        if (c == '|') f.F.ReponseBox.SetSelStart(*++t - '0');
    }
}

// GoogleTest builds a new fixture for each case, and Fenetre is a base of it, so no text, caret or
// open question passes from one case to the next.
class EditionDeLaReponse : public testing::TestWithParam<CasDeSaisie>, protected Fenetre {};

TEST_P(EditionDeLaReponse, BuildsTheDisplayFormKeyByKey)
{
    const CasDeSaisie& c = GetParam();
    Tape(Touche(49));  // a sum of decimals: at most 6 characters, comma allowed
    Joue(*this, c.touches);
    // The stored answer and the text in the box are two separate values that must agree after the
    // last key. The caret is checked too, since several cases end with the same text and differ
    // only in where the next key would go.
    EXPECT_EQ(F.Saisie, c.saisie);
    EXPECT_EQ(F.ReponseBox.Text(), c.saisie);
    EXPECT_EQ(F.ReponseBox.SelStart(), c.curseur);
}

// The sign takes two characters, a dash and a blank, and each parenthesis takes two with its
// blank. So "-123456" stops at "– 1234": two characters for the sign and four digits make six. In
// the same way "12345|0-" is refused, because 5 + 2 would make seven. The caret can stand between
// a mark and its blank, as in "-|17", where the digit moves past the blank and gives "– 7" with
// the caret at 3.
const CasDeSaisie cas[] = {
    {"digits", "12", u"12", 2},
    {"no comma first", ",", u"", 0},
    {"one comma only", "1,,2", u"1,2", 3},
    {"no comma after the sign", "-,", u"– ", 2},
    {"the sign first", "-5", u"– 5", 3},
    {"the sign only before the text", "5-", u"5", 1},
    {"the sign with the caret at the start", "5|0-", u"– 5", 2},
    {"at most four characters after the sign", "-123456", u"– 1234", 6},
    {"no sign on five characters", "12345|0-", u"12345", 0},
    {"at most six characters", "1234567", u"123456", 6},
    {"parentheses", "(3)", u"( 3 )", 3},
    {"the sign inside the parenthesis", "(-3", u"( – 3", 5},
    {"no closing parenthesis without an opening one", "3)", u"3", 1},
    {"the closing parenthesis only at the end", "(3|2)", u"( 3", 2},
    {"backspace a digit", "12b", u"1", 1},
    {"backspace the digit after the sign", "-5b", u"– ", 2},
    {"backspace the sign", "-5bb", u"", 0},
    {"backspace just after the parenthesis keeps the sign", "(-3|2b", u"– 3", 0},
    {"backspace after the sign's space removes only the sign", "(-3|4b", u"( 3", 2},
    {"backspace the closing parenthesis", "(3)|5b", u"( 3", 3},
    {"backspace the opening parenthesis removes both", "(3)|1b", u"3", 0},
    {"backspace the dash", "-5|1b", u"5", 0},
    {"backspace at the start does nothing", "12|0b", u"12", 0},
    {"delete at the start", "12|0d", u"2", 0},
    {"delete the opening parenthesis removes both", "(3)|0d", u"3", 0},
    {"delete at the end does nothing", "12d", u"12", 2},
    {"delete the space after the dash", "-5|1d", u"– ", 1},
    {"a digit never splits the sign from its blank", "-|17", u"– 7", 3},
    {"a digit never splits the parenthesis from its blank", "(3|17", u"( 73", 3},
    {"a digit never goes before the parenthesis", "(-3|05", u"( – 53", 5},
    {"a digit never goes after the closing parenthesis", "(3)|57", u"( 37 )", 4},
    {"home then the sign in front of the digits", "12h-", u"– 12", 2},
    {"home then the parenthesis in front of the digits", "12h(", u"( 12", 3},
    {"right to the end then the closing parenthesis", "12h(>)", u"( 12 )", 4},
    {"no closing parenthesis before the end", "12h()", u"( 12", 3},
    {"left to the parenthesis then the sign inside it", "12h(<-", u"( – 12", 4},
    {"no sign after a digit reached with the arrows", "12<-", u"12", 1},
    {"a digit after left goes in before the last", "12<3", u"132", 2},
    {"backspace after left", "123<b", u"13", 1},
    {"left stops at the start", "1<<<", u"1", 0},
    {"right stops at the end", "12h>>>", u"12", 2},
    {"no comma at the start after home", "12h,", u"12", 0},
    {"home on six characters refuses the sign", "123456h-", u"123456", 0},
    // A relative number in brackets, as written in class: the closing bracket of a number
    // opened by "( " needs no room, and may take the answer past its six characters.
    {"the closing parenthesis of a signed number", "(-1)", u"( – 1 )", 5},
    {"the closing parenthesis on six characters", "(-12)", u"( – 12 )", 6},
    {"the closing parenthesis after four digits", "(1234)", u"( 1234 )", 6},
    {"the closing parenthesis of a decimal", "(1,5)", u"( 1,5 )", 5},
    {"nothing goes in past the closing parenthesis", "(-12)3", u"( – 12 )", 6},
    {"no second closing parenthesis", "(-12)>>)", u"( – 12 )", 8},
    {"backspace the closing parenthesis past six characters", "(-12)>>b", u"( – 12", 6},
    {"the sign in front of the parenthesis gets no more room", "3h(h-|5)", u"– ( 3", 5},
};

// ValuesIn makes one test of each row, so a new row in the table needs no other change. The last
// argument builds the readable name that a test filter can use.
INSTANTIATE_TEST_SUITE_P(Touches, EditionDeLaReponse, testing::ValuesIn(cas),
                         [](const testing::TestParamInfo<CasDeSaisie>& info) {
                             std::string name;
                             // GoogleTest accepts only letters, digits and '_' in these names, and
                             // they must be unique in the suite. The cast is needed because
                             // std::isalnum is undefined for a negative char. "no comma first"
                             // becomes "no_comma_first".
                             for (const char* p = info.param.nom; *p != 0; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// For the tests that need keys, selections or focus changes which the strings of Joue cannot
// express.
class Saisie : public testing::Test, protected Fenetre {};

TEST_F(Saisie, DeleteRemovesTheSelectedText)
{
    Tape(Touche(49));
    Joue(*this, "123");
    F.ReponseBox.SetSelStart(1);
    // Start 1 and length 1 mark the "2" of "123", so "13" is left.
    F.ReponseBox.SetSelLength(1);
    Tape(Touche(vk::Delete));
    EXPECT_EQ(F.Saisie, u"13");
}

TEST_F(Saisie, TheCommaKeysOfEveryKeyboardWork)
{
    Tape(Touche(49));
    Joue(*this, "1");
    Tape(Touche(vk::Period, true));  // Shift + ";" on a French keyboard
    // The 2 goes in after the comma and is erased again, which brings the text back to "1," with
    // the caret at its end.
    Joue(*this, "2b");
    Tape(Touche(vk::KeypadDecimal));  // refused: there is a comma already
    EXPECT_EQ(F.Saisie, u"1,");
    Tape(Touche(vk::Period, false));  // the unshifted key is ";": nothing
    Tape(Touche(vk::KeypadMinus));    // the sign only at the start
    EXPECT_EQ(F.Saisie, u"1,");
    // The same keypad key was refused just above with the caret at the end. At position 0 it is
    // accepted, so the caret decides and not the key.
    F.ReponseBox.SetSelStart(0);
    Tape(Touche(vk::KeypadMinus));
    EXPECT_EQ(F.Saisie, u"– 1,");
}

TEST_F(Saisie, TopRowDigitsNeedShiftDuringAQuestion)
{
    Tape(Touche(49));
    Tape(Touche(50, false));  // "é" on a French keyboard
    Tape(Touche(101));        // keypad 5
    // If the unshifted top-row key counted as a digit too, the answer would hold two digits
    // instead of one.
    EXPECT_EQ(F.Saisie, u"5");
}

TEST_F(Saisie, ProductsInLineAreTypedFromTheUnits)
{
    // Joue sends this same key for the sign. Here no question is open yet, so it picks an activity
    // from the menu.
    Tape(Touche(54));
    Tape(Touche(vk::Space));
    Joue(*this, "6943");
    EXPECT_EQ(F.Saisie, u"4396");
    Tape(Touche(vk::Comma));
    EXPECT_EQ(F.Saisie, u"4396");  // no comma in a product of whole numbers
    // The limit depends on the activity: five characters here, against six for the sums of
    // decimals.
    EXPECT_EQ(F.ReponseBox.MaxLength(), 5);
}

TEST_F(Saisie, KeysAreIgnoredWhenNoQuestionWaits)
{
    Tape(Touche(49));
    Repond(u"7");  // wrong: the correction is on show
    Joue(*this, "12");
    // The answer already sent must stay as it was: neither digit is added to it, and the count
    // below shows that no new question was started.
    EXPECT_EQ(F.Saisie, u"7");
    EXPECT_EQ(F.NbQuestions, 1);
}

TEST_F(Saisie, TheAnswerBoxTakesTheFocusBackExceptForTheSendButton)
{
    F.Surface().Widget()->activateWindow();
    // A Qt widget has the keyboard focus only while its window is active, so the checks below
    // would mean nothing without this. ASSERT stops the test here if activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(F.Surface().Widget()));
    Tape(Touche(49));
    EXPECT_TRUE(F.ReponseBox.HasFocus());
    F.Quitter.SetFocus();
    // The focus was given to another control one line earlier, so the box must have taken it back
    // by itself. EntreeReponse is the exception tested at the end.
    EXPECT_TRUE(F.ReponseBox.HasFocus());
    Joue(*this, "5");
    F.EntreeReponse.SetFocus();
    EXPECT_TRUE(F.EntreeReponse.HasFocus());
}

}  // namespace
