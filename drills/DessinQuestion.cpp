#include "drills/DessinQuestion.h"

#include "toolkit/DrawingBox.h"

namespace Pivra {

namespace {

constexpr toolkit::Rgb Rouge{255, 0, 0};
constexpr toolkit::Rgb Noir{0, 0, 0};
constexpr float PasPolice = 0.75f;
// The platform draws nothing smaller: an area too small for any text stops the fitting here.
constexpr float PlusPetiteTaille = 0.75f;

char16_t CommeDessiné(char16_t c)
{
    switch (c) {
    case u'*': return u'\u00D7';
    case u'-': return u'\u2013';
    default: return c;
    }
}

bool OuvreRégion(std::u16string_view entrée, std::size_t i) { return i + 1 < entrée.size() && entrée[i + 1] == u'R'; }

bool Tient(const toolkit::DrawingBox& zone, std::u16string_view texte)
{
    return zone.TextWidth(texte) <= zone.InnerWidth() && zone.TextHeight(texte) <= zone.InnerHeight();
}

// A serif italic "x" stands out as the unknown; its size is the last one on the 0.75-point
// steps whose capitals stay below those of the surrounding text, so it does not tower over it.
void DessineInconnue(toolkit::DrawingBox& zone)
{
    const float taille = zone.FontSize();
    const float hauteur = zone.TextHeight(u"A");
    zone.SetFont({u"Times New Roman", taille, true, true});
    while (zone.TextHeight(u"A") < hauteur) zone.SetFontSize(zone.FontSize() + PasPolice);
    zone.SetFontSize(zone.FontSize() - PasPolice);
    zone.Print(u"x");
    zone.SetFont({u"Verdana", taille});
}

}  // namespace

std::u16string TexteMesure(std::u16string_view entrée)
{
    std::u16string texte;
    for (std::size_t i = 0; i < entrée.size(); ++i) {
        if (entrée[i] != u'$') {
            texte += CommeDessiné(entrée[i]);
        } else if (OuvreRégion(entrée, i)) {
            ++i;
        }
    }
    return texte;
}

void DessineEntrée(toolkit::DrawingBox& zone, std::u16string_view entrée, float taille)
{
    const std::u16string T = TexteMesure(entrée);
    zone.SetKeptDrawing(true);
    zone.SetFont({u"Verdana", taille});
    while (!Tient(zone, T) && zone.FontSize() - PasPolice >= PlusPetiteTaille)
        zone.SetFontSize(zone.FontSize() - PasPolice);

    zone.Clear();
    zone.SetCurrentX((zone.InnerWidth() - zone.TextWidth(T)) / 2);
    zone.SetCurrentY((zone.InnerHeight() - zone.TextHeight(T)) / 2);
    // Characters of one colour are printed together so that the font's own spacing applies.
    std::u16string enAttente;
    const auto imprime = [&] {
        zone.Print(enAttente);
        enAttente.clear();
    };
    for (std::size_t i = 0; i < entrée.size(); ++i) {
        const char16_t c = entrée[i];
        if (c == u'$') {
            imprime();
            const bool ouvre = OuvreRégion(entrée, i);
            zone.SetForeColor(ouvre ? Rouge : Noir);
            if (ouvre) ++i;
        } else if (c == u'x') {
            imprime();
            DessineInconnue(zone);
        } else {
            enAttente += CommeDessiné(c);
        }
    }
    imprime();
    zone.SetKeptDrawing(false);
}

}  // namespace Pivra
