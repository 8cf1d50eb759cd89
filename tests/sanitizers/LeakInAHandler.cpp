// SPDX-License-Identifier: GPL-3.0-or-later
#include <QByteArray>
#include <QTimer>
#include <cstring>

#include "toolkit/Application.h"
#include "toolkit/Clock.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"

// A program that leaks once, in a timer's handler, while a window with a caption is shown:
// the leak checks of the sanitised build must report that leak, and nothing else.

namespace {

char* volatile dernierBloc = nullptr;

[[gnu::noinline]] void FuiteDansUnGestionnaire()
{
    char* bloc = new char[4242];
    std::memset(bloc, 1, 4242);
    dernierBloc = bloc;
    dernierBloc = nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    toolkit::UseOffscreenPlatformUnlessTold();
    toolkit::Application application(argc, argv);
    toolkit::SystemClock horloge;
    toolkit::Form fenetre(horloge);
    toolkit::Label etiquette(fenetre, u"Une fuite à trouver");
    fenetre.Show();
    QTimer::singleShot(0, [] { FuiteDansUnGestionnaire(); });
    QTimer::singleShot(50, [&fenetre] { fenetre.End(); });
    return application.Run();
}
