// SPDX-License-Identifier: GPL-3.0-or-later
// The nine programs of the web build in one: the page says which to be (TOBREL_PROGRAMME, set
// by its loader), so that a pupil's browser downloads Qt, the fonts and the programs once for
// all nine pages. The desktop builds stay nine programs (Tobrel5.cpp, Pivra.cpp); all three
// start the same windows (Demarrage.h).
#include <cstdlib>
#include <string_view>

#include "apps/Demarrage.h"
#include "drills/series/Series.h"

namespace {

struct Serie {
    const char* nom;
    const Pivra::Serie& reglages;
};
// One line per drill, made by apps/CMakeLists.txt from the list of the programs.
const Serie series[] = {
#include "SeriesDesPages.inc"
};

}  // namespace

int main(int argc, char** argv)
{
    // The page's own arguments are none; a page that names no program, or one it does not
    // know, gets the menu of the nine activities.
    const char* demande = std::getenv("TOBREL_PROGRAMME");
    const std::string_view nom = demande != nullptr ? demande : "Tobrel5";
    for (const Serie& serie : series) {
        if (nom == serie.nom) return DemarrePivra(argc, argv, serie.nom, serie.reglages);
    }
    return DemarreTobrel5(argc, argv);
}
