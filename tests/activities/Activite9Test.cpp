// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Activite9.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "activities/CalculsNumeriques.h"
#include "common/Duree.h"
#include "common/Entiers.h"
#include "shell/Form1.h"
#include "tests/support/Couleurs.h"
#include "tests/support/FenetreActivite.h"
#include "toolkit/Random.h"

namespace {

using essai::FenetreActivite;
using Tobrel::CalculDeSorte;
using Tobrel::CalculNumerique;

// These tests cover an activity on the order of operations, from the function that builds each
// kind of expression up to whole runs played in the window. Scripted random values fix the numbers
// and the kind of a question, and they must be queued before the step that draws it. A small
// evaluator written for the tests computes the displayed expressions independently, so results are
// not checked against the code that produced them. Seeded runs then confirm the limits on numbers,
// kinds and results over thousands of questions.
constexpr int Activite9 = 8;

// An evaluator of its own for the expressions the pupil reads: whole numbers, " + ",
// " – ", " × " and "( … )", with the usual priorities and additions and subtractions done
// from left to right.
class Evaluateur {
public:
    // Splits the whole text into tokens before any evaluation. Spaces are dropped, and a plain
    // hyphen throws because only the dash is accepted as minus, so an expression spelled with the
    // wrong sign makes the test fail.
    explicit Evaluateur(const std::u16string& texte)
    {
        for (std::size_t i = 0; i < texte.size(); ++i) {
            const char16_t c = texte[i];
            if (c == u' ') continue;
            if (c >= u'0' && c <= u'9') {
                int n = 0;
                while (i < texte.size() && texte[i] >= u'0' && texte[i] <= u'9') n = 10 * n + (texte[i++] - u'0');
                // The inner loop stops one place past the number and the for loop steps on again.
                // Without this step back, a sign written directly after a digit would be lost.
                --i;
                jetons_.push_back({u'n', n});
            } else if (c == u'+' || c == u'–' || c == u'×' || c == u'(' || c == u')') {
                jetons_.push_back({c, 0});
            } else {
                throw std::invalid_argument("unexpected character in an expression");
            }
        }
    }
    // Evaluation empties the token queue, so an object can be evaluated once; a second call would
    // throw for a missing number. Tokens left over, as in “3 4”, are an error too.
    int Valeur()
    {
        const int v = Somme();
        if (!jetons_.empty()) throw std::invalid_argument("text left after the expression");
        return v;
    }

private:
    struct Jeton {
        char16_t sorte;
        int valeur;
    };
    // Takes the front token only if it is of the wanted kind. Otherwise the queue is unchanged and
    // the caller can try another kind.
    bool Prend(char16_t sorte)
    {
        if (jetons_.empty() || jetons_.front().sorte != sorte) return false;
        jetons_.pop_front();
        return true;
    }
    // Applies each operator as soon as its right side is read, which gives the left-to-right
    // order: 16 – 9 – 4 is 7, then 3, and not 16 – 5 = 11.
    int Somme()
    {
        int v = Produit();
        for (;;) {
            if (Prend(u'+'))
                v += Produit();
            else if (Prend(u'–'))
                v -= Produit();
            else
                return v;
        }
    }
    // Collects the whole product before the sum sees it, which is how × gets its priority: in 3 +
    // 4 × 5 the sum adds 20.
    int Produit()
    {
        int v = Facteur();
        while (Prend(u'×')) v *= Facteur();
        return v;
    }
    // A parenthesis goes back to the sum level, so its content is reduced to one number before the
    // product around it continues: 3 × ( 4 + 5 ) multiplies 3 by 9.
    int Facteur()
    {
        if (Prend(u'(')) {
            const int v = Somme();
            if (!Prend(u')')) throw std::invalid_argument("unclosed parenthesis");
            return v;
        }
        if (jetons_.empty() || jetons_.front().sorte != u'n') throw std::invalid_argument("a number is missing");
        const int v = jetons_.front().valeur;
        jetons_.pop_front();
        return v;
    }
    std::deque<Jeton> jetons_;
};

// A new object for each call, since evaluating uses up the tokens.
int Evalue(const std::u16string& expression) { return Evaluateur(expression).Valeur(); }

// The pieces of a chain "E = step = R".
std::vector<std::u16string> Membres(const std::u16string& chaine)
{
    std::vector<std::u16string> membres;
    std::size_t debut = 0;
    // The separator is three characters long, with its spaces. “3 + 4 × 5 = 3 + 20 = 23” gives
    // three pieces, the last one added after the loop; a text without the separator gives one
    // piece.
    for (std::size_t egal = chaine.find(u" = "); egal != std::u16string::npos; egal = chaine.find(u" = ", debut)) {
        membres.push_back(chaine.substr(debut, egal - debut));
        debut = egal + 3;
    }
    membres.push_back(chaine.substr(debut));
    return membres;
}

// The main window with the activity's own object at hand, to read the reasoning it wrote.
struct Partie {
    // Members are initialised in the order of declaration: the window is built on this random
    // source, and the reference after it is taken from the window. Changing the order would use
    // objects that do not exist yet.
    toolkit::ScriptedRandom hasard;
    FenetreActivite fenetre{hasard};
    Tobrel::Form1& F = fenetre.F;
    // Does not own the activity. The unique_ptr is handed over in the constructor, and this
    // pointer only gives the tests a way to read the calculation.
    Tobrel::Activite9* activite = nullptr;

    Partie()
    {
        auto propre = std::make_unique<Tobrel::Activite9>();
        // Taken before the move, which leaves the unique_ptr empty.
        activite = propre.get();
        F.InscritActivite(Activite9, std::move(propre));
    }
    void Prevoit(const std::vector<float>& r)
    {
        for (float v : r) hasard.Append({v});
    }
    void Commence(const std::vector<float>& r)
    {
        Prevoit(r);
        F.ClicEtiMenu(Activite9);
    }
    const CalculNumerique& Calcul() const { return activite->Calcul(); }
};

// Random values of one question while the numbers go from 2 to 6 (m = 4): a, b, c, then
// the kind (nearest(25 × r)); r = 0.25, 0.5, 0.75 give 3, 4, 5.
const std::vector<float> Q_3_plus_4_fois_5{0.25f, 0.5f, 0.75f, 0.0f};              // kind 0
const std::vector<float> Q_3_fois_parenthese_4_plus_5{0.25f, 0.5f, 0.75f, 0.32f};  // kind 8
// The numbers drawn are 3, 5, 4, but the kind shows sums built from them: 5 + 4 = 9 and 3 + 9 + 4
// = 16, so that the result comes back to 3.
const std::vector<float> Q_16_moins_9_moins_4{0.25f, 0.75f, 0.5f, 0.84f};          // kind 21
const std::vector<float> Q_2_fois_3_moins_6{0.0f, 0.25f, 0.99f, 0.28f};            // kind 7, a × b = c
// Past nine good answers out of 16 (m = 8, nearest(31 × r)): 3, 4, 5, kind 27, then d = 6.
const std::vector<float> Q_3_fois_4_plus_5_fois_6{0.125f, 0.25f, 0.375f, 0.871f, 0.6f};

// The numbers are those given to the builder, which may change or exchange them before they appear
// in the expression. d is 0 for the kinds that use three numbers.
struct CasSorte {
    const char* nom;
    int sorte, a, b, c, d;
    std::u16string expression;
    int resultat;
    // -1 when the expression has parentheses, 0 when it has none.
    int parentheses;
    std::u16string premier, second, etapes;
};

TEST(CalculsNumeriques, EachKindWritesItsExpressionItsResultAndItsSteps)
{
    // Several rows pin the changes that keep a subtraction from going below zero. In kind 30 with
    // 4, 2, 3, 8, the products 4 × 2 – 3 × 8 would give – 16; exchanging b and c gives 4 × 3 – 2 ×
    // 8 = – 4, and exchanging a and d as well gives 8 × 3 – 2 × 4 = 16. In kind 31 equal products
    // are avoided: 2 × 6 – 4 × 3 becomes 2 × 6 – 4 × 2 = 4.
    const CasSorte cas[] = {
        {"a + b × c", 1, 3, 4, 5, 0, u"3 + 4 × 5", 23, 0, u"4 × 5", u"", u"3 + 4 × 5 = 3 + 20 = 23"},
        {"a × b + c", 3, 3, 4, 5, 0, u"3 × 4 + 5", 17, 0, u"3 × 4", u"", u"3 × 4 + 5 = 12 + 5 = 17"},
        {"s – b × c with s = a + bc", 5, 3, 4, 5, 0, u"23 – 4 × 5", 3, 0, u"4 × 5", u"", u"23 – 4 × 5 = 23 – 20 = 3"},
        {"kind 7 without change", 7, 6, 4, 5, 0, u"6 × 4 – 5", 19, 0, u"6 × 4", u"", u"6 × 4 – 5 = 24 – 5 = 19"},
        {"kind 7: a = 10 becomes 9", 7, 10, 4, 5, 0, u"9 × 4 – 5", 31, 0, u"9 × 4", u"", u"9 × 4 – 5 = 36 – 5 = 31"},
        {"kind 7: b = 10 becomes 9", 7, 3, 10, 5, 0, u"3 × 9 – 5", 22, 0, u"3 × 9", u"", u"3 × 9 – 5 = 27 – 5 = 22"},
        {"kind 7: b = 10 becomes 8 when c = 9", 7, 3, 10, 9, 0, u"3 × 8 – 9", 15, 0, u"3 × 8", u"",
         u"3 × 8 – 9 = 24 – 9 = 15"},
        {"kind 7: a product below c gives 8 × 9 – 7", 7, 2, 3, 7, 0, u"8 × 9 – 7", 65, 0, u"8 × 9", u"",
         u"8 × 9 – 7 = 72 – 7 = 65"},
        {"kind 7: a = 10 and b = 9 become equal", 7, 10, 9, 4, 0, u"9 × 9 – 4", 77, 0, u"9 × 9", u"",
         u"9 × 9 – 4 = 81 – 4 = 77"},
        {"kind 7: a product equal to c gives 0", 7, 2, 3, 6, 0, u"2 × 3 – 6", 0, 0, u"2 × 3", u"",
         u"2 × 3 – 6 = 6 – 6 = 0"},
        {"a × ( b + c )", 9, 3, 4, 5, 0, u"3 × ( 4 + 5 )", 27, -1, u"4 + 5", u"", u"3 × ( 4 + 5 ) = 3 × 9 = 27"},
        {"( a + b ) × c", 11, 3, 4, 5, 0, u"( 3 + 4 ) × 5", 35, -1, u"3 + 4", u"", u"( 3 + 4 ) × 5 = 7 × 5 = 35"},
        {"s – ( b + c ) with s = a + b + c", 14, 3, 4, 5, 0, u"12 – ( 4 + 5 )", 3, -1, u"4 + 5", u"",
         u"12 – ( 4 + 5 ) = 12 – 9 = 3"},
        {"s – ( u – c ) with u = b + c", 15, 3, 4, 5, 0, u"12 – ( 9 – 5 )", 8, -1, u"9 – 5", u"",
         u"12 – ( 9 – 5 ) = 12 – 4 = 8"},
        {"c × ( v – b ) with v = a + b", 19, 3, 4, 5, 0, u"5 × ( 7 – 4 )", 15, -1, u"7 – 4", u"",
         u"5 × ( 7 – 4 ) = 5 × 3 = 15"},
        {"s – u – c, b and c already in order", 20, 3, 5, 4, 0, u"16 – 9 – 4", 3, 0, u"", u"",
         u"16 – 9 – 4 = 7 – 4 = 3"},
        {"s – u – c, b and c exchanged", 22, 3, 4, 5, 0, u"16 – 9 – 4", 3, 0, u"", u"", u"16 – 9 – 4 = 7 – 4 = 3"},
        {"s – b + c, b and c exchanged", 24, 3, 4, 5, 0, u"12 – 5 + 4", 11, 0, u"", u"", u"12 – 5 + 4 = 7 + 4 = 11"},
        {"s – b + c, b and c in order", 25, 2, 9, 6, 0, u"17 – 9 + 6", 14, 0, u"", u"", u"17 – 9 + 6 = 8 + 6 = 14"},
        {"a × b + c × d", 27, 3, 4, 5, 6, u"3 × 4 + 5 × 6", 42, 0, u"3 × 4", u"5 × 6", u"3 × 4 + 5 × 6 = 12 + 30 = 42"},
        {"a × b – c × d, in order", 29, 9, 7, 4, 3, u"9 × 7 – 4 × 3", 51, 0, u"9 × 7", u"4 × 3",
         u"9 × 7 – 4 × 3 = 63 – 12 = 51"},
        {"a × b – c × d, b and c then a and d exchanged", 30, 4, 2, 3, 8, u"8 × 3 – 2 × 4", 16, 0, u"8 × 3", u"2 × 4",
         u"8 × 3 – 2 × 4 = 24 – 8 = 16"},
        {"a × b – c × d, equal products: d goes down by one", 31, 2, 6, 4, 3, u"2 × 6 – 4 × 2", 4, 0, u"2 × 6",
         u"4 × 2", u"2 × 6 – 4 × 2 = 12 – 8 = 4"},
    };
    for (const CasSorte& c : cas) {
        SCOPED_TRACE(c.nom);
        const CalculNumerique calcul = CalculDeSorte(c.sorte, c.a, c.b, c.c, c.d);
        EXPECT_EQ(calcul.Expression, c.expression);
        EXPECT_EQ(calcul.Resultat, c.resultat);
        EXPECT_EQ(calcul.AvecParentheses, c.parentheses);
        EXPECT_EQ(calcul.PremierCalcul, c.premier);
        EXPECT_EQ(calcul.SecondCalcul, c.second);
        // The joining word appears only when there are two products to name.
        EXPECT_EQ(calcul.LiaisonCalculs, c.second.empty() ? u"" : u"  et  ");
        EXPECT_EQ(calcul.EtapesCalcul, c.etapes);
        // Checks the expression independently of the table, so a wrong expected result typed above
        // would show up here too.
        EXPECT_EQ(Evalue(calcul.Expression), calcul.Resultat);
    }
}

TEST(CalculsNumeriques, EveryKindOfAGroupSaysTheSameSentenceOnPriorities)
{
    struct Cas {
        int premiere, derniere;
        std::u16string explication;
    };
    // The ranges follow one another from 0 to 31 without a gap. The \r marks a line break in the
    // printed reasoning, and its place differs from one sentence to another, so it is part of what
    // is compared.
    const Cas cas[] = {
        {0, 2, u"donc la multiplication\ra priorité sur l'addition et tu dois commencer par calculer "},
        {3, 3, u"donc la multiplication\ra priorité sur l'addition et tu commences par calculer "},
        {4, 7, u"donc la multiplication a\rpriorité sur la soustraction et tu dois commencer par calculer "},
        {8, 19, u"\rdonc tu dois commencer par calculer "},
        {20, 25, u"et pas de priorité\rdonc tu dois effectuer les calculs dans l'ordre d'écriture."},
        {26, 28,
         u"donc la multiplication\ra priorité sur l'addition et tu dois commencer par calculer les produits \r"},
        {29, 31,
         u"donc la multiplication a\rpriorité sur la soustraction et tu dois commencer par calculer les produits \r"},
    };
    for (const Cas& c : cas)
        for (int k = c.premiere; k <= c.derniere; ++k)
            EXPECT_EQ(CalculDeSorte(k, 3, 4, 5, 6).ExplicationPriorite, c.explication) << k;
}

struct CasCorrection {
    const char* nom;
    std::vector<float> r;
    std::u16string bonneReponse;
    std::vector<std::u16string> lignes;
};

TEST(Activite9Correction, TheReasoningIsPrintedUnderConduiteDesCalculs)
{
    // The four-number case starts on another question, then goes past nine good answers.
    const std::vector<float> avant{0.0f, 0.75f, 0.5f, 0.0f};
    const CasCorrection cas[] = {
        {"3 + 4 × 5",
         Q_3_plus_4_fois_5,
         u"3 + 4 × 5 = 23",
         {u"Conduite des calculs", u"Dans  3 + 4 × 5  il n'y a pas de parenthèses, donc la multiplication",
          u"a priorité sur l'addition et tu dois commencer par calculer 4 × 5", u"",
          u"D'où le calcul :          3 + 4 × 5 = 3 + 20 = 23"}},
        {"3 × ( 4 + 5 )",
         Q_3_fois_parenthese_4_plus_5,
         u"3 × ( 4 + 5 ) = 27",
         {u"Conduite des calculs", u"Dans  3 × ( 4 + 5 )  le calcul entre parenthèses a la priorité,",
          u"donc tu dois commencer par calculer 4 + 5", u"", u"D'où le calcul :          3 × ( 4 + 5 ) = 3 × 9 = 27"}},
        {"16 – 9 – 4",
         Q_16_moins_9_moins_4,
         u"16 – 9 – 4 = 3",
         {u"Conduite des calculs", u"Dans  16 – 9 – 4  il n'y a pas de parenthèses, et pas de priorité",
          u"donc tu dois effectuer les calculs dans l'ordre d'écriture.", u"",
          u"D'où le calcul :          16 – 9 – 4 = 7 – 4 = 3"}},
        {"3 × 4 + 5 × 6",
         Q_3_fois_4_plus_5_fois_6,
         u"3 × 4 + 5 × 6 = 42",
         {u"Conduite des calculs", u"Dans  3 × 4 + 5 × 6  il n'y a pas de parenthèses, donc la multiplication",
          u"a priorité sur l'addition et tu dois commencer par calculer les produits ", u"3 × 4  et  5 × 6", u"",
          u"D'où le calcul :          3 × 4 + 5 × 6 = 12 + 30 = 42"}},
    };
    for (const CasCorrection& c : cas) {
        SCOPED_TRACE(c.nom);
        Partie partie;
        Tobrel::Form1& F = partie.F;
        // Five values mean a question with four numbers, which cannot be the first of a run
        // because it needs more than half of the good answers.
        if (c.r.size() == 5) {
            partie.Commence(avant);
            // Set after the run has started and before the next draw, which reads it: 9 good
            // answers out of 16 open the kinds with four numbers.
            F.NbBonnes = 9;
            partie.Prevoit(c.r);
            F.NouvelleQuestion();
        } else {
            partie.Commence(c.r);
        }
        ASSERT_EQ(partie.hasard.Remaining(), 0u);
        // 1 is wrong in all four cases (23, 27, 3 and 42), so the correction appears.
        partie.fenetre.Repond(u"1");

        EXPECT_EQ(F.Faux.Caption(), u"Tu n'as pas donné la bonne réponse :");
        EXPECT_EQ(partie.fenetre.Question(), partie.Calcul().Expression + u" = 1");
        EXPECT_TRUE(F.BonneReponse.IsShown());
        EXPECT_EQ(F.BonneReponse.Caption(), c.bonneReponse);
        EXPECT_EQ(partie.fenetre.Correction(), c.lignes);

        // The title alone is underlined, and the reasoning starts a little below it.
        const auto& runs = F.Commentaire.PrintedRuns();
        ASSERT_GE(runs.size(), 2u);
        EXPECT_EQ(runs[0].top, 0.0f);
        EXPECT_FLOAT_EQ(runs[1].top, F.Commentaire.TextHeight(u"") + 45 * F.Echelle);
        EXPECT_EQ(runs[1].left, 0.0f);
        EXPECT_EQ(runs[0].text, u"Conduite des calculs");
        EXPECT_TRUE(runs[0].font.underline) << "the title \"Conduite des calculs\" is underlined";
        for (std::size_t i = 1; i < runs.size(); ++i)
            EXPECT_FALSE(runs[i].font.underline) << "the reasoning after the title is not underlined: " << i;
        for (const auto& run : runs) {
            EXPECT_EQ(run.colour, essai::couleur::TexteCorrection) << "the correction is in RGB(0, 0, 64)";
            EXPECT_FALSE(run.font.bold);
            EXPECT_FALSE(run.font.italic);
            EXPECT_EQ(run.font.size, runs[0].font.size) << "one size for the title and the reasoning";
        }
        // Underlining is switched off again after the title; left on, it would carry over to later
        // text.
        EXPECT_FALSE(F.Commentaire.GetFont().underline);
    }
}

TEST(Activite9Correction, AfterTheEndKeyTheQuestionShowsAQuestionMarkAndTheSameReasoning)
{
    Partie partie;
    partie.Commence(Q_16_moins_9_moins_4);
    partie.fenetre.DemandeLeCorrige();
    Tobrel::Form1& F = partie.F;
    EXPECT_EQ(F.Faux.Caption(), u"Tu as demandé le corrigé par la touche Fin.");
    // No answer was typed, so a question mark stands in its place after the equals sign.
    EXPECT_EQ(partie.fenetre.Question(), u"16 – 9 – 4 = ?");
    EXPECT_EQ(F.BonneReponse.Caption(), u"16 – 9 – 4 = 3");
    const std::vector<std::u16string> lignes = partie.fenetre.Correction();
    ASSERT_EQ(lignes.size(), 5u);
    EXPECT_EQ(lignes[4], u"D'où le calcul :          16 – 9 – 4 = 7 – 4 = 3");
}

TEST(Activite9Reponses, ATyped0IsRightWhenTheProductEqualsTheNumberTakenAway)
{
    for (const std::u16string reponse : {u"0", u"00"}) {
        SCOPED_TRACE(std::string(reponse.begin(), reponse.end()));
        Partie partie;
        Tobrel::Form1& F = partie.F;
        // One good answer ends the run, so what it left on screen stays there.
        F.EtiMenu[Activite9].SetTag(u"1");
        partie.Commence(Q_2_fois_3_moins_6);
        ASSERT_EQ(F.Nb[0].Caption(), u"2 × 3 – 6");
        ASSERT_EQ(F.AttendueLue, u"0");
        // Both spellings count as 0. The check on the question below shows that “00” stays as
        // typed and is not rewritten.
        partie.fenetre.Repond(reponse);
        EXPECT_EQ(F.NbBonnes, 1);
        EXPECT_TRUE(F.Fin.IsShown());
        EXPECT_EQ(partie.fenetre.Question(), u"2 × 3 – 6 = " + reponse);
        // The typed text is its own display form: no note on simplifying it.
        EXPECT_EQ(F.Attendue, reponse);
        EXPECT_FALSE(F.Commentaire.IsShown());
    }
}

TEST(Activite9Question, TheQuestionLineIsTheExpressionAndTheAnswerBoxAfterTheEqualsSign)
{
    Partie partie;
    Tobrel::Form1& F = partie.F;
    partie.Commence(Q_3_fois_parenthese_4_plus_5);
    EXPECT_EQ(F.LblEnonceQuestion.Caption(), u"Calcule directement (sans justifier) :");
    EXPECT_FLOAT_EQ(F.Nb[0].Left(), 0.25f * F.InnerWidth());
    EXPECT_EQ(F.Nb[0].Caption(), u"3 × ( 4 + 5 )");
    EXPECT_EQ(F.Nb[1].Caption(), u"=");
    EXPECT_EQ(F.Nb[2].Caption(), u"");
    for (int i = 1; i <= 2; ++i)
        EXPECT_FLOAT_EQ(F.Nb[i].Left(), F.Nb[i - 1].Left() + F.Nb[i - 1].Width() + 120 * F.Echelle) << i;
    // The answer box lies over the empty caption after the equals sign, so the typed answer
    // continues the line.
    EXPECT_EQ(F.ReponseBox.Left(), F.Nb[2].Left());
    for (int i = 0; i <= 2; ++i) EXPECT_TRUE(F.Nb[i].IsShown()) << i;
    for (int i = 3; i <= 5; ++i) EXPECT_FALSE(F.Nb[i].IsShown()) << i;
    EXPECT_TRUE(F.ReponseBox.IsShown());
    EXPECT_EQ(F.AttendueLue, u"27");
    // The good-answer line is ready before any answer.
    EXPECT_EQ(F.BonneReponse.Caption(), u"3 × ( 4 + 5 ) = 27");
    EXPECT_FALSE(F.BonneReponse.IsShown());
}

TEST(Activite9Question, TheTimeIsNineteenSecondsAtSpeedFiveAndTwentyFiveWithFourNumbers)
{
    struct Cas {
        int rapidite;
        int nbBonnes;
        std::vector<float> r;
        double secondes;
    };
    // The time is inversely proportional to the speed: 95 / speed seconds for three numbers and
    // 125 / speed for four, so speed 5 gives 19 and 25, and speed 10 gives 9.5.
    const Cas cas[] = {
        {5, 0, Q_3_plus_4_fois_5, 19},        {1, 0, Q_3_plus_4_fois_5, 95},         {10, 0, Q_3_plus_4_fois_5, 9.5},
        {5, 9, Q_3_fois_4_plus_5_fois_6, 25}, {1, 9, Q_3_fois_4_plus_5_fois_6, 125},
    };
    for (const Cas& c : cas) {
        Partie partie;
        Tobrel::Form1& F = partie.F;
        F.Rapidite = c.rapidite;
        F.BonnesDemandees = 16;
        F.NbBonnes = c.nbBonnes;
        partie.Prevoit(c.r);
        const int reseeds = partie.hasard.Reseeds();
        // Called directly, without starting a run, so the extra time of a first question is not
        // added and the base duration can be compared alone.
        partie.activite->PrepareQuestion(F);
        EXPECT_NEAR(F.DureeQuestion, c.secondes * UneSeconde, 1e-12) << c.rapidite << " " << c.nbBonnes;
        // The draws start again from the clock once the time is set.
        EXPECT_EQ(partie.hasard.Reseeds(), reseeds + 1);
        EXPECT_EQ(partie.hasard.Remaining(), 0u);
    }
    // The first question of a run gets its extra 15 seconds on top.
    Partie partie;
    partie.Commence(Q_3_plus_4_fois_5);
    EXPECT_NEAR(partie.F.DureeQuestion, 34 * UneSeconde, 1e-12);
}

TEST(Activite9Tirage, TheNumbersGoUpTo6BeforeTheFirstGoodAnswerAndUpTo10After)
{
    Partie partie;
    Tobrel::Form1& F = partie.F;
    // r = 0.99 gives nearest(3.96) + 2 = 6, then nearest(7.92) + 2 = 10.
    partie.Commence({0.99f, 0.0f, 0.5f, 0.0f});
    EXPECT_EQ(F.Nb[0].Caption(), u"6 + 2 × 4");
    // The same first value now gives 10 because a good answer widens the range. The last value
    // draws kind 1 (25 × 0.04), since kind 0 was used just before and would be refused.
    partie.Prevoit({0.99f, 0.0f, 0.5f, 0.04f});
    partie.fenetre.Repond(u"14");
    ASSERT_EQ(F.NbBonnes, 1);
    EXPECT_EQ(partie.hasard.Remaining(), 0u);
    EXPECT_EQ(F.Nb[0].Caption(), u"10 + 2 × 6");
}

TEST(Activite9Tirage, EqualNumbersAndAFirstNumberEqualToARecentSumAreDrawnAgain)
{
    Partie partie;
    Tobrel::Form1& F = partie.F;
    // Set before the run starts; the draws below are refused only because starting the activity
    // leaves these two values in place.
    F.Precedent1 = 3;
    F.Precedent2 = 5;
    partie.Commence({
        0.5f, 0.5f, 0.75f,   // 4, 4, 5: two equal numbers
        0.5f, 0.75f, 0.5f,   // 4, 5, 4
        0.25f, 0.5f, 0.75f,  // a = 3, the sum of the last question
        0.75f, 0.5f, 0.0f,   // a = 5, the sum of the one before
        0.99f, 0.5f, 0.75f,  // 6, 4, 5 is kept
        0.0f,                // kind 0
    });
    EXPECT_EQ(partie.hasard.Remaining(), 0u);
    EXPECT_EQ(F.Nb[0].Caption(), u"6 + 4 × 5");
    // The remembered sum is that of the first two numbers, 6 + 4 = 10, and not the value of the
    // expression, which is 26. The earlier 3 moves to the older place and 5 drops out.
    EXPECT_EQ(F.Precedent2, 3);
    EXPECT_EQ(F.Precedent1, 10);
}

TEST(Activite9Tirage, TheLastThreeKindsAreRefusedAndRememberedAcrossRuns)
{
    Partie partie;
    Tobrel::Form1& F = partie.F;
    // Kinds 0, 8, 21 are drawn one after the other.
    partie.Commence(Q_3_plus_4_fois_5);
    // Asking for the correction adds no good answer, so the numbers stay in the range 2 to 6 and
    // the scripted values keep their meaning.
    partie.fenetre.DemandeLeCorrige();
    partie.Prevoit({0.0f, 0.5f, 0.75f, 0.32f});
    partie.fenetre.Continue();
    partie.fenetre.DemandeLeCorrige();
    partie.Prevoit({0.0f, 0.75f, 0.5f, 0.84f});
    partie.fenetre.Continue();
    // The last three kinds are kept as text in these tags, newest first, with a space before the
    // number.
    EXPECT_EQ(F.Nb[1].Tag(), u" 21");
    EXPECT_EQ(F.Nb[2].Tag(), u" 8");
    EXPECT_EQ(F.Nb[3].Tag(), u" 0");

    // Back to the menu and into the activity again: 21, 8 and 0 are still refused.
    partie.fenetre.Tape(essai::touche::Echap);
    ASSERT_TRUE(F.Menu.IsShown());
    // 4, 2, 5 are drawn once, then the kind alone is drawn again: 0.84, 0.32 and 0.0 give 21, 8
    // and 0, all refused, and 0.04 gives kind 1.
    partie.Prevoit({0.5f, 0.0f, 0.75f, 0.84f, 0.32f, 0.0f, 0.04f});
    partie.fenetre.Tape(essai::touche::Menu(9));
    EXPECT_EQ(partie.hasard.Remaining(), 0u);
    EXPECT_EQ(F.Nb[0].Caption(), u"4 + 2 × 5");
    EXPECT_EQ(F.Nb[1].Tag(), u" 1");
    EXPECT_EQ(F.Nb[2].Tag(), u" 21");
    EXPECT_EQ(F.Nb[3].Tag(), u" 8");

    // Kind 0 left the memory with that question.
    partie.fenetre.DemandeLeCorrige();
    partie.Prevoit({0.0f, 0.75f, 0.99f, 0.0f});
    partie.fenetre.Continue();
    EXPECT_EQ(partie.hasard.Remaining(), 0u);
    EXPECT_EQ(F.Nb[0].Caption(), u"2 + 5 × 6");
}

TEST(Activite9Tirage, TheKindsOfFourNumbersComeOnlyPastHalfOfTheGoodAnswers)
{
    struct Cas {
        int demandees, bonnes;
        int sorte;  // drawn with r = 0.999
    };
    // p = nearest(16 × good / required) must reach 9.
    const Cas cas[] = {{16, 8, 25}, {16, 9, 31}, {10, 5, 25}, {10, 6, 31}, {32, 17, 25}, {32, 18, 31}};
    // The tie matters: 17 good answers of 32 give 8.5, which rounds to the even 8 and stays at
    // kind 25, while 18 give 9 and reach 31. With 6 of 10, 9.6 rounds to 10.
    for (const Cas& c : cas) {
        Partie partie;
        Tobrel::Form1& F = partie.F;
        F.BonnesDemandees = c.demandees;
        F.NbBonnes = c.bonnes;
        partie.Prevoit({0.125f, 0.25f, 0.375f, 0.999f, 0.6f});
        partie.activite->PrepareQuestion(F);
        EXPECT_EQ(F.Nb[1].Tag(), EntierAvecBlanc(c.sorte)) << c.demandees << " " << c.bonnes;
        // The fifth value is for the fourth number, so it stays in the queue when the kind needs
        // only three.
        EXPECT_EQ(partie.hasard.Remaining(), c.sorte == 31 ? 0u : 1u);
    }
}

TEST(Activite9Tirage, TheFourthNumberDiffersFromTheOtherThree)
{
    Partie partie;
    Tobrel::Form1& F = partie.F;
    F.BonnesDemandees = 16;
    F.NbBonnes = 9;
    // d = 3, 4, 5 are refused, then d = 8.
    partie.Prevoit({0.125f, 0.25f, 0.375f, 0.871f, 0.0f, 0.2f, 0.4f, 0.99f});
    // Only the fourth number is drawn again; 3, 4, 5 and the kind stay, which is why the queue
    // holds three refused values and one good one after them.
    partie.activite->PrepareQuestion(F);
    EXPECT_EQ(partie.hasard.Remaining(), 0u);
    EXPECT_EQ(F.Nb[0].Caption(), u"3 × 4 + 5 × 8");
}

// Over many seeded questions at every stage of a run: the result is the value of the
// expression with the usual priorities, never negative, below 200, and the chain of steps
// goes from the expression to the result through a step of the same value.
TEST(Activite9Tirage, OverManyDrawsEveryResultIsTheValueOfItsExpression)
{
    toolkit::SeededRandom hasard;
    FenetreActivite fenetre{hasard};
    auto propre = std::make_unique<Tobrel::Activite9>();
    // Bound to the object itself before ownership moves, so it stays usable while the window holds
    // the activity.
    const Tobrel::Activite9& activite = *propre;
    fenetre.F.InscritActivite(Activite9, std::move(propre));
    Tobrel::Form1& F = fenetre.F;
    F.ClicEtiMenu(Activite9);
    // The stage p computed below divides by 16, so another number of required answers would make
    // its limit wrong.
    ASSERT_EQ(F.BonnesDemandees, 16);

    std::vector<int> sortesVues(Tobrel::DerniereSorte + 1, 0);
    std::vector<int> dernieres;
    for (int q = 0; q < 4000; ++q) {
        // Goes through the stages 0 to 15 of a run. A count of 16 would equal the required number,
        // so 15 takes its place.
        F.NbBonnes = q % 17 == 16 ? 15 : q % 17;
        // The draws restart from the clock at each question, so time has to move for successive
        // questions not to start from the same moment.
        fenetre.horloge.AdvanceSeconds(3);
        F.NouvelleQuestion();

        ASSERT_TRUE(F.Nb[1].Tag().size() >= 2 && F.Nb[1].Tag()[0] == u' ') << q;
        const int sorte = ValeurEntiere(F.Nb[1].Tag().substr(1));
        ++sortesVues[static_cast<std::size_t>(sorte)];
        // Rounds to nearest with ties to even, like the rule being checked. Up to 8 the kinds stop
        // at 25; from 9 on they go up to 31.
        const int p = static_cast<int>(std::nearbyint(16.0 * F.NbBonnes / 16));
        ASSERT_LE(sorte, p <= 8 ? 25 : 31) << q;
        // Compared before the new kind is added, against a window of three: a kind may come back
        // at the fourth question after it.
        for (int d : dernieres) ASSERT_NE(sorte, d) << q;
        dernieres.push_back(sorte);
        if (dernieres.size() > 3) dernieres.erase(dernieres.begin());

        const std::u16string expression = F.Nb[0].Caption();
        const int resultat = Evalue(expression);
        ASSERT_GE(resultat, 0) << q;
        ASSERT_LT(resultat, 200) << q;
        ASSERT_EQ(F.AttendueLue, EntierSansBlanc(resultat)) << q;
        ASSERT_EQ(F.BonneReponse.Caption(), expression + u" = " + F.AttendueLue) << q;

        const std::vector<std::u16string> membres = Membres(activite.Calcul().EtapesCalcul);
        ASSERT_EQ(membres.size(), 3u) << q;
        ASSERT_EQ(membres[0], expression) << q;
        // The intermediate step must have the same value as the whole expression, so a slip in the
        // written reasoning is caught even when the final number is right.
        ASSERT_EQ(Evalue(membres[1]), resultat) << q;
        ASSERT_EQ(membres[2], F.AttendueLue) << q;
        ASSERT_EQ(activite.Calcul().AvecParentheses, expression.find(u'(') != std::u16string::npos ? -1 : 0) << q;
    }
    // Without this, a kind that is no longer drawn would go unnoticed, as the checks above only
    // see the kinds that appear.
    for (int k = 0; k <= Tobrel::DerniereSorte; ++k) EXPECT_GT(sortesVues[static_cast<std::size_t>(k)], 0) << k;
}

// Before the first good answer the three numbers go from 2 to 6, after it up to 10, and the
// kinds that show them as drawn show three different numbers.
TEST(Activite9Tirage, OverManyDrawsTheShownNumbersKeepToTheirSizes)
{
    toolkit::SeededRandom hasard;
    FenetreActivite fenetre{hasard};
    Tobrel::Form1& F = fenetre.F;
    F.ClicEtiMenu(Activite9);
    for (int q = 0; q < 2000; ++q) {
        F.NbBonnes = q % 2;
        fenetre.horloge.AdvanceSeconds(3);
        F.NouvelleQuestion();
        const int sorte = ValeurEntiere(F.Nb[1].Tag().substr(1));
        // Kinds 0 to 3 and 8 to 11 show a, b and c as drawn. Others show sums made from them, such
        // as 16 – 9 – 4 from 3, 5, 4, or adjusted numbers, so the limits below would not apply.
        if (!(sorte <= 3 || (sorte >= 8 && sorte <= 11))) continue;
        std::vector<int> nombres;
        const std::u16string e = F.Nb[0].Caption();
        for (std::size_t i = 0; i < e.size(); ++i) {
            if (e[i] < u'0' || e[i] > u'9') continue;
            // Reads the number at the start of the remaining text; the loop after it skips its
            // digits, so that 10 is not counted again as 0.
            nombres.push_back(ValeurEntiere(e.substr(i)));
            while (i < e.size() && e[i] >= u'0' && e[i] <= u'9') ++i;
        }
        ASSERT_EQ(nombres.size(), 3u) << q;
        for (int n : nombres) {
            ASSERT_GE(n, 2) << q;
            ASSERT_LE(n, F.NbBonnes == 0 ? 6 : 10) << q;
        }
        ASSERT_TRUE(nombres[0] != nombres[1] && nombres[0] != nombres[2] && nombres[1] != nombres[2]) << q;
    }
}

TEST(Activite9Partie, SixteenGoodAnswersTypedOnTheKeyboardReachTheAssessment)
{
    toolkit::SeededRandom hasard;
    FenetreActivite fenetre{hasard};
    Tobrel::Form1& F = fenetre.F;
    fenetre.Tape(essai::touche::Menu(9));
    ASSERT_EQ(F.Activite, Activite9);
    for (int n = 0; n < 16; ++n) {
        ASSERT_TRUE(F.ReponseBox.IsShown()) << n;
        fenetre.horloge.AdvanceSeconds(1);
        // A right answer brings the next question at once, so the expected text is read again in
        // each round.
        fenetre.Repond(F.AttendueLue);
    }
    EXPECT_EQ(F.NbBonnes, 16);
    EXPECT_TRUE(F.Fin.IsShown());
    EXPECT_FALSE(F.ReponseBox.IsShown());
}

}  // namespace
