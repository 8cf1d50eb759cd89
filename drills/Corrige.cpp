// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/Corrige.h"

#include <cstdlib>
#include <optional>
#include <vector>

namespace Pivra {

namespace {

// A term of a sum as the question writes it: its sign (written or not), its value in
// hundredths (the series' numbers have at most two decimals, so sums stay exact) and
// whether it stands in brackets.
struct Terme {
    long centiemes = 0;
    bool entreParentheses = false;
};

// Reads a number "7", "0,5", "12,25" at i; its value in hundredths, or nothing.
std::optional<long> LitValeur(std::u16string_view texte, std::size_t& i)
{
    const std::size_t debut = i;
    long entier = 0;
    while (i < texte.size() && texte[i] >= u'0' && texte[i] <= u'9') entier = entier * 10 + (texte[i++] - u'0');
    if (i == debut) return std::nullopt;
    long centiemes = entier * 100;
    if (i < texte.size() && texte[i] == u',') {
        ++i;
        long poids = 10;
        const std::size_t decimales = i;
        while (i < texte.size() && texte[i] >= u'0' && texte[i] <= u'9' && poids > 0) {
            centiemes += (texte[i++] - u'0') * poids;
            poids /= 10;
        }
        if (i == decimales || (i < texte.size() && texte[i] >= u'0' && texte[i] <= u'9')) return std::nullopt;
    }
    return centiemes;
}

// The terms of a sum "(+3)+(-2)", "-1+4-7", "(+7)-(+5)": each with the operation before
// it folded into its sign, so that the sum is the total of the terms. Nothing when the text
// is not such a sum.
std::optional<std::vector<Terme>> LitSomme(std::u16string_view texte)
{
    std::vector<Terme> termes;
    std::size_t i = 0;
    while (i < texte.size()) {
        int operation = 1;
        if (texte[i] == u'+' || texte[i] == u'-') {
            operation = texte[i] == u'-' ? -1 : 1;
            ++i;
        } else if (!termes.empty()) {
            return std::nullopt;
        }
        Terme terme;
        int signe = 1;
        if (i < texte.size() && texte[i] == u'(') {
            terme.entreParentheses = true;
            ++i;
            if (i >= texte.size() || (texte[i] != u'+' && texte[i] != u'-')) return std::nullopt;
            signe = texte[i++] == u'-' ? -1 : 1;
        }
        const auto valeur = LitValeur(texte, i);
        if (!valeur) return std::nullopt;
        if (terme.entreParentheses) {
            if (i >= texte.size() || texte[i] != u')') return std::nullopt;
            ++i;
        }
        terme.centiemes = operation * signe * *valeur;
        termes.push_back(terme);
    }
    if (termes.empty()) return std::nullopt;
    return termes;
}

// "7", "0,5", "12,25": the absolute value of hundredths, without needless zeros.
std::u16string Absolue(long centiemes)
{
    const long a = std::labs(centiemes);
    std::u16string texte;
    for (char c : std::to_string(a / 100)) texte += static_cast<char16_t>(c);
    const long reste = a % 100;
    if (reste != 0) {
        texte += u',';
        texte += static_cast<char16_t>(u'0' + reste / 10);
        if (reste % 10 != 0) texte += static_cast<char16_t>(u'0' + reste % 10);
    }
    return texte;
}

// A relative number written simply: "-3", "5", "0".
std::u16string Simple(long centiemes) { return (centiemes < 0 ? u"-" : u"") + Absolue(centiemes); }

// A relative number in brackets with its sign: "(+5)", "(-3)"; zero has no sign and is
// written alone, as in class: "0".
std::u16string EntreParentheses(long centiemes)
{
    if (centiemes == 0) return u"0";
    return (centiemes < 0 ? u"(-" : u"(+") + Absolue(centiemes) + u")";
}

// Terms one after the other without brackets, the first without its "+".
std::u16string SansParentheses(const std::vector<long>& termes)
{
    std::u16string texte;
    for (std::size_t n = 0; n < termes.size(); ++n) {
        if (n > 0 || termes[n] < 0) texte += termes[n] < 0 ? u'-' : u'+';
        texte += Absolue(termes[n]);
    }
    return texte;
}

long Total(const std::vector<Terme>& termes)
{
    long total = 0;
    for (const Terme& t : termes) total += t.centiemes;
    return total;
}

}  // namespace

std::u16string Corrige(FormeReponse forme, std::u16string_view question)
{
    const std::size_t egal = question.find(u'=');
    if (egal == std::u16string_view::npos) return {};

    if (forme == FormeReponse::TermeManquant) {
        // "a+$Rx$=b", or the example "a$R-7$=b": the term is what a needs to make b.
        const std::size_t region = question.find(u"$R");
        if (region == std::u16string_view::npos || region > egal) return {};
        std::u16string_view avant = question.substr(0, region);
        if (!avant.empty() && avant.back() == u'+') avant.remove_suffix(1);
        const auto premier = LitSomme(avant);
        const auto second = LitSomme(question.substr(egal + 1));
        if (!premier || !second) return {};
        return Simple(Total(*second) - Total(*premier));
    }

    const auto termes = LitSomme(question.substr(0, egal));
    if (!termes) return {};
    std::vector<long> valeurs;
    for (const Terme& t : *termes) valeurs.push_back(t.centiemes);
    switch (forme) {
    case FormeReponse::Valeur: return Simple(Total(*termes));
    case FormeReponse::ValeurEntreParentheses: return EntreParentheses(Total(*termes));
    case FormeReponse::Simplifiee: return SansParentheses(valeurs);
    case FormeReponse::NonSimplifiee: {
        std::u16string texte;
        for (std::size_t n = 0; n < valeurs.size(); ++n) texte += (n > 0 ? u"+" : u"") + EntreParentheses(valeurs[n]);
        return texte;
    }
    case FormeReponse::TermesEchanges:
        if (valeurs.size() != 2) return {};
        return SansParentheses({valeurs[1], valeurs[0]});
    case FormeReponse::TermeManquant: break;
    }
    return {};
}

}  // namespace Pivra
