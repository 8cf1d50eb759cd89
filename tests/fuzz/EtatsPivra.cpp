// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/EtatsPivra.h"

#include "drills/Form1.h"

namespace fuzz {

// Decides which state a drill window shows by testing five descriptions of its question number,
// timer and visible controls, then checks the window against that result. EtatPivra gives a name
// only when exactly one description holds; VerifiePivra turns an empty name into a message built
// from the detail text, so the word "aucun" must stay the same in both. Neither function changes
// the window.
std::string EtatPivra(const Pivra::Form1& F, std::string* detail)
{
    const bool minuterie = F.Timer1.IsRunning();
    const int n = F.NbQuestionsSerie;
    const bool depart = F.Label5.IsShown() || F.Label6.IsShown();
    // Question 0 belongs to the example and n + 1 to the end: with n = 10, questions run from 1 to
    // 10 and 11 can only match "fin".
    const bool uneQuestion = F.NumQuestion >= 1 && F.NumQuestion <= n;
    struct Candidat {
        const char* nom;
        bool vrai;
    };
    // The entries must exclude one another, or the count below leaves the state unnamed.
    // TempsLibre and EntreQuestions separate the three that share questions 1 to n.
    const Candidat etats[] = {
        {"exemple", F.NumQuestion == 0 && F.Label5.IsShown() && F.Label6.IsShown() && !F.Barre.IsShown() &&
                        !minuterie && F.Picture1.IsShown()},
        {"question chronométrée", uneQuestion && !F.TempsLibre && !depart && minuterie && !F.EntreQuestions &&
                                      F.Barre.IsShown() && F.Picture1.IsShown()},
        {"entre deux questions", uneQuestion && !F.TempsLibre && !depart && minuterie && F.EntreQuestions &&
                                     !F.Barre.IsShown() && !F.Picture1.IsShown()},
        {"question en temps libre",
         uneQuestion && F.TempsLibre && !depart && !minuterie && !F.Barre.IsShown() && F.Picture1.IsShown()},
        {"fin", F.NumQuestion == n + 1 && !depart && !minuterie && !F.Barre.IsShown() && F.Label3.Caption().empty() &&
                    F.Picture1.IsShown()},
    };
    std::string trouves;
    const char* seul = nullptr;
    int combien = 0;
    for (const Candidat& e : etats) {
        if (!e.vrai) continue;
        ++combien;
        seul = e.nom;
        trouves += std::string(trouves.empty() ? "" : ", ") + e.nom;
    }
    if (detail != nullptr) *detail = trouves.empty() ? "aucun" : trouves;
    return combien == 1 ? std::string(seul) : std::string();
}

std::string VerifiePivra(const Pivra::Form1& F)
{
    std::string detail;
    if (EtatPivra(F, &detail).empty())
        return "la fenêtre montre " + (detail == "aucun" ? "aucun état" : "plusieurs états : " + detail) +
               " (question " + std::to_string(F.NumQuestion) + ", temps libre " + std::to_string(F.TempsLibre) +
               ", entre deux " + std::to_string(F.EntreQuestions) + ")";
    // The fill may pass the inner width by 15 units: for 3000, a width of 3015 passes and 3016 is
    // reported.
    if (F.Barre.IsShown() && (F.Temps.Width() < 0 || F.Temps.Width() > F.Barre.InnerWidth() + 15))
        return "barre de temps remplie de " + std::to_string(F.Temps.Width()) + " pour " +
               std::to_string(F.Barre.InnerWidth());
    return {};
}

}  // namespace fuzz
