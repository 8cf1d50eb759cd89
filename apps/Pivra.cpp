#include "drills/Form1.h"
#include "drills/series/Series.h"
#include "toolkit/Application.h"
#include "toolkit/Clock.h"

// PIVRA_SERIE names the series this program is built with (Pivra5_03 ... Pivra5_10).
int main(int argc, char** argv)
{
    toolkit::Application application(argc, argv);
    toolkit::SystemClock horloge;
    Pivra::Form1 fenetre(horloge, Pivra::PIVRA_SERIE::Reglages);
    fenetre.Load();
    fenetre.Show();
    return application.Run();
}
