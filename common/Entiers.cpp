// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Entiers.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {
constexpr int Plafond = 1000000;
}

int ValeurEntiere(std::u16string_view texte)
{
    int valeur = 0;
    for (char16_t c : texte) {
        if (c < u'0' || c > u'9') break;
        valeur = std::min(valeur * 10 + (c - u'0'), Plafond);
    }
    return valeur;
}

std::u16string EntierSansBlanc(int n)
{
    const std::string chiffres = std::to_string(n);
    return {chiffres.begin(), chiffres.end()};
}

std::u16string EntierAvecBlanc(int n) { return (n >= 0 ? u" " : u"") + EntierSansBlanc(n); }

double ValeurPlaine(std::u16string_view texte)
{
    std::string ascii;
    ascii.reserve(texte.size() + 1);
    for (char16_t c : texte) ascii.push_back(c < 128 ? static_cast<char>(c) : '?');
    double valeur = 0;
    std::from_chars(ascii.data(), ascii.data() + ascii.size(), valeur);
    return valeur;
}
