// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Activite8.h"

#include <QAccessible>
#include <QWidget>

#include "toolkit/SpokenText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "common/Entiers.h"
#include "common/Nombres.h"
#include "common/Tirage.h"
#include "shell/Form1.h"
#include "tests/support/Couleurs.h"
#include "tests/support/FenetreActivite.h"
#include "toolkit/Random.h"

namespace {

using toolkit::DrawingBox;
using toolkit::PenStyle;
using toolkit::Rgb;

// These tests check an activity that asks for the sum of two signed numbers, by feeding scripted
// random values to the window that runs it. The values must be queued before the click, answer or
// continuation that draws a question, because that step consumes them at once. Captions, history,
// drawn lines and spoken text are then read back, and an empty queue shows that no more and no
// fewer draws took place. The last two tests use seeded randomness and check rules instead of
// fixed questions.
constexpr int Activite8 = 7;

// The random values that draw the sizes a and b (1 to 20) and the form.
std::vector<float> Tirage(int a, int b, float forme)
{
    // Each size becomes the middle of one of twenty equal slices of 0 to 1, so float rounding
    // cannot push it into a neighbouring slice: 5 gives 4.5 / 20 = 0.225. A refused sum consumes a
    // whole new triple in this order.
    return {(static_cast<float>(a) - 0.5f) / 20, (static_cast<float>(b) - 0.5f) / 20, forme};
}
// One value well inside each interval of the form draw; the cases below put the limits at 0.31,
// 0.78 and 0.96.
constexpr float MoinsAPlusB = 0.1f;
constexpr float MoinsAMoinsB = 0.5f;
constexpr float AMoinsB = 0.85f;
constexpr float APlusB = 0.97f;

// Joins draws in the order they will be consumed. The list needs one triple for each refused sum
// and one more for the sum that is kept.
std::vector<float> Successivement(std::initializer_list<std::vector<float>> tirages)
{
    std::vector<float> tout;
    for (const auto& t : tirages) tout.insert(tout.end(), t.begin(), t.end());
    return tout;
}

// Adds a restart to the shared fixture, so that a table of cases can run in one window without a
// case influencing the next.
class Activite8Test : public essai::EssaiActivite<8> {
protected:
    // Starts the activity afresh, with no previous sum, on the question these values draw.
    void Commence(const std::vector<float>& valeurs)
    {
        F.AfficheMenu();
        // A sum is refused when its size equals that of a remembered one. In the table of forms 7
        // comes two cases before – 7, which would be refused if 7 were still remembered. Zero
        // blocks nothing more, since a sum of 0 is refused anyway.
        F.Precedent1 = 0;
        F.Precedent2 = 0;
        // Queued before the click, because the click draws the first question.
        Prevoit(valeurs);
        F.ClicEtiMenu(Activite8);
    }
};

// An empty expected answer marks a draw that must be refused; its question and key are then not
// compared.
struct CasForme {
    std::vector<float> r;
    // The answer has two spellings: -17 with a hyphen and no space, and – 17 with a dash and a
    // space for display.
    std::u16string question, attendueLue, attendue;
    // Index in the history: a positive sum is its own index, a negative sum s goes to 40 - s, so –
    // 17 goes to 57.
    int cle;
};

TEST_F(Activite8Test, TheFourFormsAndTheirKeys)
{
    const CasForme cas[] = {
        {Tirage(5, 12, MoinsAPlusB), u"– 5 + 12 =", u"7", u"7", 7},
        {Tirage(5, 12, MoinsAMoinsB), u"– 5 – 12 =", u"-17", u"– 17", 57},
        {Tirage(5, 12, AMoinsB), u"5 – 12 =", u"-7", u"– 7", 47},
        {Tirage(5, 12, APlusB), u"5 + 12 =", u"17", u"17", 17},
        // Each threshold belongs to the form above it.
        {Tirage(20, 1, 0.31f), u"– 20 – 1 =", u"-21", u"– 21", 61},
        {Tirage(20, 1, 0.78f), u"20 – 1 =", u"19", u"19", 19},
        {Tirage(20, 20, 0.96f), u"20 + 20 =", u"40", u"40", 40},
        {Tirage(20, 20, 0.3099f), u"– 20 + 20 =", u"", u"", 0},
    };
    for (const CasForme& c : cas) {
        SCOPED_TRACE(testing::Message() << "r = " << c.r[2]);
        if (c.attendueLue.empty()) {
            // – 20 + 20 is 0: drawn again.
            Commence(Successivement({c.r, Tirage(5, 12, APlusB)}));
            EXPECT_EQ(fenetre.Question(), u"5 + 12 =");
            continue;
        }
        Commence(c.r);
        EXPECT_EQ(hasard.Remaining(), 0u);
        EXPECT_EQ(fenetre.Question(), c.question);
        EXPECT_EQ(F.Nb[4].Caption(), u"");
        EXPECT_EQ(F.AttendueLue, c.attendueLue);
        EXPECT_EQ(F.Attendue, c.attendue);
        EXPECT_EQ(F.Historique[static_cast<std::size_t>(c.cle)], 1);
        EXPECT_EQ(std::count_if(F.Historique.begin(), F.Historique.end(), [](int v) { return v != 0; }), 1);
        // The remembered sum keeps its sign. The comparison gives 0 or 1 as the start of substr,
        // so “-17” becomes “17”, then 17 × -1.
        EXPECT_EQ(F.Precedent1,
                  ValeurEntiere(c.attendueLue.substr(c.attendueLue[0] == u'-')) * (c.attendueLue[0] == u'-' ? -1 : 1));
        EXPECT_FALSE(F.Dessin.IsShown());
    }
}

TEST_F(Activite8Test, TheTimeIsNinetySecondsOverTheSpeedAndTheLineIsLaidOut)
{
    F.Rapidite = 6;
    Commence(Tirage(5, 12, MoinsAPlusB));
    // Durations are fractions of a day, hence 86400. Speed 6 gives 90 / 6 = 15 seconds, and the
    // first question of a run adds 15, so 30 in all.
    EXPECT_NEAR(F.DureeQuestion * 86400, 90.0 / 6 + 15, 1e-6);
    EXPECT_FLOAT_EQ(F.Nb[0].Left(), 0.27f * F.InnerWidth());
    for (int i = 1; i <= 4; ++i)
        EXPECT_FLOAT_EQ(F.Nb[i].Left(), F.Nb[i - 1].Left() + F.Nb[i - 1].Width() + 120 * F.Echelle) << i;
    EXPECT_EQ(F.ReponseBox.Left(), F.Nb[4].Left());
    EXPECT_EQ(F.LblEnonceQuestion.Caption(), u"Calcule la somme de ces deux nombres relatifs :");
}

TEST_F(Activite8Test, ASumOfTheSizeOfEitherOfTheTwoPreviousSumsIsRefused)
{
    Commence(Tirage(5, 12, AMoinsB));
    ASSERT_EQ(F.AttendueLue, u"-7");
    // 7 after – 7 is refused, and so is – 7 + 7 = 0.
    Prevoit(Successivement({Tirage(5, 12, MoinsAPlusB), Tirage(7, 7, MoinsAPlusB), Tirage(5, 12, MoinsAMoinsB)}));
    // A right answer goes straight on to a new question, so the next draws are already queued
    // here.
    fenetre.Repond(u"– 7");
    ASSERT_EQ(F.NbBonnes, 1);
    EXPECT_EQ(hasard.Remaining(), 0u);
    EXPECT_EQ(fenetre.Question(), u"– 5 – 12 =");
    // Only kept sums enter the memory: – 17 moves in, – 7 becomes the older entry, and the refused
    // 7 and 0 leave no trace.
    EXPECT_EQ(F.Precedent1, -17);
    EXPECT_EQ(F.Precedent2, -7);
    // Two questions on, 7 is still refused, and so is 17.
    Prevoit(Successivement({Tirage(5, 2, APlusB), Tirage(2, 15, APlusB), Tirage(1, 3, APlusB)}));
    // 5 + 2 = 7 meets the older – 7 and 2 + 15 = 17 meets the newer – 17, so two triples are spent
    // before 1 + 3 = 4 is kept.
    fenetre.Repond(u"– 17");
    ASSERT_EQ(F.NbBonnes, 2);
    EXPECT_EQ(hasard.Remaining(), 0u);
    EXPECT_EQ(fenetre.Question(), u"1 + 3 =");
    EXPECT_EQ(F.Precedent1, 4);
    EXPECT_EQ(F.Precedent2, -17);
}

struct CasCorrection {
    std::vector<float> r;
    std::u16string bonneReponse;
    std::vector<std::u16string> lignes;
    std::u16string dessin;  // the picture in words
};

TEST_F(Activite8Test, TheCorrectionReadsTheSumOnAThermometer)
{
    const std::u16string m(12, u' ');
    const CasCorrection cas[] = {
        {Tirage(5, 12, MoinsAPlusB),
         u"– 5 + 12 = 7",
         {u"Pour calculer  – 5 + 12   tu peux utiliser “le thermomètre” :", m + u"• Il fait – 5 °C ",
          m + u"• La température monte de 12 °C ", m + u"• Donc elle passe à  7 °C. ",
          u"Pour calculer  – 5 + 12   tu peux aussi utiliser “l'ascenseur” :",
          u"               Observe le dessin ci-contre."},
         u"Sur le dessin, l'ascenseur part de 0 et descend de 5 jusqu'à – 5. Puis il monte de 12 jusqu'à + 7. "
         u"La troisième flèche va de 0 à + 7 directement."},
        {Tirage(5, 12, MoinsAMoinsB),
         u"– 5 – 12 = – 17",
         {u"Pour calculer  – 5 – 12   tu peux utiliser “le thermomètre” :", m + u"• Il fait – 5 °C ",
          m + u"• La température baisse de 12 °C ", m + u"• Donc elle passe à  – 17 °C. ",
          u"Pour calculer  – 5 – 12   tu peux aussi utiliser “l'ascenseur” :",
          u"               Observe le dessin ci-contre."},
         u"Sur le dessin, l'ascenseur part de 0 et descend de 5 jusqu'à – 5. Puis il descend de 12 jusqu'à – 17. "
         u"La troisième flèche va de 0 à – 17 directement."},
        {Tirage(5, 12, AMoinsB),
         u"5 – 12 = – 7",
         {u"Pour calculer  5 – 12   tu peux utiliser “le thermomètre” :", m + u"• Il fait 5 °C ",
          m + u"• La température baisse de 12 °C ", m + u"• Donc elle passe à  – 7 °C. ",
          u"Pour calculer  5 – 12   tu peux aussi utiliser “l'ascenseur” :",
          u"               Observe le dessin ci-contre."},
         u"Sur le dessin, l'ascenseur part de 0 et monte de 5 jusqu'à + 5. Puis il descend de 12 jusqu'à – 7. "
         u"La troisième flèche va de 0 à – 7 directement."},
        {Tirage(5, 12, APlusB),
         u"5 + 12 = 17",
         {u"Pour calculer  5 + 12   tu peux utiliser “le thermomètre” :", m + u"• Il fait 5 °C ",
          m + u"• La température monte de 12 °C ", m + u"• Donc elle passe à  17 °C. ",
          u"Pour calculer  5 + 12   tu peux aussi utiliser “l'ascenseur” :",
          u"               Observe le dessin ci-contre."},
         u"Sur le dessin, l'ascenseur part de 0 et monte de 5 jusqu'à + 5. Puis il monte de 12 jusqu'à + 17. "
         u"La troisième flèche va de 0 à + 17 directement."},
    };
    for (const CasCorrection& c : cas) {
        SCOPED_TRACE(testing::Message() << "r = " << c.r[2]);
        Commence(c.r);
        // 3 is wrong for all four sums, and a wrong answer brings up the correction.
        fenetre.Repond(u"3");
        EXPECT_EQ(F.Nb[4].Caption(), u"3");
        EXPECT_TRUE(F.Nb[4].IsShown());
        EXPECT_EQ(F.BonneReponse.Caption(), c.bonneReponse);
        EXPECT_EQ(F.Commentaire.PrintedLines(), c.lignes);
        for (const auto& run : F.Commentaire.PrintedRuns()) EXPECT_EQ(run.colour, essai::couleur::TexteCorrection);
        EXPECT_TRUE(F.Dessin.IsShown());
        EXPECT_FALSE(F.Dessin.KeptDrawing());
        // Three dotted levels plus three arrows of three strokes each, a shaft and the two sides
        // of its head.
        EXPECT_EQ(F.Dessin.DrawnLines().size(), 12u);
        EXPECT_EQ(F.Dessin.AccessibleName(), c.dessin);
        // A pupil who listens hears the picture after the correction that points to it.
        const QString entendu = QAccessible::queryAccessibleInterface(F.Faux.Widget())->text(QAccessible::Name);
        EXPECT_TRUE(entendu.endsWith(QString::fromStdU16String(toolkit::SpokenText(c.dessin))))
            << entendu.toStdString();
        // It is described where the line points to it, once, and the pointer is not read.
        EXPECT_FALSE(entendu.contains(QStringLiteral("Observe le dessin"))) << entendu.toStdString();
        EXPECT_EQ(entendu.count(QStringLiteral("Sur le dessin")), 1) << entendu.toStdString();
    }
    // The next question hides the picture.
    Prevoit(Tirage(3, 1, APlusB));
    fenetre.Continue();
    EXPECT_FALSE(F.Dessin.IsShown());
}

enum class Cote { Gauche, Droite };

// x1 and x2 are the terms with their signs: 12 – 5 is 12 and -5. Labels and sides follow the order
// of the arrows: first term, second term, sum.
struct CasDessin {
    std::vector<float> r;
    float x1, x2;
    std::u16string etiquettes[3];
    Cote cotes[3];
};

TEST_F(Activite8Test, ThePictureHasItsArrowsHeadsAndLabelsWhereTheyBelong)
{
    const CasDessin cas[] = {
        {Tirage(5, 12, MoinsAPlusB), -5, 12, {u"– 5", u"+ 12", u"+ 7"}, {Cote::Gauche, Cote::Droite, Cote::Droite}},
        // The zero line at the top and three arrows down: labels 1 and 2 both on the left.
        {Tirage(5, 12, MoinsAMoinsB), -5, -12, {u"– 5", u"– 12", u"– 17"}, {Cote::Gauche, Cote::Gauche, Cote::Droite}},
        // Arrow 2 comes back down beside arrow 1: its label goes on the right.
        {Tirage(12, 5, AMoinsB), 12, -5, {u"+ 12", u"– 5", u"+ 7"}, {Cote::Gauche, Cote::Droite, Cote::Droite}},
    };
    for (const CasDessin& c : cas) {
        SCOPED_TRACE(testing::Message() << c.x1 << " + " << c.x2);
        Commence(c.r);
        fenetre.DemandeLeCorrige();
        const DrawingBox& D = F.Dessin;
        ASSERT_TRUE(D.IsShown());
        EXPECT_EQ(D.ForeColor(), essai::couleur::TexteCorrection);
        EXPECT_EQ(D.PenWidth(), 1);

        const float W = D.InnerWidth();
        const float H = D.InnerHeight();
        const float f = 0.045f * H;
        const float s = c.x1 + c.x2;
        // Whole pixels per unit. The levels 0, x1 and s lie |x1|, |x2| and |s| apart, so the
        // largest of these is the full span and must fit in nine tenths of the height. For – 5 +
        // 12 the span is 12; a height of 500 would give 450 / 12 = 37.5, cut to 37.
        const float t =
            static_cast<float>(PartieEntiere(0.9f * H / std::max({std::fabs(c.x1), std::fabs(c.x2), std::fabs(s)})));
        // The highest level becomes the top. For – 5 + 12 it is 7, so zero is drawn 7 units below
        // it and – 5 is drawn 12 below.
        const float haut = std::max({0.0f, c.x1, s});
        const auto y = [&](float v) { return f + (haut - v) * t; };
        // The highest value sits at the top margin, and nothing goes below nine tenths.
        EXPECT_FLOAT_EQ(std::min({y(0), y(c.x1), y(s)}), f);
        EXPECT_LE(std::max({y(0), y(c.x1), y(s)}), f + 0.9f * H + 0.01f);

        const auto& lignes = D.DrawnLines();
        ASSERT_EQ(lignes.size(), 12u);
        struct Niveau {
            float de, a, y;
            Rgb couleur;
        };
        // The zero line crosses the whole box. Each other level joins the two arrows that meet on
        // it and overshoots by 0.09 W: x1 runs from 0.18 W to 0.48 W.
        const Niveau niveaux[3] = {{0, W, y(0), {64, 64, 64}},
                                   {0.27f * W - 0.09f * W, 0.39f * W + 0.09f * W, y(c.x1), {128, 128, 128}},
                                   {0.39f * W - 0.09f * W, 0.72f * W + 0.09f * W, y(s), {128, 128, 128}}};
        for (int i = 0; i < 3; ++i) {
            const auto& l = lignes[static_cast<std::size_t>(i)];
            EXPECT_EQ(l.penStyle, PenStyle::Dotted) << i;
            EXPECT_EQ(l.penWidth, 1) << i;
            EXPECT_EQ(l.colour, niveaux[i].couleur) << i;
            EXPECT_FLOAT_EQ(l.x1, niveaux[i].de) << i;
            EXPECT_FLOAT_EQ(l.x2, niveaux[i].a) << i;
            EXPECT_FLOAT_EQ(l.y1, niveaux[i].y) << i;
            EXPECT_FLOAT_EQ(l.y2, niveaux[i].y) << i;
        }

        struct Fleche {
            float x, de, a;
            Rgb couleur;
        };
        // Arrow 2 starts where arrow 1 ends, and arrow 3 reaches the same end from zero: for – 5 +
        // 12, 0 to – 5, – 5 to 7, 0 to 7.
        const Fleche fleches[3] = {
            {0.27f * W, 0, c.x1, {0, 128, 255}}, {0.39f * W, c.x1, s, {0, 128, 128}}, {0.72f * W, 0, s, {0, 255, 64}}};
        const auto& runs = D.PrintedRuns();
        ASSERT_EQ(runs.size(), 3u);
        for (int n = 0; n < 3; ++n) {
            SCOPED_TRACE(testing::Message() << "arrow " << n + 1);
            const Fleche& fl = fleches[n];
            // The levels take indices 0 to 2, so the shafts are at 3, 6 and 9, each followed by
            // its two head strokes.
            const auto& corps = lignes[static_cast<std::size_t>(3 + 3 * n)];
            EXPECT_EQ(corps.penStyle, PenStyle::Solid);
            EXPECT_EQ(corps.penWidth, 2);
            EXPECT_EQ(corps.colour, fl.couleur);
            EXPECT_FLOAT_EQ(corps.x1, fl.x);
            EXPECT_FLOAT_EQ(corps.x2, fl.x);
            EXPECT_FLOAT_EQ(corps.y1, y(fl.de));
            EXPECT_FLOAT_EQ(corps.y2, y(fl.a));
            // The two strokes of the head leave the tip backwards, one on each side.
            const bool monte = fl.a > fl.de;
            // The offsets are added because either stroke may come first. Opposite sides cancel to
            // 0, while two strokes on one side would leave 0.3 f.
            float cotesDeLaTete = 0;
            for (int k = 1; k <= 2; ++k) {
                const auto& trait = lignes[static_cast<std::size_t>(3 + 3 * n + k)];
                EXPECT_EQ(trait.colour, fl.couleur);
                EXPECT_FLOAT_EQ(trait.x1, fl.x);
                EXPECT_FLOAT_EQ(trait.y1, y(fl.a));
                EXPECT_NEAR(std::fabs(trait.x2 - fl.x), 0.15f * f, 0.01f);
                // y grows downwards, so a rising arrow has its tip at the smaller y and its head
                // strokes go back towards larger values.
                EXPECT_NEAR(trait.y2 - trait.y1, monte ? 0.5f * f : -0.5f * f, 0.01f);
                cotesDeLaTete += trait.x2 - fl.x;
            }
            EXPECT_NEAR(cotesDeLaTete, 0, 0.01f);

            const auto& etiquette = runs[static_cast<std::size_t>(n)];
            EXPECT_EQ(etiquette.text, c.etiquettes[n]);
            EXPECT_EQ(etiquette.colour, essai::couleur::TexteCorrection);
            EXPECT_FLOAT_EQ(etiquette.top, (y(fl.de) + y(fl.a)) / 2 - D.TextHeight(u"|") / 2);
            const float blanc = D.TextWidth(u" ");
            if (c.cotes[n] == Cote::Gauche) {
                // Space and text are measured as one string, which leaves the width of the space
                // as a gap between the label and the shaft.
                EXPECT_FLOAT_EQ(etiquette.left, fl.x - D.TextWidth(u" " + etiquette.text));
                EXPECT_LT(etiquette.left + D.TextWidth(etiquette.text), fl.x);
            } else {
                EXPECT_FLOAT_EQ(etiquette.left, fl.x + blanc);
            }
        }
    }
}

TEST(Activite8Tirages, OverManyQuestionsNoSumIsZeroOrOfAPreviousSize)
{
    toolkit::SeededRandom hasard;
    essai::FenetreActivite fenetre{hasard};
    Tobrel::Form1& F = fenetre.F;
    F.ClicEtiMenu(Activite8);
    std::set<std::u16string> formes;
    for (int q = 0; q < 3000; ++q) {
        const int p1 = F.Precedent1;
        const int p2 = F.Precedent2;
        // A copy, because the new question writes into the history and the check below needs the
        // entry as it was before.
        const std::array<int, 100> avant = F.Historique;
        fenetre.horloge.AdvanceSeconds(7);
        F.NouvelleQuestion();

        const std::u16string& premier = F.Nb[0].Caption();
        const bool negatif = premier.rfind(u"– ", 0) == 0;
        const int a = negatif ? -ValeurEntiere(premier.substr(2)) : ValeurEntiere(premier);
        // 5 – 12 gives b = -12. Anything but “+” counts as minus here, so the next line has to
        // confirm that the operator is one of the two.
        const int b = (F.Nb[1].Caption() == u"+" ? 1 : -1) * ValeurEntiere(F.Nb[2].Caption());
        ASSERT_TRUE(F.Nb[1].Caption() == u"+" || F.Nb[1].Caption() == u"–");
        ASSERT_GE(std::abs(a), 1);
        ASSERT_LE(std::abs(a), 20);
        ASSERT_GE(std::abs(b), 1);
        ASSERT_LE(std::abs(b), 20);
        const int s = a + b;
        ASSERT_NE(s, 0) << q;
        ASSERT_NE(std::abs(s), std::abs(p1)) << q;
        ASSERT_NE(std::abs(s), std::abs(p2)) << q;
        ASSERT_EQ(F.AttendueLue, FormePlaine(static_cast<float>(s))) << q;
        ASSERT_EQ(F.Attendue, AfficheReponse(F.AttendueLue)) << q;
        // Sums run from -40 to 40. Negative ones map to 41 to 80, so the two signs share no entry
        // and the index stays below 100.
        const auto cle = static_cast<std::size_t>(s >= 0 ? s : 40 - s);
        ASSERT_EQ(avant[cle], 0) << q;
        ASSERT_EQ(F.Historique[cle], F.NbQuestions) << q;
        // Old entries must be cleared: there are only 80 possible sums, and 3000 questions would
        // run out of them if each one stayed refused.
        ASSERT_LE(std::count_if(F.Historique.begin(), F.Historique.end(), [](int v) { return v != 0; }), 29) << q;
        // Sign and operator together spell the form: “+”, “–”, “–+” or “––”.
        formes.insert(std::u16string(negatif ? u"–" : u"") + F.Nb[1].Caption());
    }
    EXPECT_EQ(formes.size(), 4u);
}

TEST(Activite8Partie, PlayedWithTheKeyboardFromTheMenuToTheAssessment)
{
    toolkit::SeededRandom hasard;
    essai::FenetreActivite fenetre{hasard};
    Tobrel::Form1& F = fenetre.F;
    fenetre.Tape(essai::touche::Menu(8));
    ASSERT_EQ(F.Activite, Activite8);
    // 2 replaces 1 when the sum is 1, so the answer is wrong in either case.
    fenetre.Repond(F.Attendue == u"1" ? u"2" : u"1");
    ASSERT_TRUE(F.Dessin.IsShown());
    fenetre.Continue();
    for (int bonnes = 0; bonnes < 16; ++bonnes) {
        ASSERT_TRUE(F.ReponseBox.IsShown()) << bonnes;
        fenetre.Repond(F.Attendue);
    }
    EXPECT_EQ(F.NbBonnes, 16);
    // The missed question counts as a question but not as a good answer: 16 + 1 = 17.
    EXPECT_EQ(F.NbQuestions, 17);
    EXPECT_TRUE(F.Fin.IsShown());
    fenetre.Tape(essai::touche::R);
    EXPECT_TRUE(F.Menu.IsShown());
}

}  // namespace
