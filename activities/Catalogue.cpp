// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Catalogue.h"

#include <memory>

#include "activities/Activite1.h"
#include "activities/Activite2.h"
#include "activities/Activite3.h"
#include "activities/Activite4.h"
#include "activities/Activite5.h"
#include "activities/Activite6.h"
#include "activities/Activite7.h"
#include "activities/Activite8.h"
#include "activities/Activite9.h"
#include "layout/Disposition.h"
#include "shell/Form1.h"

namespace Tobrel {

// Creates one layout and nine activities and passes each to the window as a `unique_ptr`, keeping
// none itself.
void MonteFenetre(Form1& F)
{
    F.InscritMiseEnPage(std::make_unique<Disposition>());
    // Activity n of the menu has the index n - 1.
    F.InscritActivite(0, std::make_unique<Activite1>());
    F.InscritActivite(1, std::make_unique<Activite2>());
    F.InscritActivite(2, std::make_unique<Activite3>());
    F.InscritActivite(3, std::make_unique<Activite4>());
    F.InscritActivite(4, std::make_unique<Activite5>());
    F.InscritActivite(5, std::make_unique<Activite6>());
    F.InscritActivite(6, std::make_unique<Activite7>());
    F.InscritActivite(7, std::make_unique<Activite8>());
    // Activite9 stores its calculation in `calcul_` when it prepares a question and reads it back
    // in the correction, so both calls must reach this same object; a fresh one per call would
    // print an empty reasoning.
    F.InscritActivite(8, std::make_unique<Activite9>());
}

}  // namespace Tobrel
