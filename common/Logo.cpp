// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Logo.h"

#include "common/Tirage.h"
#include "toolkit/DrawingBox.h"

void DessineLogo(toolkit::DrawingBox& PictLogo, float k, float c)
{
    PictLogo.SetKeptDrawing(true);
    PictLogo.Clear();
    // With k = 1 and c = 15 the box is 525 wide and 510 * 4 / 3 = 680 high.
    const float largeur = 510 * k + 15;
    PictLogo.SetWidth(largeur);
    PictLogo.SetHeight((largeur - c) * 4 / 3);
    // The strokes fill a square of side 4 * u, here 465, which leaves 60 units free on the right
    // and the bottom of the box for the caption.
    const float u = (largeur - 60) / 4;

    PictLogo.SetPenWidth(1);
    PictLogo.DrawLine(2 * u, 0, 4 * u, 0);
    PictLogo.DrawLine(4 * u, 0, 0, 4 * u);
    PictLogo.DrawLine(0, 4 * u, 2 * u, 4 * u);
    PictLogo.DrawLine(2 * u, 4 * u, 3 * u, 3 * u);
    PictLogo.DrawLine(2 * u, 0, 2 * u, 2 * u);
    PictLogo.DrawLine(2 * u, 2 * u, 4 * u, 4 * u);
    PictLogo.DrawLine(4 * u, 4 * u, 4 * u, 2 * u);
    PictLogo.DrawLine(4 * u, 2 * u, 3 * u, u);

    PictLogo.SetFontSize(PartieEntiere(k * 33) * 0.15f);
    // The caption is placed from measured text, so the box size and the font size must be set
    // first.
    PictLogo.SetCurrentY(PictLogo.InnerHeight() - PictLogo.TextHeight(u"q"));
    PictLogo.SetCurrentX(PictLogo.InnerWidth() / 2 - PictLogo.TextWidth(u"qz 2004") / 2);
    PictLogo.PrintLine(u" qz 2004");
    PictLogo.SetKeptDrawing(false);
}
