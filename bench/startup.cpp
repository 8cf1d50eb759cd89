// SPDX-License-Identifier: GPL-3.0-or-later
// Starts one window, waits for its first paint, then prints the time since the start of
// main() and the resident memory, and quits.
//   bench_startup label      a bare Qt window with one label, the yardstick
//   bench_startup Tobrel5    the main window as the program builds it
//   bench_startup Pivra5_10  a drill window (the eight differ only by their series)

#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

#include "activities/Catalogue.h"
#include "drills/Form1.h"
#include "drills/series/Series.h"
#include "shell/Form1.h"
#include "toolkit/Application.h"
#include "toolkit/Clock.h"
#include "toolkit/Random.h"

namespace {

QElapsedTimer depuisLeDebut;

long ResidentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Reports once the window has been painted for the first time.
class PremierePeinture final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !vu_) {
            vu_ = true;
            QTimer::singleShot(0, [] {
                std::printf("%.3f ms %ld KiB\n", depuisLeDebut.nsecsElapsed() / 1e6, ResidentKiB());
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool vu_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    depuisLeDebut.start();
    const char* quoi = argc > 1 ? argv[1] : "label";
    PremierePeinture peinture;

    if (std::strcmp(quoi, "label") == 0) {
        QApplication app(argc, argv);
        QLabel label(QStringLiteral("Tobrel 5e"));
        label.installEventFilter(&peinture);
        label.resize(1024, 767);
        label.show();
        return QApplication::exec();
    }
    if (std::strcmp(quoi, "Tobrel5") == 0) {
        toolkit::Application app(argc, argv);
        toolkit::SystemClock horloge;
        toolkit::SeededRandom hasard(horloge.Now());
        Tobrel::Form1 fenetre(horloge, hasard);
        Tobrel::MonteFenetre(fenetre);
        fenetre.Surface().Widget()->installEventFilter(&peinture);
        fenetre.Load();
        fenetre.Show();
        return app.Run();
    }
    if (std::strcmp(quoi, "Pivra5_10") == 0) {
        toolkit::Application app(argc, argv);
        toolkit::SystemClock horloge;
        Pivra::Form1 fenetre(horloge, Pivra::Pivra5_10::Reglages);
        fenetre.Surface().Widget()->installEventFilter(&peinture);
        fenetre.Load();
        fenetre.Show();
        return app.Run();
    }
    std::fprintf(stderr, "unknown window '%s'\n", quoi);
    return 2;
}
