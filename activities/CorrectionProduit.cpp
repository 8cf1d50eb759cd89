// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/CorrectionProduit.h"

#include <string>
#include <string_view>

#include "activities/Communes.h"
#include "common/Entiers.h"
#include "common/Nombres.h"
#include "common/Tirage.h"
#include "shell/Form1.h"

namespace Tobrel::Produit {

// Prints the correction of a product of two decimals after its first line: the zeros at the end,
// the comma, then the simplified form. The factors are the captions of Nb(0) and Nb(2), which must
// still hold the question when EcritCorrection runs, since it counts the decimals itself but
// receives the zeros as an argument. ZerosApresLaVirgule supplies the zeros that the scaled number
// does not show, and its result also decides whether the simplification is printed.
int ZerosDesFacteurs(const Form1& F)
{
    return Commun::ZerosALaFin(F.Nb[0].Caption()) + Commun::ZerosALaFin(F.Nb[2].Caption());
}

int DecimalesDesFacteurs(const Form1& F)
{
    return Commun::DecimalesEcrites(F.Nb[0].Caption()) + Commun::DecimalesEcrites(F.Nb[2].Caption());
}

std::u16string ZerosApresLaVirgule(int m, int decimales)
{
    // The comma belongs to the string only when every decimal is a zero, because the number's own
    // text then has none: 5600 with two decimals is 56 plus ",00", with three it is 5,6 plus "00".
    if (decimales == 1) return m % 10 == 0 ? u",0" : u"";
    if (decimales == 2) return m % 100 == 0 ? u",00" : m % 10 == 0 ? u"0" : u"";
    if (decimales == 3) return m % 1000 == 0 ? u",000" : m % 100 == 0 ? u"00" : m % 10 == 0 ? u"0" : u"";
    return u"";
}

int EntierDuFacteur(std::u16string_view caption)
{
    const auto virgule = caption.find(u',');
    if (virgule != std::u16string_view::npos) {
        std::u16string chiffres(caption);
        chiffres.erase(virgule, 1);
        return ValeurEntiere(chiffres);
    }
    const int n = ValeurEntiere(caption);
    // Only one division is made, the largest first, so at most three zeros go: 4700 gives 47, but
    // 20000 gives 20.
    if (n % 1000 == 0) return n / 1000;
    if (n % 100 == 0) return n / 100;
    if (n % 10 == 0) return n / 10;
    return n;
}

void EcritCorrection(Form1& F, std::u16string_view debut, float v, int zeros)
{
    toolkit::DrawingBox& C = F.Commentaire;
    C.PrintLine(u"Voici les étapes qui te permettent de la trouver :");
    C.PrintLine(debut);

    // The factors of this step and the next are exact powers of ten; the running value is
    // kept in single precision after each product.
    switch (zeros) {
    case 0: C.PrintLine(u"• Tu n'as pas de \"zéro\" à placer à la fin : tu restes à " + TexteLocal(v)); break;
    case 1:
        v = static_cast<float>(v * 10.0);
        C.PrintLine(u"• Tu dois placer un \"zéro\" à la fin : tu obtiens " + TexteLocal(v));
        break;
    case 2:
        v = static_cast<float>(v * 100.0);
        C.PrintLine(u"• Tu dois placer deux \"zéros\" à la fin : tu obtiens " + TexteLocal(v));
        break;
    case 3:
        v = static_cast<float>(v * 1000.0);
        C.PrintLine(u"• Tu dois placer trois \"zéros\" à la fin : tu obtiens " + TexteLocal(v));
        break;
    }

    // m reaches 98 000 (9,8 × 1000), beyond a 16-bit count.
    const int m = nearest(v);
    const int decimales = DecimalesDesFacteurs(F);
    const std::u16string complement = ZerosApresLaVirgule(m, decimales);
    switch (decimales) {
    case 1:
        v = static_cast<float>(v * 0.1);
        C.PrintLine(u"• Tu dois avoir une décimale : tu obtiens " + TexteLocal(v) + complement);
        break;
    case 2:
        v = static_cast<float>(v * 0.01);
        C.PrintLine(u"• Tu dois avoir deux décimales : tu obtiens " + TexteLocal(v) + complement);
        break;
    case 3:
        v = static_cast<float>(v * 0.001);
        C.PrintLine(u"• Tu dois avoir trois décimales : tu obtiens " + TexteLocal(v) + complement);
        break;
    }

    // With 560 and two decimals the complement is "0", so 5,60 is followed by the shorter expected
    // answer; without decimals it is empty and no line is added.
    if (!complement.empty()) C.PrintLine(u"• Tu peux simplifier l'écriture : tu réponds " + F.Attendue);
}

}  // namespace Tobrel::Produit
