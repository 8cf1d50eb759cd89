// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Duree.h"

#include <array>
#include <cstddef>

namespace {

// One character that is not a digit, even a sign or a blank, zeroes the whole part: "1x" gives 0,
// not 1. Summing in a double keeps a long run of digits from overflowing an integer.
double ValeurPartie(std::u16string_view partie)
{
    if (partie.empty()) return 0.0;
    double valeur = 0.0;
    for (const char16_t c : partie) {
        if (c < u'0' || c > u'9') return 0.0;
        valeur = valeur * 10.0 + (c - u'0');
    }
    return valeur;
}

}  // namespace

double Duree(std::u16string_view hms)
{
    constexpr std::array<double, 3> secondesParUnite{3600.0, 60.0, 1.0};

    double secondes = 0.0;
    std::size_t debut = 0;
    for (const double unite : secondesParUnite) {
        const auto fin = hms.find(u':', debut);
        const auto longueur = fin == std::u16string_view::npos ? std::u16string_view::npos : fin - debut;
        secondes += unite * ValeurPartie(hms.substr(debut, longueur));
        // A short text fills the larger units first: "1:30" is 3600 + 30 * 60 = 5400 seconds, or
        // 0.0625 day.
        if (fin == std::u16string_view::npos) break;
        debut = fin + 1;
    }
    return secondes / 86400.0;
}
