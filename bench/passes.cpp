// SPDX-License-Identifier: GPL-3.0-or-later
// The nested resize passes of the main window: how many passes each resize and each choice of
// the size panel sets off, and what a pass costs early and late in a long run of them.
//   bench_passes [--rounds N] [--csv FILE]
//
// The window's layout is wrapped so that every pass is counted, with its nesting depth, and the
// outermost one timed. The resizes come from the window system (the window is resized as a
// pupil dragging its edge would); the choices are those of the size panel, each size and each
// shape in turn, N rounds. Goal: every resize and every choice ends in a bounded number of
// passes, and the cost of the last rounds is within 1.10 times the cost of the first ones.

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "activities/Catalogue.h"
#include "layout/Disposition.h"
#include "shell/Form1.h"
#include "toolkit/Application.h"
#include "toolkit/Clock.h"
#include "toolkit/Random.h"

namespace {

// The layout stops correcting the size after 12 nested passes; with the outer pass and the one
// a last correction sets off, no resize should take more.
constexpr int MaxPasses = 14;

// The layout the window uses, every pass counted.
class CountingLayout final : public Tobrel::MiseEnPage {
public:
    void Redimensionne(Tobrel::Form1& F) override
    {
        ++passes;
        ++depth_;
        maxDepth = std::max(maxDepth, depth_);
        Timed([&] { real_.Redimensionne(F); });
        --depth_;
    }
    void ClicZoom(Tobrel::Form1& F, int Index) override
    {
        Timed([&] { real_.ClicZoom(F, Index); });
    }
    void ClicForme(Tobrel::Form1& F, int Index) override
    {
        Timed([&] { real_.ClicForme(F, Index); });
    }

    // What the passes since the last call cost: their number, their deepest nesting, the time
    // spent in the outermost call (milliseconds).
    struct Reading {
        int passes = 0, depth = 0;
        double ms = 0;
    };
    Reading Take()
    {
        const struct Reading r {
            passes, maxDepth, ms_
        };
        passes = 0;
        maxDepth = 0;
        ms_ = 0;
        return r;
    }

private:
    template <typename Action>
    void Timed(Action action)
    {
        if (inside_) {
            action();
            return;
        }
        inside_ = true;
        QElapsedTimer t;
        t.start();
        action();
        ms_ += t.nsecsElapsed() / 1e6;
        inside_ = false;
    }

    Tobrel::Disposition real_;
    int passes = 0, maxDepth = 0, depth_ = 0;
    double ms_ = 0;
    bool inside_ = false;
};

double Median(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Series {
    std::string kind;
    std::vector<CountingLayout::Reading> readings;
};

}  // namespace

int main(int argc, char** argv)
{
    int rounds = 20;
    std::string csv;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::max(2, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--csv") == 0) csv = argv[i + 1];
    }
    toolkit::Application app(argc, argv);
    toolkit::SystemClock clock;
    toolkit::SeededRandom random(clock.Now());
    Tobrel::Form1 F(clock, random);
    Tobrel::MonteFenetre(F);
    auto counter = std::make_unique<CountingLayout>();
    CountingLayout& passes = *counter;
    F.InscritMiseEnPage(std::move(counter));
    F.Load();
    F.Show();
    QWidget& window = *F.Surface().Widget();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    QTest::qWait(50);
    passes.Take();

    std::vector<Series> series;
    // The pupil drags the window's edge: sizes alternate, the window system sends them in.
    {
        Series s{"resize", {}};
        const QSize large = window.size();
        const QSize small = large - QSize(96, 72);
        for (int i = 0; i < 2 * rounds; ++i) {
            const QSize wanted = i % 2 == 0 ? small : large;
            window.windowHandle()->resize(wanted);
            if (!QTest::qWaitFor([&] { return window.size() == wanted; }, 2000)) continue;
            QCoreApplication::processEvents();
            s.readings.push_back(passes.Take());
        }
        series.push_back(std::move(s));
    }
    // Every size and every shape of the size panel, in turn.
    {
        Series sizes{"choice of a size", {}};
        Series shapes{"choice of a shape", {}};
        for (int t = 0; t < rounds; ++t) {
            for (int i = 1; i <= 10; ++i) {
                if (!F.LblZoom[i].IsEnabled()) continue;
                passes.ClicZoom(F, i);
                QCoreApplication::processEvents();
                sizes.readings.push_back(passes.Take());
            }
            for (int i : {2, 3, 1}) {
                passes.ClicForme(F, i);
                QCoreApplication::processEvents();
                shapes.readings.push_back(passes.Take());
            }
        }
        series.push_back(std::move(sizes));
        series.push_back(std::move(shapes));
    }

    std::FILE* out = csv.empty() ? nullptr : std::fopen(csv.c_str(), "w");
    if (out) std::fprintf(out, "kind,n,max_passes,max_depth,first_ms,last_ms,ratio,goal_met\n");
    std::printf("%-22s %5s %11s %10s %13s %13s %7s\n", "what", "n", "max passes", "max depth", "first tenth",
                "last tenth", "ratio");
    for (const Series& s : series) {
        int maxPasses = 0, maxDepth = 0;
        for (const auto& r : s.readings) {
            maxPasses = std::max(maxPasses, r.passes);
            maxDepth = std::max(maxDepth, r.depth);
        }
        // The first and the last tenth of the run, the yardstick being the first.
        const std::size_t tenth = std::max<std::size_t>(1, s.readings.size() / 10);
        std::vector<double> first, last;
        for (std::size_t i = 0; i < tenth; ++i) {
            first.push_back(s.readings[i].ms);
            last.push_back(s.readings[s.readings.size() - 1 - i].ms);
        }
        const double d = Median(first), f = Median(last);
        const double ratio = d > 0 ? f / d : 1;
        const bool ok = maxPasses <= MaxPasses && ratio <= 1.10;
        std::printf("%-22s %5zu %11d %10d %11.3fms %11.3fms %6.2fx %s\n", s.kind.c_str(), s.readings.size(), maxPasses,
                    maxDepth, d, f, ratio, ok ? "" : "OVER");
        if (out)
            std::fprintf(out, "\"%s\",%zu,%d,%d,%.3f,%.3f,%.3f,%s\n", s.kind.c_str(), s.readings.size(), maxPasses,
                         maxDepth, d, f, ratio, ok ? "yes" : "no");
    }
    if (out) std::fclose(out);
    return 0;
}
