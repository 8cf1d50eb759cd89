// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Activite6.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/Entiers.h"
#include "shell/Form1.h"
#include "tests/support/Couleurs.h"
#include "tests/support/FenetreActivite.h"
#include "toolkit/Random.h"
#include "toolkit/SpokenText.h"

namespace {

using essai::Successivement;

using essai::touche::Espace;
using toolkit::Rgb;

constexpr int Activite6 = 5;
constexpr Rgb Texte = essai::couleur::TexteCorrection;
constexpr Rgb Marine = essai::couleur::Marine;
constexpr Rgb Rouge{192, 0, 0};
constexpr Rgb Vert{0, 192, 0};

// A value r in [0, 1) for which nearest(n × r) is k.
float Arrondi(int k, int n) { return (static_cast<float>(k) + (k < n ? 0.1f : -0.3f)) / static_cast<float>(n); }

// The random values that draw f × N, in the order of the draws: hundreds, tens, units, factor.
std::vector<float> Tirage(int f, int N)
{
    return {Arrondi(N / 100 - 2, 7), Arrondi(N / 10 % 10, 9), Arrondi(N % 10 - 1, 8), Arrondi(f - 2, 7)};
}

// A printed line as its runs of one colour each, joined where two runs follow in one colour.
using Morceaux = std::vector<std::pair<Rgb, std::u16string>>;
std::vector<Morceaux> LignesEnCouleurs(const toolkit::DrawingBox& boite)
{
    std::vector<Morceaux> lignes;
    for (const auto& run : boite.PrintedRuns()) {
        if (lignes.size() <= static_cast<std::size_t>(run.line)) lignes.resize(static_cast<std::size_t>(run.line) + 1);
        Morceaux& ligne = lignes[static_cast<std::size_t>(run.line)];
        if (!ligne.empty() && ligne.back().first == run.colour)
            ligne.back().second += run.text;
        else
            ligne.emplace_back(run.colour, run.text);
    }
    return lignes;
}

// The digits of a product in the order a pupil types them in line: units, tens, then the rest
// from the left.
std::u16string DansLOrdreEnLigne(const std::u16string& produit)
{
    const std::size_t n = produit.size();
    return std::u16string{produit[n - 1], produit[n - 2]} + produit.substr(0, n - 2);
}

class Activite6Test : public essai::EssaiActivite<6> {
protected:
    // Starts the activity: its example, whatever these values draw.
    void Commence(const std::vector<float>& valeurs = Tirage(3, 745))
    {
        Prevoit(valeurs);
        F.ClicEtiMenu(Activite6);
    }
    // After the example, the first counted question is f × N, as if nothing came before it.
    void PremiereQuestion(int f, int N)
    {
        Commence();
        F.Historique.fill(0);
        F.Precedent1 = 0;
        F.Precedent2 = 0;
        Prevoit(Tirage(f, N));
        fenetre.Tape(Espace);
        ASSERT_EQ(fenetre.Question(), EntierSansBlanc(f) + u" × " + EntierSansBlanc(N) + u" =");
    }
};

TEST_F(Activite6Test, TheExampleIsSevenTimes628WhateverIsDrawnAndItIsRecorded)
{
    Commence(Tirage(3, 745));
    EXPECT_EQ(hasard.Remaining(), 0u);
    EXPECT_EQ(fenetre.Question(), u"7 × 628 = . . . .");
    EXPECT_EQ(F.AttendueLue, u"4396");
    EXPECT_EQ(F.Nb[5].Caption(), u"Exemple");
    EXPECT_EQ(F.NbQuestions, 0);
    EXPECT_EQ(F.Historique[96], 1);
    EXPECT_EQ(std::count_if(F.Historique.begin(), F.Historique.end(), [](int v) { return v != 0; }), 1);
    EXPECT_EQ(F.Precedent1, 7);
    EXPECT_EQ(F.Precedent2, 628);

    const std::vector<Morceaux> lignes{
        {{Marine, u"Pour effectuer ce produit en ligne,"}},
        {{Marine, u"   on commence par 7 × 8 = 56 : on écrit"},
         {Rouge, u" 6"},
         {Marine, u" et on retient"},
         {Vert, u" 5"}},
        {{Marine, u"   on calcule 7 × 2 +"},
         {Vert, u" 5"},
         {Marine, u" = 19 : on écrit "},
         {Rouge, u"9"},
         {Marine, u" devant le "},
         {Rouge, u"6"},
         {Marine, u" et on retient "},
         {Vert, u"1"}},
        {{Marine, u"   on calcule 7 × 6 +"},
         {Vert, u" 1"},
         {Marine, u" = 43 et on écrit "},
         {Rouge, u"43"},
         {Marine, u" devant "},
         {Rouge, u"96"}},
        {{Marine, u"   et on trouve ainsi que 7 × 628 = "}, {Rouge, u"4396"}},
    };
    EXPECT_EQ(LignesEnCouleurs(F.Commentaire), lignes);
    EXPECT_EQ(F.Commentaire.ForeColor(), Texte);

    // Leaving and starting again shows the example again.
    F.AfficheMenu();
    Commence(Tirage(4, 926));
    EXPECT_EQ(fenetre.Question(), u"7 × 628 = . . . .");
    EXPECT_EQ(F.Nb[5].Caption(), u"Exemple");
}

TEST_F(Activite6Test, AfterTheExampleTheFirstQuestionHasItsStatementAndNeverRepeatsTheExample)
{
    Commence();
    // 7 × 345 keeps the factor, 3 × 628 the number, 4 × 249 = 996 the last two digits of
    // the example: each is drawn again, and 4 × 926 is asked.
    Prevoit(
        Successivement(Successivement(Tirage(7, 345), Tirage(3, 628)), Successivement(Tirage(4, 249), Tirage(4, 926))));
    fenetre.Tape(Espace);
    EXPECT_EQ(hasard.Remaining(), 0u);
    EXPECT_EQ(fenetre.Question(), u"4 × 926 =");
    EXPECT_EQ(F.AttendueLue, u"3704");
    EXPECT_EQ(F.Attendue, u"3704");
    EXPECT_EQ(F.NbQuestions, 1);
    // NbQuestions does not count the example: both are recorded as question 1.
    EXPECT_EQ(F.Historique[4], 1);
    EXPECT_EQ(F.Historique[96], 1);
    EXPECT_FALSE(F.Nb[5].IsShown());
    EXPECT_TRUE(F.LblEnonceQuestion.IsShown());
    EXPECT_EQ(F.LblEnonceQuestion.Caption(),
              u"Calcule ce produit en ligne\r(donc en commençant par le chiffre des unités)");
    EXPECT_NEAR(F.DureeQuestion * 86400, 36 + 15, 1e-6);
    EXPECT_EQ(F.ReponseBox.Left(), F.Nb[4].Left());
    EXPECT_FLOAT_EQ(F.Nb[0].Left(), 0.27f * F.InnerWidth());
}

TEST_F(Activite6Test, ARejectedDrawStartsAgainFromTheHundreds)
{
    Commence();
    F.Precedent1 = 0;
    F.Precedent2 = 0;
    F.Historique.fill(0);
    // 2 × 314 (no carry at the units) and 4 × 325 (a product ending in 00) start everything
    // again; then a tens digit equal to the hundreds, and a units digit equal to the tens,
    // are drawn again on their own.
    Prevoit(Successivement(Tirage(2, 314), Tirage(4, 325)));
    Prevoit({Arrondi(3, 7), Arrondi(5, 9), Arrondi(4, 9), Arrondi(3, 8), Arrondi(5, 8), Arrondi(1, 7)});
    fenetre.Tape(Espace);
    EXPECT_EQ(hasard.Remaining(), 0u);
    EXPECT_EQ(fenetre.Question(), u"3 × 546 =");
}

TEST_F(Activite6Test, TheProductIsTypedInLineFromTheUnits)
{
    PremiereQuestion(7, 628);
    fenetre.TapeTexte(u"6943");
    EXPECT_EQ(F.ReponseBox.Text(), u"4396");
    Prevoit(Tirage(3, 745));
    fenetre.Tape(essai::touche::Entree);
    EXPECT_EQ(F.NbBonnes, 1);
}

struct CasCorrection {
    int f, N;
    std::u16string bonneReponse;
    std::vector<Morceaux> lignes;
};

TEST_F(Activite6Test, TheCorrectionShowsTheThreeStepsInColour)
{
    const CasCorrection cas[] = {
        {7,
         628,
         u"7 × 628 = 4396",
         {{{Texte, u"Pour effectuer 7 × 628 en ligne,"}},
          {{Texte, u"   tu commences par 7 × 8 = 56 : tu écris"},
           {Rouge, u" 6"},
           {Texte, u" et tu retiens"},
           {Vert, u" 5"}},
          {{Texte, u"   tu calcules 7 × 2 +"},
           {Vert, u" 5"},
           {Texte, u" = 19 : tu écris "},
           {Rouge, u"9"},
           {Texte, u" devant le "},
           {Rouge, u"6"},
           {Texte, u" et tu retiens "},
           {Vert, u"1"}},
          {{Texte, u"   tu calcules 7 × 6 +"},
           {Vert, u" 1"},
           {Texte, u" = 43 et tu écris "},
           {Rouge, u"43"},
           {Texte, u" devant "},
           {Rouge, u"96"}},
          {{Texte, u"   et tu trouves ainsi que 7 × 628 = "}, {Rouge, u"4396"}}}},
        // A tens digit of 0: the carry of the units is all the tens give, and none is kept.
        {7,
         608,
         u"7 × 608 = 4256",
         {{{Texte, u"Pour effectuer 7 × 608 en ligne,"}},
          {{Texte, u"   tu commences par 7 × 8 = 56 : tu écris"},
           {Rouge, u" 6"},
           {Texte, u" et tu retiens"},
           {Vert, u" 5"}},
          {{Texte, u"   tu calcules 7 × 0 +"},
           {Vert, u" 5"},
           {Texte, u" = 5 : tu écris "},
           {Rouge, u"5"},
           {Texte, u" devant le "},
           {Rouge, u"6"},
           {Texte, u" et tu retiens "},
           {Vert, u"0"}},
          {{Texte, u"   tu calcules 7 × 6 +"},
           {Vert, u" 0"},
           {Texte, u" = 42 et tu écris "},
           {Rouge, u"42"},
           {Texte, u" devant "},
           {Rouge, u"56"}},
          {{Texte, u"   et tu trouves ainsi que 7 × 608 = "}, {Rouge, u"4256"}}}},
        // The hundreds give one digit: 2 × 315 = 630.
        {2,
         315,
         u"2 × 315 = 630",
         {{{Texte, u"Pour effectuer 2 × 315 en ligne,"}},
          {{Texte, u"   tu commences par 2 × 5 = 10 : tu écris"},
           {Rouge, u" 0"},
           {Texte, u" et tu retiens"},
           {Vert, u" 1"}},
          {{Texte, u"   tu calcules 2 × 1 +"},
           {Vert, u" 1"},
           {Texte, u" = 3 : tu écris "},
           {Rouge, u"3"},
           {Texte, u" devant le "},
           {Rouge, u"0"},
           {Texte, u" et tu retiens "},
           {Vert, u"0"}},
          {{Texte, u"   tu calcules 2 × 3 +"},
           {Vert, u" 0"},
           {Texte, u" = 6 et tu écris "},
           {Rouge, u"6"},
           {Texte, u" devant "},
           {Rouge, u"30"}},
          {{Texte, u"   et tu trouves ainsi que 2 × 315 = "}, {Rouge, u"630"}}}},
    };
    for (const CasCorrection& c : cas) {
        SCOPED_TRACE(testing::Message() << c.f << " x " << c.N);
        PremiereQuestion(c.f, c.N);
        fenetre.Repond(u"1");
        EXPECT_EQ(F.Nb[4].Caption(), u"1");
        EXPECT_TRUE(F.Nb[4].IsShown());
        EXPECT_EQ(F.BonneReponse.Caption(), c.bonneReponse);
        EXPECT_EQ(LignesEnCouleurs(F.Commentaire), c.lignes);
        EXPECT_EQ(F.Commentaire.ForeColor(), Texte);
        // The first line stands a little apart from the steps.
        const auto& runs = F.Commentaire.PrintedRuns();
        const auto deuxieme = std::find_if(runs.begin(), runs.end(), [](const auto& r) { return r.line == 1; });
        ASSERT_NE(deuxieme, runs.end());
        EXPECT_FLOAT_EQ(deuxieme->top, F.Commentaire.TextHeight(u"") + 0.3f * F.Commentaire.TextHeight(u"I"));
        // A pupil who listens hears each step as a sentence of its own, a pause after it,
        // though the screen starts the next in small letters.
        const QString entendu = QAccessible::queryAccessibleInterface(F.Faux.Widget())->text(QAccessible::Name);
        const std::vector<std::u16string> lignes = F.Commentaire.PrintedLines();
        ASSERT_GE(lignes.size(), 5u);
        for (std::size_t etape = 1; etape <= 4; ++etape)
            EXPECT_TRUE(entendu.contains(QString::fromStdU16String(toolkit::SpokenText(lignes[etape]) + u".")))
                << "step " << etape << " runs on: " << entendu.toStdString();
        F.AfficheMenu();
    }
}

TEST(Activite6Tirages, OverManyQuestionsEveryDrawKeepsItsRules)
{
    toolkit::SeededRandom hasard;
    essai::FenetreActivite fenetre{hasard};
    Tobrel::Form1& F = fenetre.F;
    F.ClicEtiMenu(Activite6);
    fenetre.Tape(Espace);
    for (int q = 0; q < 3000; ++q) {
        const int f0 = F.Precedent1;
        const int N0 = F.Precedent2;
        const std::array<int, 100> avant = F.Historique;
        fenetre.horloge.AdvanceSeconds(7);
        F.NouvelleQuestion();

        const int f = ValeurEntiere(F.Nb[0].Caption());
        const int N = ValeurEntiere(F.Nb[2].Caption());
        const int h = N / 100, t = N / 10 % 10, u = N % 10;
        ASSERT_GE(f, 2) << q;
        ASSERT_LE(f, 9) << q;
        ASSERT_GE(h, 2) << q;
        ASSERT_LE(h, 9) << q;
        ASSERT_GE(u, 1) << q;
        ASSERT_TRUE(h != t && t != u && u != h) << N;
        ASSERT_GE(u * f, 10) << f << " × " << N;
        ASSERT_NE(N * f % 100, 0) << f << " × " << N;
        ASSERT_NE(f, f0) << q;
        ASSERT_NE(N, N0) << q;
        ASSERT_EQ(F.AttendueLue, EntierSansBlanc(N * f));
        const auto cle = static_cast<std::size_t>(N * f % 100);
        ASSERT_EQ(avant[cle], 0) << q;
        ASSERT_EQ(F.Historique[cle], F.NbQuestions) << q;
        ASSERT_LE(std::count_if(F.Historique.begin(), F.Historique.end(), [](int v) { return v != 0; }), 61) << q;
    }
}

TEST(Activite6Partie, PlayedWithTheKeyboardFromTheMenuToTheAssessment)
{
    toolkit::SeededRandom hasard;
    essai::FenetreActivite fenetre{hasard};
    Tobrel::Form1& F = fenetre.F;
    fenetre.Tape(essai::touche::Menu(6));
    ASSERT_EQ(F.Nb[5].Caption(), u"Exemple");
    fenetre.Tape(Espace);
    // One wrong answer, then the ten good ones typed in line.
    fenetre.DemandeLeCorrige();
    ASSERT_TRUE(F.Faux.IsShown());
    fenetre.Continue();
    for (int bonnes = 0; bonnes < 10; ++bonnes) {
        ASSERT_TRUE(F.ReponseBox.IsShown()) << bonnes;
        fenetre.Repond(DansLOrdreEnLigne(F.AttendueLue));
    }
    EXPECT_EQ(F.NbBonnes, 10);
    EXPECT_EQ(F.NbQuestions, 11);
    EXPECT_TRUE(F.Fin.IsShown());
    EXPECT_EQ(F.Label2.Caption(), u"Tape la touche R pour revenir au menu");
    fenetre.Tape(essai::touche::R);
    EXPECT_TRUE(F.Menu.IsShown());
}

}  // namespace
