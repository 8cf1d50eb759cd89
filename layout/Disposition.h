// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/Activite.h"

namespace Tobrel {

// The size of the main window and the place of its fixed controls: the size panel's two
// choices, the limits every size is brought back into, the scale `Echelle` and the base font
// size `TaillePolice` derived from it, and the placement of every fixed control with the
// window's border. All its state but the depth of the nested passes and the size of the last
// layout is the window's own.
//
// Every pass may be re-entered before it ends: a correction of the size is itself a resize.
class Disposition final : public MiseEnPage {
public:
    void Redimensionne(Form1& F) override;
    void ClicZoom(Form1& F, int Index) override;
    void ClicForme(Form1& F, int Index) override;

private:
    // Sets the window's size from `Taille`, `Format` and the screen, then lays it out.
    void AppliqueTaille(Form1& F);

    int passesEnCours_ = 0;  // corrections of the size under way, one per nested pass
    // The complete layouts so far, and the outer size of the last one.
    int misesEnPage_ = 0;
    float largeurMiseEnPage_ = 0;
    float hauteurMiseEnPage_ = 0;
};

}  // namespace Tobrel
