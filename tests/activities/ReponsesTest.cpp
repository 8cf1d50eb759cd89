// SPDX-License-Identifier: GPL-3.0-or-later
// The answers each activity accepts: any writing that reads as the expected number is right,
// with the note that it could be simpler when it is not written as expected.

#include <gtest/gtest.h>

#include <QString>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/FenetreActivite.h"
#include "toolkit/Random.h"

namespace {

constexpr const char16_t* Note = u"Ta réponse est juste, mais tu pouvais la simplifier :";

// Starts activity n on the question that the values r draw, with nothing in memory that the
// draws avoid; after the worked example of activity 6, and after a good answer, which draws
// the next question at once, the same question is ready again.
void PoseLaQuestion(essai::FenetreActivite& fenetre, toolkit::ScriptedRandom& hasard, int n,
                    const std::vector<float>& r)
{
    Tobrel::Form1& F = fenetre.F;
    const auto oublie = [&] {
        F.Precedent1 = F.Precedent2 = 0;
        F.Historique.fill(0);
        for (int i = 1; i <= 3; ++i) F.Nb[i].SetTag(u"");
        for (float v : r) hasard.Append({v});
    };
    F.Nombre1 = F.Nombre2 = 0;
    oublie();
    fenetre.Tape(essai::touche::Menu(n));
    if (n == 6) {
        oublie();
        fenetre.Tape(essai::touche::Espace);
    }
    ASSERT_EQ(hasard.Remaining(), 0u);
    oublie();
    F.Commentaire.Clear();
}

// Sends the answer typed.
void Envoie(essai::FenetreActivite& fenetre)
{
    try {
        fenetre.Tape(essai::touche::Entree);
    } catch (const std::out_of_range&) {
        ADD_FAILURE() << "the next question could not be drawn again";
    }
}

TEST(ReponsesDesActivites, AWritingOfTheExpectedNumberIsRightAndTheNoteSaysWhenItWasNotTheSimplest)
{
    struct Cas {
        int activite;
        std::vector<float> r;  // the question
        const char16_t* tape;  // the keys, in the order they are pressed
        bool juste;
        bool note;
    };
    const std::vector<float> a1{0.093f, 0.2f, 0.6f, 0.9f};      // 1,5 + 1,6 = 3,1
    const std::vector<float> a2{0.072f, 0.0f, 0.9f};            // 3 × 5 = 15, and 3 × … = 15
    const std::vector<float> a4{0.7f, 0.9f, 0.4f};              // 0,7 × 800 = 560
    const std::vector<float> a5{0.407f, 0.063f};                // 4,7 × 100 = 470
    const std::vector<float> a6{0.5f, 0.2f, 0.9f, 0.7f};        // 7 × 628 = 4396
    const std::vector<float> a7{0.166f, 0.938f};                // 9 dixièmes = 0,9
    const std::vector<float> a8{0.2f, 0.55f, 0.5f};             // – 5 – 12 = – 17
    const std::vector<float> a9{0.126f, 0.876f, 0.376f, 0.0f};  // 3 + 6 × 4 = 27
    const Cas cas[] = {
        {1, a1, u"3,1", true, false},  {1, a1, u"3,10", true, true},   {1, a1, u"03,1", true, true},
        {1, a1, u"31", false, false},  {1, a1, u"3,01", false, false}, {2, a2, u"15", true, false},
        {2, a2, u"015", true, true},   {2, a2, u"16", false, false},   {3, a2, u"5", true, false},
        {3, a2, u"05", true, true},    {3, a2, u"15", false, false},   {4, a4, u"560", true, false},
        {4, a4, u"560,0", true, true}, {4, a4, u"56", false, false},   {4, a4, u"5600", false, false},
        {5, a5, u"470", true, false},  {5, a5, u"470,00", true, true}, {5, a5, u"47", false, false},
        {6, a6, u"6943", true, false}, {6, a6, u"6942", false, false}, {7, a7, u"0,9", true, false},
        {7, a7, u"0,90", true, true},  {7, a7, u"9", false, false},    {8, a8, u"–17", true, false},
        {8, a8, u"17", false, false},  {9, a9, u"27", true, false},    {9, a9, u"027", true, false},
        {9, a9, u"28", false, false},
    };
    toolkit::ScriptedRandom hasard;
    essai::FenetreActivite fenetre{hasard};
    Tobrel::Form1& F = fenetre.F;
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "activity " << c.activite << ", "
                                        << QString::fromStdU16String(c.tape).toStdString()
                                        << (c.juste ? " is right" : " is wrong") << (c.note ? " with the note" : ""));
        PoseLaQuestion(fenetre, hasard, c.activite, c.r);
        if (testing::Test::HasFatalFailure()) return;
        const int bonnes = F.NbBonnes;
        fenetre.TapeTexte(c.tape);
        Envoie(fenetre);
        EXPECT_EQ(F.NbBonnes, bonnes + (c.juste ? 1 : 0)) << "counted as good";
        const std::vector<std::u16string> correction = fenetre.Correction();
        const bool avecNote = !correction.empty() && correction.front() == Note;
        EXPECT_EQ(avecNote, c.note) << "the note that the answer could be simpler";
        while (hasard.Remaining() > 0) hasard.Next();
        F.AfficheMenu();
    }
}

// In class a relative number is written in brackets, ( – 4 ) + ( + 3 ), and pupils answer the
// same way. Every activity takes the brackets and the sign from the keys: an answer in
// brackets is typed whole, its closing bracket too, and it is the number they enclose.
TEST(ReponsesDesActivites, AnAnswerInBracketsIsTheNumberTheyEncloseWithTheNoteWhenItIsRight)
{
    struct Cas {
        int activite;
        std::vector<float> r;  // the question
        const char16_t* tape;  // the keys, in the order they are pressed, as the box shows them
        bool juste;
        const char16_t* egalite;  // the second line of the note, or nothing without the note
    };
    const std::vector<float> a1{0.093f, 0.2f, 0.6f, 0.9f};      // 1,5 + 1,6 = 3,1
    const std::vector<float> a2{0.072f, 0.0f, 0.9f};            // 3 × 5 = 15, and 3 × … = 15
    const std::vector<float> a4{0.7f, 0.9f, 0.4f};              // 0,7 × 800 = 560
    const std::vector<float> a5{0.407f, 0.063f};                // 4,7 × 100 = 470
    const std::vector<float> a6{0.143f, 0.111f, 0.5f, 0.0f};    // 2 × 315 = 630
    const std::vector<float> a7{0.166f, 0.938f};                // 9 dixièmes = 0,9
    const std::vector<float> a8{0.2f, 0.55f, 0.5f};             // – 5 – 12 = – 17
    const std::vector<float> a8b{0.16f, 0.1f, 0.2f};            // – 4 + 3 = – 1
    const std::vector<float> a9{0.126f, 0.876f, 0.376f, 0.0f};  // 3 + 6 × 4 = 27
    const Cas cas[] = {
        {1, a1, u"( 3,1 )", true, u"( 3,1 ) = 3,1"},
        {1, a1, u"( 3,10 )", true, u"( 3,10 ) = 3,1"},
        {1, a1, u"( 3,2 )", false, nullptr},
        {2, a2, u"( 15 )", true, u"( 15 ) = 15"},
        {2, a2, u"( 16 )", false, nullptr},
        {3, a2, u"( 5 )", true, u"( 5 ) = 5"},
        {3, a2, u"( 6 )", false, nullptr},
        {4, a4, u"( 560 )", true, u"( 560 ) = 560"},
        {4, a4, u"( 56 )", false, nullptr},
        {5, a5, u"( 470 )", true, u"( 470 ) = 470"},
        {5, a5, u"( 47 )", false, nullptr},
        {6, a6, u"( 630 )", true, u"( 630 ) = 630"},
        {6, a6, u"( 360 )", false, nullptr},
        {7, a7, u"( 0,9 )", true, u"( 0,9 ) = 0,9"},
        {7, a7, u"( 0,09 )", false, nullptr},
        {8, a8b, u"( – 1 )", true, u"( – 1 ) = – 1"},
        {8, a8b, u"( 1 )", false, nullptr},
        {8, a8, u"( – 17 )", true, u"( – 17 ) = – 17"},
        {8, a8, u"( 17 )", false, nullptr},
        {8, a8, u"( – 7 )", false, nullptr},
        // Brackets that enclose no whole number are no writing of one.
        {8, a8, u"( – 17", false, nullptr},
        // Activity 9 takes the answer as written for its expected form: never a note.
        {9, a9, u"( 27 )", true, nullptr},
        {9, a9, u"( 28 )", false, nullptr},
    };
    toolkit::ScriptedRandom hasard;
    essai::FenetreActivite fenetre{hasard};
    Tobrel::Form1& F = fenetre.F;
    for (const Cas& c : cas) {
        const std::u16string tape = c.tape;
        SCOPED_TRACE(testing::Message() << "activity " << c.activite << ", "
                                        << QString::fromStdU16String(tape).toStdString()
                                        << (c.juste ? " is right" : " is wrong"));
        PoseLaQuestion(fenetre, hasard, c.activite, c.r);
        if (testing::Test::HasFatalFailure()) return;
        const int bonnes = F.NbBonnes;
        fenetre.TapeTexte(tape);
        EXPECT_EQ(F.ReponseBox.Text(), tape) << "the answer typed whole";
        const std::u16string envoyee = F.Saisie;
        Envoie(fenetre);
        EXPECT_EQ(F.NbBonnes, bonnes + (c.juste ? 1 : 0)) << "counted as good";
        const std::vector<std::u16string> correction = fenetre.Correction();
        if (c.egalite != nullptr) {
            ASSERT_GE(correction.size(), 3u);
            EXPECT_EQ(correction[0], Note);
            EXPECT_EQ(correction[2], c.egalite);
        } else {
            EXPECT_TRUE(correction.empty() || correction.front() != Note) << "no note";
        }
        if (!c.juste) {
            // The question shows the answer as typed, brackets and all.
            EXPECT_NE(fenetre.Question().find(envoyee), std::u16string::npos)
                << QString::fromStdU16String(fenetre.Question()).toStdString();
        }
        while (hasard.Remaining() > 0) hasard.Next();
        F.AfficheMenu();
    }
}

}  // namespace
