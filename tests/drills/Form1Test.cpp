// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/drills/FenetreDeTest.h"
#include "toolkit/Form.h"

using toolkit::KeyEvent;

namespace {

// Drives a whole drill window without real waiting: example, timed run, run without a clock, end
// mark, layout and what a screen reader hears. Tests act as the pupil does, with clicks on the
// start labels, the C key and ticks of a manual clock, then read the controls. A timed question of
// n seconds takes n + 3 ticks when another follows: n fill the bar, two show the next number alone
// and one brings up the next question. AttendQuestion and AttendFin check the state that timed and
// untimed runs share, so each test adds what is particular to it.
std::u16string Numero(int n)
{
    const std::string s = std::to_string(n);
    return {s.begin(), s.end()};
}

// Returns the printed text when the area holds exactly one line. Any other count, zero included,
// comes back as "<0 lines>" or "<2 lines>", so a question that wraps or is missing fails with the
// count in the message.
std::u16string Affiche(const Pivra::Form1& f)
{
    const std::vector<std::u16string> lignes = f.Picture1.PrintedLines();
    return lignes.size() == 1 ? lignes[0] : u"<" + Numero(static_cast<int>(lignes.size())) + u" lines>";
}

// What the pupil sees of a question: its number in the two-tone heading and its entry.
void AttendQuestion(const Pivra::Form1& f, int k, std::u16string_view affiche)
{
    EXPECT_EQ(f.NumQuestion, k);
    EXPECT_EQ(f.Label3.Caption(), u"Question n°" + Numero(k));
    // The two labels form one heading, drawn slightly apart, so a caption changed in only one of
    // them would show as two texts on top of each other.
    EXPECT_EQ(f.Label4.Caption(), f.Label3.Caption());
    EXPECT_TRUE(f.Picture1.IsShown());
    EXPECT_EQ(Affiche(f), affiche);
}

// The end mark counts as one more entry after the last question: in a series of 8, NumQuestion is
// 9. Timed and untimed runs must both end in this state.
void AttendFin(const Pivra::Form1& f)
{
    EXPECT_EQ(f.NumQuestion, f.NbQuestionsSerie + 1);
    EXPECT_EQ(Affiche(f), u"  FIN  ");
    EXPECT_TRUE(f.Picture1.IsShown());
    EXPECT_EQ(f.Label3.Caption(), u"");
    EXPECT_EQ(f.Label4.Caption(), u"");
    // Label7 is null in a series without an instruction line.
    if (f.Label7) {
        EXPECT_FALSE(f.Label7->IsShown());
    }
    EXPECT_EQ(f.Label2.ToolTip(), u"Taper C pour faire le corrigé en temps libre");
    EXPECT_FALSE(f.Barre.IsShown());
    EXPECT_FALSE(f.Timer1.IsRunning());
}

TEST(DrillWindow, TheExampleWaitsForAStart)
{
    FenetreDeTest test(Pivra::Pivra5_05::Reglages);
    const Pivra::Form1& f = test.fenetre;
    EXPECT_EQ(f.Caption(), u"Pivra");
    EXPECT_EQ(f.NumQuestion, 0);
    EXPECT_EQ(f.Label3.Caption(), u"Exemple");
    EXPECT_EQ(f.Label4.Caption(), u"Exemple");
    EXPECT_EQ(Affiche(f), u"(+4)+(–5)=4–5");
    EXPECT_TRUE(f.Label5.IsShown());
    EXPECT_TRUE(f.Label6.IsShown());
    // Label7 is used without a null check because this series has an instruction line.
    EXPECT_TRUE(f.Label7->IsShown());
    EXPECT_EQ(f.Label2.ToolTip(), u"Taper C pour une exécution en temps libre");
    EXPECT_FALSE(f.Barre.IsShown());
    EXPECT_FALSE(f.Temps.IsShown());
    EXPECT_FALSE(f.Timer1.IsRunning());
    EXPECT_EQ(f.Timer1.Interval(), 1000);
}

TEST(DrillWindow, ATimedQuestionFillsItsBarThenShowsTheNextNumberAloneForTwoTicks)
{
    FenetreDeTest test(Pivra::Pivra5_03::Reglages);
    Pivra::Form1& f = test.fenetre;
    // Label5 and Label6 both start the timed run; the tests here click one or the other.
    f.Label6.Click();
    AttendQuestion(f, 1, u"(–3)+(–1)+(+5)=?");
    EXPECT_FALSE(f.Label5.IsShown());
    EXPECT_FALSE(f.Label6.IsShown());
    EXPECT_TRUE(f.Barre.IsShown());
    EXPECT_FALSE(f.Temps.IsShown());
    EXPECT_TRUE(f.Timer1.IsRunning());
    EXPECT_EQ(f.Label2.ToolTip(), u"");

    // The full width is read once the bar is laid out and before any tick, as the measure for
    // every share of time below.
    const float plein = f.Barre.InnerWidth();
    for (int seconde = 1; seconde <= 15; ++seconde) {
        test.Seconde();
        SCOPED_TRACE(seconde);
        EXPECT_NEAR(f.Temps.Width(), plein * seconde / 15, 0.01);
        EXPECT_TRUE(f.Temps.IsShown());
        AttendQuestion(f, 1, u"(–3)+(–1)+(+5)=?");
    }
    // The comparison is exact here: the last second must end on the width of the frame, with no
    // rounding gap left.
    EXPECT_EQ(f.Temps.Width(), plein);

    // AttendQuestion can't serve during these two ticks: NumQuestion is still 1 while the heading
    // already says 2, and the question area is hidden.
    for (int tick = 1; tick <= 2; ++tick) {
        test.Seconde();
        SCOPED_TRACE(tick);
        EXPECT_EQ(f.NumQuestion, 1);
        EXPECT_EQ(f.Label3.Caption(), u"Question n°2");
        EXPECT_EQ(f.Label4.Caption(), u"Question n°2");
        EXPECT_FALSE(f.Picture1.IsShown());
        EXPECT_FALSE(f.Barre.IsShown());
        EXPECT_TRUE(f.EntreQuestions);
    }

    test.Seconde();
    AttendQuestion(f, 2, u"(+2)+(+7)+(–1)=?");
    EXPECT_TRUE(f.Barre.IsShown());
    EXPECT_FALSE(f.Temps.IsShown());
    EXPECT_FALSE(f.EntreQuestions);
    EXPECT_EQ(f.Label2.ToolTip(), u"");
    // The first tick of question 2 must count from that question's own start: the bar shows 1/15,
    // with nothing carried over from question 1.
    test.Seconde();
    EXPECT_NEAR(f.Temps.Width(), plein / 15, 0.01);
    EXPECT_TRUE(f.Temps.IsShown());
}

TEST(DrillWindow, ALateTickFillsTheBarToItsFrameAndTheNextEndsTheQuestion)
{
    FenetreDeTest test(Pivra::Pivra5_03::Reglages);
    Pivra::Form1& f = test.fenetre;
    f.Label6.Click();
    test.Seconde();
    // Timer1 is fired directly because Seconde would add a second of its own. After 1 + 90 = 91
    // seconds of a 15-second question the bar stops at its frame, and the question stays up for
    // this tick; it is the next one that ends it.
    test.horloge.AdvanceSeconds(90);
    f.Timer1.Fire();
    EXPECT_EQ(f.Temps.Width(), f.Barre.InnerWidth());
    AttendQuestion(f, 1, u"(–3)+(–1)+(+5)=?");
    test.Seconde();
    EXPECT_TRUE(f.EntreQuestions);
    EXPECT_FALSE(f.Barre.IsShown());
}

TEST(DrillWindow, ABarLaidOutAgainDuringAQuestionKeepsItsShareOfTime)
{
    FenetreDeTest test(Pivra::Pivra5_03::Reglages);
    Pivra::Form1& f = test.fenetre;
    f.Label6.Click();
    test.Ticks(5);
    const float avant = f.Barre.InnerWidth();
    ASSERT_NEAR(f.Temps.Width(), avant / 3, 0.01);
    // After 5 of 15 seconds the bar is a third full. No tick follows the change of width, so the
    // layout itself has to work out the share again; keeping the old width would show too much
    // time gone.
    f.SetWidth(f.Width() / 2);
    // Makes sure the frame really shrank, without which the last check would hold trivially.
    ASSERT_LT(f.Barre.InnerWidth(), avant);
    EXPECT_NEAR(f.Temps.Width(), f.Barre.InnerWidth() / 3, 0.01);
}

TEST(DrillWindow, TheEndMarkFollowsTheLastQuestionsTimeAtOnceAndTheClockStops)
{
    FenetreDeTest test(Pivra::Pivra5_06::Reglages);
    Pivra::Form1& f = test.fenetre;
    f.Label5.Click();
    // One full round is 25 + 3 = 28 ticks: 25 on the question, two on the next number alone, one
    // to show the next question.
    for (int k = 1; k <= 7; ++k) {
        test.Ticks(25);
        EXPECT_EQ(f.NumQuestion, k);
        EXPECT_TRUE(f.Picture1.IsShown());
        test.Ticks(3);
        EXPECT_EQ(f.NumQuestion, k + 1);
    }
    test.Ticks(25);
    AttendQuestion(f, 8, u"2+3–9=?");
    // After the last question there is no number to announce, so the tick that ends it goes
    // straight to the end mark. One more tick must change nothing.
    test.Seconde();
    AttendFin(f);
    test.Seconde();
    AttendFin(f);
}

TEST(DrillWindow, CIsIgnoredWhileTheClockRuns)
{
    FenetreDeTest test(Pivra::Pivra5_08::Reglages);
    Pivra::Form1& f = test.fenetre;
    f.Label5.Click();
    test.Ticks(3);
    test.ToucheC();
    AttendQuestion(f, 1, u"–4+9=?");
    EXPECT_FALSE(f.TempsLibre);
    // 3 + 13 = 16 ticks, the first one past the 15 seconds, so C is now tried between two
    // questions as well. Two more make the usual 18, which shows that neither press moved the
    // timing.
    test.Ticks(13);
    ASSERT_TRUE(f.EntreQuestions);
    test.ToucheC();
    EXPECT_EQ(f.NumQuestion, 1);
    EXPECT_FALSE(f.Picture1.IsShown());
    EXPECT_FALSE(f.TempsLibre);
    test.Ticks(2);
    AttendQuestion(f, 2, u"–6–4=?");
}

TEST(DrillWindow, CAfterTheTimedRunReplaysTheSeriesWithoutAClock)
{
    FenetreDeTest test(Pivra::Pivra5_07::Reglages);
    Pivra::Form1& f = test.fenetre;
    f.Label5.Click();
    // Seven full rounds of 28 ticks, then 25 for the last question and one to reach the end mark:
    // 222 in all.
    test.Ticks(7 * 28 + 26);
    AttendFin(f);
    // From the end mark, C leads straight to question 1 and does not go through the example again.
    test.ToucheC();
    AttendQuestion(f, 1, u"3+9=?");
    EXPECT_TRUE(f.TempsLibre);
    EXPECT_TRUE(f.Label7->IsShown());
    EXPECT_FALSE(f.Barre.IsShown());
    EXPECT_FALSE(f.Timer1.IsRunning());
    EXPECT_EQ(f.Label2.ToolTip(), u"Taper C pour passer à la question 2");
}

TEST(DrillWindow, CStartsTheUntimedRunWhateverTheModifiers)
{
    // No modifier, each of the three alone, then all together. Each case needs its own window,
    // since a second C in the same one would move on to question 2.
    for (const KeyEvent touche : {KeyEvent{67}, KeyEvent{67, true}, KeyEvent{67, false, true},
                                  KeyEvent{67, false, false, true}, KeyEvent{67, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << touche.shift << touche.ctrl << touche.alt);
        FenetreDeTest test(Pivra::Pivra5_09::Reglages);
        Pivra::Form1& f = test.fenetre;
        f.ToucheEnfoncee(touche);
        AttendQuestion(f, 1, u"–3–2+8=?");
        EXPECT_TRUE(f.TempsLibre);
        EXPECT_FALSE(f.Label5.IsShown());
        EXPECT_FALSE(f.Label6.IsShown());
        EXPECT_FALSE(f.Barre.IsShown());
        EXPECT_FALSE(f.Timer1.IsRunning());
    }
}

TEST(DrillWindow, OtherKeysDoNothing)
{
    FenetreDeTest test(Pivra::Pivra5_09::Reglages);
    Pivra::Form1& f = test.fenetre;
    const KeyEvent autres[] = {{68}, {66}, {32}, {13}, {27}, {99}, {35}};
    for (const KeyEvent touche : autres) f.ToucheEnfoncee(touche);
    EXPECT_EQ(f.NumQuestion, 0);
    EXPECT_TRUE(f.Label5.IsShown());
    EXPECT_FALSE(f.TempsLibre);
    test.ToucheC();
    // The same keys are tried again during the untimed run, where C would move on; question 1 must
    // still be there.
    for (const KeyEvent touche : autres) f.ToucheEnfoncee(touche);
    AttendQuestion(f, 1, u"–3–2+8=?");
}

TEST(DrillWindow, CWalksTheUntimedRunToTheEndMarkAndRoundAgain)
{
    FenetreDeTest test(Pivra::Pivra5_05::Reglages);
    Pivra::Form1& f = test.fenetre;
    // The first round starts from the example, the next two from the end mark. Each takes nine
    // presses: one for question 1, seven to reach question 8, one for the end mark.
    for (int tour = 1; tour <= 3; ++tour) {
        SCOPED_TRACE(tour);
        test.ToucheC();
        AttendQuestion(f, 1, u"(–3)+(+7)=?");
        for (int k = 2; k <= 8; ++k) test.ToucheC();
        AttendQuestion(f, 8, u"(+6)+(–4)=?");
        EXPECT_TRUE(f.Label7->IsShown());
        EXPECT_EQ(f.Label2.ToolTip(), u"Taper C pour voir le mot FIN");
        test.ToucheC();
        AttendFin(f);
    }
}

TEST(DrillWindow, TheHintNamesTheNextQuestionDuringTheUntimedRun)
{
    struct Cas {
        int k;
        std::u16string aide;
    };
    // The cases cover the change from one digit to two and the last of the 15 questions, where the
    // hint has no next number to give.
    const Cas cas[] = {
        {1, u"Taper C pour passer à la question 2"},   {9, u"Taper C pour passer à la question 10"},
        {10, u"Taper C pour passer à la question 11"}, {14, u"Taper C pour passer à la question 15"},
        {15, u"Taper C pour voir le mot FIN"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.k);
        FenetreDeTest test(Pivra::Pivra5_04::Reglages);
        // From the example, k presses lead to question k.
        for (int i = 0; i < c.k; ++i) test.ToucheC();
        EXPECT_EQ(test.fenetre.NumQuestion, c.k);
        EXPECT_EQ(test.fenetre.Label2.ToolTip(), c.aide);
    }
    FenetreDeTest test(Pivra::Pivra5_04::Reglages);
    for (int i = 0; i < 10; ++i) test.ToucheC();
    AttendQuestion(test.fenetre, 10, u"(–7)–(–7)=?");
    EXPECT_EQ(test.fenetre.Label3.Caption(), u"Question n°10");
}

class DrillLayout : public testing::Test {
protected:
    // The screen size is set through a static function, so it would outlive the test that changed
    // it. The destructor runs even when a failed ASSERT leaves the body early.
    ~DrillLayout() override { toolkit::Form::SetScreenSizeForTesting(0, 0); }
};

// The size a label takes when fitted to its one-line caption in its own font.
struct Taille {
    float largeur, hauteur;
};
// Fits a temporary label with the same caption and font on the same form. The expected size thus
// follows the fonts of the machine instead of fixed numbers, and the label under test is left
// untouched.
Taille TailleAjustee(Pivra::Form1& f, const toolkit::Label& modele)
{
    toolkit::Label temoin(f, modele.Caption());
    temoin.SetFont(modele.GetFont());
    temoin.Fit();
    return {temoin.Width(), temoin.Height()};
}

struct Zone {
    const char* nom;
    float gauche, haut, droite, bas;
};
Zone ZoneDe(const char* nom, const toolkit::Control& c)
{
    return {nom, c.Left(), c.Top(), c.Left() + c.Width(), c.Top() + c.Height()};
}
// The comparisons are strict, so zones that share an edge don't overlap. Label6 starts exactly
// where Label5 ends and depends on this.
bool SeChevauchent(const Zone& a, const Zone& b)
{
    return a.gauche < b.droite && b.gauche < a.droite && a.haut < b.bas && b.haut < a.bas;
}
// The limits are inclusive: a zone may touch the edge of the one that holds it.
bool Contient(const Zone& dehors, const Zone& dedans)
{
    return dehors.gauche <= dedans.gauche && dedans.droite <= dehors.droite && dehors.haut <= dedans.haut &&
           dedans.bas <= dehors.bas;
}

TEST_F(DrillLayout, TheWindowIsLaidOutFromTheScreen)
{
    struct Ecran {
        int largeur, hauteur;
    };
    for (const Ecran ecran : {Ecran{1024, 768}, Ecran{800, 600}, Ecran{1280, 720}}) {
        SCOPED_TRACE(testing::Message() << ecran.largeur << 'x' << ecran.hauteur);
        toolkit::Form::SetScreenSizeForTesting(ecran.largeur * 15.0f, ecran.hauteur * 15.0f);
        // The first series has no instruction line and the second has one, so both positions of
        // the heading are checked.
        for (const Pivra::Serie* serie : {&Pivra::Pivra5_03::Reglages, &Pivra::Pivra5_10::Reglages}) {
            SCOPED_TRACE(Utf8(serie->Titre));
            FenetreDeTest test(*serie);
            Pivra::Form1& f = test.fenetre;
            const float W = f.Width(), H = f.Height(), SW = f.InnerWidth(), SH = f.InnerHeight();
            // Scale of the layout, taken from the shorter side. On a 1024 by 768 screen W is 15360
            // and H 11505, so k is about 1.798.
            const float k = std::min(W, H) / 6400;
            // Scales a font size and rounds it down to a multiple of 0.15. With the k above, F(8)
            // is floor(95.9) * 0.15 = 14.25.
            const auto F = [k](float p) { return std::floor(k * (p / 0.15f)) * 0.15f; };
            EXPECT_EQ(W, ecran.largeur * 15.0f);
            // A pixel is 15 units here, so the window is one pixel shorter than the screen.
            EXPECT_EQ(H, ecran.hauteur * 15.0f - 15);
            EXPECT_EQ(f.Left(), 0);
            EXPECT_EQ(f.Top(), 0);

            // The header: the two titles in their frame.
            EXPECT_FLOAT_EQ(f.Label1.FontSize(), F(8));
            EXPECT_FLOAT_EQ(f.Label2.FontSize(), F(12));
            for (const toolkit::Label* titre : {&f.Label1, &f.Label2}) {
                const Taille ajustee = TailleAjustee(f, *titre);
                EXPECT_FLOAT_EQ(titre->Width(), ajustee.largeur);
                EXPECT_FLOAT_EQ(titre->Height(), ajustee.hauteur);
            }
            EXPECT_FLOAT_EQ(f.Label1.Left(), f.Label1.Width() / 3);
            EXPECT_FLOAT_EQ(f.Label1.Top(), f.Label1.Height() / 2);
            EXPECT_FLOAT_EQ(f.Label2.Left() + f.Label2.Width() / 2, W / 2);
            EXPECT_EQ(f.Label2.Top(), f.Label1.Top());
            EXPECT_EQ(f.Shape1.Left(), 15);
            EXPECT_EQ(f.Shape1.Top(), 15);
            EXPECT_EQ(f.Shape1.Width(), SW - 30);
            EXPECT_FLOAT_EQ(f.Shape1.Height(), f.Label2.Height() + f.Label2.Top() + f.Label1.Height() / 2);

            // The two-tone heading, and the instruction line under it.
            EXPECT_FLOAT_EQ(f.Label3.FontSize(), F(24));
            EXPECT_FLOAT_EQ(f.Label3.Height(), TailleAjustee(f, f.Label3).hauteur);
            // The width is half the window and not fitted to the caption, which changes with each
            // question; only the height follows the font.
            EXPECT_EQ(f.Label3.Width(), W / 2);
            EXPECT_EQ(f.Label3.Left(), f.Label1.Left());
            if (f.Label7) {
                EXPECT_FLOAT_EQ(f.Label3.Top(), f.Shape1.Top() + f.Shape1.Height() + 45 * k);
                EXPECT_FLOAT_EQ(f.Label7->Top(), f.Label3.Top() + f.Label3.Height());
                EXPECT_EQ(f.Label7->Left(), f.Label4.Left());
                EXPECT_EQ(f.Label7->FontSize(), f.Label2.FontSize());
                EXPECT_FLOAT_EQ(f.Label7->Width(), TailleAjustee(f, *f.Label7).largeur);
            } else {
                // Without an instruction line the heading has a fixed place; with one, it moves up
                // under the header to leave room for that line.
                EXPECT_FLOAT_EQ(f.Label3.Top(), H / 8);
            }
            // The second label has the size of the first and lies two pixels up and to the left,
            // which gives the two tones.
            EXPECT_EQ(f.Label4.Left(), f.Label3.Left() - 30);
            EXPECT_EQ(f.Label4.Top(), f.Label3.Top() - 30);
            EXPECT_EQ(f.Label4.Width(), W / 2);
            EXPECT_EQ(f.Label4.Height(), f.Label3.Height());
            EXPECT_EQ(f.Label4.FontSize(), f.Label3.FontSize());

            // The question frame in the middle, the question area inside it.
            EXPECT_EQ(f.Shape2.Left(), 180);
            EXPECT_EQ(f.Shape2.Width(), SW - 360);
            EXPECT_FLOAT_EQ(f.Shape2.Height(), SH / 2.25f);
            EXPECT_FLOAT_EQ(f.Shape2.Top(), (SH - f.Shape2.Height()) / 2);
            EXPECT_FLOAT_EQ(f.Picture1.Left(), f.Shape2.Left() + 180 * k);
            EXPECT_FLOAT_EQ(f.Picture1.Top(), f.Shape2.Top() + 180 * k);
            EXPECT_FLOAT_EQ(f.Picture1.Width(), f.Shape2.Width() - 360 * k);
            EXPECT_FLOAT_EQ(f.Picture1.Height(), f.Shape2.Height() - 360 * k);

            // The time bar half-way between the frame and the bottom, the start text above it.
            EXPECT_EQ(f.Barre.Height(), f.Label2.Height());
            EXPECT_FLOAT_EQ(f.Barre.Width(), SW / 3);
            EXPECT_FLOAT_EQ(f.Barre.Left(), (SW - f.Barre.Width()) / 2);
            // It is the top edge of the bar, not its centre, that lies half-way.
            EXPECT_FLOAT_EQ(f.Barre.Top(), (f.Shape2.Top() + f.Shape2.Height() + SH) / 2);
            EXPECT_EQ(f.Temps.Height(), f.Barre.Height());
            for (const toolkit::Label* depart : {&f.Label5, &f.Label6}) {
                EXPECT_EQ(depart->FontSize(), f.Label2.FontSize());
                const Taille ajustee = TailleAjustee(f, *depart);
                EXPECT_FLOAT_EQ(depart->Width(), ajustee.largeur);
                EXPECT_FLOAT_EQ(depart->Height(), ajustee.hauteur);
            }
            EXPECT_FLOAT_EQ(f.Label5.Top(), f.Barre.Top() - 2 * f.Barre.Height());
            EXPECT_FLOAT_EQ(f.Label5.Left(), (SW - f.Label5.Width()) / 2);
            EXPECT_EQ(f.Label6.Top(), f.Label5.Top() + f.Label5.Height());
            EXPECT_EQ(f.Label6.Left(), f.Label5.Left());

            // The logo in the bottom right corner.
            EXPECT_FLOAT_EQ(f.PictLogo.Width(), 510 * k + 15);
            EXPECT_FLOAT_EQ(f.PictLogo.Height(), (510 * k + 1) * 4 / 3);
            EXPECT_FLOAT_EQ(f.PictLogo.Top(), SH - f.PictLogo.Height() - 90 * k);
            EXPECT_FLOAT_EQ(f.PictLogo.Left(), SW - f.PictLogo.Width() - 180 * k);

            // Nothing the pupil reads lies over anything else, nor outside the window.
            const Zone entete = ZoneDe("Shape1", f.Shape1);
            EXPECT_TRUE(Contient(entete, ZoneDe("Label1", f.Label1)));
            EXPECT_TRUE(Contient(entete, ZoneDe("Label2", f.Label2)));
            EXPECT_TRUE(Contient(ZoneDe("Shape2", f.Shape2), ZoneDe("Picture1", f.Picture1)));
            // The two heading labels overlap by design, so they are merged into one zone: right
            // and bottom edges from Label3, left and top from Label4, which is shifted by 30
            // units.
            Zone titre = ZoneDe("Label3 et Label4", f.Label3);
            titre.gauche = f.Label4.Left();
            titre.haut = f.Label4.Top();
            // Label1, Label2 and Picture1 are left out of this list because they lie inside their
            // frames and would count as overlaps; their containment is checked just above.
            std::vector<Zone> zones = {entete,
                                       titre,
                                       ZoneDe("Shape2", f.Shape2),
                                       ZoneDe("Barre", f.Barre),
                                       ZoneDe("Label5", f.Label5),
                                       ZoneDe("Label6", f.Label6),
                                       ZoneDe("PictLogo", f.PictLogo)};
            if (f.Label7) zones.push_back(ZoneDe("Label7", *f.Label7));
            const Zone fenetre{"fenetre", 0, 0, SW, SH};
            for (std::size_t i = 0; i < zones.size(); ++i) {
                EXPECT_TRUE(Contient(fenetre, zones[i])) << zones[i].nom;
                // Starting at i + 1 tests each pair once and keeps a zone from being compared with
                // itself.
                for (std::size_t j = i + 1; j < zones.size(); ++j)
                    EXPECT_FALSE(SeChevauchent(zones[i], zones[j])) << zones[i].nom << " / " << zones[j].nom;
            }
        }
    }
}

// Focus only works in an active window, so this shows the form, asks for activation and waits for
// it. A null result means the wait ran out, and callers must stop there.
QWidget* FenetreActive(Pivra::Form1& f)
{
    f.Show();
    f.Surface().Widget()->activateWindow();
    return QTest::qWaitForWindowActive(f.Surface().Widget()) ? f.Surface().Widget() : nullptr;
}

TEST(DrillWindow, TheQuestionAreaTakesTheFocusBackInTheSeriesThatSaySo)
{
    struct Cas {
        const Pivra::Serie* serie;
        bool reprend;
    };
    for (const Cas c : {Cas{&Pivra::Pivra5_06::Reglages, true}, Cas{&Pivra::Pivra5_03::Reglages, false}}) {
        SCOPED_TRACE(c.reprend);
        FenetreDeTest test(*c.serie);
        Pivra::Form1& f = test.fenetre;
        ASSERT_NE(FenetreActive(f), nullptr);
        f.Picture1.SetFocus();
        ASSERT_TRUE(f.Picture1.HasFocus());
        // Giving the focus to the surface is what triggers the return. In the series with the
        // setting, Picture1 must have it again at once; in the other the surface keeps it.
        f.Surface().SetFocus();
        EXPECT_EQ(f.Picture1.HasFocus(), c.reprend);
        EXPECT_EQ(f.Surface().HasFocus(), !c.reprend);
    }
}

// What a screen reader is told by the control that has the focus.
QString NomDuFocus()
{
    QWidget* focus = QApplication::focusWidget();
    // Without a focused control or an accessible interface the name is empty, so the text checks
    // fail instead of reading a null pointer.
    QAccessibleInterface* a = focus == nullptr ? nullptr : QAccessible::queryAccessibleInterface(focus);
    return a == nullptr ? QString() : a->text(QAccessible::Name);
}

TEST(DrillWindow, EveryQuestionOfTheTimedRunTakesTheFocusOnAnotherControlThanTheLastOne)
{
    // A screen reader speaks what takes the focus, and not again what it last heard of,
    // though the area went out of sight and came back in between.
    FenetreDeTest test(Pivra::Pivra5_10::Reglages);
    Pivra::Form1& f = test.fenetre;
    ASSERT_NE(FenetreActive(f), nullptr);
    // The example is said on the start text, which Enter presses.
    EXPECT_TRUE(f.Label6.HasFocus());
    EXPECT_TRUE(NomDuFocus().startsWith(QStringLiteral("Relatifs 10, addition à trou. Exemple.")));
    EXPECT_TRUE(NomDuFocus().endsWith(QStringLiteral("Clique ici pour commencer. Taper C pour une exécution en temps libre")));
    // Without a screen reader, the start stays a click: Enter and Space do nothing.
    ASSERT_FALSE(QAccessible::isActive());
    QTest::keyClick(f.Label6.Widget(), Qt::Key_Return);
    QTest::keyClick(f.Label6.Widget(), Qt::Key_Space);
    EXPECT_EQ(f.NumQuestion, 0);
    EXPECT_TRUE(f.Label6.IsShown());
    f.Label5.Click();
    // The control that was just heard. Either of the two will do for question 1; after that each
    // question must land on a different one from the question before.
    QWidget* avant = QApplication::focusWidget();
    EXPECT_TRUE(avant == f.Picture1.Widget() || avant == f.Label2.Widget());
    EXPECT_TRUE(NomDuFocus().startsWith(QStringLiteral("Question numéro 1. "))) << NomDuFocus().toStdString();
    for (int question = 2; question <= 4; ++question) {
        // 16 ticks end the 15-second question and hide the area; two more bring up the next one,
        // 18 in all.
        test.Ticks(16);
        ASSERT_FALSE(f.Picture1.IsShown());
        test.Ticks(2);
        ASSERT_TRUE(f.Picture1.IsShown());
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == f.Picture1.Widget() || focus == f.Label2.Widget());
        EXPECT_NE(focus, avant) << question;
        EXPECT_TRUE(NomDuFocus().startsWith(QStringLiteral("Question numéro %1. ").arg(question)))
            << NomDuFocus().toStdString();
        // Moves the reference on, so question 3 may return to the control of question 1 but not
        // stay on that of question 2.
        avant = focus;
    }
}

TEST(DrillWindow, TheExampleSaysWhatItsRedPartIsAndTheBracketsWhereTheyCount)
{
    struct Cas {
        const Pivra::Serie* serie;
        const char* entendu;
    };
    // The red part is introduced according to the exercise: as the missing term in the first case,
    // as the simplified writing in the second. There the brackets are read out too, because
    // removing them is the point. Both texts end with "Tu auras", which fixes what must come right
    // after.
    const Cas table[] = {
        {&Pivra::Pivra5_10::Reglages, "4 moins 7 égale moins 3. Le terme manquant, en rouge, est moins 7. Tu auras"},
        {&Pivra::Pivra5_05::Reglages,
         "parenthèse ouvrante plus 4 parenthèse fermante plus parenthèse ouvrante moins 5 parenthèse fermante égale "
         "4 moins 5. Écrite le plus simplement possible, elle donne 4 moins 5. Tu auras"},
    };
    for (const Cas& c : table) {
        FenetreDeTest test(*c.serie);
        ASSERT_NE(FenetreActive(test.fenetre), nullptr);
        EXPECT_TRUE(NomDuFocus().contains(QString::fromUtf8(c.entendu))) << NomDuFocus().toStdString();
    }
}

}  // namespace
