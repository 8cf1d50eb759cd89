// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/Demarrage.h"
#include "drills/series/Series.h"
#include "toolkit/Application.h"

#define PIVRA_TEXTE(x) #x
#define PIVRA_NOM(x) PIVRA_TEXTE(x)

// PIVRA_SERIE names the series this program is built with (Pivra5_03 ... Pivra5_10).
int main(int argc, char** argv)
{
    const toolkit::ProgramInfo programme{
        PIVRA_NOM(PIVRA_SERIE),
        "Pivra : une série chronométrée de questions sur les nombres relatifs, puis sa correction."};
    if (const auto fin = toolkit::AnswerCommandLine(argc, argv, programme)) return *fin;
    return DemarrePivra(argc, argv, programme.name, Pivra::PIVRA_SERIE::Reglages);
}
