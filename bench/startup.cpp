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

QElapsedTimer sinceStart;

long ResidentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Reports once the window has been painted for the first time.
class FirstPaint final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                std::printf("%.3f ms %ld KiB\n", sinceStart.nsecsElapsed() / 1e6, ResidentKiB());
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    sinceStart.start();
    const char* which = argc > 1 ? argv[1] : "label";
    FirstPaint firstPaint;

    if (std::strcmp(which, "label") == 0) {
        QApplication app(argc, argv);
        QLabel label(QStringLiteral("Tobrel 5e"));
        label.installEventFilter(&firstPaint);
        label.resize(1024, 767);
        label.show();
        return QApplication::exec();
    }
    if (std::strcmp(which, "Tobrel5") == 0) {
        toolkit::Application app(argc, argv);
        toolkit::SystemClock clock;
        toolkit::SeededRandom random(clock.Now());
        Tobrel::Form1 window(clock, random);
        Tobrel::MonteFenetre(window);
        window.Surface().Widget()->installEventFilter(&firstPaint);
        window.Load();
        window.Show();
        return app.Run();
    }
    if (std::strcmp(which, "Pivra5_10") == 0) {
        toolkit::Application app(argc, argv);
        toolkit::SystemClock clock;
        Pivra::Form1 window(clock, Pivra::Pivra5_10::Reglages);
        window.Surface().Widget()->installEventFilter(&firstPaint);
        window.Load();
        window.Show();
        return app.Run();
    }
    std::fprintf(stderr, "unknown window '%s'\n", which);
    return 2;
}
