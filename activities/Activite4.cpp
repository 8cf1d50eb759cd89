// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Activite4.h"

#include <array>

#include "activities/Communes.h"
#include "activities/CorrectionProduit.h"
#include "common/Duree.h"
#include "common/Nombres.h"
#include "common/Tirage.h"
#include "shell/Form1.h"

namespace Tobrel {

namespace {

// The scales of the two whole numbers for each type of question, 1 to 6.
struct Echelles {
    float premiere;
    float seconde;
};
constexpr std::array<Echelles, 7> ParType{{
    {0, 0},
    {0.1f, 0.1f},   // 0,7 × 0,8
    {0.01f, 1},     // 0,07 × 8
    {0.1f, 100},    // 0,7 × 800
    {0.01f, 10},    // 0,07 × 80
    {0.01f, 0.1f},  // 0,07 × 0,8
    {0.001f, 10},   // 0,007 × 80
}};

// The first whole number and the type are the key; once more than 36 of the 48 keys are in
// memory, those older than the last 18 questions may come back.
constexpr int Seuil = 36;
constexpr int Fenetre = 18;

// A value rounded to thousandths, so that 7 × 0.1 writes 0,7 and not the single-precision
// neighbour of 0,7.
double AuMillieme(double x) { return nearest(1000 * x) / 1000.0; }

}  // namespace

void Activite4::PrepareQuestion(Form1& F)
{
    F.DureeQuestion = Duree(u"00:00:45") * 5 / F.Rapidite;

    int a = 0;
    int b = 0;
    int k = 0;
    for (;;) {
        a = 2 + nearest(7 * F.r());
        b = 5 + PartieEntiere(4 * F.r());
        // A product of the tables ending in 0 would hide a zero inside the answer's digits.
        if ((a * b) % 10 == 0) continue;
        k = nearest(5 * F.r() + 1);
        if (F.CleLibre(10 * a + k)) break;
    }
    F.EnregistreCle(10 * a + k, Seuil, Fenetre);

    const double premier = a * static_cast<double>(ParType[static_cast<std::size_t>(k)].premiere);
    const double second = b * static_cast<double>(ParType[static_cast<std::size_t>(k)].seconde);
    F.Nombre1 = static_cast<float>(a);
    F.Nombre2 = static_cast<float>(b);
    F.AttendueLue = FormePlaine(AuMillieme(premier * second));
    F.Attendue = AfficheReponse(F.AttendueLue);

    F.Nb[0].SetCaption(AfficheReponse(FormePlaine(AuMillieme(premier))));
    F.Nb[1].SetCaption(u"×");
    F.Nb[2].SetCaption(AfficheReponse(FormePlaine(AuMillieme(second))));
    F.Nb[3].SetCaption(u"=");
    F.Nb[4].SetCaption(u"");
    for (int i = 1; i <= 4; ++i) F.Nb[i].SetLeft(F.Nb[i - 1].Left() + F.Nb[i - 1].Width() + 120 * F.Echelle);
    F.ReponseBox.SetLeft(F.Nb[4].Left());
    for (int i = 0; i <= 3; ++i) F.Nb[i].Show();
}

void Activite4::RecopieReponse(Form1& F)
{
    Commun::RecopieReponse(F);
    zeros_ = Produit::ZerosDesFacteurs(F);
}

void Activite4::MontreBonneReponse(Form1& F) { Commun::MontreBonneReponse(F); }

// The correction starts from the product of the two whole numbers of the tables.
void Activite4::EcritCorrection(Form1& F)
{
    const float v = F.Nombre1 * F.Nombre2;
    Produit::EcritCorrection(
        F,
        u"• Tu calcules " + TexteLocal(F.Nombre1) + u" × " + TexteLocal(F.Nombre2) + u" et tu obtiens " + TexteLocal(v),
        v, zeros_);
}

}  // namespace Tobrel
