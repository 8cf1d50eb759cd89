// SPDX-License-Identifier: GPL-3.0-or-later
// The nine programs of the web build in one: the page says which to be (TOBREL_PROGRAMME, set
// by its loader), so that a pupil's browser downloads Qt, the fonts and the programs once for
// all nine pages. The desktop builds stay nine programs (Tobrel5.cpp, Pivra.cpp).
#include <cstdlib>
#include <string_view>

#include "activities/Catalogue.h"
#include "drills/Form1.h"
#include "drills/series/Series.h"
#include "shell/Form1.h"
#include "toolkit/Application.h"
#include "toolkit/Clock.h"
#include "toolkit/Random.h"

namespace {

struct Serie {
    const char* nom;
    const Pivra::Serie& reglages;
};
const Serie series[] = {
    {"Pivra5_03", Pivra::Pivra5_03::Reglages}, {"Pivra5_04", Pivra::Pivra5_04::Reglages},
    {"Pivra5_05", Pivra::Pivra5_05::Reglages}, {"Pivra5_06", Pivra::Pivra5_06::Reglages},
    {"Pivra5_07", Pivra::Pivra5_07::Reglages}, {"Pivra5_08", Pivra::Pivra5_08::Reglages},
    {"Pivra5_09", Pivra::Pivra5_09::Reglages}, {"Pivra5_10", Pivra::Pivra5_10::Reglages},
};

int Tobrel5(int argc, char** argv)
{
    toolkit::Application application(argc, argv, "Tobrel5");
    toolkit::SystemClock horloge;
    toolkit::SeededRandom hasard(horloge.Now());
    Tobrel::Form1 fenetre(horloge, hasard);
    Tobrel::MonteFenetre(fenetre);
    fenetre.Load();
    fenetre.Show();
    return application.Run();
}

int Drill(const Serie& serie, int argc, char** argv)
{
    toolkit::Application application(argc, argv, serie.nom);
    toolkit::SystemClock horloge;
    Pivra::Form1 fenetre(horloge, serie.reglages);
    fenetre.Load();
    fenetre.Show();
    return application.Run();
}

}  // namespace

int main(int argc, char** argv)
{
    // The page's own arguments are none; a page that names no program, or one it does not
    // know, gets the menu of the nine activities.
    const char* demande = std::getenv("TOBREL_PROGRAMME");
    const std::string_view nom = demande != nullptr ? demande : "Tobrel5";
    for (const Serie& serie : series) {
        if (nom == serie.nom) return Drill(serie, argc, argv);
    }
    return Tobrel5(argc, argv);
}
