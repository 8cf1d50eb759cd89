// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tests/shell/Fenetre.h"
#include "tests/support/Couleurs.h"

using essai::Chiffre;
using essai::Fenetre;
using essai::Touche;
namespace vk = toolkit::vk;

namespace {

// Checks the main window through an activity's life: the menu, the start, good and wrong answers,
// the time limit, the pause, the speed, the example and the limits of size and count. The tests
// send key releases and clicks to a real form, then read its public controls and counters. Time
// comes from a manual clock, so pauses are measured as differences between two readings and nobody
// waits. A test has to start an activity, mostly with key 49, before it can answer, and a wrong
// answer needs four seconds and then space before the next question.
class Form1Test : public testing::Test, protected Fenetre {};

TEST_F(Form1Test, AfterLoadingTheMenuIsOnShow)
{
    EXPECT_TRUE(F.Menu.IsShown());
    // -1 means that no activity is running; the activities themselves count from 0.
    EXPECT_EQ(F.Activite, -1);
    EXPECT_FALSE(F.LblEnonceQuestion.IsShown());
    EXPECT_FALSE(F.ReponseBox.IsShown());
    EXPECT_EQ(F.LabelTitreExo.Caption(), u" Au menu ...");
    EXPECT_EQ(F.FormPrete, 1);
    EXPECT_EQ(F.Rapidite, 5);
    EXPECT_EQ(F.Width(), F.ScreenWidth());
    EXPECT_EQ(F.Height(), F.ScreenHeight() - 15);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(F.Barre[i].IsShown());
    // The number of good answers asked for by default: 10 for the first six activities, 16 for the
    // last three.
    const int attendus[9] = {10, 10, 10, 10, 10, 10, 16, 16, 16};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(F.BonnesParActivite[static_cast<std::size_t>(i)], attendus[i]);
}

TEST_F(Form1Test, ADigitKeyStartsTheActivityWithOrWithoutShift)
{
    Tape(Touche(49));
    EXPECT_EQ(F.Activite, 0);
    EXPECT_FALSE(F.Menu.IsShown());
    EXPECT_TRUE(F.LblEnonceQuestion.IsShown());
    EXPECT_EQ(F.LblEnonceQuestion.Caption(), u"Calcule la somme de ces deux nombres décimaux :");
    EXPECT_EQ(F.LabelTitreExo.Caption(), u"Somme de deux nombres décimaux");
    EXPECT_EQ(F.LabelTitreExo.ToolTip(), u"Tu as 10 bonnes réponses à donner");
    EXPECT_EQ(F.Rapide[2].ToolTip(), u"Une pause est possible (touche Pause)");
    EXPECT_TRUE(F.ReponseBox.IsShown());
    EXPECT_TRUE(F.Label1.IsShown());
    EXPECT_EQ(F.Label1.Caption(), u"Donne ta réponse puis tape la touche Entrée");
    EXPECT_EQ(F.ReponseBox.MaxLength(), 6);
    EXPECT_EQ(F.NbQuestions, 1);
    EXPECT_TRUE(F.Timer1.IsRunning());
    EXPECT_EQ(F.Timer1.Interval(), 200);
    EXPECT_EQ(F.EtiMenu[0].ForeColor(), essai::couleur::Bleu);

    // Escape goes back to the menu between the starts, so each kind of digit key is tried from the
    // same screen.
    Tape(Touche(vk::Escape));
    EXPECT_TRUE(F.Menu.IsShown());
    Tape(Chiffre(1));  // the shifted key of a French keyboard
    EXPECT_EQ(F.Activite, 0);
    Tape(Touche(vk::Escape));
    Tape(Touche(97));  // keypad 1
    EXPECT_EQ(F.Activite, 0);
}

TEST_F(Form1Test, AnEntryWithoutItsActivityStartsNothing)
{
    // Key 50 is the digit 2, whose entry has index 1. Fenetre registers activities at 0 and 5
    // only, so the window has nothing to start and stays on the menu.
    Tape(Touche(50));
    EXPECT_TRUE(F.Menu.IsShown());
    EXPECT_EQ(F.Activite, -1);
}

TEST_F(Form1Test, EscapeAbandonsTheActivityAndOnTheMenuEndsTheProgram)
{
    Tape(Touche(49));
    Repond(u"5");  // a good answer, then the next question after the pause
    ASSERT_EQ(F.NbBonnes, 1);
    Tape(Touche(vk::Escape));
    EXPECT_TRUE(F.Menu.IsShown());
    EXPECT_EQ(F.NbQuestions, 0);
    EXPECT_EQ(F.NbBonnes, 0);
    EXPECT_FALSE(F.Timer1.IsRunning());
    EXPECT_FALSE(F.HasEnded());
    // A click on the entry starts the activity as its digit does. The question count begins again
    // at 1, and the good answer of the abandoned run leaves no trace in Historique.
    F.EtiMenu[0].Click();
    EXPECT_EQ(F.NbQuestions, 1);
    EXPECT_EQ(F.Historique, (std::array<int, 100>{}));
    // The first Escape leaves the activity for the menu; the second, on the menu, ends the
    // program.
    Tape(Touche(vk::Escape));
    Tape(Touche(vk::Escape));
    EXPECT_TRUE(F.HasEnded());
}

TEST_F(Form1Test, TheFirstTwoQuestionsGetExtraTime)
{
    Tape(Touche(49));
    // Addition asks for 30 s at speed 5. The window adds 15 s to the first question and 8 s to the
    // second, giving 45 and 38, and nothing to the third.
    EXPECT_NEAR(Secondes(F.DureeQuestion), 45, 1e-6);
    Repond(u"5");
    EXPECT_NEAR(Secondes(F.DureeQuestion), 38, 1e-6);
    EXPECT_EQ(hasard.Reseeds(), 2);  // the draws start again from the clock for each question
    Repond(u"5");
    EXPECT_NEAR(Secondes(F.DureeQuestion), 30, 1e-6);
}

TEST_F(Form1Test, AGoodAnswerMovesTheBarsPraisesAndGoesOnAfterTwoSeconds)
{
    Tape(Touche(49));
    const double avant = horloge.Now();
    Repond(u"5");
    // The tolerance is just over one 200 ms interval of the timer.
    EXPECT_NEAR(Secondes(horloge.Now() - avant), 2.0, 0.21);  // the pause, without sleeping
    EXPECT_EQ(F.NbBonnes, 1);
    EXPECT_EQ(F.NbQuestions, 2);
    EXPECT_FALSE(F.Bravo.IsShown());  // the next question hides it
    // Progress counts good answers against those asked for, here 1 of 10. The score counts them
    // against the questions put, here 1 of 1, so its bar is already full.
    EXPECT_FLOAT_EQ(F.Progression.Width(), F.Barre[0].InnerWidth() / 10);
    EXPECT_FLOAT_EQ(F.Score.Width(), F.Barre[2].InnerWidth());
    EXPECT_EQ(F.LabelTitreExo.ToolTip(), u"Il te reste 9 bonnes réponses à donner");
    EXPECT_TRUE(F.ReponseBox.IsShown());
    EXPECT_EQ(F.EnAttente, 0);
}

TEST_F(Form1Test, ARightAnswerNotInItsSimplestFormGetsTheNoteAndFourSeconds)
{
    // This has to come before the start, because PrepareQuestion copies it into the form. The form
    // reads ".5" but displays "0,5", the text the note gives as the simplest form.
    addition->attendue = u".5";
    Tape(Touche(49));
    const double avant = horloge.Now();
    Repond(u"0,50");
    // Four seconds, against two for a plain good answer, leave time to read the note.
    EXPECT_NEAR(Secondes(horloge.Now() - avant), 4.0, 0.41);
    EXPECT_EQ(F.NbBonnes, 1);
    // The note stays in the box after the next question hides it.
    const std::vector<std::u16string> lignes{u"Ta réponse est juste, mais tu pouvais la simplifier :", u"",
                                             u"0,50 = 0,5", u"", u"Prépare-toi pour une nouvelle question ..."};
    EXPECT_EQ(F.Commentaire.PrintedLines(), lignes);
    // Each line is centred within 80 % of the box.
    const auto& premiere = F.Commentaire.PrintedRuns()[0];
    // For example, a line half as wide as the box starts at 0.15 of its width: (0.8 - 0.5) / 2.
    EXPECT_FLOAT_EQ(premiere.left, (0.8f * F.Commentaire.InnerWidth() - F.Commentaire.TextWidth(premiere.text)) / 2);
}

TEST_F(Form1Test, AWrongAnswerShowsTheCorrectionThenWaitsFourSecondsThenSpace)
{
    Tape(Touche(49));
    Repond(u"6");
    EXPECT_EQ(F.NbBonnes, 0);
    EXPECT_TRUE(F.Faux.IsShown());
    EXPECT_EQ(F.Faux.Caption(), u"Tu n'as pas donné la bonne réponse :");
    EXPECT_EQ(F.Faux.ForeColor(), essai::couleur::RougeFonce);
    EXPECT_EQ(F.BonneReponse.Caption(), u"2 + 3 = 5");
    EXPECT_TRUE(F.BonneReponse.IsShown());
    EXPECT_EQ(F.BonneReponse.ForeColor(), essai::couleur::RougeReponse) << "the good answer is shown in RGB(192, 0, 0)";
    EXPECT_EQ(F.Commentaire.ForeColor(), essai::couleur::TexteCorrection)
        << "the correction is printed in RGB(0, 0, 64)";
    // RecopieReponse puts the pupil's own answer at the end of the question line, so it stays
    // visible next to the good one.
    EXPECT_EQ(F.Nb[4].Caption(), u"6");
    EXPECT_TRUE(F.Vu.IsShown());
    EXPECT_TRUE(F.Commentaire.IsShown());
    EXPECT_EQ(F.Commentaire.PrintedLines(), std::vector<std::u16string>{u"La bonne réponse est 5"});
    // No good answer out of one question leaves nothing to show in the score bar.
    EXPECT_FALSE(F.Score.IsShown());
    // -1 while the correction waits for the pupil; it is 0 again once a question is running.
    EXPECT_EQ(F.EnAttente, -1);

    Tape(Touche(vk::Space));  // too early: the hint is not there yet
    EXPECT_EQ(F.NbQuestions, 1);
    // Attends moves in steps of 200 ms. Nineteen of them make 3.8 s, without the hint yet, and the
    // twentieth reaches the four seconds that bring it up and stop the timer.
    Attends(3.8);
    EXPECT_FALSE(F.Label2.IsShown());
    Attends(0.2);
    EXPECT_TRUE(F.Label2.IsShown());
    EXPECT_EQ(F.Label2.Caption(), u"Tape la barre d'espace pour passer à la question suivante");
    EXPECT_FALSE(F.Timer1.IsRunning());
    Tape(Touche(vk::Space));
    EXPECT_EQ(F.NbQuestions, 2);
    EXPECT_FALSE(F.Faux.IsShown());
    EXPECT_TRUE(F.ReponseBox.IsShown());
}

TEST_F(Form1Test, AfterAWrongAnswerTheScoreShrinksAndProgressStays)
{
    Tape(Touche(49));
    Repond(u"5");
    const float progression = F.Progression.Width();
    Repond(u"7");
    // A wrong answer is no progress, so this bar keeps its tenth, while the score falls to 1 good
    // answer out of 2 questions.
    EXPECT_EQ(F.Progression.Width(), progression);
    EXPECT_FLOAT_EQ(F.Score.Width(), F.Barre[2].InnerWidth() / 2);
    EXPECT_TRUE(F.Score.IsShown());
}

TEST_F(Form1Test, TheClockFillsTheTimeBarThenTimesOut)
{
    Tape(Touche(49));
    // The first question lasts 45 s, so 22.6 s is just past the middle, within the 1 % allowed
    // below. The 22.4 s that follow complete the 45.
    Attends(22.6);
    EXPECT_TRUE(F.Temps.IsShown());
    EXPECT_NEAR(F.Temps.Width(), F.Barre[1].InnerWidth() / 2, F.Barre[1].InnerWidth() / 100);
    Attends(22.4);
    EXPECT_FALSE(F.ReponseBox.IsShown());
    EXPECT_EQ(F.TempsEcoule, -1);
    EXPECT_EQ(F.Faux.Caption(), u"Tu n'as pas répondu à temps. Voici la réponse :");
    EXPECT_FLOAT_EQ(F.Temps.Width(), F.Barre[1].InnerWidth());
    EXPECT_EQ(F.SaisieLue, u"");
}

TEST_F(Form1Test, ARightTextOnScreenWhenTheTimeRunsOutCountsAsGood)
{
    Tape(Touche(49));
    // The text is typed without Enter. When the time is up, the window judges what stands in the
    // box, and a right text earns its point and the next question.
    TapeTexte(u"5");
    Attends(45);
    EXPECT_EQ(F.NbBonnes, 1);
    EXPECT_EQ(F.NbQuestions, 2);
}

TEST_F(Form1Test, TheEndKeyAsksForTheCorrectionEvenWithNothingTyped)
{
    Tape(Touche(49));
    Tape(Touche(vk::Enter));  // nothing typed: Enter does nothing
    EXPECT_TRUE(F.ReponseBox.IsShown());
    Tape(Touche(vk::End));
    // Asking for the correction leaves two different texts: the word "Fin" as the answer read, and
    // a question mark as the answer displayed, which RecopieReponse then copies to the question
    // line.
    EXPECT_EQ(F.SaisieLue, u"Fin");
    EXPECT_EQ(F.Saisie, u"?");
    EXPECT_EQ(F.Nb[4].Caption(), u"?");
    EXPECT_EQ(F.Faux.Caption(), u"Tu as demandé le corrigé par la touche Fin.");
}

TEST_F(Form1Test, PauseStopsTheClockOncePerActivity)
{
    Tape(Touche(49));
    Attends(5);
    Tape(Touche(vk::Pause));
    // -1 records that the pause of this activity has been used. The tooltip that offered it is
    // emptied at the same time.
    EXPECT_EQ(F.PauseFaite, -1);
    EXPECT_EQ(F.Rapide[2].ToolTip(), u"");
    EXPECT_FALSE(F.Timer1.IsRunning());
    const float barre = F.Temps.Width();
    // Far beyond the 45 s of the first question, so a time limit still in force would show as a
    // hidden answer box or a longer bar.
    horloge.AdvanceSeconds(100);
    F.Timer1.Fire();
    EXPECT_TRUE(F.ReponseBox.IsShown());  // no time limit any more
    EXPECT_EQ(F.Temps.Width(), barre);
    Repond(u"5");
    EXPECT_EQ(F.NbBonnes, 1);
    EXPECT_TRUE(F.Timer1.IsRunning());  // the next question's clock starts normally
    Tape(Touche(vk::Pause));            // a second pause is refused
    EXPECT_TRUE(F.Timer1.IsRunning());
}

TEST_F(Form1Test, TheSpeedArrowsStopAtTheirLimits)
{
    // Five clicks lead from 5 to the maximum of 10; the other two show that the arrow, hidden by
    // then, goes no further.
    for (int i = 0; i < 7; ++i) F.Rapide[0].Click();
    EXPECT_EQ(F.Rapidite, 10);
    EXPECT_EQ(F.Rapide[2].Caption(), u"Rapidité : 10");
    EXPECT_FALSE(F.Rapide[0].IsShown());
    F.Rapide[1].Click();
    EXPECT_TRUE(F.Rapide[0].IsShown());
    // The speed is 9 here, so eight clicks reach the minimum of 1 and four more change nothing.
    for (int i = 0; i < 12; ++i) F.Rapide[1].Click();
    EXPECT_EQ(F.Rapidite, 1);
    EXPECT_EQ(F.Rapide[2].Caption(), u"Rapidité : 1");
    EXPECT_FALSE(F.Rapide[1].IsShown());
    F.Rapide[0].Click();
    EXPECT_TRUE(F.Rapide[1].IsShown());
}

TEST_F(Form1Test, TheSpeedAppliesFromTheNextQuestion)
{
    for (int i = 0; i < 5; ++i) F.Rapide[0].Click();
    Tape(Touche(49));
    // At speed 10 the 30 s become 30 * 5 / 10 = 15. The extra 15 s of the first question are added
    // afterwards and do not depend on the speed.
    EXPECT_NEAR(Secondes(F.DureeQuestion), 15 + 15, 1e-6);
    F.Rapide[1].Click();
    // PrepareQuestion reads the speed when a question is set, so the one in progress keeps its
    // time. The next, at speed 9, gets 30 * 5 / 9 + 8, about 24.7 s.
    EXPECT_NEAR(Secondes(F.DureeQuestion), 15 + 15, 1e-6);
    Repond(u"5");
    EXPECT_NEAR(Secondes(F.DureeQuestion), 30 * 5.0 / 9 + 8, 1e-6);
}

TEST_F(Form1Test, TheExampleOpensTheProductsInLine)
{
    // A line left in the box beforehand gives the check on lignesAvant its meaning: it is 0 only
    // if the window cleared the box before calling EcritExemple.
    F.Commentaire.PrintLine(u"left over");
    Tape(Touche(54));
    EXPECT_EQ(F.Activite, 5);
    EXPECT_FALSE(F.LblEnonceQuestion.IsShown());
    // The example is not counted as a question and runs against no clock.
    EXPECT_EQ(F.NbQuestions, 0);
    EXPECT_FALSE(F.Timer1.IsRunning());
    EXPECT_EQ(F.Nb[5].Caption(), u"Exemple");
    EXPECT_TRUE(F.Nb[5].IsShown());
    EXPECT_EQ(F.Nb[5].Left(), F.Commentaire.Left());
    EXPECT_EQ(F.Nb[4].Caption(), u". . . .");
    EXPECT_TRUE(F.Nb[4].IsShown());
    EXPECT_TRUE(F.Nb[0].Tag().empty());
    EXPECT_TRUE(F.Vu.IsShown());
    EXPECT_TRUE(F.Label2.IsShown());
    EXPECT_FALSE(F.ReponseBox.IsShown());
    EXPECT_EQ(F.LabelTitreExo.ToolTip(), u"Tu auras 10 bonnes réponses à donner");
    EXPECT_EQ(F.Label2.Caption(), u"Tape la barre d'espace pour commencer");
    // The activity prints its example into the box cleared for it, kept, in navy; the box
    // is then shown and goes back to the colour of the corrections.
    ASSERT_EQ(exemple->exemples, 1);
    EXPECT_TRUE(exemple->gardeSonDessin);
    EXPECT_EQ(exemple->couleur, essai::couleur::Marine);
    EXPECT_EQ(exemple->lignesAvant, 0u);
    EXPECT_EQ(F.Commentaire.PrintedLines(), std::vector<std::u16string>{u"On écrit 4396"});
    EXPECT_TRUE(F.Commentaire.IsShown());
    EXPECT_FALSE(F.Commentaire.KeptDrawing());
    // EcritExemple left its own red in the box, so this colour shows that the window set it again
    // after the call.
    EXPECT_EQ(F.Commentaire.ForeColor(), essai::couleur::TexteCorrection);

    Tape(Touche(vk::Escape));  // the menu is hidden: Escape does nothing here
    EXPECT_EQ(F.Nb[5].Caption(), u"Exemple");
    Tape(Touche(vk::Space));
    EXPECT_EQ(F.NbQuestions, 1);
    EXPECT_TRUE(F.LblEnonceQuestion.IsShown());
    EXPECT_EQ(F.LblEnonceQuestion.Caption(),
              u"Calcule ce produit en ligne\r(donc en commençant par le chiffre des unités)");
    // The 36 s of the activity plus the 15 s of a first question: the example has not used up that
    // extra time.
    EXPECT_NEAR(Secondes(F.DureeQuestion), 36 + 15, 1e-6);
}

TEST_F(Form1Test, DuringTheExampleADigitStartsThatActivityAfresh)
{
    Tape(Touche(54));
    Tape(Touche(49));
    EXPECT_EQ(F.Activite, 0);
    EXPECT_TRUE(F.ReponseBox.IsShown());
}

TEST_F(Form1Test, SizesThatDoNotFitTheScreenAreDisabled)
{
    // The second and third sizes fall just short of 12000 in width, then of 9000 in height. Either
    // one is enough to disable LblZoom[10], so both dimensions have to fit. The last two rows do
    // the same for Options at a smaller size.
    struct Cas {
        float largeur, hauteur;
        bool cinquante, options;
    } cas[] = {{15360, 11520, true, true},
               {11985, 9000, false, true},
               {12000, 8985, false, true},
               {7995, 6000, false, false},
               {8000, 5985, false, false}};
    for (const Cas& c : cas) {
        // This must precede the construction of autre, whose constructor loads the form. The
        // fixture's own window was loaded earlier, with another size.
        toolkit::Form::SetScreenSizeForTesting(c.largeur, c.hauteur);
        Fenetre autre;
        EXPECT_EQ(autre.F.LblZoom[10].IsEnabled(), c.cinquante) << c.largeur << " x " << c.hauteur;
        EXPECT_EQ(autre.F.Options.IsEnabled(), c.options) << c.largeur << " x " << c.hauteur;
    }
    // The size belongs to the class and not to one window, so it is put back for the tests that
    // follow in the same process.
    toolkit::Form::SetScreenSizeForTesting(0, 0);
}

TEST_F(Form1Test, AVeryLongActivityDoesNotOverflowItsCounters)
{
    F.EtiMenu[0].SetTag(u"40000");
    Tape(Touche(49));
    // The counters are set directly, as playing so many questions would take too long. 32767 is
    // the largest signed 16-bit value, and the next good answer goes past it, leaving 40000 -
    // 32768 = 7232 to give.
    F.NbQuestions = 39990;
    F.NbBonnes = 32767;
    Repond(u"5");
    EXPECT_EQ(F.NbBonnes, 32768);
    EXPECT_GT(F.Score.Width(), 0);
    EXPECT_EQ(F.LabelTitreExo.ToolTip(), u"Il te reste 7232 bonnes réponses à donner");
}

}  // namespace
