// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The start of each program once its command line is answered, shared by the desktop mains
// (Tobrel5.cpp, Pivra.cpp) and the web build's one program for the nine (web/Programmes.cpp).
#include "activities/Catalogue.h"
#include "drills/Form1.h"
#include "drills/Serie.h"
#include "shell/Form1.h"
#include "toolkit/Application.h"
#include "toolkit/Clock.h"
#include "toolkit/Random.h"

inline int DemarreTobrel5(int argc, char** argv)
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

inline int DemarrePivra(int argc, char** argv, const char* nom, const Pivra::Serie& serie)
{
    toolkit::Application application(argc, argv, nom);
    toolkit::SystemClock horloge;
    Pivra::Form1 fenetre(horloge, serie);
    fenetre.Load();
    fenetre.Show();
    return application.Run();
}
