// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/SpokenText.h"

#include <gtest/gtest.h>

#include <string>

using toolkit::SpokenSentences;
using toolkit::SpokenText;

namespace {

std::string Utf8(const std::u16string& s)
{
    std::string out;
    for (char16_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

struct Cas {
    const char16_t* shown;
    const char16_t* spoken;
};

// What the programs show, and what a French synthesiser must be given for it.
const Cas Table[] = {
    // Signs of a calculation.
    {u"0,16 + 2,1 =", u"0 virgule 16 plus 2 virgule 1 égale"},
    {u"-0,5+x=9", u"moins 0 virgule 5 plus x égale 9"},
    {u"7 × 8 = 56", u"7 fois 8 égale 56"},
    {u"4–7=–3", u"4 moins 7 égale moins 3"},
    {u"– 5 + 12 =", u"moins 5 plus 12 égale"},
    {u"-2+8-1=5", u"moins 2 plus 8 moins 1 égale 5"},
    {u"3 − 4", u"3 moins 4"},
    {u"12 : 4 = 3", u"12 divisé par 4 égale 3"},
    {u"12 ÷ 4", u"12 divisé par 4"},
    // Fractions, written or drawn with a bar of dashes, and percentages.
    {u"3/4", u"3 sur 4"},
    {u"3 ——— 10 =", u"3 sur 10 égale"},
    {u"25 % =", u"25 pour cent égale"},
    {u"25% c'est 25 centièmes", u"25 pour cent c'est 25 centièmes"},
    // Relative numbers lose their brackets, a calculation keeps them as words.
    {u"(+4)+(–5)=4–5", u"plus 4 plus moins 5 égale 4 moins 5"},
    {u"( – 3 )", u"moins 3"},
    {u"3 × (4 + 5)", u"3 fois parenthèse ouvrante 4 plus 5 parenthèse fermante"},
    // A calculation set apart in a sentence with its result is grouped by pauses, not by
    // named brackets; one inside a calculation, or without its result, keeps them.
    {u"   le quotient de ( 15 : 5 ) = 3  par ( 10 : 5 ) = 2",
     u"le quotient de 15 divisé par 5, égale 3, par 10 divisé par 5, égale 2"},
    {u"   le quotient de ( 7 × 2 ) = 14  par ( 50 × 2 ) = 100",
     u"le quotient de 7 fois 2, égale 14, par 50 fois 2, égale 100"},
    {u"le quotient de ( 1,5 × 2 ) = 3", u"le quotient de 1 virgule 5 fois 2, égale 3"},
    {u"9 divisé par ( 2 × 9 )", u"9 divisé par parenthèse ouvrante 2 fois 9 parenthèse fermante"},
    {u"2 × ( 3 + 4 ) = 14", u"2 fois parenthèse ouvrante 3 plus 4 parenthèse fermante égale 14"},
    {u"A = ( 3 + 4 ) = 7", u"A égale parenthèse ouvrante 3 plus 4 parenthèse fermante égale 7"},
    {u"la somme ( – 4 ) = – 4", u"la somme moins 4 égale moins 4"},
    {u"(1) Somme de deux nombres décimaux", u"1 Somme de deux nombres décimaux"},
    {u"Calcule ce produit\r(donc en commençant par le chiffre des unités)",
     u"Calcule ce produit\ndonc en commençant par le chiffre des unités"},
    // The unknown, the answer asked for, the gap.
    {u"3+x=8", u"3 plus x égale 8"},
    {u"-x+4", u"moins x plus 4"},
    {u"(-4)-(+7)=?", u"moins 4 moins plus 7 égale combien ?"},
    {u"Ne penses-tu pas que tu aurais pu mieux faire ?", u"Ne penses-tu pas que tu aurais pu mieux faire ?"},
    // Words stay words: hyphens, dashes between words, capitals said and not spelt.
    {u"Prépare-toi pour une nouvelle question ...", u"Prépare-toi pour une nouvelle question"},
    {u"Écris cette somme, SANS LA CALCULER", u"Écris cette somme, sans la calculer"},
    {u"  FIN  ", u"fin"},
    {u"Question n°3", u"Question numéro 3"},
    {u"Il fait – 2 °C.", u"Il fait moins 2 degrés."},
    {u"Elle baisse de 1 °C, puis de 11 °C.", u"Elle baisse de 1 degré, puis de 11 degrés."},
    {u"un mot – un autre", u"un mot, un autre"},
    // Marks that are only drawn.
    {u"•  0,16  c'est 16 centièmes", u"0 virgule 16 c'est 16 centièmes"},
    {u"“16 centièmes” + “210 centièmes” = “226 centièmes”",
     u"16 centièmes plus 210 centièmes égale 226 centièmes"},
    {u". . . .", u""},
    {u"Bravo !\rTu as trouvé", u"Bravo !\nTu as trouvé"},
    // Marks a voice would read aloud ("deux points", "point virgule") are pauses; a comma
    // between words stays one.
    {u"Voici la réponse : 3,2", u"Voici la réponse, 3 virgule 2"},
    {u"Calcule ces sommes ; vite", u"Calcule ces sommes, vite"},
    {u"Exemple:", u"Exemple,"},
    {u"Il fait 2,1 °C, puis 1 °C.", u"Il fait 2 virgule 1 degrés, puis 1 degré."},
};

TEST(SpokenTextTest, SignsAndMarksBecomeWordsAFrenchVoiceReads)
{
    for (const Cas& c : Table) EXPECT_EQ(Utf8(SpokenText(c.shown)), Utf8(c.spoken)) << Utf8(c.shown);
}

TEST(SpokenTextTest, BracketsAroundRelativeNumbersAreSaidWhereTheyAreWhatIsWorkedOn)
{
    const char16_t* dits = u"parenthèse ouvrante plus 4 parenthèse fermante plus parenthèse ouvrante moins 5 "
                           u"parenthèse fermante égale 4 moins 5";
    EXPECT_EQ(Utf8(SpokenText(u"(+4)+(–5)=4–5", toolkit::Brackets::Said)), Utf8(dits));
    EXPECT_EQ(Utf8(SpokenSentences({u"(+4)+(–5)=4–5"}, toolkit::Brackets::Said)), Utf8(dits));
    // Words between brackets stay words said aside.
    EXPECT_EQ(Utf8(SpokenText(u"(1) Somme", toolkit::Brackets::Said)), "1 Somme");
}

TEST(SpokenTextTest, SentencesAreReadInOrderEachLineASentence)
{
    EXPECT_EQ(Utf8(SpokenSentences({u"Tu n'as pas donné la bonne réponse :", u"0,16 + 2,1 = 2,26",
                                    u"Pour trouver la réponse\rtu peux compter", u"", u"Tape la barre d'espace"})),
              Utf8(u"Tu n'as pas donné la bonne réponse, 0 virgule 16 plus 2 virgule 1 égale 2 virgule 26. "
                   u"Pour trouver la réponse tu peux compter. Tape la barre d'espace"));
    // A line that starts in capitals or with a number is a sentence of its own.
    EXPECT_EQ(Utf8(SpokenSentences({u"Bravo\rTu as trouvé\r12 c'est juste"})),
              Utf8(u"Bravo. Tu as trouvé. 12 c'est juste"));
    EXPECT_EQ(Utf8(SpokenSentences({u"Très Bien. C'est juste, on continue !", u"Question n°2"})),
              Utf8(u"Très Bien. C'est juste, on continue ! Question numéro 2"));
    EXPECT_EQ(Utf8(SpokenSentences({u"", u". . . ."})), "");
}

}  // namespace
