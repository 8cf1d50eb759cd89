#include "shell/Form1.h"

#include "common/Logo.h"

namespace Tobrel {

namespace {
constexpr toolkit::Rgb FondFenetre{255, 251, 240};
constexpr toolkit::Rgb CouleurLogo{149, 157, 255};
// Height of the bottom band at the designed size, which the logo sits above.
constexpr float HauteurBandeauBas = 360;
}  // namespace

Form1::Form1(toolkit::Clock& horloge, toolkit::Random& hasard)
    : toolkit::Form(horloge), PictLogo(*this), tirage_(hasard)
{
    SetCaption(u"Tobrel 5e");
    SetBackColor(FondFenetre);
    PictLogo.SetBackColor(FondFenetre);
    PictLogo.SetForeColor(CouleurLogo);
    PictLogo.SetFontName(u"Comic Sans MS");
    OnResize([this] { Redimensionne(); });
}

void Form1::Load()
{
    SetLeft(0);
    SetTop(0);
    SetWidth(ScreenWidth());
    SetHeight(ScreenHeight() - 15);
}

void Form1::Redimensionne()
{
    if (State() == toolkit::WindowState::Minimized) return;
    Echelle = (Height() + 15) / 7200;
    if (Width() / 9600 < Echelle) Echelle = Width() / 9600;
    TaillePolice = PartieEntiere(Echelle * 54) * 0.15f;
    DessineLogo(PictLogo, Echelle, 15);
    PictLogo.SetTop(InnerHeight() - HauteurBandeauBas * Echelle - PictLogo.Height() - 90 * Echelle);
    PictLogo.SetLeft(InnerWidth() - PictLogo.Width() - 180 * Echelle);
}

}  // namespace Tobrel
