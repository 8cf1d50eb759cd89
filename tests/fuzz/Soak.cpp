// SPDX-License-Identifier: GPL-3.0-or-later
// Whole activities played again and again by pupils who answer right, wrong, late or with
// End, at 8, 16 and 40 required good answers: every draw of a question must end, the
// expected answers must keep agreeing with their questions, and the resident memory must
// stay flat.
//
//   soak_activites [--questions N] [--seed S] [--memory-mb M]
//
// N questions in all (100 000 for the long run), shared between every activity the menu
// registers, every required number and every pupil; each share plays at least one whole
// activity to its assessment.

#include <unistd.h>
#include <QByteArray>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

#include "common/Entiers.h"
#include "tests/fuzz/EtatsTobrel.h"
#include "tests/support/FenetreActivite.h"
#include "toolkit/Application.h"

namespace {

// The address sanitizer keeps freed memory aside: its resident size says nothing here.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool MemoireMesurable = false;
#else
constexpr bool MemoireMesurable = true;
#endif

// Beyond this many draws one question is taken for a draw that never ends.
constexpr long TiragesMax = 100000;

// The window's random source, counting the draws made for each question: the window
// reseeds it before each one.
class TiragesComptes final : public toolkit::Random {
public:
    explicit TiragesComptes(double graine) : source_(graine) {}
    float Next() override
    {
        if (++tirages_ > TiragesMax) throw std::runtime_error("un tirage ne finit pas");
        return source_.Next();
    }
    void Reseed(double graine) override
    {
        plusLong_ = std::max(plusLong_, tirages_);
        tirages_ = 0;
        source_.Reseed(graine);
    }
    long PlusLongTirage() const { return std::max(plusLong_, tirages_); }

private:
    toolkit::SeededRandom source_;
    long tirages_ = 0;
    long plusLong_ = 0;
};

long MemoireResidenteKo()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, residentes = 0;
    statm >> pages >> residentes;
    return residentes * (sysconf(_SC_PAGESIZE) / 1024);
}

enum class Eleve { Juste, Faux, EnRetard, Fin, AuHasard };
constexpr Eleve Eleves[] = {Eleve::Juste, Eleve::Faux, Eleve::EnRetard, Eleve::Fin, Eleve::AuHasard};
const char* const NomsEleves[] = {"juste", "faux une fois sur deux", "en retard une fois sur deux",
                                  "Fin une fois sur deux", "au hasard"};

// Another answer than the good one, of the same length.
std::u16string UneAutreReponse(std::u16string bonne)
{
    for (auto it = bonne.rbegin(); it != bonne.rend(); ++it) {
        if (*it >= u'0' && *it <= u'9') {
            *it = static_cast<char16_t>(u'0' + (*it - u'0' + 1) % 10);
            return bonne;
        }
    }
    return u"1";
}

struct Bilan {
    long questions = 0;
    int bilans = 0;
    long plusLongTirage = 0;
};

// Plays activity n until `questions` are asked and at least one assessment is reached.
Bilan Joue(int n, int demandees, Eleve eleve, long questions, unsigned graine)
{
    TiragesComptes hasard(graine);
    essai::FenetreActivite fenetre{hasard};
    Tobrel::Form1& F = fenetre.F;
    for (auto& l : F.EtiMenu) l.SetTag(EntierSansBlanc(demandees));
    std::mt19937 alea(graine);
    Bilan b;
    while (b.questions < questions || b.bilans == 0) {
        if (F.Menu.IsShown()) {
            fenetre.Tape(essai::touche::Menu(n));
            if (F.Menu.IsShown()) throw std::runtime_error("l'activité ne démarre pas");
        }
        if (F.Activite == 5 && F.Nb[5].IsShown() && F.Nb[5].Caption() == u"Exemple")
            fenetre.Tape(essai::touche::Espace);
        if (!F.ReponseBox.IsShown()) throw std::runtime_error("pas de question : " + fuzz::EtatTobrel(F));
        if (const std::string e = fuzz::VerifieTobrel(F); !e.empty()) throw std::runtime_error(e);
        ++b.questions;

        const bool impaire = b.questions % 2 == 1;
        Eleve ceCoupCi = eleve;
        if (eleve == Eleve::AuHasard) ceCoupCi = Eleves[std::uniform_int_distribution<int>(0, 3)(alea)];
        const bool juste = ceCoupCi == Eleve::Juste || (eleve != Eleve::AuHasard && !impaire);
        const std::u16string bonne = fuzz::TouchesDeLaBonneReponse(F);
        if (juste) {
            fenetre.Repond(bonne);
        } else if (ceCoupCi == Eleve::Faux) {
            fenetre.Repond(UneAutreReponse(bonne));
        } else if (ceCoupCi == Eleve::EnRetard) {
            fenetre.Attends(F.DureeQuestion * 86400 + 1);
        } else {
            fenetre.DemandeLeCorrige();
        }
        if (F.Faux.IsShown()) fenetre.Continue();
        if (F.Fin.IsShown()) {
            ++b.bilans;
            fenetre.Tape(essai::touche::R);
        } else if (!F.ReponseBox.IsShown() && !(F.Activite == 5 && F.Label2.IsShown())) {
            throw std::runtime_error("après la réponse : " + fuzz::EtatTobrel(F));
        }
    }
    b.plusLongTirage = hasard.PlusLongTirage();
    return b;
}

}  // namespace

int main(int argc, char** argv)
{
    long questions = 5000;
    unsigned graine = 1;
    long memoireMaxMo = 16;
    for (int k = 1; k + 1 < argc; k += 2) {
        const std::string a = argv[k];
        if (a == "--questions") questions = std::atol(argv[k + 1]);
        if (a == "--seed") graine = static_cast<unsigned>(std::strtoul(argv[k + 1], nullptr, 10));
        if (a == "--memory-mb") memoireMaxMo = std::atol(argv[k + 1]);
    }
    toolkit::UseOffscreenPlatformUnlessTold(TOBREL_TEST_SCREEN);
    int qtArgc = 1;
    toolkit::Application application(qtArgc, argv);

    constexpr int Demandees[] = {8, 16, 40};
    const long parPartie = std::max<long>(1, questions / (9 * 3 * 5));
    long total = 0;
    long memoireApresLeTour1 = 0;
    // Two rounds: the first warms the caches (fonts, glyphs), the second must not grow.
    for (int tour = 1; tour <= 2; ++tour) {
        for (int n = 1; n <= 9; ++n) {
            long plusLong = 0;
            for (int d : Demandees) {
                for (int e = 0; e < 5; ++e) {
                    try {
                        const Bilan b =
                            Joue(n, d, Eleves[e], parPartie / 2, graine + static_cast<unsigned>(n * 100 + e));
                        total += b.questions;
                        plusLong = std::max(plusLong, b.plusLongTirage);
                    } catch (const std::exception& x) {
                        std::printf("ÉCHEC activité %d, %d bonnes réponses, élève %s, graine %u : %s\n", n, d,
                                    NomsEleves[e], graine, x.what());
                        return 1;
                    }
                }
            }
            if (tour == 2) std::printf("activité %d : au plus %ld tirages pour une question\n", n, plusLong);
        }
        if (tour == 1) memoireApresLeTour1 = MemoireResidenteKo();
    }
    const long croissance = MemoireResidenteKo() - memoireApresLeTour1;
    std::printf("%ld questions ; mémoire résidente %+ld Ko au second tour\n", total, croissance);
    if (MemoireMesurable && croissance > memoireMaxMo * 1024) {
        std::printf("ÉCHEC : la mémoire résidente a crû de %ld Ko (au plus %ld Mo)\n", croissance, memoireMaxMo);
        return 1;
    }
    return 0;
}
