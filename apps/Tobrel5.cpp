#include <memory>

#include "activities/Catalogue.h"
#include "shell/Form1.h"
#include "toolkit/Application.h"
#include "toolkit/Clock.h"
#include "toolkit/Random.h"

int main(int argc, char** argv)
{
    toolkit::Application application(argc, argv);
    toolkit::SystemClock horloge;
    toolkit::SeededRandom hasard(horloge.Now());
    Tobrel::Form1 fenetre(horloge, hasard);
    Tobrel::MonteFenetre(fenetre);
    fenetre.Load();
    fenetre.Show();
    return application.Run();
}
