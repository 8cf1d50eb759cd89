// SPDX-License-Identifier: GPL-3.0-or-later
// Random input on the real windows, offscreen, with a clock that moves only when told to:
// keys pressed and released as the window system sends them, clicks, mouse moves, clock
// steps and resizes, on the main window and on the eight drill windows. After every event
// the window must show one of its states and keep that state's rules.
//
//   fuzz_fenetres [--target tobrel|pivra|all] [--seed S] [--runs N] [--events E]
//                 [--seconds T] [--trace]
//
// Each run starts from its seed (S, S + 1, ...) and replays exactly: a failure prints its
// seed and the index of the event, and the line that replays it with a trace.

#include <QApplication>
#include <QByteArray>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "activities/Catalogue.h"
#include "drills/Form1.h"
#include "drills/series/Series.h"
#include "shell/Form1.h"
#include "tests/fuzz/EtatsPivra.h"
#include "tests/fuzz/EtatsTobrel.h"
#include "tests/fuzz/Utilisateur.h"
#include "toolkit/Application.h"
#include "toolkit/Clock.h"
#include "toolkit/Random.h"

namespace {

// Drives windows with weighted random events and stops at the first broken rule. For each seed,
// main calls FuzzTobrel, FuzzPivra or both; each opens one window after another until its event
// count is used up, and returns an Echec. Within a run one generator makes every choice, including
// those of the simulated user, so adding, removing or reordering a draw changes everything that
// follows for the same seed. Each event is followed by Qt's event processing and then by the state
// check.
struct Reglages {
    std::string cible = "all";
    unsigned graine = 1;
    int parcours = 1;
    // Counted for each seed and each target, and shared by all the windows opened in that run.
    long evenements = 2000;
    // Above zero, this replaces parcours as the stopping rule.
    double secondes = 0;
    bool trace = false;
};

// A negative evenement means no failure, and that is what main tests; inside a run, an empty
// message is what lets the loops go on.
struct Echec {
    long evenement = -1;
    std::string message;
};

// Both bounds are included, so a draw from 0 to 99 compared with < 85 succeeds 85 times in 100.
// The standard fixes the output of mt19937 but not that of the distribution, so a seed replays
// only with the same standard library.
int Entre(std::mt19937& alea, int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); }

// Screens a school may have, in pixels; most windows open on the test screen.
void EcranAuHasard(std::mt19937& alea)
{
    constexpr int ecrans[][2] = {{1, 1}, {399, 300}, {640, 480}, {800, 600}, {1366, 768}, {1920, 1080}};
    // The size 0, 0 goes back to the default test screen; the remaining 15 in 100 draw one of the
    // six sizes.
    if (Entre(alea, 0, 99) < 85) {
        toolkit::Form::SetScreenSizeForTesting(0, 0);
        return;
    }
    const auto& e = ecrans[Entre(alea, 0, 5)];
    // The toolkit measures in units of 15 to the pixel: 1366 × 768 becomes 20490 × 11520.
    toolkit::Form::SetScreenSizeForTesting(15.0f * e[0], 15.0f * e[1]);
}

// The window's size changed from the program, by the window system, or its state.
std::string Redimensionne(toolkit::Form& F, std::mt19937& alea)
{
    // Sizes reach about 120 % of the screen, so a window can be larger than it. The minimum of 1
    // keeps the range for Entre valid on the smallest screen.
    const int largeur = std::max(1, static_cast<int>(toolkit::Form::ScreenWidth() / 15 * 1.2f));
    const int hauteur = std::max(1, static_cast<int>(toolkit::Form::ScreenHeight() / 15 * 1.2f));
    switch (Entre(alea, 0, 4)) {
    case 0: {
        const int w = Entre(alea, 1, largeur);
        F.SetWidth(15.0f * w);
        return "largeur " + std::to_string(w);
    }
    case 1: {
        const int h = Entre(alea, 1, hauteur);
        F.SetHeight(15.0f * h);
        return "hauteur " + std::to_string(h);
    }
    case 2: {
        // Drawn in two statements because C++ does not fix the order in which arguments are
        // evaluated, and a swap would change the replay.
        const int w = Entre(alea, 1, largeur);
        const int h = Entre(alea, 1, hauteur);
        F.HostWidget()->resize(w, h);
        return "le système redimensionne en " + std::to_string(w) + "×" + std::to_string(h);
    }
    // Takes the draws 3 and 4, so a change of state comes up twice as often as each kind of
    // resize.
    default: {
        const int e = Entre(alea, 0, 2);
        F.SetWindowState(e == 0   ? toolkit::WindowState::Normal
                         : e == 1 ? toolkit::WindowState::Maximized
                                  : toolkit::WindowState::Minimized);
        return e == 0 ? "état normal" : e == 1 ? "agrandie" : "réduite";
    }
    }
}

std::vector<toolkit::Control*> CliquablesTobrel(Tobrel::Form1& F)
{
    // These point into F, so the list is built again for each window. Hidden controls are
    // included, as the one list serves through every state.
    std::vector<toolkit::Control*> c{&F.Options, &F.Quitter, &F.Vu, &F.EntreeReponse, &F.ReponseBox, &F.Menu};
    for (auto& l : F.EtiMenu) c.push_back(&l);
    for (auto& l : F.Rapide) c.push_back(&l);
    for (auto& l : F.LblZoom) c.push_back(&l);
    for (auto& l : F.LblForme) c.push_back(&l);
    for (toolkit::Control* o : std::initializer_list<toolkit::Control*>{&F.PicNbQ, &F.NbqCommand2, &F.NbqCommand3,
                                                                        &F.NbqCombo1, &F.NbqText1, &F.NbQPicture1})
        c.push_back(o);
    for (auto& l : F.NbqLabel3) c.push_back(&l);
    for (auto& b : F.NbqCommand1) c.push_back(&b);
    return c;
}

// What a pupil who knows the program does next: answers, goes on, comes back, starts.
std::string Sensee(Tobrel::Form1& F, fuzz::Utilisateur& u, std::mt19937& alea)
{
    if (F.ReponseBox.IsShown()) {
        // One time in ten only End is pressed, one in ten a "1" is added, one in ten the last
        // character is dropped, and otherwise the good answer is typed as it is.
        const int choix = Entre(alea, 0, 9);
        if (choix == 0) return u.TapeCle(Qt::Key_End);
        std::u16string texte = fuzz::TouchesDeLaBonneReponse(F);
        if (choix == 1) texte += u"1";
        if (choix == 2 && !texte.empty()) texte.pop_back();
        std::string quoi = u.TapeTexte(texte);
        // Two answers in ten are left without Return, so the next event meets a half-finished
        // entry.
        if (Entre(alea, 0, 9) < 8) quoi += ", " + u.TapeCle(Qt::Key_Return);
        return quoi;
    }
    // Must come before the test of Label2, which the assessment shows too; otherwise R would never
    // be pressed there.
    if (F.Fin.IsShown()) return u.TapeCle(Qt::Key_R);
    if (F.Label2.IsShown()) return u.TapeCle(Qt::Key_Space);
    // Must come before the test of Menu: the panel opens over the menu state, so the menu branch
    // would always win.
    if (F.PicNbQ.IsShown()) {
        // The options panel: a number of good answers typed, or one of its buttons.
        if (F.NbqText1.Widget()->isVisible() && Entre(alea, 0, 1) == 0) {
            std::string quoi = u.TapeCle(Qt::Key_Backspace) + ", " + u.TapeCle(Qt::Key_Backspace);
            // One or two digits can make anything from 0 to 99, which tries numbers outside the 8
            // to 40 that VerifieTobrel accepts in the tags.
            for (int k = Entre(alea, 1, 2); k > 0; --k) quoi += ", " + u.TapeCle(Qt::Key_0 + Entre(alea, 0, 9), true);
            return quoi;
        }
        return u.Clic();
    }
    if (F.Menu.IsShown()) {
        if (Entre(alea, 0, 5) == 0) return u.TapeCle(Qt::Key_P, false, true) + " (options)";
        const int n = Entre(alea, 1, 9);
        if (Entre(alea, 0, 3) == 0) {
            return u.TapeCle(Qt::Key_0 + n, true) + " (menu)";
        }
        // The unshifted top row of a French keyboard.
        constexpr int rangee[] = {Qt::Key_Ampersand,  Qt::Key_Eacute,     Qt::Key_QuoteDbl,
                                  Qt::Key_Apostrophe, Qt::Key_ParenLeft,  Qt::Key_Minus,
                                  Qt::Key_Egrave,     Qt::Key_Underscore, Qt::Key_Ccedilla};
        // Activities are numbered from 1 and the table from 0: activity 1 uses the ampersand key
        // and activity 9 the ç key.
        return u.TapeCle(rangee[n - 1]) + " (menu)";
    }
    // Reached when none of these controls is shown, for instance during a correction that is still
    // waiting, before Label2 appears.
    return u.Touche();
}

std::string Pas(toolkit::ManualClock& horloge, toolkit::Timer& minuterie, std::mt19937& alea, int tic)
{
    // Fourteen draws in twenty advance by the usual tick, four by up to 6 seconds, and two by 10
    // to 120 seconds. The last two also make the draw of the line for 14 and above, then replace
    // its result.
    const int choix = Entre(alea, 0, 19);
    int ms = tic;
    if (choix >= 14) ms = Entre(alea, 1, 6000);
    if (choix >= 18) ms = Entre(alea, 10000, 120000);
    // The clock moves before the timer fires, so the handler sees the new time. It fires once
    // however long the step, as after a long stall.
    horloge.AdvanceMs(ms);
    minuterie.Fire();
    return "horloge +" + std::to_string(ms) + " ms";
}

Echec FuzzTobrel(unsigned graine, long evenements, bool trace)
{
    std::mt19937 alea(graine);
    Echec echec;
    long i = 0;
    while (i < evenements && echec.message.empty()) {
        // A new window each time the pupil leaves the last one with Escape.
        EcranAuHasard(alea);
        toolkit::ManualClock horloge;
        // Seeded afresh for each window, so all windows of a run start from the same toolkit
        // sequence and differ through alea. Both objects are declared before F and therefore
        // outlive it.
        toolkit::SeededRandom hasard(graine);
        Tobrel::Form1 F(horloge, hasard);
        Tobrel::MonteFenetre(F);
        if (Entre(alea, 0, 1) == 0) {
            // The fewest good answers the options panel allows, to reach the assessment sooner.
            for (auto& l : F.EtiMenu) l.SetTag(u"8");
        }
        F.Load();
        F.Show();
        fuzz::Utilisateur u(F, alea, CliquablesTobrel(F));
        // Runs while the window is waiting, inside an event whose index is still i. It keeps only
        // the first failure, and three times in ten sends an input to try what a pupil can do
        // during the wait.
        horloge.OnWait([&](int) {
            if (echec.message.empty()) {
                echec.message = fuzz::VerifieTobrelEnAttente(F);
                if (!echec.message.empty()) echec.evenement = i;
            }
            if (Entre(alea, 0, 9) < 3) {
                const std::string quoi = u.UneEntree();
                if (trace) std::printf("%ld   pendant l'attente : %s\n", i, quoi.c_str());
            }
        });
        if (const std::string e = fuzz::VerifieTobrel(F); !e.empty()) echec = {i, "au départ : " + e};
        // The index carries on from one window to the next, so an event number identifies a point
        // in the whole run and not in one window.
        for (; i < evenements && echec.message.empty() && !F.HasEnded(); ++i) {
            // Out of 1000 draws, 395 are random keys (280 here and 115 in the last branch), 150
            // sensible actions, 220 clock steps, 130 clicks, 80 mouse moves and 25 resizes.
            const int choix = Entre(alea, 0, 999);
            std::string quoi;
            if (choix < 280) {
                quoi = u.Touche();
            } else if (choix < 430) {
                quoi = Sensee(F, u, alea);
            } else if (choix < 650) {
                quoi = Pas(horloge, F.Timer1, alea, 200);
            } else if (choix < 780) {
                quoi = u.Clic();
            } else if (choix < 860) {
                quoi = u.Deplacement();
            } else if (choix < 885) {
                quoi = Redimensionne(F, alea);
            } else {
                quoi = u.Touche();
            }
            // Delivers what the event left in Qt's queue, so the check sees the window once it has
            // settled.
            QCoreApplication::processEvents();
            if (trace) {
                std::string detail;
                const std::string etat = fuzz::EtatTobrel(F, &detail);
                std::printf("%ld %s -> %s\n", i, quoi.c_str(), etat.empty() ? detail.c_str() : etat.c_str());
            }
            // A failure already noted by the wait callback is kept, since it came first.
            if (echec.message.empty()) {
                echec.message = fuzz::VerifieTobrel(F);
                echec.evenement = i;
            }
        }
        // The callback refers to u, which is destroyed before F and the clock, so it is removed
        // while u still exists.
        horloge.OnWait(nullptr);
        if (trace && F.HasEnded()) std::printf("%ld la fenêtre se ferme\n", i);
    }
    // The screen size is static and would otherwise carry over to the next run.
    toolkit::Form::SetScreenSizeForTesting(0, 0);
    // The index is written after successful checks too, so it has to be put back to -1 for main to
    // see a clean run.
    if (echec.message.empty()) echec.evenement = -1;
    return echec;
}

// FuzzPivra draws an index from 0 to 7, so that range must change with the number of entries.
const Pivra::Serie* const SeriesDesExercices[] = {
    &Pivra::Pivra5_03::Reglages, &Pivra::Pivra5_04::Reglages, &Pivra::Pivra5_05::Reglages, &Pivra::Pivra5_06::Reglages,
    &Pivra::Pivra5_07::Reglages, &Pivra::Pivra5_08::Reglages, &Pivra::Pivra5_09::Reglages, &Pivra::Pivra5_10::Reglages,
};

Echec FuzzPivra(unsigned graine, long evenements, bool trace)
{
    std::mt19937 alea(graine);
    Echec echec;
    long i = 0;
    while (i < evenements && echec.message.empty()) {
        EcranAuHasard(alea);
        const Pivra::Serie& serie = *SeriesDesExercices[Entre(alea, 0, 7)];
        toolkit::ManualClock horloge;
        Pivra::Form1 F(horloge, serie);
        F.Load();
        F.Show();
        std::vector<toolkit::Control*> cliquables{&F.Label5, &F.Label6, &F.Picture1, &F.Label2, &F.Label3, &F.Barre};
        // Label7 is held by pointer and may be absent, unlike the other controls of the list.
        if (F.Label7) cliquables.push_back(F.Label7.get());
        fuzz::Utilisateur u(F, alea, cliquables);
        if (const std::string e = fuzz::VerifiePivra(F); !e.empty()) echec = {i, "au départ : " + e};
        // A drill window lives for a few hundred events, then the next series opens.
        const long fin = std::min(evenements, i + Entre(alea, 50, 600));
        for (; i < fin && echec.message.empty(); ++i) {
            const int choix = Entre(alea, 0, 999);
            std::string quoi;
            // Out of 1000 draws, 250 are random keys, 150 the C key, 350 clock steps, 130 clicks,
            // 80 mouse moves and 40 resizes. The usual clock step is 1000 ms here, against 200 for
            // the main window.
            if (choix < 250) {
                quoi = u.Touche();
            } else if (choix < 400) {
                quoi = u.TapeCle(Qt::Key_C, Entre(alea, 0, 3) == 0);
            } else if (choix < 750) {
                quoi = Pas(horloge, F.Timer1, alea, 1000);
            } else if (choix < 880) {
                quoi = u.Clic();
            } else if (choix < 960) {
                quoi = u.Deplacement();
            } else {
                quoi = Redimensionne(F, alea);
            }
            QCoreApplication::processEvents();
            if (trace) {
                std::string detail;
                const std::string etat = fuzz::EtatPivra(F, &detail);
                std::printf("%ld %s -> %s\n", i, quoi.c_str(), etat.empty() ? detail.c_str() : etat.c_str());
            }
            if (echec.message.empty()) {
                echec.message = fuzz::VerifiePivra(F);
                echec.evenement = i;
            }
        }
    }
    toolkit::Form::SetScreenSizeForTesting(0, 0);
    if (echec.message.empty()) echec.evenement = -1;
    return echec;
}

bool LitReglages(int argc, char** argv, Reglages& r)
{
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        // An option that needs a value but comes last matches no branch and is reported as an
        // unknown argument.
        const bool valeur = k + 1 < argc;
        if (a == "--trace") {
            r.trace = true;
        } else if (a == "--target" && valeur) {
            r.cible = argv[++k];
        } else if (a == "--seed" && valeur) {
            // Text that is not a number reads as 0 here, without an error.
            r.graine = static_cast<unsigned>(std::strtoul(argv[++k], nullptr, 10));
        } else if (a == "--runs" && valeur) {
            r.parcours = std::atoi(argv[++k]);
        } else if (a == "--events" && valeur) {
            r.evenements = std::atol(argv[++k]);
        } else if (a == "--seconds" && valeur) {
            r.secondes = std::atof(argv[++k]);
        } else {
            std::fprintf(stderr, "argument inconnu : %s\n", a.c_str());
            return false;
        }
    }
    // A wrong target prints no message of its own; main answers with the usage line.
    return r.cible == "tobrel" || r.cible == "pivra" || r.cible == "all";
}

}  // namespace

// Returns 0 when every run is clean, 1 at the first failure and 2 for bad arguments.
int main(int argc, char** argv)
{
    Reglages r;
    if (!LitReglages(argc, argv, r)) {
        std::fprintf(stderr,
                     "usage : %s [--target tobrel|pivra|all] [--seed S] [--runs N] [--events E] "
                     "[--seconds T] [--trace]\n",
                     argv[0]);
        return 2;
    }
    // The platform has to be chosen before the application object is built, as Qt loads it at that
    // moment.
    toolkit::UseOffscreenPlatformUnlessTold(TOBREL_TEST_SCREEN);
    // Only the program name is passed on, so the fuzzer's own options are not offered to Qt.
    int qtArgc = 1;
    toolkit::Application application(qtArgc, argv);

    const auto debut = std::chrono::steady_clock::now();
    const auto ecoule = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count(); };
    long total = 0;
    for (unsigned g = r.graine;; ++g) {
        // Time is looked at only between seeds, so a run that has begun is finished even past the
        // limit. By count, seed 5 with 3 runs covers 5, 6 and 7.
        if (r.secondes > 0 ? ecoule() >= r.secondes : static_cast<int>(g - r.graine) >= r.parcours) break;
        for (const char* cible : {"tobrel", "pivra"}) {
            if (r.cible != "all" && r.cible != cible) continue;
            const Echec e = std::string(cible) == "tobrel" ? FuzzTobrel(g, r.evenements, r.trace)
                                                           : FuzzPivra(g, r.evenements, r.trace);
            if (e.evenement >= 0) {
                std::printf("ÉCHEC %s, graine %u, événement %ld : %s\n", cible, g, e.evenement, e.message.c_str());
                // Events are numbered from 0, so a failure at event 41 needs 42 events to be
                // reached again. The number of runs is left out because it defaults to 1.
                std::printf("pour rejouer : %s --target %s --seed %u --events %ld --trace\n", argv[0], cible, g,
                            e.evenement + 1);
                return 1;
            }
            // A clean run has used its full event count, so the requested number is also the
            // number played.
            total += r.evenements;
        }
    }
    std::printf("%ld événements sans faute en %.1f s\n", total, ecoule());
    return 0;
}
