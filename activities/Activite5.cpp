// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Activite5.h"

#include <array>

#include "activities/Communes.h"
#include "activities/CorrectionProduit.h"
#include "common/Duree.h"
#include "common/Nombres.h"
#include "common/Tirage.h"
#include "shell/Form1.h"

namespace Tobrel {

namespace {

// The scale of the two-digit number and the multiplier for each type of question, 1 to 9.
struct Facteurs {
    float echelle;
    float multiplicateur;
};
constexpr std::array<Facteurs, 10> ParType{{
    {0, 0},
    {0.1f, 1000},   // 4,7 × 1000
    {0.1f, 100},    // 4,7 × 100
    {0.1f, 0.1f},   // 4,7 × 0,1
    {0.1f, 0.01f},  // 4,7 × 0,01
    {0.01f, 10},    // 0,47 × 10
    {1, 0.01f},     // 47 × 0,01
    {1, 0.001f},    // 47 × 0,001
    {10, 0.1f},     // 470 × 0,1
    {10, 0.01f},    // 470 × 0,01
}};

// The units digit and the type are the key; once more than 60 of the 81 keys are in memory,
// those older than the last 30 questions may come back.
constexpr int Seuil = 60;
constexpr int Fenetre = 30;

// A value rounded to thousandths, so that 47 × 0.1 writes 4,7.
double AuMillieme(double x) { return nearest(1000 * x) / 1000.0; }

// Numbers ending in 0 or made of one digit twice would hide a zero or a repeated digit in
// the answer.
bool Convient(int n) { return n % 10 != 0 && n / 10 != n % 10; }

}  // namespace

void Activite5::PrepareQuestion(Form1& F)
{
    F.DureeQuestion = Duree(u"00:00:35") * 5 / F.Rapidite;

    int n = 0;
    int k = 0;
    do {
        n = 12 + nearest(86 * F.r());
        while (!Convient(n)) n = 12 + nearest(86 * F.r());
        k = nearest(8 * F.r() + 1);
    } while (!F.CleLibre(10 * (n % 10) + k));
    F.EnregistreCle(10 * (n % 10) + k, Seuil, Fenetre);

    const Facteurs& f = ParType[static_cast<std::size_t>(k)];
    F.Nombre1 = static_cast<float>(n);
    F.Nombre2 = f.multiplicateur;
    const double nombre = n * static_cast<double>(f.echelle);
    F.AttendueLue = FormePlaine(AuMillieme(nombre * static_cast<double>(f.multiplicateur)));
    F.Attendue = AfficheReponse(F.AttendueLue);

    F.Nb[0].SetCaption(AfficheReponse(FormePlaine(AuMillieme(nombre))));
    F.Nb[1].SetCaption(u"×");
    F.Nb[2].SetCaption(AfficheReponse(FormePlaine(f.multiplicateur)));
    F.Nb[3].SetCaption(u"=");
    F.Nb[4].SetCaption(u"");
    for (int i = 1; i <= 4; ++i) F.Nb[i].SetLeft(F.Nb[i - 1].Left() + F.Nb[i - 1].Width() + 120 * F.Echelle);
    F.ReponseBox.SetLeft(F.Nb[4].Left());
    for (int i = 0; i <= 3; ++i) F.Nb[i].Show();
}

void Activite5::RecopieReponse(Form1& F)
{
    Commun::RecopieReponse(F);
    zeros_ = Produit::ZerosDesFacteurs(F);
}

void Activite5::MontreBonneReponse(Form1& F) { Commun::MontreBonneReponse(F); }

// The correction starts from the digits of the first factor, read as a whole number.
void Activite5::EcritCorrection(Form1& F)
{
    const auto v = static_cast<float>(Produit::EntierDuFacteur(F.Nb[0].Caption()));
    Produit::EcritCorrection(F, u"• Tu pars de " + TexteLocal(v) + u" × 1 = " + TexteLocal(v), v, zeros_);
}

}  // namespace Tobrel
