// SPDX-License-Identifier: GPL-3.0-or-later
// How long an activity lasts, at the default speed and number of good answers, for a pupil
// who answers every question right at the last moment: the right answer is typed and left
// in the box until the time runs out, which counts it as good. That is the longest a run
// without a wrong answer can take, and the figure the teacher's guide gives for planning a
// lesson; the guide's table is compared with what the window takes here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "tests/support/FenetreActivite.h"
#include "toolkit/Random.h"

namespace {

using essai::FenetreActivite;

// Types the expected answer as the pupil would: in activity 6 the units digit first, then
// the tens (the first two digits go in from the right), then the rest from the left.
void TapeLaBonneReponse(FenetreActivite& fenetre, int activite)
{
    Tobrel::Form1& F = fenetre.F;
    const std::u16string attendue = activite == 9 ? F.AttendueLue : F.Attendue;
    ASSERT_FALSE(attendue.empty());
    if (activite == 6) {
        std::u16string chiffres;
        for (char16_t c : attendue)
            if (c >= u'0' && c <= u'9') chiffres += c;
        ASSERT_GE(chiffres.size(), 3u);
        std::u16string ordre{chiffres[chiffres.size() - 1], chiffres[chiffres.size() - 2]};
        ordre += chiffres.substr(0, chiffres.size() - 2);
        fenetre.TapeTexte(ordre);
    } else {
        fenetre.TapeTexte(attendue);
    }
    if (activite != 6 && activite != 9) {
        ASSERT_EQ(F.ReponseBox.Text(), attendue) << "the answer typed whole";
    }
}

struct Seance {
    double secondes = 0;
    int questions = 0;
};

// From the menu key (past activity 6's worked example, which waits for the space bar) to
// the assessment, the clock ticking every 10 ms.
Seance DureeJusquAuBilan(int activite, double depart)
{
    toolkit::SeededRandom hasard(depart);
    FenetreActivite fenetre{hasard};
    Tobrel::Form1& F = fenetre.F;
    fenetre.horloge.Set(depart);
    fenetre.Tape(essai::touche::Menu(activite));
    if (activite == 6) fenetre.Tape(essai::touche::Espace);
    const double debut = fenetre.horloge.Now();
    for (int garde = 0; !F.Fin.IsShown() && garde < 100; ++garde) {
        if (!F.ReponseBox.IsShown()) {
            ADD_FAILURE() << "activity " << activite << ": no question and no assessment";
            break;
        }
        TapeLaBonneReponse(fenetre, activite);
        const int posees = F.NbQuestions;
        // Time out, verdict, the two-second pause and the next question, or the assessment.
        for (int t = 0; t < 20000 && F.NbQuestions == posees && !F.Fin.IsShown(); ++t) {
            fenetre.horloge.AdvanceMs(10);
            F.Timer1.Fire();
        }
        if (F.Faux.IsShown()) {
            ADD_FAILURE() << "activity " << activite << ": the answer left in the box was judged wrong";
            break;
        }
    }
    EXPECT_TRUE(F.Fin.IsShown()) << "activity " << activite << " did not end";
    EXPECT_EQ(F.NbBonnes, F.BonnesDemandees);
    EXPECT_EQ(F.NbQuestions, F.BonnesDemandees) << "every answer right";
    EXPECT_EQ(F.LabelTitreExo.ToolTip(), u"Ta réussite est de  100 %");
    return {(fenetre.horloge.Now() - debut) * 86400.0, F.NbQuestions};
}

// "5 min 41 s", as the guide writes a length, with no-break spaces.
std::string EnMinutes(double secondes)
{
    const long s = std::lround(secondes);
    std::ostringstream texte;
    texte << s / 60 << "\u00a0min\u00a0" << (s % 60 < 10 ? "0" : "") << s % 60 << "\u00a0s";
    return texte.str();
}

// The guide's figures: <td data-duree="N">…</td> per activity, "de … à …" where it varies.
std::map<int, std::string> DureesDuGuide()
{
    std::ifstream fichier(TOBREL_SOURCE_DIR "/docs/guide/guide-enseignant.html", std::ios::binary);
    std::ostringstream contenu;
    contenu << fichier.rdbuf();
    const std::string page = contenu.str();
    std::map<int, std::string> durees;
    const std::regex cellule(R"re(<td data-duree="(\d)">([^<]*)</td>)re");
    for (std::sregex_iterator i(page.begin(), page.end(), cellule), fin; i != fin; ++i)
        durees[std::stoi((*i)[1])] = (*i)[2];
    return durees;
}

TEST(DureeDesSeances, TheGuideGivesTheLengthOfEachActivityAsTheWindowTakesIt)
{
    const std::map<int, std::string> guide = DureesDuGuide();
    ASSERT_EQ(guide.size(), 9u) << "the guide's table of lengths (data-duree) is missing rows";
    for (int activite = 1; activite <= 9; ++activite) {
        SCOPED_TRACE(testing::Message() << "activity " << activite);
        // Activity 9 draws some calculations of four numbers, with more time, once half of
        // the good answers are given: its length depends on the draws. The others do not
        // depend on them when every answer is right.
        double plusCourte = 1e9, plusLongue = 0;
        const int essais = activite == 9 ? 40 : 2;
        for (int i = 0; i < essais; ++i) {
            const Seance s = DureeJusquAuBilan(activite, 46000.5 + i * 0.173);
            plusCourte = std::min(plusCourte, s.secondes);
            plusLongue = std::max(plusLongue, s.secondes);
        }
        if (activite != 9) {
            EXPECT_LT(plusLongue - plusCourte, 0.5) << "the length depends on the draws";
            EXPECT_EQ(guide.at(activite), EnMinutes(plusLongue));
        } else {
            // At most the seven questions asked after the ninth good answer have four
            // numbers and 6 s more: the shortest runs have none of them.
            const std::string attendu = "de " + EnMinutes(plusCourte) + " à " + EnMinutes(plusCourte + 7 * 6);
            EXPECT_EQ(guide.at(activite), attendu);
            EXPECT_LE(plusLongue, plusCourte + 7 * 6 + 0.5);
            EXPECT_GT(plusLongue, plusCourte + 5.5) << "no draw of four numbers in forty runs";
        }
    }
}

}  // namespace
