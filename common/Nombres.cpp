// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Nombres.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The en dash is the minus sign AfficheReponse shows; LitNombre accepts it as well as the hyphen.
constexpr char16_t TiretMoins = u'\u2013';

// Significant digits a float or a double holds reliably.
constexpr int ChiffresFloat = 7;
// At 15 digits, 0.1 + 0.2 is written as .3 and not as .30000000000000004.
constexpr int ChiffresDouble = 15;

// Writes x rounded to `chiffres` significant digits in positional decimal,
// trailing zeros dropped. printf's exponent form does the correct rounding of
// the exact binary value; the positional text is rebuilt from its mantissa
// and exponent.
std::u16string Ecrit(double x, int chiffres, std::u16string_view signePositif, bool zeroDevant, char16_t separateur)
{
    // Infinities and NaN leave here because printf gives them no digits to rebuild a number from.
    // NaN compares false with 0, so it takes the positive sign.
    if (!std::isfinite(x)) {
        const char16_t* nom = std::isnan(x) ? u"nan" : u"inf";
        return (x < 0 ? std::u16string(u"-") : std::u16string(signePositif)) + nom;
    }

    std::u16string texte;
    texte.reserve(32);
    // Negative zero is equal to 0.0 too, so it never shows a minus. The digit is written even when
    // zeroDevant is false, otherwise the text would be empty.
    if (x == 0.0) {
        texte.append(signePositif);
        texte.push_back(u'0');
        return texte;
    }

    char tampon[64];
    // The precision counts the digits after the point, hence chiffres - 1. A carry is already in
    // the exponent: at 7 digits, 9999999.6 becomes 1.000000e+07.
    std::snprintf(tampon, sizeof tampon, "%.*e", chiffres - 1, x);

    const char* p = tampon;
    const bool negatif = *p == '-';
    if (negatif) ++p;
    char mantisse[32];
    int longueur = 0;
    // Keeping digits only skips the decimal mark, whichever one the locale makes printf write.
    for (; *p != '\0' && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9' && longueur < static_cast<int>(sizeof mantisse)) mantisse[longueur++] = *p;
    const int exposant = *p == 'e' ? std::atoi(p + 1) : 0;
    while (longueur > 1 && mantisse[longueur - 1] == '0') --longueur;

    if (negatif)
        texte.push_back(u'-');
    else
        texte.append(signePositif);

    // The digit of weight 10^puissance is mantisse[exposant - puissance].
    auto chiffre = [&](int puissance) {
        // Ranks past the trimmed mantissa are zeros: 1200 has mantissa "12" and exponent 3, so
        // powers 1 and 0 give '0'.
        const int rang = exposant - puissance;
        return static_cast<char16_t>(rang < longueur ? mantisse[rang] : '0');
    };
    if (exposant >= 0) {
        for (int puissance = exposant; puissance >= 0; --puissance) texte.push_back(chiffre(puissance));
    } else if (zeroDevant) {
        texte.push_back(u'0');
    }
    // For 0.05 the mantissa is "5" and the exponent -2, so the last power is -2: the loop writes
    // '0' for -1, then '5'. A whole number gets 0 or more here and no separator.
    const int dernierePuissance = exposant - (longueur - 1);
    if (dernierePuissance < 0) {
        texte.push_back(separateur);
        for (int puissance = -1; puissance >= dernierePuissance; --puissance)
            texte.push_back(puissance > exposant ? u'0' : chiffre(puissance));
    }
    return texte;
}

std::u16string SansEspaces(std::u16string_view texte)
{
    std::u16string resultat;
    resultat.reserve(texte.size());
    for (const char16_t c : texte)
        if (c != u' ') resultat.push_back(c);
    return resultat;
}

void RemplacePremier(std::u16string& texte, char16_t ancien, char16_t nouveau)
{
    const auto position = texte.find(ancien);
    if (position != std::u16string::npos) texte[position] = nouveau;
}

bool ContientChiffre(std::u16string_view texte)
{
    for (const char16_t c : texte)
        if (c >= u'0' && c <= u'9') return true;
    return false;
}

}  // namespace

// Brings a typed answer to plain form: "( – 03,50 )" becomes "(-3.5)". Brackets and sign are set
// aside while the zeros are trimmed, then put back. Nothing is rejected, so other characters stay
// in the result.
std::u16string LitNombre(std::u16string_view texte)
{
    std::u16string t = SansEspaces(texte);
    RemplacePremier(t, u',', u'.');

    bool ouvrante = false;
    bool negatif = false;
    bool fermante = false;
    if (!t.empty() && t.front() == u'(') {
        ouvrante = true;
        t.erase(0, 1);
    }
    if (!t.empty() && (t.front() == u'-' || t.front() == TiretMoins)) {
        negatif = true;
        t.erase(0, 1);
    }
    if (!t.empty() && t.back() == u')') {
        fermante = true;
        t.pop_back();
    }
    // Noted before trimming, since afterwards "000" and an empty entry look the same; only the
    // first must become "0".
    const bool avaitChiffre = ContientChiffre(t);

    const auto premierUtile = t.find_first_not_of(u'0');
    t.erase(0, premierUtile == std::u16string::npos ? t.size() : premierUtile);
    // Without a point the final zeros count: 100 must not shrink to 1.
    if (t.find(u'.') != std::u16string::npos)
        while (!t.empty() && t.back() == u'0') t.pop_back();
    // Runs after the zeros are gone, so "5,00" passes through "5." to "5", and "0,0" ends up
    // empty.
    if (!t.empty() && t.back() == u'.') t.pop_back();

    // Only zeros were typed: that is zero, and zero has no sign.
    if (t.empty() && avaitChiffre) {
        t.push_back(u'0');
        negatif = false;
    }

    // Each insertion goes to the front, so the sign must come before the bracket to give "(-3".
    if (negatif) t.insert(0, 1, u'-');
    if (ouvrante) t.insert(0, 1, u'(');
    if (fermante) t.push_back(u')');
    return t;
}

// "(-3)" gives "-3"; an unpaired bracket, a nested pair or a content without digits, such as "(3",
// "((3))" or "()", comes back unchanged.
std::u16string NombreEntreParentheses(std::u16string_view lu)
{
    if (lu.size() < 2 || lu.front() != u'(' || lu.back() != u')') return std::u16string(lu);
    const std::u16string_view dedans = lu.substr(1, lu.size() - 2);
    if (dedans.find_first_of(u"()") != std::u16string_view::npos || !ContientChiffre(dedans)) return std::u16string(lu);
    return std::u16string(dedans);
}

// The way back from plain form to display: "(-.5)" becomes "( – 0,5 )", with a blank after the
// dash and inside each bracket.
std::u16string AfficheReponse(std::u16string_view texte)
{
    std::u16string t = SansEspaces(texte);
    RemplacePremier(t, u'.', u',');
    RemplacePremier(t, u'-', TiretMoins);

    if (const auto tiret = t.find(TiretMoins); tiret != std::u16string::npos) t.insert(tiret + 1, 1, u' ');
    if (const auto ouvrante = t.find(u'('); ouvrante != std::u16string::npos) t.insert(ouvrante + 1, 1, u' ');
    if (const auto fermante = t.find(u')'); fermante != std::u16string::npos && fermante != 0)
        t.insert(fermante, 1, u' ');

    if (!t.empty() && t.front() == u',') t.insert(0, 1, u'0');
    // All typed blanks were removed above, so a blank before the comma can only be one just
    // inserted after a dash or a bracket; this step must therefore follow those insertions.
    if (const auto virgule = t.find(u" ,"); virgule != std::u16string::npos) t.insert(virgule + 1, 1, u'0');
    return t;
}

std::u16string TexteNombre(float x) { return Ecrit(x, ChiffresFloat, u" ", false, u'.'); }
std::u16string TexteNombre(double x) { return Ecrit(x, ChiffresDouble, u" ", false, u'.'); }

// The float overload matters: widened and written with 15 digits, 0.1f would read .100000001490116
// instead of .1.
std::u16string FormePlaine(float x) { return Ecrit(x, ChiffresFloat, u"", false, u'.'); }
std::u16string FormePlaine(double x) { return Ecrit(x, ChiffresDouble, u"", false, u'.'); }

// Here 0.5 gives "0,5", with a hyphen and not a dash for negative values.
std::u16string TexteLocal(float x) { return Ecrit(x, ChiffresFloat, u"", true, u','); }
std::u16string TexteLocal(double x) { return Ecrit(x, ChiffresDouble, u"", true, u','); }
