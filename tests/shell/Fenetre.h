// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A main window for tests: the real Form1 offscreen, with a manual clock, scripted random
// values and a plain activity whose answers are known.

#include <memory>
#include <string>

#include "common/Duree.h"
#include "common/Nombres.h"
#include "shell/Form1.h"
#include "toolkit/Clock.h"
#include "toolkit/Keys.h"
#include "toolkit/Random.h"

namespace essai {

// Asks "a + b = ?" with the operands it is given, in 30 s at speed 5.
class Addition final : public Tobrel::Activite {
public:
    int a = 2;
    std::u16string b = u"3";
    std::u16string attendue = u"5";
    int questions = 0;

    void PrepareQuestion(Tobrel::Form1& F) override
    {
        ++questions;
        F.DureeQuestion = Duree(u"00:00:30") * 5 / F.Rapidite;
        F.Nb[0].SetCaption(FormePlaine(static_cast<float>(a)));
        F.Nb[1].SetCaption(u"+");
        F.Nb[2].SetCaption(AfficheReponse(b));
        F.Nb[3].SetCaption(u"=");
        F.Nb[4].SetCaption(u"");
        // The question line from left to right, the answer box at its end.
        for (int i = 1; i <= 4; ++i) F.Nb[i].SetLeft(F.Nb[i - 1].Left() + F.Nb[i - 1].Width() + 120 * F.Echelle);
        F.ReponseBox.SetLeft(F.Nb[4].Left());
        for (int i = 0; i < 4; ++i) F.Nb[i].Show();
        F.AttendueLue = attendue;
        F.Attendue = AfficheReponse(attendue);
    }
    void RecopieReponse(Tobrel::Form1& F) override
    {
        F.Nb[4].SetCaption(F.Saisie);
        F.Nb[4].Show();
    }
    void MontreBonneReponse(Tobrel::Form1& F) override
    {
        F.BonneReponse.SetCaption(F.Nb[0].Caption() + u" + " + F.Nb[2].Caption() + u" = " + F.Attendue);
    }
    void EcritCorrection(Tobrel::Form1& F) override { F.Commentaire.PrintLine(u"La bonne réponse est " + F.Attendue); }
};

// The fixed product that opens the products in line.
class ExempleEnLigne final : public Tobrel::Activite {
public:
    void PrepareQuestion(Tobrel::Form1& F) override
    {
        F.DureeQuestion = Duree(u"00:00:36") * 5 / F.Rapidite;
        const char16_t* parts[4] = {u"7", u"×", u"628", u"="};
        for (int i = 0; i < 4; ++i) {
            F.Nb[i].SetCaption(parts[i]);
            F.Nb[i].Show();
        }
        F.AttendueLue = u"4396";
        F.Attendue = u"4396";
    }
    void RecopieReponse(Tobrel::Form1& F) override { F.Nb[4].SetCaption(F.Saisie); }
    void MontreBonneReponse(Tobrel::Form1&) override {}
    void EcritCorrection(Tobrel::Form1&) override {}
    // Prints one line and notes how the window had set the box up for it.
    void EcritExemple(Tobrel::Form1& F) override
    {
        ++exemples;
        gardeSonDessin = F.Commentaire.KeptDrawing();
        couleur = F.Commentaire.ForeColor();
        lignesAvant = F.Commentaire.PrintedLines().size();
        F.Commentaire.SetForeColor({192, 0, 0});
        F.Commentaire.PrintLine(u"On écrit " + F.AttendueLue);
    }
    int exemples = 0;
    bool gardeSonDessin = false;
    toolkit::Rgb couleur{};
    std::size_t lignesAvant = 99;
};

inline toolkit::KeyEvent Touche(int code, bool shift = false, bool ctrl = false, bool alt = false)
{
    return {code, shift, ctrl, alt};
}
inline toolkit::KeyEvent Chiffre(int d) { return {48 + d, true, false, false}; }

struct Fenetre {
    toolkit::ManualClock horloge;
    toolkit::ScriptedRandom hasard;
    Tobrel::Form1 F{horloge, hasard};
    Addition* addition = nullptr;
    ExempleEnLigne* exemple = nullptr;

    Fenetre()
    {
        auto a = std::make_unique<Addition>();
        addition = a.get();
        F.InscritActivite(0, std::move(a));
        auto e = std::make_unique<ExempleEnLigne>();
        exemple = e.get();
        F.InscritActivite(5, std::move(e));
        F.Load();
        F.Show();
    }

    void Tape(const toolkit::KeyEvent& touche) { F.KeyUp(touche); }
    // Types a display-form answer key by key as a French keyboard gives it.
    void TapeTexte(std::u16string_view texte)
    {
        for (char16_t c : texte) {
            if (c >= u'0' && c <= u'9') Tape(Chiffre(c - u'0'));
            if (c == u',') Tape(Touche(188));
            if (c == u'–') Tape(Touche(54));
            if (c == u'(') Tape(Touche(53));
            if (c == u')') Tape(Touche(219));
        }
    }
    void Repond(std::u16string_view texte)
    {
        TapeTexte(texte);
        Tape(Touche(toolkit::vk::Enter));
    }
    // Lets time pass with the clock ticking as it would.
    void Attends(double secondes)
    {
        const double fin = horloge.Now() + secondes * UneSeconde;
        while (horloge.Now() < fin - 1e-9) {
            horloge.AdvanceMs(200);
            F.Timer1.Fire();
        }
    }
    double Secondes(double jours) const { return jours * 86400; }
};

}  // namespace essai
