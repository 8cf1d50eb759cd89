// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Duree.h"
#include "tests/drills/FenetreDeTest.h"

namespace {

// Checks the eight drill series against a table that writes out what each one must show. A row
// pairs a series' settings with the expected texts, timing, font factor, focus rule and example,
// and every test walks the whole table, naming the program in its failure messages. Most tests
// open a window on the settings, so they check what the pupil gets after loading and not just the
// stored values. A change to the number of questions, the duration or a caption of a series has to
// be made in its row too.
struct Attendu {
    const char* programme;
    const Pivra::Serie& reglages;
    void (*procedure)(Pivra::Form1&);
    int N;
    std::u16string_view duree;
    std::u16string_view titre;
    std::u16string_view aide;
    std::u16string_view consigne;  // empty: no instruction line
    std::u16string_view depart;
    float facteur;
    bool gardeLeFocus;
    std::u16string_view exemple;
    std::u16string_view inconnue;  // what the red region of every question holds
};

using namespace Pivra;

// Texts are compared to the letter, and the series don't share one wording: the C hint says "avec
// temps libre" in some and "en temps libre" in others, and two of them leave out "une". A row
// copied for a new series therefore needs each text checked.
const Attendu Series[] = {
    {"Pivra5_03", Pivra5_03::Reglages, Pivra5_03::Donnees, 15, u"00:00:15", u"Relatifs (3) : addition",
     u"Taper C pour une exécution avec temps libre", u"",
     u"Tu auras 15 secondes pour répondre à chacune des 15 questions", 3.6f, false, u"(+3)+(+5)+(-2)=$R(+6)$", u"?"},
    {"Pivra5_04", Pivra5_04::Reglages, Pivra5_04::ListeQuestions, 15, u"00:00:15", u"Relatifs (4) : différence",
     u"Taper C pour une exécution en temps libre", u"",
     u"Tu auras 15 secondes pour répondre à chacune des 15 questions", 4.5f, false, u"(+7)-(+5)=$R(+2)$", u"?"},
    {"Pivra5_05", Pivra5_05::Reglages, Pivra5_05::Donnees, 8, u"00:00:20", u"Relatifs (5) : Simplification d'écriture",
     u"Taper C pour une exécution en temps libre", u"Écris le plus simplement possible cette somme, SANS LA CALCULER",
     u"Tu auras 20 secondes pour répondre à chacune des 8 questions", 4.5f, false, u"(+4)+(-5)=$R4-5$", u"?"},
    {"Pivra5_06", Pivra5_06::Reglages, Pivra5_06::Donnees, 8, u"00:00:25", u"Relatifs (6) : écriture non simplifiée",
     u"Taper C pour une exécution en temps libre", u"Écris cette somme sous sa forme non simplifiée, SANS LA CALCULER",
     u"Tu auras 25 secondes pour répondre à chacune des 8 questions", 4.5f, true, u"4+5=$R(+4)+(+5)$", u"?"},
    {"Pivra5_07", Pivra5_07::Reglages, Pivra5_07::Donnees, 8, u"00:00:25", u"Relatifs (7) : Égalité a+b=b+a",
     u"Taper C pour une exécution avec temps libre", u"Écris le deuxième membre de cette égalité, SANS LE CALCULER",
     u"Tu auras 25 secondes pour répondre à chacune des 8 questions", 4.5f, true, u"4+5=$R5+4$", u"?"},
    {"Pivra5_08", Pivra5_08::Reglages, Pivra5_08::Donnees, 15, u"00:00:15", u"Relatifs (8) : addition",
     u"Taper C pour exécution avec temps libre", u"", u"Tu auras 15 secondes pour répondre à chacune des 15 questions",
     4.5f, false, u"-2+8=$R6$", u"?"},
    {"Pivra5_09", Pivra5_09::Reglages, Pivra5_09::Donnees, 15, u"00:00:15", u"Relatifs (9) : addition",
     u"Taper C pour exécution avec temps libre", u"", u"Tu auras 15 secondes pour répondre à chacune des 15 questions",
     4.5f, false, u"-2+8-1=$R5$", u"?"},
    {"Pivra5_10", Pivra5_10::Reglages, Pivra5_10::Donnees, 15, u"00:00:15", u"Relatifs (10) : addition à trou",
     u"Taper C pour une exécution en temps libre", u"Indique la valeur du terme manquant de cette somme",
     u"Tu auras 15 secondes pour répondre à chacune des 15 questions", 4.5f, true, u"4$R-7$=-3", u"x"},
};

TEST(DrillSeries, EachProgramShowsItsOwnSeries)
{
    for (const Attendu& a : Series) {
        SCOPED_TRACE(a.programme);
        // Compares function addresses, so a series wired to the questions of another is caught
        // even if both have the same number of them.
        EXPECT_EQ(a.reglages.ProcedureDonnees, a.procedure);
        EXPECT_EQ(a.reglages.ZoneGardeLeFocus, a.gardeLeFocus);
        FenetreDeTest test(a.reglages);
        const Form1& f = test.fenetre;

        EXPECT_EQ(f.NbQuestionsSerie, a.N);
        EXPECT_DOUBLE_EQ(f.DureeQuestion, Duree(a.duree));
        EXPECT_EQ(f.NumQuestion, 0);
        // Slot 0 holds the example, slots 1 to N the questions and slot N + 1 the end mark. A
        // series of 8 thus has 10 entries, with the end mark in slot 9. The check is an ASSERT
        // because the lines below index both ends.
        ASSERT_EQ(f.Questions.size(), static_cast<std::size_t>(a.N + 2));
        EXPECT_EQ(f.Questions[0], a.exemple);
        EXPECT_EQ(f.Questions[static_cast<std::size_t>(a.N + 1)], u"  FIN  ");

        EXPECT_EQ(f.Label1.Caption(), u"Maths 5e");
        EXPECT_EQ(f.Label2.Caption(), a.titre);
        EXPECT_EQ(f.Label2.ToolTip(), a.aide);
        EXPECT_EQ(f.Label5.Caption(), a.depart);
        EXPECT_EQ(f.Label6.Caption(), u"de cette série. Clique ici pour commencer.");
        if (a.consigne.empty()) {
            // A series without an instruction has no label at all, not an empty one, so other code
            // must test the pointer before using it.
            EXPECT_EQ(f.Label7, nullptr);
        } else {
            ASSERT_NE(f.Label7, nullptr);
            EXPECT_EQ(f.Label7->Caption(), a.consigne);
        }
    }
}

TEST(DrillSeries, TheQuestionFontStartsAtTheHeadingSizeTimesTheSeriesFactor)
{
    for (const Attendu& a : Series) {
        SCOPED_TRACE(a.programme);
        FenetreDeTest test(a.reglages);
        Form1& f = test.fenetre;
        f.Label3.SetFontSize(8);  // small enough for every example to fit at its starting size
        // Loading has already drawn the example from the original heading size, so it must be
        // drawn again for the new one to count. From a heading of 8 the first series starts at 8 *
        // 3.6 = 28.8 and the others at 8 * 4.5 = 36.
        f.PourAfficherQuestion(0);
        EXPECT_FLOAT_EQ(f.Picture1.FontSize(), 8 * a.facteur);
    }
}

// No answer is stored: the red region of a question only holds what is to be found.
TEST(DrillSeries, EveryQuestionHidesOneThingToFind)
{
    for (const Attendu& a : Series) {
        SCOPED_TRACE(a.programme);
        FenetreDeTest test(a.reglages);
        const std::u16string region = u"$R" + std::u16string(a.inconnue) + u"$";
        // Slot 0 is skipped because the example does show its answer in red, and the end mark
        // after slot N has no region.
        for (int k = 1; k <= a.N; ++k) {
            const std::u16string& entree = test.fenetre.Questions[static_cast<std::size_t>(k)];
            SCOPED_TRACE(k);
            // The first "$R" must open the expected region, and a search starting one character
            // later must find no other. For "3+$Rx$=8" both searches here give position 2, the
            // next starts at 3 and finds nothing, and the two "$" are the marks of that one
            // region.
            EXPECT_EQ(entree.find(u"$R"), entree.find(region));
            EXPECT_EQ(entree.find(u"$R", entree.find(region) + 1), std::u16string::npos);
            EXPECT_EQ(std::count(entree.begin(), entree.end(), u'$'), 2);
        }
    }
}

}  // namespace

namespace {

// The menu entries show a series' description beside its title: three of the titles say
// only "addition", so each description must tell its series apart from the seven others.
TEST(DrillSeries, EachSeriesSaysWhatItPractisesInWordsOfItsOwn)
{
    std::vector<std::u16string_view> vues;
    for (const Attendu& a : Series) {
        SCOPED_TRACE(a.programme);
        EXPECT_FALSE(a.reglages.Description.empty());
        // Each description is compared with those already seen, which covers every pair once: 28
        // comparisons for the eight series.
        for (std::u16string_view autre : vues) EXPECT_NE(a.reglages.Description, autre);
        vues.push_back(a.reglages.Description);
    }
}

}  // namespace
