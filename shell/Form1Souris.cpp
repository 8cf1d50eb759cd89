// SPDX-License-Identifier: GPL-3.0-or-later
// What the mouse does without clicking: the links of the top band and the menu label under
// the mouse light up, the size panel closes when the mouse goes down over the menu, and the
// window is kept on the screen.

#include "shell/Form1.h"

namespace Tobrel {

using toolkit::WindowState;

void Form1::BrancheSouris()
{
    Options.OnMouseMove([this](float, float) { SourisSurOptions(); });
    for (int i = 0; i < 3; ++i) Rapide[i].OnMouseMove([this, i](float, float) { SourisSurRapide(i); });
    for (int i = 0; i < 2; ++i) Bandeau[i].OnMouseMove([this, i](float, float) { SourisSurBandeau(i); });
    for (int i = 0; i < 9; ++i) EtiMenu[i].OnMouseMove([this, i](float, float) { SourisSurEtiMenu(i); });
    Menu.OnMouseMove([this](float x, float y) { SourisSurMenu(x, y); });
    OnMouseMove([this](float x, float y) { DeplacementSouris(x, y); });
}

void Form1::SourisSurOptions()
{
    Options.SetBackColor(Couleur::Surbrillance);
    Rapide[0].SetBackColor(Bandeau[0].BackColor());
    Rapide[1].SetBackColor(Bandeau[0].BackColor());
}

void Form1::SourisSurRapide(int Index)
{
    if (Index != 0 && Index != 1) return;
    Rapide[Index].SetBackColor(Couleur::Surbrillance);
    Rapide[1 - Index].SetBackColor(Bandeau[0].BackColor());
    Options.SetBackColor(Bandeau[0].BackColor());
}

void Form1::SourisSurBandeau(int)
{
    Options.SetBackColor(Bandeau[0].BackColor());
    Rapide[0].SetBackColor(Bandeau[0].BackColor());
    Rapide[1].SetBackColor(Bandeau[0].BackColor());
    if (State() == WindowState::Normal && AuMenu(Etat())) Options.Show();
}

// A label counts as under the mouse while it is blue.
void Form1::SourisSurEtiMenu(int Index)
{
    if (EtiMenu[Index].ForeColor() == Couleur::Bleu) return;
    for (toolkit::Label& l : EtiMenu) l.SetForeColor(Couleur::MenuAuRepos);
    EtiMenu[Index].SetForeColor(Couleur::Bleu);
}

void Form1::SourisSurMenu(float, float y)
{
    if (y >= EtiMenu[0].Top() && PictZoom.IsShown()) PictZoom.Hide();
    for (toolkit::Label& l : EtiMenu) l.SetForeColor(Couleur::MenuAuRepos);
}

void Form1::DeplacementSouris(float, float)
{
    Rapide[0].SetBackColor(Bandeau[0].BackColor());
    Rapide[1].SetBackColor(Bandeau[0].BackColor());
    Options.SetBackColor(Bandeau[0].BackColor());
    if (State() != WindowState::Normal) return;
    if (AuMenu(Etat())) Options.Show();

    // One correction per move: a window off two edges comes back in two moves.
    const float largeurEcran = ScreenWidth();
    const float hauteurEcran = ScreenHeight();
    if (Left() + Width() > largeurEcran) {
        SetLeft(largeurEcran - Width());
    } else if (Top() + Height() > hauteurEcran - 15) {
        SetTop(hauteurEcran - Height() - 15);
    } else if (Left() < 0) {
        SetLeft(0);
    } else if (Top() < 0) {
        SetTop(0);
    }
}

}  // namespace Tobrel
