// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Communes.h"

#include <string_view>

#include "shell/Form1.h"

namespace Tobrel::Commun {

// Caption helpers: two write the typed answer and the good-answer line into the window, two count
// characters in a text.
void RecopieReponse(Form1& F)
{
    F.Nb[4].SetCaption(F.Saisie);
    F.Nb[4].Show();
}

void MontreBonneReponse(Form1& F)
{
    // `Nb`(4) may hold the pupil's answer, hence `Attendue`, which must be set beforehand.
    F.BonneReponse.SetCaption(F.Nb[0].Caption() + u" " + F.Nb[1].Caption() + u" " + F.Nb[2].Caption() + u" " +
                              F.Nb[3].Caption() + u" " + F.Attendue);
}

int DecimalesEcrites(std::u16string_view caption)
{
    const auto virgule = caption.find(u',');
    // Without the `npos` test the subtraction would wrap and "800" would give 3.
    return virgule == std::u16string_view::npos ? 0 : static_cast<int>(caption.size() - virgule - 1);
}

int ZerosALaFin(std::u16string_view caption)
{
    // Longest ending first: "1000" also ends with "0".
    if (caption.ends_with(u"000")) return 3;
    if (caption.ends_with(u"00")) return 2;
    if (caption.ends_with(u"0")) return 1;
    return 0;
}

}  // namespace Tobrel::Commun
