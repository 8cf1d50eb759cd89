// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A pupil at the keyboard and the mouse of a real window: every input is a Qt event sent to
// the widget that would receive it, so the window's key filter, the key translation and the
// input held back during a wait all see it as they would on a desktop.

#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace toolkit {
class Control;
class Form;
}  // namespace toolkit

namespace fuzz {

class Utilisateur {
public:
    Utilisateur(toolkit::Form& fenetre, std::mt19937& alea, std::vector<toolkit::Control*> cliquables);

    // Each action returns what it did, for the trace of a replay.
    std::string Touche();                              // a press, a release, a tap or an auto-repeat of any key
    std::string TapeTexte(std::u16string_view texte);  // taps the keys of a display-form text
    std::string TapeCle(int qt, bool shift = false, bool ctrl = false);  // one key, by its Qt code
    std::string Clic();  // on a clickable control on show, or anywhere in the window
    std::string Deplacement();
    std::string UneEntree();  // any of the above but typing a text

private:
    struct Cle {
        int qt;
        std::u16string texte;
        bool pave;
        int poids;
    };
    void Envoie(int type, const Cle& cle, unsigned scan, bool shift, bool ctrl, bool alt, bool repetition);
    void Tape(const Cle& cle, bool shift, bool ctrl, bool alt);
    std::string Souris(QWidget* cible, int x, int y, bool clic, bool droit);
    unsigned Scan(const Cle& cle) const;
    const Cle& CleAuHasard();
    bool Chance(int sur100) { return std::uniform_int_distribution<int>(0, 99)(alea_) < sur100; }
    int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea_); }

    toolkit::Form& fenetre_;
    std::mt19937& alea_;
    std::vector<toolkit::Control*> cliquables_;
    std::vector<Cle> cles_;
    int poidsTotal_ = 0;
    std::map<unsigned, std::size_t> enfoncees_;  // physical key -> its entry
};

}  // namespace fuzz
