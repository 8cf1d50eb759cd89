#include "drills/Form1.h"
#include "toolkit/Application.h"
#include "toolkit/Clock.h"

int main(int argc, char** argv)
{
    toolkit::Application application(argc, argv);
    toolkit::SystemClock horloge;
    Pivra::Form1 fenetre(horloge);
    fenetre.Load();
    fenetre.Show();
    return application.Run();
}
