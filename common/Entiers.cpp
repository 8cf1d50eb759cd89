// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Entiers.h"

#include <algorithm>
#include <locale>
#include <sstream>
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
    // The longest start of the text written as a plain decimal: a minus sign or none, digits
    // with at most one point (one digit at least), then an exponent when it has digits.
    const std::size_t n = texte.size();
    const auto chiffre = [&](std::size_t k) { return k < n && texte[k] >= u'0' && texte[k] <= u'9'; };
    std::size_t fin = 0, chiffres = 0;
    bool significatif = false;
    const auto compte = [&] {
        ++chiffres;
        significatif = significatif || texte[fin] != u'0';
    };
    if (fin < n && texte[fin] == u'-') ++fin;
    for (; chiffre(fin); ++fin) compte();
    if (fin < n && texte[fin] == u'.')
        for (++fin; chiffre(fin); ++fin) compte();
    if (chiffres == 0) return 0;
    if (fin < n && (texte[fin] == u'e' || texte[fin] == u'E')) {
        std::size_t k = fin + 1;
        if (k < n && (texte[k] == u'+' || texte[k] == u'-')) ++k;
        if (chiffre(k)) {
            while (chiffre(k)) ++k;
            fin = k;
        }
    }
    // The classic locale reads the point whatever the process's locale is, and rounds to
    // the nearest double as every standard library does. A value out of range, too large or
    // so small that it rounds to zero, reads as 0.
    std::istringstream lecture(std::string(texte.begin(), texte.begin() + static_cast<std::ptrdiff_t>(fin)));
    lecture.imbue(std::locale::classic());
    double valeur = 0;
    lecture >> valeur;
    return lecture.fail() || (valeur == 0 && significatif) ? 0 : valeur;
}
