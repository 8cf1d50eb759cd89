// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Activite2.h"

#include <utility>

#include "activities/Communes.h"
#include "common/Duree.h"
#include "common/Entiers.h"
#include "common/Tirage.h"
#include "shell/Form1.h"

namespace Tobrel {

namespace {

// The product itself is the key, so 4 × 6 is not asked right after 3 × 8; once more than
// 20 products are in memory, those older than the last 10 questions may come back.
constexpr int Seuil = 20;
constexpr int Fenetre = 10;

}  // namespace

FacteursDeTable TireFacteursDeTable(Form1& F)
{
    FacteursDeTable f;
    do {
        f.x = 2 + nearest(7 * F.r());
        f.y = 5 + PartieEntiere(4 * F.r());
    } while (!F.CleLibre(f.x * f.y));
    F.EnregistreCle(f.x * f.y, Seuil, Fenetre);
    if (F.r() < 0.5f) std::swap(f.x, f.y);
    return f;
}

void Activite2::PrepareQuestion(Form1& F)
{
    F.DureeQuestion = Duree(u"00:00:10") * 5 / F.Rapidite;

    const FacteursDeTable f = TireFacteursDeTable(F);
    F.AttendueLue = EntierSansBlanc(f.x * f.y);
    F.Attendue = F.AttendueLue;

    F.Nb[0].SetCaption(EntierSansBlanc(f.x));
    F.Nb[1].SetCaption(u"×");
    F.Nb[2].SetCaption(EntierSansBlanc(f.y));
    F.Nb[3].SetCaption(u"=");
    F.Nb[4].SetCaption(u"");
    for (int i = 1; i <= 4; ++i) F.Nb[i].SetLeft(F.Nb[i - 1].Left() + F.Nb[i - 1].Width() + 120 * F.Echelle);
    F.ReponseBox.SetLeft(F.Nb[4].Left());
    for (int i = 0; i <= 3; ++i) F.Nb[i].Show();
}

void Activite2::RecopieReponse(Form1& F) { Commun::RecopieReponse(F); }

void Activite2::MontreBonneReponse(Form1& F) { Commun::MontreBonneReponse(F); }

// The tables are known by heart or not: the good-answer line is the whole correction.
void Activite2::EcritCorrection(Form1&) {}

}  // namespace Tobrel
