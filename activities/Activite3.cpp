// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Activite3.h"

#include <string>

#include "activities/Activite2.h"
#include "common/Duree.h"
#include "common/Entiers.h"
#include "shell/Form1.h"

namespace Tobrel {

namespace {

// The start of the activity allows two characters; each question allows three.
constexpr int LongueurDeLaReponse = 3;

}  // namespace

void Activite3::PrepareQuestion(Form1& F)
{
    F.DureeQuestion = Duree(u"00:00:10") * 5 / F.Rapidite;

    // After the exchange, x is the factor shown and y the factor to find.
    const FacteursDeTable f = TireFacteursDeTable(F);
    const std::u16string produit = EntierSansBlanc(f.x * f.y);
    F.AttendueLue = EntierSansBlanc(f.y);
    F.Attendue = F.AttendueLue;
    F.BonneReponse.SetCaption(EntierSansBlanc(f.x) + u" × " + F.AttendueLue + u" = " + produit);

    F.Nb[0].SetCaption(EntierSansBlanc(f.x));
    F.Nb[1].SetCaption(u"×");
    F.Nb[2].SetCaption(u"");
    F.Nb[3].SetCaption(u"=");
    F.Nb[4].SetCaption(produit);
    F.Nb[1].SetLeft(F.Nb[0].Left() + F.Nb[0].Width() + 120 * F.Echelle);
    F.Nb[2].SetLeft(F.Nb[1].Left() + F.Nb[1].Width() + 90 * F.Echelle);
    F.ReponseBox.SetLeft(F.Nb[2].Left());
    F.ReponseBox.SetMaxLength(LongueurDeLaReponse);
    F.ReponseBox.SetWidth(180 * F.Echelle);
    F.Nb[3].SetLeft(F.ReponseBox.Left() + F.ReponseBox.Width());
    F.Nb[4].SetLeft(F.Nb[3].Left() + F.Nb[3].Width() + 240 * F.Echelle);
    for (const int i : {0, 1, 3, 4}) F.Nb[i].Show();
}

// The answer goes into the gap; after the End key the gap stays empty.
void Activite3::RecopieReponse(Form1& F)
{
    F.Nb[2].SetCaption(F.Saisie == u"?" ? u"" : F.Saisie);
    F.Nb[2].Show();
}

// The good-answer line was written with the question.
void Activite3::MontreBonneReponse(Form1&) {}

void Activite3::EcritCorrection(Form1&) {}

}  // namespace Tobrel
