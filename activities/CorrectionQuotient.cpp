// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/CorrectionQuotient.h"

#include "common/Entiers.h"

namespace Tobrel {

namespace {

using Texte = std::u16string;

Texte En(int n) { return EntierSansBlanc(n); }

// The quotient over 20, 500, 16 or 200 written with smaller terms: a fraction of the
// denominator's own unit (tenths, hundredths, quarters), whose count takes the plural mark.
struct Simplification {
    int denominateur;
    int diviseur;
    int singulierJusqua;  // the unit is plural once the numerator is above this
    const char16_t* unite;
};

constexpr Simplification Simplifications[] = {
    {20, 2, 2, u" dixième"},
    {500, 5, 5, u" centième"},
    {16, 4, 5, u" quart"},
    {200, 2, 2, u" centième"},
};

// The quotient over 50 or 5 written with doubled terms, over 100 or 10: the count is at
// least 2, so its unit is always plural.
struct Doublement {
    int denominateur;
    const char16_t* unite;
};

constexpr Doublement Doublements[] = {
    {50, u" centièmes"},
    {5, u" dixièmes"},
};

}  // namespace

std::vector<std::u16string> CorrectionDuQuotient(std::u16string_view numerateur, std::u16string_view denominateur,
                                                 std::u16string_view attendue)
{
    const int a = ValeurEntiere(numerateur);
    const int b = ValeurEntiere(denominateur);
    const Texte A = En(a);
    const Texte B = En(b);
    const Texte resultat(attendue);
    std::vector<Texte> lignes{u"   Pour trouver le quotient de " + Texte(numerateur) + u" par " + Texte(denominateur)};

    if (2 * a == b) {
        lignes.push_back(u"   tu peux remarquer que " + B + u" est le double de " + A);
        lignes.push_back(u"   Donc " + A + u" divisé par " + B + u" c'est " + A + u" divisé par ( 2 × " + A + u" )");
        lignes.push_back(u"   c'est à dire « un demi ». Tu peux l'écrire " + resultat);
        return lignes;
    }

    for (const Simplification& s : Simplifications) {
        if (b != s.denominateur) continue;
        const int q = a / s.diviseur;
        const Texte Q = En(q);
        const Texte d = En(s.diviseur);
        const Texte reduit = En(b / s.diviseur);
        // A count of one is singular: the pupil reads « 1 dixième », « 3 dixièmes ».
        const Texte unite = Texte(s.unite) + (a > s.singulierJusqua ? u"s" : u"");
        lignes.push_back(u"   tu peux \"simplifier par " + d + u"\" c'est à dire chercher");
        lignes.push_back(u"   le quotient de ( " + A + u" : " + d + u" ) = " + Q + u"  par ( " + B + u" : " + d +
                         u" ) = " + reduit);
        Texte fin = u"   C'est « " + Q + u" divisé par " + reduit + u" » = « " + Q + unite + u" » = ";
        if (b == 16) fin += Q + u" × 0,25 = ";
        lignes.push_back(fin + resultat);
        return lignes;
    }

    for (const Doublement& s : Doublements) {
        if (b != s.denominateur) continue;
        const Texte double_ = En(2 * a);
        const Texte cible = En(2 * b);
        lignes.push_back(u"   tu peux \"doubler\" " + A + u" et \"doubler\" " + B + u" pour chercher");
        lignes.push_back(u"   le quotient de ( " + A + u" × 2 ) = " + double_ + u"  par ( " + B + u" × 2 ) = " + cible);
        lignes.push_back(u"   C'est « " + double_ + u" divisé par " + cible + u" » = « " + double_ + s.unite +
                         u" » = " + resultat);
        return lignes;
    }

    if (b == 4) {
        lignes.push_back(u"   tu sais que \"un quart\" est égal à 0,25");
        lignes.push_back(u"   donc \"" + A + u" quarts\", c'est " + A + u" × 0,25 = " + resultat);
        return lignes;
    }

    lignes.push_back(resultat);
    return lignes;
}

}  // namespace Tobrel
