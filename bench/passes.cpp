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
constexpr int BornePasses = 14;

// The layout the window uses, every pass counted.
class Comptee final : public Tobrel::MiseEnPage {
public:
    void Redimensionne(Tobrel::Form1& F) override
    {
        ++passes;
        ++profondeur_;
        profondeurMax = std::max(profondeurMax, profondeur_);
        Chrono([&] { vraie_.Redimensionne(F); });
        --profondeur_;
    }
    void ClicZoom(Tobrel::Form1& F, int Index) override
    {
        Chrono([&] { vraie_.ClicZoom(F, Index); });
    }
    void ClicForme(Tobrel::Form1& F, int Index) override
    {
        Chrono([&] { vraie_.ClicForme(F, Index); });
    }

    // What the passes since the last call cost: their number, their deepest nesting, the time
    // spent in the outermost call (milliseconds).
    struct Releve {
        int passes = 0, profondeur = 0;
        double ms = 0;
    };
    Releve Mesure()
    {
        const struct Releve r {
            passes, profondeurMax, ms_
        };
        passes = 0;
        profondeurMax = 0;
        ms_ = 0;
        return r;
    }

private:
    template <typename Action>
    void Chrono(Action action)
    {
        if (dehors_) {
            action();
            return;
        }
        dehors_ = true;
        QElapsedTimer t;
        t.start();
        action();
        ms_ += t.nsecsElapsed() / 1e6;
        dehors_ = false;
    }

    Tobrel::Disposition vraie_;
    int passes = 0, profondeurMax = 0, profondeur_ = 0;
    double ms_ = 0;
    bool dehors_ = false;
};

double Mediane(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Serie {
    std::string genre;
    std::vector<Comptee::Releve> releves;
};

}  // namespace

int main(int argc, char** argv)
{
    int tours = 20;
    std::string csv;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--rounds") == 0) tours = std::max(2, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--csv") == 0) csv = argv[i + 1];
    }
    toolkit::Application app(argc, argv);
    toolkit::SystemClock horloge;
    toolkit::SeededRandom hasard(horloge.Now());
    Tobrel::Form1 F(horloge, hasard);
    Tobrel::MonteFenetre(F);
    auto compteur = std::make_unique<Comptee>();
    Comptee& passes = *compteur;
    F.InscritMiseEnPage(std::move(compteur));
    F.Load();
    F.Show();
    QWidget& fenetre = *F.Surface().Widget();
    if (!QTest::qWaitForWindowExposed(&fenetre)) return 1;
    QTest::qWait(50);
    passes.Mesure();

    std::vector<Serie> series;
    // The pupil drags the window's edge: sizes alternate, the window system sends them in.
    {
        Serie s{"resize", {}};
        const QSize grande = fenetre.size();
        const QSize petite = grande - QSize(96, 72);
        for (int i = 0; i < 2 * tours; ++i) {
            const QSize voulue = i % 2 == 0 ? petite : grande;
            fenetre.windowHandle()->resize(voulue);
            if (!QTest::qWaitFor([&] { return fenetre.size() == voulue; }, 2000)) continue;
            QCoreApplication::processEvents();
            s.releves.push_back(passes.Mesure());
        }
        series.push_back(std::move(s));
    }
    // Every size and every shape of the size panel, in turn.
    {
        Serie zoom{"choice of a size", {}};
        Serie forme{"choice of a shape", {}};
        for (int t = 0; t < tours; ++t) {
            for (int i = 1; i <= 10; ++i) {
                if (!F.LblZoom[i].IsEnabled()) continue;
                passes.ClicZoom(F, i);
                QCoreApplication::processEvents();
                zoom.releves.push_back(passes.Mesure());
            }
            for (int i : {2, 3, 1}) {
                passes.ClicForme(F, i);
                QCoreApplication::processEvents();
                forme.releves.push_back(passes.Mesure());
            }
        }
        series.push_back(std::move(zoom));
        series.push_back(std::move(forme));
    }

    std::FILE* sortie = csv.empty() ? nullptr : std::fopen(csv.c_str(), "w");
    if (sortie) std::fprintf(sortie, "kind,n,max_passes,max_depth,first_ms,last_ms,ratio,goal_met\n");
    std::printf("%-22s %5s %11s %10s %13s %13s %7s\n", "what", "n", "max passes", "max depth", "first tenth",
                "last tenth", "ratio");
    for (const Serie& s : series) {
        int passesMax = 0, profondeurMax = 0;
        for (const auto& r : s.releves) {
            passesMax = std::max(passesMax, r.passes);
            profondeurMax = std::max(profondeurMax, r.profondeur);
        }
        // The first and the last tenth of the run, the yardstick being the first.
        const std::size_t dixieme = std::max<std::size_t>(1, s.releves.size() / 10);
        std::vector<double> debut, fin;
        for (std::size_t i = 0; i < dixieme; ++i) {
            debut.push_back(s.releves[i].ms);
            fin.push_back(s.releves[s.releves.size() - 1 - i].ms);
        }
        const double d = Mediane(debut), f = Mediane(fin);
        const double rapport = d > 0 ? f / d : 1;
        const bool ok = passesMax <= BornePasses && rapport <= 1.10;
        std::printf("%-22s %5zu %11d %10d %11.3fms %11.3fms %6.2fx %s\n", s.genre.c_str(), s.releves.size(), passesMax,
                    profondeurMax, d, f, rapport, ok ? "" : "OVER");
        if (sortie)
            std::fprintf(sortie, "\"%s\",%zu,%d,%d,%.3f,%.3f,%.3f,%s\n", s.genre.c_str(), s.releves.size(), passesMax,
                         profondeurMax, d, f, rapport, ok ? "yes" : "no");
    }
    if (sortie) std::fclose(sortie);
    return 0;
}
