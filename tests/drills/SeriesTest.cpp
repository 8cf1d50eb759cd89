#include <gtest/gtest.h>

#include <string>

#include "common/Duree.h"
#include "tests/drills/FenetreDeTest.h"

namespace {

struct Attendu {
    const char* programme;
    const Pivra::Serie& réglages;
    void (*procédure)(Pivra::Form1&);
    int N;
    std::u16string_view durée;
    std::u16string_view titre;
    std::u16string_view aide;
    std::u16string_view consigne;  // empty: no instruction line
    std::u16string_view départ;
    float facteur;
    bool gardeLeFocus;
    std::u16string_view exemple;
    std::u16string_view inconnue;  // what the red region of every question holds
};

using namespace Pivra;

const Attendu Séries[] = {
    {"Pivra5_03", Pivra5_03::Réglages, Pivra5_03::Données, 15, u"00:00:15", u"Relatifs (3) : addition",
     u"Taper C pour une exécution avec temps libre", u"",
     u"Tu auras 15 secondes pour répondre à chacune des 15 questions", 3.6f, false, u"(+3)+(+5)+(-2)=$R(+6)$", u"?"},
    {"Pivra5_04", Pivra5_04::Réglages, Pivra5_04::ListeQuestions, 15, u"00:00:15", u"Relatifs (4) : différence",
     u"Taper C pour une exécution en temps libre", u"",
     u"Tu auras 15 secondes pour répondre à chacune des 15 questions", 4.5f, false, u"(+7)-(+5)=$R(+2)$", u"?"},
    {"Pivra5_05", Pivra5_05::Réglages, Pivra5_05::Données, 8, u"00:00:20", u"Relatifs (5) : Simplification d'écriture",
     u"Taper C pour une exécution en temps libre", u"Écris le plus simplement possible cette somme, SANS LA CALCULER",
     u"Tu auras 20 secondes pour répondre à chacune des 8 questions", 4.5f, false, u"(+4)+(-5)=$R4-5$", u"?"},
    {"Pivra5_06", Pivra5_06::Réglages, Pivra5_06::Données, 8, u"00:00:25", u"Relatifs (6) : écriture non simplifiée",
     u"Taper C pour une exécution en temps libre", u"Écris cette somme sous sa forme non simplifiée, SANS LA CALCULER",
     u"Tu auras 25 secondes pour répondre à chacune des 8 questions", 4.5f, true, u"4+5=$R(+4)+(+5)$", u"?"},
    {"Pivra5_07", Pivra5_07::Réglages, Pivra5_07::Données, 8, u"00:00:25", u"Relatifs (7) : Égalité a+b=b+a",
     u"Taper C pour une exécution avec temps libre", u"Écris le deuxième membre de cette égalité, SANS LE CALCULER",
     u"Tu auras 25 secondes pour répondre à chacune des 8 questions", 4.5f, true, u"4+5=$R5+4$", u"?"},
    {"Pivra5_08", Pivra5_08::Réglages, Pivra5_08::Données, 15, u"00:00:15", u"Relatifs (8) : addition",
     u"Taper C pour exécution avec temps libre", u"", u"Tu auras 15 secondes pour répondre à chacune des 15 questions",
     4.5f, false, u"-2+8=$R6$", u"?"},
    {"Pivra5_09", Pivra5_09::Réglages, Pivra5_09::Données, 15, u"00:00:15", u"Relatifs (9) : addition",
     u"Taper C pour exécution avec temps libre", u"", u"Tu auras 15 secondes pour répondre à chacune des 15 questions",
     4.5f, false, u"-2+8-1=$R5$", u"?"},
    {"Pivra5_10", Pivra5_10::Réglages, Pivra5_10::Données, 15, u"00:00:15", u"Relatifs (10) : addition à trou",
     u"Taper C pour une exécution en temps libre", u"Indique la valeur du terme manquant de cette somme",
     u"Tu auras 15 secondes pour répondre à chacune des 15 questions", 4.5f, true, u"4$R-7$=-3", u"x"},
};

TEST(DrillSeries, EachProgramShowsItsOwnSeries)
{
    for (const Attendu& a : Séries) {
        SCOPED_TRACE(a.programme);
        EXPECT_EQ(a.réglages.ProcédureDonnées, a.procédure);
        EXPECT_EQ(a.réglages.ZoneGardeLeFocus, a.gardeLeFocus);
        FenetreDeTest test(a.réglages);
        const Form1& f = test.fenêtre;

        EXPECT_EQ(f.NbQuestionsSerie, a.N);
        EXPECT_DOUBLE_EQ(f.DureeQuestion, Duree(a.durée));
        EXPECT_EQ(f.NumQuestion, 0);
        ASSERT_EQ(f.Questions.size(), static_cast<std::size_t>(a.N + 2));
        EXPECT_EQ(f.Questions[0], a.exemple);
        EXPECT_EQ(f.Questions[static_cast<std::size_t>(a.N + 1)], u"  FIN  ");

        EXPECT_EQ(f.Label1.Caption(), u"Maths 5e");
        EXPECT_EQ(f.Label2.Caption(), a.titre);
        EXPECT_EQ(f.Label2.ToolTip(), a.aide);
        EXPECT_EQ(f.Label5.Caption(), a.départ);
        EXPECT_EQ(f.Label6.Caption(), u"de cette série. Clique ici pour commencer.");
        if (a.consigne.empty()) {
            EXPECT_EQ(f.Label7, nullptr);
        } else {
            ASSERT_NE(f.Label7, nullptr);
            EXPECT_EQ(f.Label7->Caption(), a.consigne);
        }
    }
}

TEST(DrillSeries, TheQuestionFontStartsAtTheHeadingSizeTimesTheSeriesFactor)
{
    for (const Attendu& a : Séries) {
        SCOPED_TRACE(a.programme);
        FenetreDeTest test(a.réglages);
        Form1& f = test.fenêtre;
        f.Label3.SetFontSize(8);  // small enough for every example to fit at its starting size
        f.PourAfficherQuestion(0);
        EXPECT_FLOAT_EQ(f.Picture1.FontSize(), 8 * a.facteur);
    }
}

// No answer is stored: the red region of a question only holds what is to be found.
TEST(DrillSeries, EveryQuestionHidesOneThingToFind)
{
    for (const Attendu& a : Séries) {
        SCOPED_TRACE(a.programme);
        FenetreDeTest test(a.réglages);
        const std::u16string région = u"$R" + std::u16string(a.inconnue) + u"$";
        for (int k = 1; k <= a.N; ++k) {
            const std::u16string& entrée = test.fenêtre.Questions[static_cast<std::size_t>(k)];
            SCOPED_TRACE(k);
            EXPECT_EQ(entrée.find(u"$R"), entrée.find(région));
            EXPECT_EQ(entrée.find(u"$R", entrée.find(région) + 1), std::u16string::npos);
            EXPECT_EQ(std::count(entrée.begin(), entrée.end(), u'$'), 2);
        }
    }
}

}  // namespace
