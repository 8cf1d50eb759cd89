// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/DessinQuestion.h"

#include <algorithm>
#include <cmath>

#include "toolkit/DrawingBox.h"

namespace Pivra {

namespace {

constexpr toolkit::Rgb Rouge{255, 0, 0};
constexpr toolkit::Rgb Noir{0, 0, 0};
constexpr float PasPolice = 0.75f;
// The platform draws nothing smaller: an area too small for any text stops the fitting here.
constexpr float PlusPetiteTaille = 0.75f;

char16_t CommeDessine(char16_t c)
{
    switch (c) {
    case u'*': return u'\u00D7';
    case u'-': return u'\u2013';
    default: return c;
    }
}

bool OuvreRegion(std::u16string_view entree, std::size_t i) { return i + 1 < entree.size() && entree[i + 1] == u'R'; }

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

// Lowers the size by 0.75-point steps until the text fits. A text grows with its size, so the
// number of steps is first estimated from one measure, then checked on both sides: each new
// size costs the loading of a font, and a long entry would otherwise need dozens.
void AjusteLaTaille(toolkit::DrawingBox& zone, std::u16string_view texte)
{
    const float depart = zone.FontSize();
    if (Tient(zone, texte)) return;
    const auto taille = [depart](int pas) { return depart - static_cast<float>(pas) * PasPolice; };
    const int dernierPas = static_cast<int>((depart - PlusPetiteTaille) / PasPolice);
    if (dernierPas <= 0) return;

    const float proportion =
        std::min(zone.InnerWidth() / zone.TextWidth(texte), zone.InnerHeight() / zone.TextHeight(texte));
    int pas = std::clamp(static_cast<int>(std::ceil(depart * (1 - proportion) / PasPolice)), 1, dernierPas);
    zone.SetFontSize(taille(pas));
    while (!Tient(zone, texte) && pas < dernierPas) zone.SetFontSize(taille(++pas));
    while (pas > 1) {
        zone.SetFontSize(taille(pas - 1));
        if (!Tient(zone, texte)) {
            zone.SetFontSize(taille(pas));
            return;
        }
        --pas;
    }
}

}  // namespace

std::u16string TexteMesure(std::u16string_view entree)
{
    std::u16string texte;
    for (std::size_t i = 0; i < entree.size(); ++i) {
        if (entree[i] != u'$') {
            texte += CommeDessine(entree[i]);
        } else if (OuvreRegion(entree, i)) {
            ++i;
        }
    }
    return texte;
}

std::u16string TexteEnRouge(std::u16string_view entree)
{
    std::u16string texte;
    bool rouge = false;
    for (std::size_t i = 0; i < entree.size(); ++i) {
        if (entree[i] == u'$') {
            rouge = OuvreRegion(entree, i);
            if (rouge) ++i;
        } else if (rouge) {
            texte += CommeDessine(entree[i]);
        }
    }
    return texte;
}

void DessineEntree(toolkit::DrawingBox& zone, std::u16string_view entree, float taille)
{
    const std::u16string T = TexteMesure(entree);
    zone.SetKeptDrawing(true);
    zone.SetFont({u"Verdana", taille});
    AjusteLaTaille(zone, T);

    zone.Clear();
    zone.SetCurrentX((zone.InnerWidth() - zone.TextWidth(T)) / 2);
    zone.SetCurrentY((zone.InnerHeight() - zone.TextHeight(T)) / 2);
    // Characters of one colour are printed together so that the font's own spacing applies.
    std::u16string enAttente;
    const auto imprime = [&] {
        zone.Print(enAttente);
        enAttente.clear();
    };
    for (std::size_t i = 0; i < entree.size(); ++i) {
        const char16_t c = entree[i];
        if (c == u'$') {
            imprime();
            const bool ouvre = OuvreRegion(entree, i);
            zone.SetForeColor(ouvre ? Rouge : Noir);
            if (ouvre) ++i;
        } else if (c == u'x') {
            imprime();
            DessineInconnue(zone);
        } else {
            enAttente += CommeDessine(c);
        }
    }
    imprime();
    zone.SetKeptDrawing(false);
}

}  // namespace Pivra
