// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/SpokenText.h"

#include <cstddef>

namespace toolkit {

namespace {

using Text = std::u16string;
using View = std::u16string_view;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsSpace(char16_t c) { return c == u' ' || c == u'\u00A0' || c == u'\u202F' || c == u'\t'; }
bool IsUpper(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'\u00C0' && c <= u'\u00DE' && c != u'\u00D7'); }
bool IsLetter(char16_t c)
{
    return IsUpper(c) || (c >= u'a' && c <= u'z') || (c >= u'\u00DF' && c <= u'\u024F' && c != u'\u00F7');
}
char16_t Lower(char16_t c) { return IsUpper(c) ? static_cast<char16_t>(c + 32) : c; }
bool IsMinusSign(char16_t c) { return c == u'-' || c == u'\u2013' || c == u'\u2212'; }

// The nearest character before or after `i` that is not a blank; 0 at either end.
char16_t Before(View s, std::size_t i)
{
    while (i > 0) {
        if (!IsSpace(s[--i])) return s[i];
    }
    return 0;
}
std::size_t AfterIndex(View s, std::size_t i)
{
    while (++i < s.size()) {
        if (!IsSpace(s[i])) return i;
    }
    return s.size();
}
char16_t After(View s, std::size_t i)
{
    const std::size_t j = AfterIndex(s, i);
    return j < s.size() ? s[j] : 0;
}

// An "x" on its own, the unknown of a calculation.
bool IsUnknown(View s, std::size_t i)
{
    return s[i] == u'x' && (i == 0 || !IsLetter(s[i - 1])) && (i + 1 == s.size() || !IsLetter(s[i + 1]));
}

// A sign is "moins" when a number, a bracket or the unknown stands after it, or a number
// or a closing bracket before it: not in "Prépare-toi", nor in a dash between words.
bool IsMinus(View s, std::size_t i)
{
    if (s[i] == u'\u2212') return true;
    const std::size_t j = AfterIndex(s, i);
    const char16_t next = j < s.size() ? s[j] : 0;
    const char16_t previous = Before(s, i);
    return IsDigit(next) || next == u'(' || next == u',' || (j < s.size() && IsUnknown(s, j)) || IsDigit(previous) ||
           previous == u')';
}

std::size_t MatchingBracket(View s, std::size_t open)
{
    int depth = 0;
    for (std::size_t i = open; i < s.size(); ++i) {
        if (s[i] == u'(') ++depth;
        if (s[i] == u')' && --depth == 0) return i;
    }
    return View::npos;
}

// "+4", "–5", "3": a relative number alone between brackets, read without them.
bool IsSignedNumber(View inside)
{
    std::size_t i = 0;
    while (i < inside.size() && IsSpace(inside[i])) ++i;
    if (i < inside.size() && (inside[i] == u'+' || IsMinusSign(inside[i]))) ++i;
    bool digits = false;
    for (; i < inside.size(); ++i) {
        if (IsDigit(inside[i])) {
            digits = true;
        } else if (inside[i] != u',' && !IsSpace(inside[i])) {
            return false;
        }
    }
    return digits;
}

// "+4", "–5": a number written with its sign.
bool HasSign(View inside)
{
    std::size_t i = 0;
    while (i < inside.size() && IsSpace(inside[i])) ++i;
    return i < inside.size() && (inside[i] == u'+' || IsMinusSign(inside[i]));
}

bool HasWords(View inside)
{
    for (std::size_t i = 0; i < inside.size(); ++i)
        if (IsLetter(inside[i]) && !IsUnknown(inside, i)) return true;
    return false;
}

void Words(View s, Text& out, bool bracketsSaid);

// Whether what is said so far ends with the comma of a decimal, said as a word.
bool EndsWithDecimalComma(View said)
{
    while (!said.empty() && said.back() == u' ') said.remove_suffix(1);
    constexpr View comma = u" virgule";
    return said.size() >= comma.size() && said.substr(said.size() - comma.size()) == comma;
}

bool IsOperator(char16_t c)
{
    return c == u'+' || IsMinusSign(c) || c == u'\u00D7' || c == u'\u00F7' || c == u':' || c == u'/';
}

// "15 : 5": two numbers or more and the signs between them, nothing else; not a relative
// number alone ("– 4"), whose sign stands before any number.
bool IsCalculation(View inside)
{
    bool number = false, between = false, after = false;
    for (const char16_t c : inside) {
        if (IsDigit(c)) {
            number = true;
            after = between;
        } else if (IsOperator(c)) {
            between = between || number;
        } else if (c != u',' && !IsSpace(c)) {
            return false;
        }
    }
    return after;
}

// Where a number written from `i` on (after blanks) ends; `i` itself when none is.
std::size_t NumberEnd(View s, std::size_t i)
{
    std::size_t j = i;
    while (j < s.size() && IsSpace(s[j])) ++j;
    const std::size_t start = j;
    while (j < s.size() && (IsDigit(s[j]) || (s[j] == u',' && j > start && j + 1 < s.size() && IsDigit(s[j + 1]))))
        ++j;
    return j > start ? j : i;
}

void Bracket(View s, std::size_t& i, Text& out, bool bracketsSaid)
{
    const std::size_t close = MatchingBracket(s, i);
    if (close == View::npos) {
        out += u' ';
        return;
    }
    const View inside = s.substr(i + 1, close - i - 1);
    // A calculation set apart in a sentence with its result after it, "le quotient de
    // ( 15 : 5 ) = 3 par …": the brackets group it as a voice does, by pauses around the
    // calculation and its result, and are not named.
    if (const std::size_t equals = AfterIndex(s, close);
        IsLetter(Before(s, i)) && IsCalculation(inside) && equals < s.size() && s[equals] == u'=') {
        if (const std::size_t end = NumberEnd(s, equals + 1); end > equals + 1) {
            out += u' ';
            Words(inside, out, bracketsSaid);
            out += u", égale ";
            Words(s.substr(equals + 1, end - equals - 1), out, bracketsSaid);
            const std::size_t next = AfterIndex(s, end - 1);
            out += next < s.size() && s[next] != u'\r' && s[next] != u'\n' ? u", " : u" ";
            i = end - 1;
            return;
        }
    }
    if (HasWords(inside) || (IsSignedNumber(inside) && (!bracketsSaid || !HasSign(inside)))) {
        // A relative number, or words said aside: the brackets are only drawn.
        out += u' ';
        Words(inside, out, bracketsSaid);
        out += u' ';
    } else {
        out += u" parenthèse ouvrante ";
        Words(inside, out, bracketsSaid);
        out += u" parenthèse fermante ";
    }
    i = close;
}

void Words(View s, Text& out, bool bracketsSaid)
{
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char16_t c = s[i];
        switch (c) {
        case u'\r':
        case u'\n': out += u'\n'; continue;
        case u'(': Bracket(s, i, out, bracketsSaid); continue;
        case u')': out += u' '; continue;
        case u'+': out += u" plus "; continue;
        case u'=': out += u" égale "; continue;
        case u'\u00D7': out += u" fois "; continue;
        case u'\u00F7': out += u" divisé par "; continue;
        case u'/': out += u" sur "; continue;
        case u'%': out += u" pour cent "; continue;
        case u'\u2014':
            // The bar of a fraction, drawn as a run of dashes.
            while (i + 1 < s.size() && s[i + 1] == u'\u2014') ++i;
            out += u" sur ";
            continue;
        case u'?':
            out += Before(s, i) == u'=' ? u" combien ?" : u"?";
            continue;
        case u':':
            if (IsDigit(Before(s, i)) && IsDigit(After(s, i))) {
                out += u" divisé par ";
            } else {
                // A voice reads a colon or a semicolon aloud ("deux points"): a pause is
                // what they mean here.
                out += u',';
            }
            continue;
        case u';': out += u','; continue;
        case u',':
            // The comma of a decimal is said: a voice, or what prepares its text, may
            // otherwise read the digits after it one by one.
            if (i > 0 && IsDigit(s[i - 1]) && i + 1 < s.size() && IsDigit(s[i + 1])) {
                out += u" virgule ";
            } else {
                out += c;
            }
            continue;
        case u'\u201C':
        case u'\u201D':
        case u'\u00AB':
        case u'\u00BB':
        case u'"':
        case u'\u2022':
        case u'\u2026': out += u' '; continue;
        case u'.':
            // A run of dots (". . . .", "...") only shows that something follows.
            if (After(s, i) == u'.' || (i > 0 && Before(s, i) == u'.')) {
                out += u' ';
            } else {
                out += c;
            }
            continue;
        case u'\u00B0':
            if (i + 1 < s.size() && s[i + 1] == u'C' && (i + 2 == s.size() || !IsLetter(s[i + 2]))) {
                // A temperature; one degree alone is singular.
                const std::size_t digit = out.find_last_not_of(u' ');
                const bool one = digit != Text::npos && out[digit] == u'1' &&
                                 (digit == 0 || (!IsDigit(out[digit - 1]) && out[digit - 1] != u',')) &&
                                 !EndsWithDecimalComma(View(out).substr(0, digit));
                out += one ? u" degré " : u" degrés ";
                ++i;
            } else if (i > 0 && s[i - 1] == u'n' && (i < 2 || !IsLetter(s[i - 2]))) {
                out.pop_back();
                out += u"numéro ";
            } else {
                out += u' ';
            }
            continue;
        default: break;
        }
        if (IsMinusSign(c)) {
            if (IsMinus(s, i)) {
                out += u" moins ";
            } else if (c == u'-' && i > 0 && IsLetter(s[i - 1])) {
                out += c;  // the hyphen of a word
            } else {
                out += u", ";
            }
            continue;
        }
        if (IsLetter(c)) {
            // A word in capitals is said, not spelt.
            std::size_t end = i;
            bool capitals = true;
            for (; end < s.size() && IsLetter(s[end]); ++end) capitals = capitals && IsUpper(s[end]);
            for (std::size_t k = i; k < end; ++k) out += capitals && end - i >= 2 ? Lower(s[k]) : s[k];
            i = end - 1;
            continue;
        }
        out += IsSpace(c) ? u' ' : c;
    }
}

// One blank between words, none at the ends of a line nor before a comma or a full stop.
Text Tidy(const Text& raw)
{
    Text out;
    for (char16_t c : raw) {
        if (c == u' ' && (out.empty() || out.back() == u' ' || out.back() == u'\n')) continue;
        if ((c == u'\n' || c == u',' || c == u'.') && !out.empty() && out.back() == u' ') out.pop_back();
        if (c == u',' && (out.empty() || out.back() == u',' || out.back() == u'\n')) continue;
        out += c;
    }
    while (!out.empty() && (out.back() == u' ' || out.back() == u'\n')) out.pop_back();
    return out;
}

bool EndsASentence(char16_t c) { return c == u'.' || c == u'!' || c == u'?' || c == u':' || c == u';' || c == u','; }

}  // namespace

std::u16string SpokenText(std::u16string_view shown, Brackets brackets)
{
    Text raw;
    Words(shown, raw, brackets == Brackets::Said);
    return Tidy(raw);
}

std::u16string SpokenSentences(const std::vector<std::u16string>& sentences, Brackets brackets)
{
    Text out;
    for (const Text& sentence : sentences) {
        const Text words = SpokenText(sentence, brackets);
        std::size_t start = 0;
        while (start <= words.size()) {
            std::size_t end = words.find(u'\n', start);
            if (end == Text::npos) end = words.size();
            const View line = View(words).substr(start, end - start);
            if (!line.empty()) {
                // A line that goes on in small letters goes on with the sentence the screen
                // broke; any other starts a sentence.
                const bool goesOn = start > 0 && IsLetter(line.front()) && !IsUpper(line.front());
                if (!out.empty()) out += EndsASentence(out.back()) || goesOn ? u" " : u". ";
                out += line;
            }
            start = end + 1;
        }
    }
    return out;
}

}  // namespace toolkit
