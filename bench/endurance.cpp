// SPDX-License-Identifier: GPL-3.0-or-later
// Idle cost and memory over time, in one process on the X server.
//   bench_endurance [--seconds S] [--questions N] [--csv FILE]
// A goal out of reach is printed as OVER; the exit status tells only whether the run worked.
//
// Idle: the processor time the process uses during S seconds of each waiting screen, with
// the system clock, against a bare Qt window with one label (goal: 0.0 % where nothing
// moves; at most 0.5 % while a question's 200 ms clock runs).
// Memory: the resident size after N questions of Tobrel5 (half answered right, half
// corrected, an assessment after each activity's round) against the size after the first
// tenth of them (goal: flat).

#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

#include "activities/Catalogue.h"
#include "drills/Form1.h"
#include "drills/series/Series.h"
#include "shell/Form1.h"
#include "tests/support/FenetreActivite.h"
#include "toolkit/Application.h"
#include "toolkit/Clock.h"
#include "toolkit/Random.h"

namespace {

double ProcessorSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

long ResidentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The share of one processor the process used while the event loop ran for `seconds`.
double IdleShare(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    const double before = ProcessorSeconds();
    loop.exec();
    return 100 * (ProcessorSeconds() - before) / seconds;
}

// Lets the window settle (first paints, a pending pause) before a measure.
void Settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

std::FILE* out = nullptr;
void Report(const char* screen, double percent, double yardstick, double goal)
{
    // Shown to one decimal, as the goal is: 0.0 % is anything below 0.05 %.
    const bool ok = percent < goal + 0.05;
    std::printf("%-34s %6.2f %%   yardstick %5.2f %%   goal <= %.1f %% %s\n", screen, percent, yardstick, goal,
                ok ? "" : "OVER");
    if (out) std::fprintf(out, "idle,\"%s\",%.3f,%.3f,%.1f,%s\n", screen, percent, yardstick, goal, ok ? "yes" : "no");
}

}  // namespace

int main(int argc, char** argv)
{
    double seconds = 10;
    int questions = 10000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atof(argv[i + 1]);
        if (std::strcmp(argv[i], "--questions") == 0) questions = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--csv") == 0) out = std::fopen(argv[i + 1], "w");
    }
    toolkit::Application app(argc, argv);
    if (out) std::fprintf(out, "measure,screen,value,yardstick,goal,goal_met\n");

    double yardstick = 0;
    {
        QLabel label(QStringLiteral("Tobrel 5e"));
        label.show();
        Settle(300);
        yardstick = IdleShare(seconds);
    }

    {
        toolkit::SystemClock clock;
        toolkit::SeededRandom random(clock.Now());
        Tobrel::Form1 F(clock, random);
        Tobrel::MonteFenetre(F);
        F.Load();
        F.Show();
        Settle(300);
        Report("Tobrel5, menu", IdleShare(seconds), yardstick, 0.0);
        // One good answer is enough to reach the assessment of this round.
        F.EtiMenu[0].SetTag(u"1");
        F.KeyUp(essai::touche::Menu(1));
        Settle(300);
        Report("Tobrel5, timed question", IdleShare(seconds), yardstick, 0.5);
        for (char16_t c : F.Attendue)
            if (c >= u'0' && c <= u'9')
                F.KeyUp(essai::touche::Chiffre(c - u'0'));
            else if (c == u',')
                F.KeyUp(essai::touche::Virgule);
        F.KeyUp(essai::touche::Entree);
        Settle(300);
        Report(F.Fin.IsShown() ? "Tobrel5, assessment" : "Tobrel5, after the answer", IdleShare(seconds), yardstick,
               0.0);
    }
    {
        toolkit::SystemClock clock;
        Pivra::Form1 P(clock, Pivra::Pivra5_10::Reglages);
        P.Load();
        P.Show();
        Settle(300);
        Report("Pivra5_10, example", IdleShare(seconds), yardstick, 0.0);
        P.KeyDown({67, false, false, false});
        Settle(300);
        Report("Pivra5_10, untimed replay", IdleShare(seconds), yardstick, 0.0);
    }

    // Memory: questions of activity 1 on a clock that moves only when told.
    toolkit::SeededRandom random(1);
    essai::FenetreActivite f(random);
    long afterATenth = 0;
    f.Tape(essai::touche::Menu(1));
    for (int q = 1; q <= questions; ++q) {
        if (q % 2 == 0) {
            f.Repond(f.F.Attendue);
            f.Attends(2.2);
        } else {
            f.DemandeLeCorrige();
            f.Continue();
        }
        if (f.F.Fin.IsShown()) {
            f.Tape(essai::touche::R);
            f.Tape(essai::touche::Menu(1));
        }
        if (q == questions / 10) afterATenth = ResidentKiB();
    }
    const long end = ResidentKiB();
    const double ratio = static_cast<double>(end) / static_cast<double>(afterATenth);
    const bool flat = ratio <= 1.01;
    std::printf("%-34s %6ld KiB after %d questions   yardstick %ld KiB after %d   %.3fx %s\n", "Tobrel5, memory", end,
                questions, afterATenth, questions / 10, ratio, flat ? "" : "OVER");
    if (out) {
        std::fprintf(out, "memory,\"Tobrel5, %d questions\",%ld,%ld,1.01,%s\n", questions, end, afterATenth,
                     flat ? "yes" : "no");
        std::fclose(out);
    }
    return 0;
}
