// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/CalculsNumeriques.h"

#include <string_view>
#include <utility>

#include "common/Entiers.h"

namespace Tobrel {

namespace {

// The numbers of one calculation: the three or four drawn, and the sums that some kinds
// write in their place so that the result comes out as a drawn number.
struct Valeurs {
    int a, b, c, d;
    int s = 0, u = 0, v = 0;
};

using Ajustement = void (*)(Valeurs&);

void Aucun(Valeurs&) {}
void SommeAvecProduit(Valeurs& n) { n.s = n.a + n.b * n.c; }
void SommeDesTrois(Valeurs& n) { n.s = n.a + n.b + n.c; }
void SommeDesTroisEtDesDeux(Valeurs& n)
{
    n.s = n.a + n.b + n.c;
    n.u = n.b + n.c;
}
void SommeDesDeux(Valeurs& n) { n.v = n.a + n.b; }

void OrdonneBC(Valeurs& n)
{
    if (n.b < n.c) std::swap(n.b, n.c);
}
void OrdreEtSommeDeuxFoisC(Valeurs& n)
{
    OrdonneBC(n);
    n.s = n.a + n.b + 2 * n.c;
    n.u = n.b + n.c;
}
void OrdreEtSommeDesTrois(Valeurs& n)
{
    OrdonneBC(n);
    n.s = n.a + n.b + n.c;
}

// a × b – c: the factors are kept to the tables (9 at most) and the product not below c;
// a and b may come out equal.
void ProduitMoinsUnNombre(Valeurs& n)
{
    if (n.a == 10) n.a = 9;
    if (n.b > 9) n.b = n.c == 9 ? 8 : 9;
    if (n.a * n.b < n.c) {
        n.a = 8;
        n.b = 9;
        n.c = 7;
    }
}

// a × b – c × d: the larger factors go into the first product, which is then the larger.
void DifferenceDeProduits(Valeurs& n)
{
    if (n.a * n.b == n.c * n.d) n.d = n.d - 1;
    OrdonneBC(n);
    if (n.a < n.d) std::swap(n.a, n.d);
}

// The sentences on priorities; a carriage return goes to a new printed line.
constexpr std::u16string_view T1 =
    u"donc la multiplication\ra priorité sur l'addition et tu dois commencer par calculer ";
// a × b + c alone tells the pupil "tu commences" rather than "tu dois commencer".
constexpr std::u16string_view T2 = u"donc la multiplication\ra priorité sur l'addition et tu commences par calculer ";
constexpr std::u16string_view T3 =
    u"donc la multiplication a\rpriorité sur la soustraction et tu dois commencer par calculer ";
constexpr std::u16string_view T4 = u"\rdonc tu dois commencer par calculer ";
constexpr std::u16string_view T5 = u"et pas de priorité\rdonc tu dois effectuer les calculs dans l'ordre d'écriture.";
constexpr std::u16string_view T6 =
    u"donc la multiplication\ra priorité sur l'addition et tu dois commencer par calculer les produits \r";
constexpr std::u16string_view T7 =
    u"donc la multiplication a\rpriorité sur la soustraction et tu dois commencer par calculer les produits \r";

// One row per group of kinds. In the texts, letters stand for the numbers; in the
// intermediate step, a group in parentheses stands for the single number it gives:
// (bc) is the product b × c, (a + c) the sum.
struct Sorte {
    int premiere, derniere;
    Ajustement ajustement;
    std::u16string_view expression;
    int (*resultat)(const Valeurs&);
    bool parentheses;
    std::u16string_view explication;
    std::u16string_view premierCalcul;
    std::u16string_view secondCalcul;
    std::u16string_view etape;
};

// clang-format off
constexpr Sorte Sortes[] = {
    { 0,  2, Aucun,                  u"a + b × c",     [](const Valeurs& n) { return n.a + n.b * n.c; },   false, T1, u"b × c", u"",      u"a + (bc)"},
    { 3,  3, Aucun,                  u"a × b + c",     [](const Valeurs& n) { return n.a * n.b + n.c; },   false, T2, u"a × b", u"",      u"(ab) + c"},
    { 4,  6, SommeAvecProduit,       u"s – b × c",     [](const Valeurs& n) { return n.a; },               false, T3, u"b × c", u"",      u"s – (bc)"},
    { 7,  7, ProduitMoinsUnNombre,   u"a × b – c",     [](const Valeurs& n) { return n.a * n.b - n.c; },   false, T3, u"a × b", u"",      u"(ab) – c"},
    { 8, 10, Aucun,                  u"a × ( b + c )", [](const Valeurs& n) { return n.a * (n.b + n.c); }, true,  T4, u"b + c", u"",      u"a × (b + c)"},
    {11, 11, Aucun,                  u"( a + b ) × c", [](const Valeurs& n) { return (n.a + n.b) * n.c; }, true,  T4, u"a + b", u"",      u"(a + b) × c"},
    {12, 14, SommeDesTrois,          u"s – ( b + c )", [](const Valeurs& n) { return n.a; },               true,  T4, u"b + c", u"",      u"s – (b + c)"},
    {15, 17, SommeDesTroisEtDesDeux, u"s – ( u – c )", [](const Valeurs& n) { return n.a + n.c; },         true,  T4, u"u – c", u"",      u"s – b"},
    {18, 19, SommeDesDeux,           u"c × ( v – b )", [](const Valeurs& n) { return n.a * n.c; },         true,  T4, u"v – b", u"",      u"c × a"},
    {20, 22, OrdreEtSommeDeuxFoisC,  u"s – u – c",     [](const Valeurs& n) { return n.a; },               false, T5, u"",      u"",      u"(a + c) – c"},
    {23, 25, OrdreEtSommeDesTrois,   u"s – b + c",     [](const Valeurs& n) { return n.a + 2 * n.c; },     false, T5, u"",      u"",      u"(a + c) + c"},
    {26, 28, Aucun,                  u"a × b + c × d", [](const Valeurs& n) { return n.a * n.b + n.c * n.d; }, false, T6, u"a × b", u"c × d", u"(ab) + (cd)"},
    {29, 31, DifferenceDeProduits,   u"a × b – c × d", [](const Valeurs& n) { return n.a * n.b - n.c * n.d; }, false, T7, u"a × b", u"c × d", u"(ab) – (cd)"},
};
// clang-format on

const Sorte& SorteNumero(int k)
{
    for (const Sorte& sorte : Sortes)
        if (k <= sorte.derniere) return sorte;
    return Sortes[std::size(Sortes) - 1];
}

bool EstLettre(char16_t c)
{
    return c == u'a' || c == u'b' || c == u'c' || c == u'd' || c == u's' || c == u'u' || c == u'v';
}

int ValeurDeLettre(char16_t lettre, const Valeurs& n)
{
    switch (lettre) {
    case u'a': return n.a;
    case u'b': return n.b;
    case u'c': return n.c;
    case u'd': return n.d;
    case u's': return n.s;
    case u'u': return n.u;
    default: return n.v;
    }
}

// The letters of a text replaced by the whole-number texts of their values.
std::u16string Ecrit(std::u16string_view modele, const Valeurs& n)
{
    std::u16string texte;
    for (char16_t c : modele) {
        if (EstLettre(c))
            texte += EntierSansBlanc(ValeurDeLettre(c, n));
        else
            texte += c;
    }
    return texte;
}

// The value of a group of the intermediate step: terms joined by + or –, each term a
// product written by juxtaposition ("bc", "2c").
int ValeurDuGroupe(std::u16string_view groupe, const Valeurs& n)
{
    int total = 0;
    int signe = 1;
    int terme = 1;
    for (std::size_t i = 0; i < groupe.size(); ++i) {
        const char16_t c = groupe[i];
        if (c == u'+' || c == u'–') {
            total += signe * terme;
            signe = c == u'+' ? 1 : -1;
            terme = 1;
        } else if (c >= u'0' && c <= u'9') {
            int facteur = 0;
            while (i < groupe.size() && groupe[i] >= u'0' && groupe[i] <= u'9')
                facteur = 10 * facteur + (groupe[i++] - u'0');
            --i;
            terme *= facteur;
        } else if (EstLettre(c)) {
            terme *= ValeurDeLettre(c, n);
        }
    }
    return total + signe * terme;
}

// The intermediate step: each group in parentheses becomes the number it gives, and the
// letters outside become their numbers.
std::u16string EcritEtape(std::u16string_view modele, const Valeurs& n)
{
    std::u16string texte;
    for (std::size_t i = 0; i < modele.size(); ++i) {
        if (modele[i] == u'(') {
            const std::size_t fin = modele.find(u')', i);
            texte += EntierSansBlanc(ValeurDuGroupe(modele.substr(i + 1, fin - i - 1), n));
            i = fin;
        } else if (EstLettre(modele[i])) {
            texte += EntierSansBlanc(ValeurDeLettre(modele[i], n));
        } else {
            texte += modele[i];
        }
    }
    return texte;
}

}  // namespace

CalculNumerique CalculDeSorte(int sorte, int a, int b, int c, int d)
{
    const Sorte& ligne = SorteNumero(sorte);
    Valeurs n{a, b, c, d};
    ligne.ajustement(n);

    CalculNumerique calcul;
    calcul.Expression = Ecrit(ligne.expression, n);
    calcul.Resultat = ligne.resultat(n);
    calcul.AvecParentheses = ligne.parentheses ? -1 : 0;
    calcul.ExplicationPriorite = ligne.explication;
    calcul.PremierCalcul = Ecrit(ligne.premierCalcul, n);
    if (!ligne.secondCalcul.empty()) {
        calcul.LiaisonCalculs = u"  et  ";
        calcul.SecondCalcul = Ecrit(ligne.secondCalcul, n);
    }
    calcul.EtapesCalcul =
        calcul.Expression + u" = " + EcritEtape(ligne.etape, n) + u" = " + EntierSansBlanc(calcul.Resultat);
    return calcul;
}

}  // namespace Tobrel
