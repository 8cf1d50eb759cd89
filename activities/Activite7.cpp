// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Activite7.h"

#include <string>
#include <string_view>
#include <vector>

#include "activities/Communes.h"
#include "activities/CorrectionQuotient.h"
#include "common/Duree.h"
#include "common/Entiers.h"
#include "common/Nombres.h"
#include "common/Tirage.h"
#include "shell/Form1.h"

namespace Tobrel {

namespace {

using Texte = std::u16string;

constexpr std::u16string_view Marqueur1 = u"1°";
constexpr std::u16string_view Marqueur2 = u"2°";
constexpr std::u16string_view Marqueur3 = u"3°";

// Each level remembers its questions by a key 10 × v + type (level 1) or 10 × v + kind
// (level 2). Both levels share the activity's one memory, so fractions may hold the keys of a
// kind of quotient: 3 dixièmes and 15 over 500 both have the key 31.
constexpr int Seuil1 = 24;
constexpr int Fenetre1 = 8;
constexpr int Seuil2 = 30;
constexpr int Fenetre2 = 12;

// What a draw must avoid: the keys in memory, and the numerator (in level 1 also the
// denominator) of the previous question. When no candidate can meet them all, the memory
// goes first, then the previous question's values, so that a draw always ends; whenever a
// candidate meets them, they all hold.
struct Regles {
    bool memoire;
    bool precedents;
};

template <typename Possible>
Regles ReglesTenables(Possible possible)
{
    constexpr Regles toutes{true, true};
    constexpr Regles sansMemoire{false, true};
    if (possible(toutes)) return toutes;
    if (possible(sansMemoire)) return sansMemoire;
    return {false, false};
}

// ---- Level 1: decimal fractions ----

struct SorteDecimale {
    int denominateur;
    const char16_t* unite;
    int type;  // 1: tenths; 2: hundredths; 3: thousandths, or hundredths above one
};

constexpr SorteDecimale SortesDecimales[] = {
    {10, u" dixièmes", 1},
    {100, u" centièmes", 2},
    {1000, u" millièmes", 3},
    {100, u" centièmes", 3},
};

// Type 3 numerators have one, two or three figures; their key value is the first figure.
int CleDecimale(int type, int n)
{
    int v = n;
    if (type == 2) v = n % 10;
    if (type == 3) v = n >= 100 ? n / 100 : n >= 10 ? n / 10 : n;
    return 10 * v + type;
}

int TireNumerateurDecimal(Form1& F, int type)
{
    if (type == 1) return nearest(8 * F.r() + 1);
    if (type == 2) return nearest(97 * F.r() + 1);
    const int figures = nearest(2 * F.r() + 1);
    if (figures == 3) {
        const int centaines = nearest(8 * F.r() + 1);
        const int dizaines = nearest(9 * F.r());
        const int unites = nearest(8 * F.r() + 1);
        return 100 * centaines + 10 * dizaines + unites;
    }
    if (figures == 2) {
        const int dizaines = nearest(8 * F.r() + 1);
        const int unites = nearest(8 * F.r() + 1);
        return 10 * dizaines + unites;
    }
    return PartieEntiere(8 * F.r() + 1);
}

// Every numerator that the draw of a type can give.
const std::vector<int>& NumerateursDecimaux(int type)
{
    static const std::vector<int> parType[3] = {
        [] {
            std::vector<int> v;
            for (int n = 1; n <= 9; ++n) v.push_back(n);
            return v;
        }(),
        [] {
            std::vector<int> v;
            for (int n = 1; n <= 98; ++n) v.push_back(n);
            return v;
        }(),
        [] {
            std::vector<int> v;
            for (int n = 1; n <= 8; ++n) v.push_back(n);
            for (int d = 1; d <= 9; ++d)
                for (int u = 1; u <= 9; ++u) v.push_back(10 * d + u);
            for (int c = 1; c <= 9; ++c)
                for (int d = 0; d <= 9; ++d)
                    for (int u = 1; u <= 9; ++u) v.push_back(100 * c + 10 * d + u);
            return v;
        }(),
    };
    return parType[type - 1];
}

struct Question {
    int n = 0;
    int d = 0;
    int cle = 0;
    Texte libelle;  // the wording that opens the good-answer line
};

Question TireFraction(Form1& F, Regles regles)
{
    for (;;) {
        const SorteDecimale* sorte = nullptr;
        do {
            sorte = &SortesDecimales[nearest(3 * F.r())];
        } while (regles.precedents && sorte->denominateur == F.Precedent2);
        int n = 0;
        do {
            n = TireNumerateurDecimal(F, sorte->type);
        } while (regles.precedents && n == F.Precedent1);
        const int cle = CleDecimale(sorte->type, n);
        if (!regles.memoire || F.CleLibre(cle)) return {n, sorte->denominateur, cle, EntierSansBlanc(n) + sorte->unite};
    }
}

bool FractionPossible(const Form1& F, Regles regles)
{
    for (const SorteDecimale& sorte : SortesDecimales) {
        if (regles.precedents && sorte.denominateur == F.Precedent2) continue;
        for (int n : NumerateursDecimaux(sorte.type)) {
            if (regles.precedents && n == F.Precedent1) continue;
            if (!regles.memoire || F.CleLibre(CleDecimale(sorte.type, n))) return true;
        }
    }
    return false;
}

// ---- Level 2: quotients ----

// Kind k draws n = multiple × nearest(etendue × r + depart).
struct SorteQuotient {
    int multiple;
    int etendue;
    int depart;
};

constexpr SorteQuotient SortesQuotients[8] = {
    {2, 8, 1}, {5, 8, 1}, {3, 8, 1}, {1, 49, 1}, {4, 7, 2}, {2, 47, 2}, {1, 18, 1}, {1, 7, 2},
};

// The numerators that each kind never asks.
bool Rejete(int k, int n)
{
    switch (k) {
    case 0: return n % 10 == 0 || n == 4;
    case 1: return n % 10 == 0;
    case 2: return false;
    case 3: return n % 5 == 0;
    case 4: return n % 8 == 0;
    case 5: return n % 10 == 0;
    case 6: return n % 5 == 0;
    default: return n % 2 == 0;
    }
}

int DenominateurQuotient(int k, int n)
{
    constexpr int denominateurs[8] = {20, 500, 0, 50, 16, 200, 5, 4};
    return k == 2 ? 2 * n : denominateurs[k];
}

int CleQuotient(int k, int n)
{
    int v = n % 10;
    if (k == 0 || k == 1 || k == 2 || k == 4) v = n / SortesQuotients[k].multiple;
    if (k == 7) v = n;
    return 10 * v + k;
}

int TireNumerateurQuotient(Form1& F, int k)
{
    const SorteQuotient& s = SortesQuotients[k];
    return s.multiple * nearest(static_cast<float>(s.etendue) * F.r() + static_cast<float>(s.depart));
}

bool NumerateurConvient(const Form1& F, int k, int n, Regles regles)
{
    if (Rejete(k, n)) return false;
    if (regles.precedents && n == F.Precedent1) return false;
    return !regles.memoire || F.CleLibre(CleQuotient(k, n));
}

Question TireQuotient(Form1& F, int k, Regles regles)
{
    int n = 0;
    do {
        n = TireNumerateurQuotient(F, k);
    } while (!NumerateurConvient(F, k, n, regles));
    const int d = DenominateurQuotient(k, n);
    return {n, d, CleQuotient(k, n), EntierSansBlanc(n) + u" divisé par " + EntierSansBlanc(d) + u", c'est "};
}

bool QuotientPossible(const Form1& F, int k, Regles regles)
{
    const SorteQuotient& s = SortesQuotients[k];
    for (int m = s.depart; m <= s.depart + s.etendue; ++m)
        if (NumerateurConvient(F, k, s.multiple * m, regles)) return true;
    return false;
}

// ---- Level 3: percentages ----

struct Pourcentage {
    float x = 0;
    Texte libelle;
};

// A value drawn again while it is one of the last two kept in `Nombre1` and `Nombre2`.
int TireNouveau(Form1& F, int etendue, int depart, bool sansDizaineRonde)
{
    int x = 0;
    do {
        x = nearest(static_cast<float>(etendue) * F.r() + static_cast<float>(depart));
    } while ((sansDizaineRonde && x % 10 == 0) || static_cast<float>(x) == F.Nombre1 ||
             static_cast<float>(x) == F.Nombre2);
    return x;
}

void Retient(Form1& F, float x)
{
    F.Nombre2 = F.Nombre1;
    F.Nombre1 = x;
}

Pourcentage TirePourcentage(Form1& F, char sorte)
{
    const bool pair = F.NbQuestions % 2 == 0;
    Pourcentage p;
    if (sorte == 'A') {
        p.x = static_cast<float>(TireNouveau(F, 88, 11, true));
    } else {
        const int chiffre = TireNouveau(F, 7, 2, false);
        if (sorte == 'B') {
            // The digit is kept before the percentage shown, which then pushes it to Nombre2.
            Retient(F, static_cast<float>(chiffre));
            p.x = static_cast<float>(pair ? 10 * chiffre : chiffre);
        } else {
            p.x =
                pair ? static_cast<float>(100 * chiffre) : static_cast<float>(chiffre + nearest(8 * F.r() + 1) / 10.0);
        }
    }
    Retient(F, p.x);

    const Texte s = FormePlaine(p.x);
    const Texte centiemes = s + u"% c'est" + TexteNombre(p.x) + u" centièmes ou ";
    if (sorte == 'B' && pair) {
        p.libelle = centiemes + u"0," + s.substr(0, 1) + u"0 = ";
    } else if (sorte == 'C' && pair) {
        p.libelle = centiemes + s.substr(0, 1) + u",00 = ";
    } else if (sorte == 'C') {
        p.libelle = AfficheReponse(s) + u" % c'est " + TexteLocal(p.x) + u" centièmes ou ";
    } else {
        p.libelle = centiemes;
    }
    return p;
}

// ---- Display ----

void PlaceLaFraction(Form1& F, const Question& q, bool premierNiveau)
{
    const float E = F.Echelle;
    F.Nb[0].SetFontSize(static_cast<float>(PartieEntiere(22 * E)));
    F.Nb[2].SetFontSize(static_cast<float>(PartieEntiere(22 * E)));
    F.Nb[1].SetFontSize(static_cast<float>(PartieEntiere(19 * E)));
    F.Nb[0].SetCaption(EntierSansBlanc(q.n));
    F.Nb[1].SetCaption(u"—");
    F.Nb[2].SetCaption(EntierSansBlanc(q.d));
    // The bar grows one dash at a time until it spans the wider of the two numbers.
    while (F.Nb[1].Width() < F.Nb[0].Width()) F.Nb[1].SetCaption(F.Nb[1].Caption() + u"—");
    while (F.Nb[1].Width() < F.Nb[2].Width()) F.Nb[1].SetCaption(F.Nb[1].Caption() + u"—");
    F.Nb[3].SetCaption(u"=");

    if (premierNiveau) F.Nb[1].SetLeft(0.3f * F.InnerWidth());
    F.Nb[0].SetLeft(F.Nb[1].Left() + (F.Nb[1].Width() - F.Nb[0].Width()) / 2);
    F.Nb[2].SetLeft(F.Nb[1].Left() + (F.Nb[1].Width() - F.Nb[2].Width()) / 2);
    if (premierNiveau) {
        F.Nb[0].SetTop(F.Nb[1].Top() - 0.6f * F.Nb[0].Height());
        F.Nb[2].SetTop(F.Nb[1].Top() + 0.7f * F.Nb[0].Height());
    }
    F.Nb[3].SetLeft(F.Nb[1].Left() + F.Nb[1].Width() + 120 * E);
    F.Nb[4].SetLeft(F.Nb[3].Left() + F.Nb[3].Width() + 120 * E);
    F.ReponseBox.SetLeft(F.Nb[4].Left());
    F.BonneReponse.SetLeft(F.Nb[1].Left());
    F.Commentaire.SetLeft(F.Nb[1].Left());
    for (int i = 0; i <= 3; ++i) F.Nb[i].Show();
}

void PlaceLePourcentage(Form1& F, float x)
{
    const float E = F.Echelle;
    F.Nb[0].SetFontSize(static_cast<float>(PartieEntiere(24 * E)));
    F.Nb[1].SetFontSize(static_cast<float>(PartieEntiere(24 * E)));
    F.Nb[0].SetCaption(AfficheReponse(TexteNombre(x)));
    F.Nb[1].SetCaption(u"%");
    F.Nb[3].SetCaption(u"=");
    // The single line of the question, where the fraction had its numerator above and its
    // denominator below.
    F.Nb[0].Move(0.3f * F.InnerWidth(), 0.225f * F.InnerHeight());
    for (int i = 1; i <= 5; ++i) F.Nb[i].SetTop(F.Nb[0].Top());
    F.Nb[1].SetLeft(F.Nb[0].Left() + F.Nb[0].Width() + 120 * E);
    F.Nb[3].SetLeft(F.Nb[1].Left() + F.Nb[1].Width() + 120 * E);
    F.Nb[4].SetLeft(F.Nb[3].Left() + F.Nb[3].Width() + 120 * E);
    F.ReponseBox.SetLeft(F.Nb[4].Left());
    F.BonneReponse.SetLeft(F.Nb[0].Left());
    F.Commentaire.SetLeft(F.Nb[0].Left());
    F.Nb[0].Show();
    F.Nb[1].Show();
    F.Nb[3].Show();
}

void Attend(Form1& F, double milliemes)
{
    F.AttendueLue = FormePlaine(milliemes / 1000);
    F.Attendue = AfficheReponse(F.AttendueLue);
}

}  // namespace

int NiveauEcriture(int NbBonnes, int BonnesDemandees)
{
    const int p = nearest(20.0 * NbBonnes / BonnesDemandees);
    return p <= 6 ? 1 : p <= 12 ? 2 : 3;
}

char SortePourcentage(int NbBonnes, int BonnesDemandees)
{
    // g runs on a scale of 18 while the bounds count good answers: few required answers
    // give only kind C, many only kind A.
    const int g = nearest(18.0 * NbBonnes / BonnesDemandees);
    if (g >= BonnesDemandees - 2) return 'C';
    if (g < BonnesDemandees - 4) return 'A';
    return 'B';
}

void Activite7::PrepareQuestion(Form1& F)
{
    const double duree20 = Duree(u"00:00:20") * 5 / F.Rapidite;
    const double duree40 = Duree(u"00:00:40") * 5 / F.Rapidite;
    const int niveau = NiveauEcriture(F.NbBonnes, F.BonnesDemandees);

    if (niveau == 3) {
        // The first percentage after a quotient of 40 s has more time; the next ones less.
        F.DureeQuestion = (F.DureeQuestion == duree40 ? Duree(u"00:00:50") : Duree(u"00:00:35")) * 5 / F.Rapidite;
        F.Nb[4].SetTag(std::u16string(Marqueur3));
        const Pourcentage p = TirePourcentage(F, SortePourcentage(F.NbBonnes, F.BonnesDemandees));
        Attend(F, nearest(10 * p.x));
        F.BonneReponse.SetCaption(p.libelle + F.Attendue);
        F.BonneReponse.SetFontSize(static_cast<float>(PartieEntiere(18 * F.Echelle)));
        PlaceLePourcentage(F, p.x);
        return;
    }

    Question q;
    if (niveau == 1) {
        F.DureeQuestion = duree20;
        const Regles regles = ReglesTenables([&F](Regles r) { return FractionPossible(F, r); });
        q = TireFraction(F, regles);
        F.EnregistreCle(q.cle, Seuil1, Fenetre1);
        F.Precedent2 = q.d;
    } else {
        // The first quotient after an ordinary fraction of 20 s has more time; the next ones less.
        F.DureeQuestion = (F.DureeQuestion == duree20 ? Duree(u"00:00:45") : Duree(u"00:00:40")) * 5 / F.Rapidite;
        if (F.Nb[4].Tag() == Marqueur1) {
            F.Precedent2 = nearest(10 * F.r()) + F.NbQuestions;
            F.Nb[4].SetTag(std::u16string(Marqueur2));
        }
        // The kinds come in turn from a random start, right or wrong answers alike.
        const int k = (F.NbQuestions + F.Precedent2) % 8;
        const Regles regles = ReglesTenables([&F, k](Regles r) { return QuotientPossible(F, k, r); });
        q = TireQuotient(F, k, regles);
        F.EnregistreCle(q.cle, Seuil2, Fenetre2);
    }
    F.Precedent1 = q.n;

    Attend(F, nearest(1000 * (static_cast<float>(q.n) / static_cast<float>(q.d))));
    if (niveau == 1) {
        F.BonneReponse.SetCaption(q.libelle + u", c'est " + F.Attendue);
        F.BonneReponse.SetFontSize(static_cast<float>(PartieEntiere(16 * F.Echelle)));
    } else {
        F.BonneReponse.SetCaption(q.libelle + F.Attendue);
    }
    PlaceLaFraction(F, q, niveau == 1);
}

void Activite7::RecopieReponse(Form1& F) { Commun::RecopieReponse(F); }

// The good-answer line was written with the question.
void Activite7::MontreBonneReponse(Form1&) {}

// Only the quotients get a reasoning: fractions and percentages are read off directly.
void Activite7::EcritCorrection(Form1& F)
{
    if (F.Nb[4].Tag() != Marqueur2) return;
    for (const std::u16string& ligne : CorrectionDuQuotient(F.Nb[0].Caption(), F.Nb[2].Caption(), F.Attendue))
        F.Commentaire.PrintLine(ligne);
}

}  // namespace Tobrel
