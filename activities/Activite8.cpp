// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Activite8.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "activities/Communes.h"
#include "activities/Thermometre.h"
#include "common/Duree.h"
#include "common/Entiers.h"
#include "common/Nombres.h"
#include "common/Tirage.h"
#include "shell/Form1.h"

namespace Tobrel {

namespace {

// A sum is remembered with its sign; once more than 28 are in memory, those older than the
// last 10 questions may come back.
constexpr int Seuil = 28;
constexpr int Fenetre = 10;

constexpr std::u16string_view Plus = u"+";
constexpr std::u16string_view Moins = u"–";

// Where each form starts among the draws: – a + b below the first threshold, then – a – b
// (the most frequent), a – b, and a + b, the rarest.
constexpr float SeuilMoinsAMoinsB = 0.31f;
constexpr float SeuilAMoinsB = 0.78f;
constexpr float SeuilAPlusB = 0.96f;

// Positive sums have the keys 1 to 40, negative ones 41 to 80.
int Cle(int s) { return s >= 0 ? s : 40 - s; }

constexpr std::u16string_view Marge = u"            ";

}  // namespace

void Activite8::PrepareQuestion(Form1& F)
{
    F.DureeQuestion = Duree(u"00:01:30") / F.Rapidite;

    int a = 0;
    int b = 0;
    int s = 0;
    std::u16string_view operateur;
    do {
        a = 1 + PartieEntiere(20 * F.r());
        b = 1 + PartieEntiere(20 * F.r());
        const float forme = F.r();
        if (forme < SeuilMoinsAMoinsB) {
            a = -a;
            operateur = Plus;
        } else if (forme < SeuilAMoinsB) {
            a = -a;
            operateur = Moins;
            b = -b;
        } else if (forme < SeuilAPlusB) {
            operateur = Moins;
            b = -b;
        } else {
            operateur = Plus;
        }
        s = a + b;
        // A sum of the size of either of the two previous ones, whatever its sign, would
        // give its answer away.
    } while (!F.CleLibre(Cle(s)) || s == 0 || std::abs(s) == std::abs(F.Precedent1) ||
             std::abs(s) == std::abs(F.Precedent2));
    F.EnregistreCle(Cle(s), Seuil, Fenetre);
    F.Precedent2 = F.Precedent1;
    F.Precedent1 = s;

    F.Nb[0].SetCaption(AfficheReponse(EntierAvecBlanc(a)));
    F.Nb[1].SetCaption(std::u16string(operateur));
    F.Nb[2].SetCaption(EntierSansBlanc(std::abs(b)));
    F.Nb[3].SetCaption(u"=");
    F.Nb[4].SetCaption(u"");
    F.AttendueLue = FormePlaine(static_cast<float>(s));
    F.Attendue = AfficheReponse(F.AttendueLue);

    for (int i = 1; i <= 4; ++i) F.Nb[i].SetLeft(F.Nb[i - 1].Left() + F.Nb[i - 1].Width() + 120 * F.Echelle);
    F.ReponseBox.SetLeft(F.Nb[4].Left());
    for (int i = 0; i <= 3; ++i) F.Nb[i].Show();
}

void Activite8::RecopieReponse(Form1& F) { Commun::RecopieReponse(F); }

void Activite8::MontreBonneReponse(Form1& F) { Commun::MontreBonneReponse(F); }

// The sum read as a change of temperature, then as a lift going up or down, in the picture.
void Activite8::EcritCorrection(Form1& F)
{
    toolkit::DrawingBox& C = F.Commentaire;
    const std::u16string& premier = F.Nb[0].Caption();
    const std::u16string& second = F.Nb[2].Caption();
    const bool plus = F.Nb[1].Caption() == Plus;
    const std::u16string Q = premier + u" " + F.Nb[1].Caption() + u" " + second + u" ";
    const std::u16string marge(Marge);

    C.Print(u"Pour calculer  ");
    C.Print(Q);
    C.PrintLine(u"  tu peux utiliser “le thermomètre” :");
    C.Print(marge + u"• Il fait ");
    C.Print(premier + u" °C");
    C.PrintLine(u" ");
    C.Print(marge + u"• La température ");
    C.Print(plus ? u"monte de " : u"baisse de ");
    C.Print(second + u" °C");
    C.PrintLine(u" ");
    C.Print(marge + u"• Donc elle passe à  ");
    C.Print(F.Attendue + u" °C.");
    C.PrintLine(u" ");
    C.Print(u"Pour calculer  ");
    C.Print(Q);
    C.PrintLine(u"  tu peux aussi utiliser “l'ascenseur” :");
    C.PrintLine(u"               Observe le dessin ci-contre.");
    // A listener hears the drawing described where the line points to it.
    C.PointsTo(F.Dessin);

    // The two terms are read back from the question as the pupil sees it.
    const bool negatif = !premier.empty() && premier.front() == Moins.front();
    const auto valeur = [](std::u16string_view texte) {
        while (!texte.empty() && texte.front() == u' ') texte.remove_prefix(1);
        return static_cast<float>(ValeurEntiere(texte));
    };
    const float x1 = negatif ? -valeur(std::u16string_view(premier).substr(1)) : valeur(premier);
    const float x2 = plus ? valeur(second) : -valeur(second);
    DessineThermometre(F.Dessin, x1, x2);
}

}  // namespace Tobrel
