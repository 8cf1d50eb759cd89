// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/Demarrage.h"
#include "toolkit/Application.h"

// Lets the command line be answered first and returns that status if there is one; otherwise
// DemarreTobrel5 runs the window.
int main(int argc, char** argv)
{
    const toolkit::ProgramInfo programme{
        "Tobrel5", "Tobrel 5e : neuf activités de calcul mental chronométrées pour la classe de 5e."};
    if (const auto fin = toolkit::AnswerCommandLine(argc, argv, programme)) return *fin;
    return DemarreTobrel5(argc, argv);
}
