// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Thermometre.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/Nombres.h"
#include "common/Tirage.h"
#include "toolkit/DrawingBox.h"

namespace Tobrel {

namespace {

constexpr toolkit::Rgb LigneDuZero{64, 64, 64};
constexpr toolkit::Rgb LigneDeNiveau{128, 128, 128};
constexpr toolkit::Rgb Fleche1{0, 128, 255};
constexpr toolkit::Rgb Fleche2{0, 128, 128};
constexpr toolkit::Rgb Fleche3{0, 255, 64};

// "+ 12", "– 5": the sign apart from the digits, as the question writes it.
std::u16string Etiquette(float v) { return (v > 0 ? u"+ " : u"– ") + TexteLocal(std::fabs(v)); }

}  // namespace

void DessineThermometre(toolkit::DrawingBox& Dessin, float x1, float x2)
{
    if (x1 * x2 == 0) return;
    Dessin.SetKeptDrawing(true);
    Dessin.Clear();

    const float W = Dessin.InnerWidth();
    const float H = Dessin.InnerHeight();
    const float l = 0.27f * W;
    const float h = 0.39f * W;
    const float g = 0.72f * W;
    const float e = 0.09f * W;
    const float f = 0.045f * H;
    const float s = x1 + x2;
    // A whole number of units per degree, so that the largest of the three values fills
    // nine tenths of the height.
    const auto t = static_cast<float>(PartieEntiere(0.9f * H / std::max({std::fabs(x1), std::fabs(x2), std::fabs(s)})));
    const float haut = std::max({0.0f, x1, s});
    const auto y = [&](float v) { return f + (haut - v) * t; };

    Dessin.SetPenWidth(1);
    Dessin.SetPenStyle(toolkit::PenStyle::Dotted);
    Dessin.DrawLine(0, y(0), W, y(0), LigneDuZero);
    Dessin.DrawLine(l - e, y(x1), h + e, y(x1), LigneDeNiveau);
    Dessin.DrawLine(h - e, y(s), g + e, y(s), LigneDeNiveau);

    Dessin.SetPenStyle(toolkit::PenStyle::Solid);
    Dessin.SetPenWidth(2);
    const auto fleche = [&](float x, float de, float a, bool monte, toolkit::Rgb couleur) {
        Dessin.DrawLine(x, y(de), x, y(a), couleur);
        const float d = (monte ? 0.5f : -0.5f) * f;
        Dessin.DrawLine(x, y(a), x + 0.15f * f, y(a) + d, couleur);
        Dessin.DrawLine(x, y(a), x - 0.15f * f, y(a) + d, couleur);
    };
    fleche(l, 0, x1, x1 > 0, Fleche1);
    fleche(h, x1, s, x2 > 0, Fleche2);
    fleche(g, 0, s, s >= 0, Fleche3);

    const auto etiquette = [&](float gauche, float de, float a, const std::u16string& texte) {
        Dessin.SetCurrentX(gauche);
        Dessin.SetCurrentY((y(de) + y(a)) / 2 - Dessin.TextHeight(u"|") / 2);
        Dessin.Print(texte);
    };
    const std::u16string e1 = Etiquette(x1);
    const std::u16string e2 = Etiquette(x2);
    const std::u16string e3 = Etiquette(s);
    etiquette(l - Dessin.TextWidth(u" " + e1), 0, x1, e1);
    // When the second arrow goes back over the first, its label goes on the other side so
    // that it does not meet the first arrow.
    const bool memeSens = (x1 > 0) == (x2 > 0);
    etiquette(memeSens ? h - Dessin.TextWidth(u" " + e2) : h + Dessin.TextWidth(u" "), x1, s, e2);
    etiquette(g + Dessin.TextWidth(u" "), 0, s, e3);

    // What the arrows say, for a pupil who does not see them.
    const auto sens = [](float v) { return std::u16string(v > 0 ? u"monte" : u"descend"); };
    Dessin.SetAccessibleName(u"Sur le dessin, l'ascenseur part de 0 et " + sens(x1) + u" de " +
                             TexteLocal(std::fabs(x1)) + u" jusqu'à " + e1 + u". Puis il " + sens(x2) + u" de " +
                             TexteLocal(std::fabs(x2)) + u" jusqu'à " + e3 + u". La troisième flèche va de 0 à " + e3 +
                             u" directement.");
    Dessin.SetPenWidth(1);
    Dessin.Show();
    Dessin.SetKeptDrawing(false);
}

}  // namespace Tobrel
