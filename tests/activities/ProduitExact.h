// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exact product of two factors written in display form, worked out with whole numbers,
// so that the tests of the products do not repeat the arithmetic they check.

#include <string>
#include <string_view>

namespace essai {

// "0,07" as 7 hundredths, "800" as 800 units.
struct Decimal {
    long long chiffres = 0;
    int decimales = 0;
};

inline Decimal LitDecimal(std::u16string_view caption)
{
    Decimal d;
    bool apresLaVirgule = false;
    for (char16_t c : caption) {
        if (c == u',') {
            apresLaVirgule = true;
            continue;
        }
        d.chiffres = 10 * d.chiffres + (c - u'0');
        if (apresLaVirgule) ++d.decimales;
    }
    return d;
}

// The plain form of the product: "560", "5.6", ".056".
inline std::u16string ProduitEnFormePlaine(std::u16string_view facteur1, std::u16string_view facteur2)
{
    const Decimal a = LitDecimal(facteur1);
    const Decimal b = LitDecimal(facteur2);
    long long chiffres = a.chiffres * b.chiffres;
    int decimales = a.decimales + b.decimales;
    while (decimales > 0 && chiffres % 10 == 0) {
        chiffres /= 10;
        --decimales;
    }
    std::string texte = std::to_string(chiffres);
    if (decimales > 0) {
        if (static_cast<int>(texte.size()) <= decimales) texte.insert(0, decimales - texte.size() + 1, '0');
        texte.insert(texte.size() - decimales, 1, '.');
        if (texte.front() == '0') texte.erase(0, 1);
    }
    return {texte.begin(), texte.end()};
}

}  // namespace essai
