// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Activite6.h"

#include <string>
#include <string_view>

#include "activities/Communes.h"
#include "common/Duree.h"
#include "common/Entiers.h"
#include "common/Nombres.h"
#include "common/Tirage.h"
#include "shell/Form1.h"

namespace Tobrel {

namespace {

// A product is remembered by its last two digits; once more than 60 of them are in memory,
// those older than the last 30 questions may come back.
constexpr int Seuil = 60;
constexpr int Fenetre = 30;

// The question of the worked example.
constexpr int FacteurExemple = 7;
constexpr int NombreExemple = 628;

constexpr toolkit::Rgb ChiffreEcrit = Couleur::RougeReponse;
constexpr toolkit::Rgb Retenue{0, 192, 0};

// The words of the calculation: the example says what one does, the correction what the
// pupil does, and each is printed in its own text colour.
struct Redaction {
    toolkit::Rgb texte;
    std::u16string_view commence, ecrit, retient, calcule, trouve;
};

constexpr Redaction Exemple{Couleur::Marine, u"on commence", u"on écrit", u"on retient", u"on calcule", u"on trouve"};
constexpr Redaction Corrige{Couleur::TexteCorrection, u"tu commences", u"tu écris", u"tu retiens",
                            u"tu calcules",           u"tu trouves"};

int Chiffre(char16_t c) { return c >= u'0' && c <= u'9' ? c - u'0' : 0; }

// The three steps of the product in line of the question on show, from its units digit,
// after the first line that `ouverture` gives.
void EcritCalculEnLigne(Form1& F, const Redaction& mots, std::u16string_view ouverture)
{
    toolkit::DrawingBox& C = F.Commentaire;
    const auto en = [&C](toolkit::Rgb couleur, std::u16string_view morceau) {
        C.SetForeColor(couleur);
        C.Print(morceau);
    };
    const auto texte = [&](std::u16string_view morceau) { en(mots.texte, morceau); };
    const std::u16string sp = u" ";

    const std::u16string& facteur = F.Nb[0].Caption();
    const std::u16string& nombre = F.Nb[2].Caption();
    const int f = ValeurEntiere(facteur);
    const int N = ValeurEntiere(nombre);
    const int h = nombre.size() > 0 ? Chiffre(nombre[0]) : 0;
    const int t = nombre.size() > 1 ? Chiffre(nombre[1]) : 0;
    const int u = N % 10;
    const std::u16string& produit = F.AttendueLue;
    const std::u16string P = produit.size() > 2 ? produit.substr(0, produit.size() - 2) : std::u16string();
    const std::u16string deuxDerniers = produit.size() > 2 ? produit.substr(produit.size() - 2) : produit;
    const std::u16string dernier = produit.empty() ? produit : produit.substr(produit.size() - 1);

    texte(ouverture);
    C.PrintLine();
    C.SetCurrentY(C.CurrentY() + 0.3f * C.TextHeight(u"I"));

    // The units: the first step always has a carry, whose tens digit is written in green.
    const int uf = u * f;
    const std::u16string retenue1 = EntierAvecBlanc(uf).substr(0, 2);
    const int c1 = uf / 10;
    texte(u"   " + std::u16string(mots.commence) + u" par" + EntierAvecBlanc(f) + u" ×" + EntierAvecBlanc(u) + u" =" +
          EntierAvecBlanc(uf));
    texte(sp + u": " + std::u16string(mots.ecrit));
    en(ChiffreEcrit, EntierAvecBlanc((N * f) % 10));
    texte(sp + u"et " + std::u16string(mots.retient));
    en(Retenue, retenue1);
    C.PrintLine();
    // Each step is a sentence of its own for a listener, though the next begins in small
    // letters.
    C.EndSentence();

    // The tens, with the carry of the units.
    const int s = t * f + c1;
    const int c2 = s > 9 ? (s / 10) % 10 : 0;
    texte(u"   " + std::u16string(mots.calcule) + EntierAvecBlanc(f) + u" × " + EntierSansBlanc(t) + u" +");
    en(Retenue, retenue1);
    texte(u" =" + EntierAvecBlanc(s) + u" : " + std::u16string(mots.ecrit) + u" ");
    en(ChiffreEcrit, EntierSansBlanc(s % 10));
    texte(u" devant le ");
    en(ChiffreEcrit, dernier);
    texte(u" et " + std::u16string(mots.retient) + u" ");
    en(Retenue, EntierSansBlanc(c2));
    C.PrintLine();
    C.EndSentence();

    // The hundreds, with the carry of the tens: what they give is written whole in front.
    texte(u"   " + std::u16string(mots.calcule) + EntierAvecBlanc(f) + u" × " + EntierSansBlanc(h) + u" +");
    en(Retenue, EntierAvecBlanc(c2));
    texte(u" = " + P + u" et " + std::u16string(mots.ecrit) + u" ");
    en(ChiffreEcrit, P);
    texte(u" devant ");
    en(ChiffreEcrit, deuxDerniers);
    C.PrintLine();
    C.EndSentence();

    texte(u"   et " + std::u16string(mots.trouve) + u" ainsi que " + facteur + u" " + F.Nb[1].Caption() + u" " +
          nombre + u" = ");
    en(ChiffreEcrit, produit);
    C.PrintLine();
    C.EndSentence();
    C.SetForeColor(Couleur::TexteCorrection);
}

}  // namespace

void Activite6::PrepareQuestion(Form1& F)
{
    F.DureeQuestion = Duree(u"00:00:36") * 5 / F.Rapidite;

    int f = 0;
    int N = 0;
    int u = 0;
    for (;;) {
        const int h = 2 + nearest(7 * F.r());
        int t = 0;
        do t = nearest(9 * F.r());
        while (t == h);
        do u = 1 + nearest(8 * F.r());
        while (u == t || u == h);
        N = 100 * h + 10 * t + u;
        f = 2 + nearest(7 * F.r());
        const int fin = (N * f) % 100;
        // The first step always has a carry, the product never ends in 00, and neither the
        // factor nor the number of the previous question comes back at once.
        if (F.CleLibre(fin) && fin != 0 && u * f >= 10 && f != F.Precedent1 && N != F.Precedent2) break;
    }
    if (F.Nb[0].Tag() == u"?" && F.NbQuestions == 0) {
        f = FacteurExemple;
        N = NombreExemple;
    }
    F.EnregistreCle((N * f) % 100, Seuil, Fenetre);
    F.Precedent1 = f;
    F.Precedent2 = N;

    F.AttendueLue = EntierSansBlanc(N * f);
    F.Attendue = AfficheReponse(F.AttendueLue);

    F.Nb[0].SetCaption(EntierSansBlanc(f));
    F.Nb[1].SetCaption(u"×");
    F.Nb[2].SetCaption(EntierSansBlanc(N));
    F.Nb[3].SetCaption(u"=");
    F.Nb[4].SetCaption(u"");
    for (int i = 1; i <= 4; ++i) F.Nb[i].SetLeft(F.Nb[i - 1].Left() + F.Nb[i - 1].Width() + 120 * F.Echelle);
    F.ReponseBox.SetLeft(F.Nb[4].Left());
    for (int i = 0; i <= 3; ++i) F.Nb[i].Show();
}

void Activite6::RecopieReponse(Form1& F) { Commun::RecopieReponse(F); }

void Activite6::MontreBonneReponse(Form1& F) { Commun::MontreBonneReponse(F); }

void Activite6::EcritCorrection(Form1& F)
{
    EcritCalculEnLigne(F, Corrige, u"Pour effectuer " + F.Nb[0].Caption() + u" × " + F.Nb[2].Caption() + u" en ligne,");
}

void Activite6::EcritExemple(Form1& F) { EcritCalculEnLigne(F, Exemple, u"Pour effectuer ce produit en ligne,"); }

}  // namespace Tobrel
