#include "common/Duree.h"

#include <array>
#include <cstddef>

namespace {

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
    constexpr std::array<double, 3> secondesParUnité{3600.0, 60.0, 1.0};

    double secondes = 0.0;
    std::size_t début = 0;
    for (const double unité : secondesParUnité) {
        const auto fin = hms.find(u':', début);
        const auto longueur = fin == std::u16string_view::npos ? std::u16string_view::npos : fin - début;
        secondes += unité * ValeurPartie(hms.substr(début, longueur));
        if (fin == std::u16string_view::npos) break;
        début = fin + 1;
    }
    return secondes / 86400.0;
}
