// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>

#include "activities/Catalogue.h"
#include "shell/Form1.h"
#include "toolkit/Application.h"
#include "toolkit/Clock.h"
#include "toolkit/Random.h"

int main(int argc, char** argv)
{
    const toolkit::ProgramInfo programme{
        "Tobrel5", "Tobrel 5e : neuf activités de calcul mental chronométrées pour la classe de 5e."};
    if (const auto fin = toolkit::AnswerCommandLine(argc, argv, programme)) return *fin;
    toolkit::Application application(argc, argv, programme.name);
    toolkit::SystemClock horloge;
    toolkit::SeededRandom hasard(horloge.Now());
    Tobrel::Form1 fenetre(horloge, hasard);
    Tobrel::MonteFenetre(fenetre);
    fenetre.Load();
    fenetre.Show();
    return application.Run();
}
