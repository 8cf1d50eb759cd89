#include "activities/Catalogue.h"

#include <memory>

#include "activities/Activite1.h"
#include "activities/Activite6.h"
#include "activities/Activite8.h"
#include "layout/Disposition.h"
#include "shell/Form1.h"

namespace Tobrel {

void MonteFenetre(Form1& F)
{
    F.InscritMiseEnPage(std::make_unique<Disposition>());
    // Activity n of the menu has the index n - 1.
    F.InscritActivite(0, std::make_unique<Activite1>());
    F.InscritActivite(5, std::make_unique<Activite6>());
    F.InscritActivite(7, std::make_unique<Activite8>());
}

}  // namespace Tobrel
