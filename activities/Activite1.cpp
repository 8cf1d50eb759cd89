// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Activite1.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "activities/Communes.h"
#include "common/Duree.h"
#include "common/Entiers.h"
#include "common/Nombres.h"
#include "common/Tirage.h"
#include "shell/Form1.h"

namespace Tobrel {

namespace {

constexpr float Dixieme = 0.1f;
constexpr float Centieme = 0.01f;

// A sum is remembered by its last two digits in hundredths; once more than 80 of them are
// in memory, those older than the last 40 questions may come back.
constexpr int Seuil = 80;
constexpr int Fenetre = 40;

constexpr std::u16string_view Marge = u"            ";

int DernierChiffre(int n) { return n % 10; }

// The decimal digits of a term read as a whole number: 2,3 gives 3, 0,17 gives 17.
int ChiffresDecimaux(float terme)
{
    int d = nearest(100 * (terme - PartieEntiere(terme)));
    while (d != 0 && d % 10 == 0) d /= 10;
    return d;
}

// What a pupil gets who adds the whole parts, then the decimal digits as if they were
// whole numbers: 2,7 + 0,18 gives 2.25. Written as built, so 2,3 + 0,17 gives 2.20.
std::u16string SommeDesPartiesSeparees(float terme1, float terme2)
{
    return EntierSansBlanc(PartieEntiere(terme1) + PartieEntiere(terme2)) + u"." +
           EntierSansBlanc(ChiffresDecimaux(terme1) + ChiffresDecimaux(terme2));
}

// A term as the question line shows it: 2,3 or 0,17.
std::u16string EcritTerme(float terme) { return AfficheReponse(FormePlaine(terme)); }

}  // namespace

void Activite1::PrepareQuestion(Form1& F)
{
    F.DureeQuestion = Duree(u"00:00:30") * 5 / F.Rapidite;

    int a = 0;
    int b = 0;
    float echelle1 = Dixieme;
    float echelle2 = Dixieme;
    double s = 0;
    int cle = 0;
    do {
        // Whole numbers ending in 5 to 9 are favoured, so that the decimals carry more often.
        a = 12 + nearest(27 * F.r());
        if (DernierChiffre(a) <= 4) a = 12 + nearest(27 * F.r());
        b = 15 + PartieEntiere(8 * F.r());
        if (DernierChiffre(b) <= 4) a = 5 + PartieEntiere(8 * F.r());
        if (F.r() < 0.5f) std::swap(a, b);
        const int k = nearest(3 * F.r() + 1);
        echelle1 = k == 2 ? Centieme : Dixieme;
        echelle2 = k == 1 ? Centieme : Dixieme;
        s = a * static_cast<double>(echelle1) + b * static_cast<double>(echelle2);
        cle = nearest(100 * s) % 100;
    } while (DernierChiffre(a) == 0 || DernierChiffre(b) == 0 || !F.CleLibre(cle));
    F.EnregistreCle(cle, Seuil, Fenetre);

    F.Nombre1 = a * echelle1;
    F.Nombre2 = b * echelle2;
    F.AttendueLue = FormePlaine(static_cast<float>(s));
    F.Attendue = AfficheReponse(F.AttendueLue);

    F.Nb[0].SetCaption(EcritTerme(F.Nombre1));
    F.Nb[1].SetCaption(u"+");
    F.Nb[2].SetCaption(EcritTerme(F.Nombre2));
    F.Nb[3].SetCaption(u"=");
    F.Nb[4].SetCaption(u"");
    for (int i = 1; i <= 4; ++i) F.Nb[i].SetLeft(F.Nb[i - 1].Left() + F.Nb[i - 1].Width() + 120 * F.Echelle);
    F.ReponseBox.SetLeft(F.Nb[4].Left());
    for (int i = 0; i <= 3; ++i) F.Nb[i].Show();
}

void Activite1::RecopieReponse(Form1& F) { Commun::RecopieReponse(F); }

void Activite1::MontreBonneReponse(Form1& F) { Commun::MontreBonneReponse(F); }

// Both terms are counted in the smaller unit that they are written in, and the counts are
// added as whole numbers.
void Activite1::EcritCorrection(Form1& F)
{
    toolkit::DrawingBox& C = F.Commentaire;
    const auto descend = [&C](float fois) { C.SetCurrentY(C.CurrentY() + fois * C.TextHeight(u"I")); };

    // The terms as the question wrote them, from the numbers drawn rather than from the screen.
    const std::u16string terme1 = EcritTerme(F.Nombre1);
    const std::u16string terme2 = EcritTerme(F.Nombre2);
    const bool enDixiemes = std::max(Commun::DecimalesEcrites(terme1), Commun::DecimalesEcrites(terme2)) == 1;
    const std::u16string unite = enDixiemes ? u" dixièmes" : u" centièmes";
    const int facteur = enDixiemes ? 10 : 100;

    // The pupil who added the parts separately is told how not to fall into it again.
    const std::u16string ouverture = SommeDesPartiesSeparees(F.Nombre1, F.Nombre2) == F.SaisieLue
                                         ? u"Pour ne plus te tromper, tu peux compter en"
                                         : u"Pour trouver la réponse, tu peux compter en";
    C.PrintLine(ouverture + unite);
    descend(0.3f);

    // The counts are whole numbers of the unit. Taken from the single-precision terms they
    // are only near it (0,22 + 0,7 gives 91.99999 hundredths), so they are rounded, and the
    // count of the sum is the sum of the two counts.
    const int compte1 = nearest(facteur * F.Nombre1);
    const int compte2 = nearest(facteur * F.Nombre2);
    const std::u16string marge(Marge);
    C.PrintLine(marge + u"•  " + terme1 + u"  c'est " + EntierAvecBlanc(compte1) + unite);
    C.PrintLine(marge + u"•  " + terme2 + u"  c'est " + EntierAvecBlanc(compte2) + unite);
    descend(0.15f);

    C.PrintLine(u"     “" + EntierSansBlanc(compte1) + unite + u"” + “" + EntierSansBlanc(compte2) + unite + u"” = “" +
                EntierSansBlanc(compte1 + compte2) + unite + u"”");
    descend(0.15f);

    C.PrintLine(marge + u"La bonne réponse est donc " + TexteLocal(ValeurPlaine(F.AttendueLue)));
}

}  // namespace Tobrel
