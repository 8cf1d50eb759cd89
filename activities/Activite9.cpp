// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Activite9.h"

#include <algorithm>
#include <string>

#include "common/Duree.h"
#include "common/Entiers.h"
#include "common/Tirage.h"
#include "shell/Form1.h"

namespace Tobrel {

namespace {

// Past this share of the required good answers (p of 16 parts), the kinds of four numbers
// may be drawn.
constexpr int DernierePartSansQuatreNombres = 8;
constexpr int DerniereSorteATroisNombres = PremiereSorteAQuatreNombres - 1;

// The kinds of the last three questions live in the tags of Nb(1) to Nb(3), most recent
// first: nothing else writes these tags, so the memory outlasts a return to the menu.
bool SorteRecente(const Form1& F, int k)
{
    const std::u16string texte = EntierAvecBlanc(k);
    return texte == F.Nb[1].Tag() || texte == F.Nb[2].Tag() || texte == F.Nb[3].Tag();
}

void RetientSorte(Form1& F, int k)
{
    F.Nb[3].SetTag(F.Nb[2].Tag());
    F.Nb[2].SetTag(F.Nb[1].Tag());
    F.Nb[1].SetTag(EntierAvecBlanc(k));
}

}  // namespace

void Activite9::PrepareQuestion(Form1& F)
{
    F.DureeQuestion = Duree(u"00:01:35") / F.Rapidite;
    F.Reinitialise(F.GetClock().Now());

    // Small numbers until the first good answer, then up to 10.
    const int m = std::min((F.NbBonnes + 2) * (F.NbBonnes + 2), 8);
    int a = 0;
    int b = 0;
    int c = 0;
    // The first number is kept apart from the sums a + b of the last two questions, so that
    // the same start does not come back at once.
    do {
        a = nearest(m * F.r()) + 2;
        b = nearest(m * F.r()) + 2;
        c = nearest(m * F.r()) + 2;
    } while (a == b || a == c || b == c || a == F.Precedent1 || a == F.Precedent2);
    F.Precedent2 = F.Precedent1;
    F.Precedent1 = a + b;

    const int p = nearest(16.0 * F.NbBonnes / F.BonnesDemandees);
    const int plafond = p <= DernierePartSansQuatreNombres ? DerniereSorteATroisNombres : DerniereSorte;
    int k = 0;
    do k = nearest(plafond * F.r());
    while (SorteRecente(F, k));
    RetientSorte(F, k);

    int d = 0;
    if (AQuatreNombres(k)) {
        F.DureeQuestion = Duree(u"00:02:05") / F.Rapidite;
        do d = nearest(5 * F.r()) + 3;
        while (d == a || d == b || d == c);
    }
    calcul_ = CalculDeSorte(k, a, b, c, d);

    F.AttendueLue = EntierSansBlanc(calcul_.Resultat);
    F.BonneReponse.SetCaption(calcul_.Expression + u" = " + F.AttendueLue);

    F.Nb[0].SetCaption(calcul_.Expression);
    F.Nb[1].SetCaption(u"=");
    F.Nb[2].SetCaption(u"");
    for (int i = 1; i <= 2; ++i) F.Nb[i].SetLeft(F.Nb[i - 1].Left() + F.Nb[i - 1].Width() + 120 * F.Echelle);
    F.ReponseBox.SetLeft(F.Nb[2].Left());
    for (int i = 0; i <= 2; ++i) F.Nb[i].Show();
}

// The answer as typed becomes the expected display form too, so a right answer never gets
// the note on simplifying it.
void Activite9::RecopieReponse(Form1& F)
{
    F.Nb[2].SetCaption(F.Saisie);
    F.Nb[2].Show();
    F.Attendue = F.Saisie;
}

// The good-answer line was written with the question.
void Activite9::MontreBonneReponse(Form1&) {}

void Activite9::EcritCorrection(Form1& F)
{
    toolkit::DrawingBox& C = F.Commentaire;
    C.SetFontUnderline(true);
    C.PrintLine(u"Conduite des calculs");
    C.SetFontUnderline(false);
    C.SetCurrentY(C.CurrentY() + 45 * F.Echelle);

    C.Print(u"Dans  ");
    C.Print(F.Nb[0].Caption());
    C.Print(calcul_.AvecParentheses != 0 ? u"  le calcul entre parenthèses a la priorité,"
                                         : u"  il n'y a pas de parenthèses, ");
    C.Print(calcul_.ExplicationPriorite);
    C.Print(calcul_.PremierCalcul);
    C.Print(calcul_.LiaisonCalculs);
    C.PrintLine(calcul_.SecondCalcul);
    C.PrintLine();
    C.PrintLine(u"D'où le calcul :          " + calcul_.EtapesCalcul);
}

}  // namespace Tobrel
