#include "drills/Form1.h"

#include <algorithm>

#include "common/Logo.h"

namespace Pivra {

namespace {
constexpr toolkit::Rgb FondFenetre{200, 204, 255};
constexpr toolkit::Rgb CouleurLogo{149, 157, 255};
}  // namespace

Form1::Form1(toolkit::Clock& horloge) : toolkit::Form(horloge), PictLogo(*this)
{
    SetCaption(u"Pivra");
    SetBackColor(FondFenetre);
    PictLogo.SetBackColor(FondFenetre);
    PictLogo.SetForeColor(CouleurLogo);
    PictLogo.SetFontName(u"Comic Sans MS");
}

void Form1::Load()
{
    SetLeft(0);
    SetTop(0);
    SetWidth(ScreenWidth());
    SetHeight(ScreenHeight() - 15);
    SetFixedBorder(true);
    const float k = std::min(Width(), Height()) / 6400;
    DessineLogo(PictLogo, k, 14);
    PictLogo.SetTop(InnerHeight() - PictLogo.Height() - 90 * k);
    PictLogo.SetLeft(InnerWidth() - PictLogo.Width() - 180 * k);
}

}  // namespace Pivra
