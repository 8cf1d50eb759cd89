#include <memory>

#include "activities/Activite1.h"
#include "layout/Disposition.h"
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
    fenetre.InscritActivite(0, std::make_unique<Tobrel::Activite1>());
    fenetre.InscritMiseEnPage(std::make_unique<Tobrel::Disposition>());
    fenetre.Load();
    fenetre.Show();
    return application.Run();
}
