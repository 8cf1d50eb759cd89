// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "common/Entiers.h"
#include "tests/shell/Fenetre.h"

using essai::Fenetre;
using essai::Touche;
namespace vk = toolkit::vk;

namespace {

// Checks the panel where the number of good answers asked for by each activity is changed. A
// number passes through three places: the value box, the working values in BonnesParActivite, and
// the menu tags read when an activity starts. "OK", or choosing another activity, moves it from
// the first to the second, and "Quitter" from the second to the third. "Annuler" copies the tags
// back to the working values, and Escape closes the panel without committing. The tests use the
// fixture's helpers to set up a mode and to describe what is on show.
const toolkit::KeyEvent CtrlP{vk::LetterP, false, true, false};

class Panneau : public testing::Test, protected Fenetre {
protected:
    void Ouvre() { Tape(CtrlP); }
    // Edit mode, the activity chosen in the list, a new value written into the box.
    void Choisis(int activite, const std::u16string& valeur)
    {
        // NbqCommand3 reads "Modifier" in view mode and "OK" in edit mode. Clicking it while
        // already editing would store the value and leave the mode, hence the test on its caption.
        if (F.NbqCommand3.Caption() == u"Modifier") F.NbqCommand3.Click();
        // Activities count from 1 here and list entries from 0. The choice must come before the
        // text, since choosing stores the previous value and loads the new activity's number into
        // the box.
        F.NbqCombo1.Choose(activite - 1);
        F.NbqText1.SetText(valeur);
    }
    void Ok() { F.NbqCommand3.Click(); }
    void Quitte() { F.NbqCommand1[1].Click(); }
    void Annule() { F.NbqCommand1[0].Click(); }
    std::u16string Tags() const
    {
        std::u16string tags;
        // Each tag is followed by a space, the last one too, so the expected strings end with one.
        for (int i = 0; i < 9; ++i) tags += F.EtiMenu[i].Tag() + u" ";
        return tags;
    }
    bool ValeurAuFocus() const
    {
        // The focus is asked of the window's own widget, not of the application, so the answer
        // does not depend on the window being the active one.
        return toolkit::Control::FromWidget(F.Surface().Widget()->focusWidget()) == &F.NbqText1;
    }
    // What the panel shows, in words: the controls on show, the caption of "Modifier" / "OK"
    // and the button Enter presses.
    std::string Vue() const
    {
        // A closed panel is a single word, whatever state its controls were left in.
        if (!F.PicNbQ.IsShown()) return "fermé";
        std::string vue;
        const auto ajoute = [&](const std::string& mot) { vue += (vue.empty() ? "" : ", ") + mot; };
        if (F.NbqLabel0.IsShown()) ajoute("titre");
        if (F.NbqCommand2.IsShown()) ajoute("Par défaut");
        if (F.NbqCombo1.IsShown()) ajoute("liste");
        if (F.NbqText1.IsShown()) ajoute("valeur " + Utf8(F.NbqText1.Text()));
        std::string limites;
        // The labels on show are joined by spaces into one item, for instance "Mini Maxi 8 40
        // Nouvelle", while the items themselves are separated by commas.
        for (int i = 0; i < 5; ++i)
            if (F.NbqLabel3[i].IsShown()) limites += (limites.empty() ? "" : " ") + Utf8(F.NbqLabel3[i].Caption());
        if (!limites.empty()) ajoute(limites);
        ajoute("[" + Utf8(F.NbqCommand3.Caption()) + "]");
        ajoute(F.NbqCommand3.IsDefault()      ? "défaut " + Utf8(F.NbqCommand3.Caption())
               : F.NbqCommand1[1].IsDefault() ? "défaut Quitter"
                                              : "sans défaut");
        return vue;
    }
    std::string Focus() const
    {
        const toolkit::Control* c = toolkit::Control::FromWidget(F.Surface().Widget()->focusWidget());
        // The menu holds the focus itself or through one of its items, the activity a pupil
        // who listens hears.
        bool menu = c == &F.Menu;
        // An item of the menu counts as the menu itself.
        for (int i = 0; i < 9; ++i) menu = menu || c == &F.EtiMenu[i];
        return c == &F.NbQPicture1 ? "image" : c == &F.NbqText1 ? "valeur" : menu ? "menu" : "ailleurs";
    }
    static std::string Utf8(const std::u16string& texte) { return QString::fromStdU16String(texte).toStdString(); }
    // View mode as a whole: heading and "Par défaut" on show, "Modifier" on the button, "Quitter"
    // pressed by Enter, and none of the editing controls.
    bool VueDeConsultation() const
    {
        return F.PicNbQ.IsShown() && F.NbqLabel0.IsShown() && F.NbqCommand2.IsShown() &&
               F.NbqCommand3.Caption() == u"Modifier" && F.NbqCommand1[1].IsDefault() && !F.NbqCombo1.IsShown() &&
               !F.NbqText1.IsShown() && !F.NbqLabel3[0].IsShown();
    }
};

TEST_F(Panneau, CtrlPOnTheMenuOpensItInViewModeWithTheNumbersFacingTheNames)
{
    EXPECT_FALSE(F.PicNbQ.IsShown());
    Ouvre();
    EXPECT_TRUE(VueDeConsultation());
    EXPECT_EQ(F.PicNbQ.Left(), 30);
    EXPECT_EQ(F.PicNbQ.Top(), 30);
    // Each number follows a line break, so the column starts with an empty line. The names do the
    // same, which keeps every number level with its activity.
    EXPECT_EQ(F.NbQLabel2.Caption(), u"\r10\r10\r10\r10\r10\r10\r16\r16\r16");
    const std::u16string noms = F.NbQLabel1.Caption();
    EXPECT_TRUE(noms.starts_with(u"\r\u00A0 (1) Somme de deux décimaux\r\u00A0 (2) Tables de multiplication\r"));
    EXPECT_NE(noms.find(u"\r\u00A0 (3) Multiplications à trous …\r"), std::u16string::npos);
    EXPECT_TRUE(noms.ends_with(u"\r\u00A0 (9) Calculs numériques"));
}

TEST_F(Panneau, OnlyCtrlAloneWithPAndOnlyOnTheMenu)
{
    // P without Ctrl, then with Ctrl and Shift, then with Ctrl and Alt: each of the three must
    // leave the panel closed.
    for (const toolkit::KeyEvent& t :
         {Touche(vk::LetterP), Touche(vk::LetterP, true, true), Touche(vk::LetterP, false, true, true)}) {
        Tape(t);
        EXPECT_FALSE(F.PicNbQ.IsShown());
    }
    Tape(Touche(54));  // the products in line: the example hides the statement, not the menu
    ASSERT_EQ(F.Nb[5].Caption(), u"Exemple");
    Ouvre();
    EXPECT_FALSE(F.PicNbQ.IsShown());
    Tape(Touche(49));
    Ouvre();
    EXPECT_FALSE(F.PicNbQ.IsShown());
}

TEST_F(Panneau, WhileItIsShownNoKeyOrClickStartsAnActivityAndEscapeOnlyClosesIt)
{
    Ouvre();
    // The form acts on key releases, so letting go of Ctrl reaches it as an event of its own while
    // the panel is already open.
    Tape(Touche(17, false, true));  // the release of Ctrl after Ctrl+P
    EXPECT_TRUE(F.PicNbQ.IsShown());
    for (const toolkit::KeyEvent& t : {Touche(49), Touche(vk::Keypad0 + 2), Touche(50, true), Touche(vk::Space)}) {
        Tape(t);
        EXPECT_TRUE(F.PicNbQ.IsShown());
    }
    F.EtiMenu[0].Click();
    EXPECT_EQ(F.Activite, -1);
    EXPECT_TRUE(F.Menu.IsShown());
    Tape(Touche(vk::Escape));
    EXPECT_FALSE(F.PicNbQ.IsShown());
    // With the panel closed, Escape on the menu would have ended the program; here it is used up
    // by closing the panel.
    EXPECT_FALSE(F.HasEnded());
    EXPECT_TRUE(F.Menu.IsShown());
}

TEST_F(Panneau, TheHiddenQuitButtonClosesIt)
{
    Ouvre();
    // This is a button of the window, distinct from the panel's own "Quitter", NbqCommand1[1].
    F.Quitter.Click();
    EXPECT_FALSE(F.PicNbQ.IsShown());
    EXPECT_TRUE(F.Menu.IsShown());
}

struct CasDeValeur {
    const char16_t* ecrite;
    const char16_t* gardee;  // the text the box keeps
    int retenue;             // the working value of the activity after "OK"
};

void PrintTo(const CasDeValeur& c, std::ostream* os)
{
    *os << '"';
    // The written values are plain digits and letters, so narrowing them to char loses nothing. An
    // accented letter would not survive it.
    for (const char16_t* p = c.ecrite; *p != 0; ++p) *os << static_cast<char>(*p);
    *os << '"';
}

class ValeurNouvelle : public testing::TestWithParam<CasDeValeur>, protected Fenetre {};

TEST_P(ValeurNouvelle, IsKeptWithinEightToFortyAndOnlyAsDigits)
{
    const CasDeValeur& c = GetParam();
    Tape(CtrlP);
    F.NbqCommand3.Click();
    // Entry 3 is the fourth activity, whose number is 10 by default. A refused value therefore
    // shows as 10 in the fourth place of the column.
    F.NbqCombo1.Choose(3);
    F.NbqText1.SetText(c.ecrite);
    EXPECT_EQ(F.NbqText1.Text(), c.gardee);
    F.NbqCommand3.Click();
    EXPECT_EQ(F.BonnesParActivite[3], c.retenue);
    EXPECT_EQ(F.NbQLabel2.Caption(), u"\r10\r10\r10\r" + EntierSansBlanc(c.retenue) + u"\r10\r10\r16\r16\r16");
    EXPECT_EQ(F.EtiMenu[3].Tag(), u"10");  // nothing committed yet
}

// Two rules apply in turn. The box first drops what is not a digit and leading zeros, so "a9"
// becomes "9" and "05" becomes "5". "OK" then stores only 8 to 40: 9 is taken, while 5, 41 or an
// empty box leave the 10 already there.
const CasDeValeur valeurs[] = {
    {u"8", u"8", 8},  {u"40", u"40", 40}, {u"7", u"7", 10}, {u"41", u"41", 10}, {u"25", u"25", 25}, {u"05", u"5", 10},
    {u"00", u"", 10}, {u"0", u"", 10},    {u"a9", u"9", 9}, {u"1x", u"1", 10},  {u"", u"", 10},     {u"099", u"9", 9},
};

// Without a name generator the cases are numbered, and PrintTo supplies the written text that
// identifies one in a failure.
INSTANTIATE_TEST_SUITE_P(Cas, ValeurNouvelle, testing::ValuesIn(valeurs));

TEST_F(Panneau, ChoosingAnotherActivityStoresTheValueFirst)
{
    Ouvre();
    Choisis(2, u"25");
    EXPECT_EQ(F.ActiviteChoisie, 2);
    EXPECT_EQ(F.NbqLabel3[2].Caption(), u"8");
    EXPECT_EQ(F.NbqLabel3[3].Caption(), u"40");
    // Leaving activity 2 for activity 9 stores the 25 at index 1, without "OK", and the box then
    // shows the 16 of the ninth.
    F.NbqCombo1.Choose(8);
    EXPECT_EQ(F.BonnesParActivite[1], 25);
    EXPECT_EQ(F.ActiviteChoisie, 9);
    EXPECT_EQ(F.NbqText1.Text(), u"16");
    EXPECT_TRUE(F.NbqText1.IsShown());
    EXPECT_TRUE(F.NbqCommand3.IsDefault());
}

TEST_F(Panneau, OkWithoutAnActivityChosenStoresNothing)
{
    Ouvre();
    // This click enters edit mode. Until an activity is chosen the list shows its prompt and there
    // is no value box, so the "OK" below has nothing to store.
    F.NbqCommand3.Click();
    EXPECT_TRUE(F.NbqCombo1.IsShown());
    EXPECT_FALSE(F.NbqText1.IsShown());
    EXPECT_EQ(F.NbqCombo1.Text(), u"... choisis l'activité ...");
    Ok();
    EXPECT_EQ(F.ActiviteChoisie, 9);  // for a moment: the value box is gone again
    EXPECT_TRUE(VueDeConsultation());
    for (int i = 0; i < 9; ++i) EXPECT_EQ(F.BonnesParActivite[static_cast<std::size_t>(i)], i < 6 ? 10 : 16);
}

TEST_F(Panneau, QuitterCommitsAndTheNextStartAsksForTheCommittedNumber)
{
    Ouvre();
    Choisis(1, u"8");
    Ok();
    Quitte();
    EXPECT_FALSE(F.PicNbQ.IsShown());
    EXPECT_EQ(Tags(), u"8 10 10 10 10 10 16 16 16 ");
    Tape(Touche(49));
    EXPECT_EQ(F.BonnesDemandees, 8);
    EXPECT_EQ(F.LabelTitreExo.ToolTip(), u"Tu as 8 bonnes réponses à donner");
    // Seven good answers are one short of the eight committed, so the assessment must wait for the
    // next one.
    for (int i = 0; i < 7; ++i) Repond(u"5");
    EXPECT_FALSE(F.Fin.IsShown());
    Repond(u"5");
    EXPECT_TRUE(F.Fin.IsShown());
    EXPECT_EQ(F.NbQuestions, 8);
}

TEST_F(Panneau, AClosingKeyCommitsNothingButTheEditsAreShownAgain)
{
    Ouvre();
    Choisis(1, u"12");
    Ok();
    Tape(Touche(vk::Escape));
    EXPECT_EQ(F.EtiMenu[0].Tag(), u"10");
    Tape(Touche(49));
    // The start reads the tag, which still says 10; the 12 exists only as a working value, and the
    // panel shows it again when reopened.
    EXPECT_EQ(F.BonnesDemandees, 10);
    Tape(Touche(vk::Escape));
    Ouvre();
    EXPECT_EQ(F.NbQLabel2.Caption().substr(0, 4), u"\r12\r");
}

TEST_F(Panneau, ItReopensInViewModeEvenWhenClosedWhileEditing)
{
    Ouvre();
    Choisis(4, u"30");
    Tape(Touche(vk::Escape));
    Ouvre();
    EXPECT_TRUE(VueDeConsultation());
    // 0 means that no activity is chosen. The list is back at its prompt too, so nothing of the
    // interrupted edit carries over.
    EXPECT_EQ(F.ActiviteChoisie, 0);
    EXPECT_EQ(F.BonnesParActivite[3], 10);  // the value was never stored
    F.NbqCommand3.Click();
    EXPECT_EQ(F.NbqCombo1.Text(), u"... choisis l'activité ...");
}

TEST_F(Panneau, ParDefautThenQuitterRestoresTheDefaultsInTheTags)
{
    Ouvre();
    Choisis(1, u"20");
    // Choosing the ninth activity is what stores the 20 of the first. The 30 written next is
    // stored by "OK".
    F.NbqCombo1.Choose(8);
    F.NbqText1.SetText(u"30");
    Ok();
    Quitte();
    ASSERT_EQ(Tags(), u"20 10 10 10 10 10 16 16 30 ");
    Ouvre();
    F.NbqCommand2.Click();
    EXPECT_EQ(Tags(), u"20 10 10 10 10 10 16 16 30 ");  // the tags wait for "Quitter"
    Quitte();
    EXPECT_EQ(Tags(), u"10 10 10 10 10 10 16 16 16 ");
}

TEST_F(Panneau, AnnulerBringsBackTheLastCommittedValuesEvenAfterParDefaut)
{
    Ouvre();
    Choisis(7, u"20");
    Ok();
    Quitte();
    Ouvre();
    F.NbqCommand2.Click();
    EXPECT_EQ(F.BonnesParActivite[6], 16);
    Annule();
    EXPECT_TRUE(F.PicNbQ.IsShown());
    // 20 is the committed number, not the default 16 that "Par défaut" had just put there:
    // "Annuler" reads the tags.
    EXPECT_EQ(F.BonnesParActivite[6], 20);
    EXPECT_EQ(F.NbQLabel2.Caption(), u"\r10\r10\r10\r10\r10\r10\r20\r16\r16");
}

TEST_F(Panneau, AnnulerAlsoRefreshesTheValueBoxSoThatOkStoresNothingOld)
{
    Ouvre();
    Choisis(2, u"30");
    Annule();
    // If the box still held 30, the "OK" below would store the value that was just cancelled.
    EXPECT_EQ(F.NbqText1.Text(), u"10");
    Ok();
    EXPECT_EQ(F.BonnesParActivite[1], 10);
}

TEST_F(Panneau, TheFocusNeverStaysInTheValueBoxAfterAButton)
{
    struct {
        const char* bouton;
        // A plain function pointer is enough because these lambdas capture nothing; the form is
        // passed to them instead.
        void (*clic)(Tobrel::Form1&);
    } boutons[] = {
        {"OK", [](Tobrel::Form1& F) { F.NbqCommand3.Click(); }},
        {"Annuler", [](Tobrel::Form1& F) { F.NbqCommand1[0].Click(); }},
        {"Quitter", [](Tobrel::Form1& F) { F.NbqCommand1[1].Click(); }},
    };
    for (const auto& b : boutons) {
        SCOPED_TRACE(b.bouton);
        Ouvre();
        Choisis(3, u"9");
        // Without the focus in the box to begin with, the check after the click would prove
        // nothing.
        ASSERT_TRUE(ValeurAuFocus());
        b.clic(F);
        EXPECT_FALSE(ValeurAuFocus());
        // "Quitter" has already closed the panel, and Escape on the bare menu would end the
        // program.
        if (F.PicNbQ.IsShown()) Tape(Touche(vk::Escape));
    }
    // Apart from the loop, because "Par défaut" is on show in view mode only, whereas Choisis
    // leaves the panel in edit mode.
    Ouvre();
    F.NbqCommand2.Click();
    EXPECT_FALSE(ValeurAuFocus());
}

// What each button changes in what the panel shows, in the working values (the right-hand
// column) and in the committed numbers (the tags the activities read).
TEST_F(Panneau, EachButtonChangesWhatIsShownWorkedOnAndKept)
{
    using Pas = std::function<void()>;
    const Pas modifier = [this] { F.NbqCommand3.Click(); };
    const Pas ok = [this] { Ok(); };
    const auto choix = [this](int activite, std::u16string valeur) {
        // The step runs long after choix has returned, so the activity and the value are captured
        // by copy; references to them would dangle.
        return Pas([=, this] { Choisis(activite, valeur); });
    };
    // Edits, stores, commits and reopens, so the next step finds the panel open in view mode with
    // the number already in the tags.
    const auto engage = [this](int activite, std::u16string valeur) {
        return Pas([=, this] {
            Choisis(activite, valeur);
            Ok();
            Quitte();
            Ouvre();
        });
    };
    const std::u16string defaut = u"\r10\r10\r10\r10\r10\r10\r16\r16\r16";
    const std::u16string tagsDefaut = u"10 10 10 10 10 10 16 16 16 ";
    const std::string consultation = "titre, Par défaut, [Modifier], défaut Quitter";
    // avant prepares the panel, bouton is the one action under test, and the remaining members are
    // what must be seen after it. valeurs is the caption of the right-hand column, which is read
    // even when the panel is closed.
    struct Cas {
        const char* regle;
        std::vector<Pas> avant;
        Pas bouton;
        std::string vue;
        std::u16string valeurs;
        std::u16string tags;
        const char* focus;  // nullptr: not checked
    };
    // In the "Quitter" row, choosing activity 3 stores the 25 of activity 2, but the 30 is still
    // in the box when the panel closes, so the tags read 10 25 10. In the first "Annuler" row, 20
    // was committed and 25 merely stored, so the 20 stays and the 25 goes back to 10.
    const Cas cas[] = {
        {"Modifier hides the heading and Par défaut, shows the list, and OK becomes the default button",
         {},
         modifier,
         "liste, [OK], défaut OK",
         defaut,
         tagsDefaut,
         "image"},
        {"a choice in the list shows the limits and the value box with that activity's number",
         {modifier},
         [this] { F.NbqCombo1.Choose(6); },
         "liste, valeur 16, Mini Maxi 8 40 Nouvelle, [OK], défaut OK",
         defaut,
         tagsDefaut,
         "valeur"},
        {"OK stores the value of the box and goes back to view mode",
         {choix(2, u"25")},
         ok,
         consultation,
         u"\r10\r25\r10\r10\r10\r10\r16\r16\r16",
         tagsDefaut,
         "image"},
        {"Par défaut puts the defaults in the working values, not in the tags",
         {engage(1, u"20")},
         [this] { F.NbqCommand2.Click(); },
         consultation,
         defaut,
         u"20 10 10 10 10 10 16 16 16 ",
         "image"},
        {"Quitter commits the working values without the value still in the box, and closes",
         {choix(2, u"25"), choix(3, u"30")},
         [this] { Quitte(); },
         "fermé",
         u"\r10\r25\r10\r10\r10\r10\r16\r16\r16",
         u"10 25 10 10 10 10 16 16 16 ",
         "menu"},
        {"Annuler brings back the committed values and keeps the panel in its mode",
         {engage(1, u"20"), choix(2, u"25"), ok},
         [this] { Annule(); },
         consultation,
         u"\r20\r10\r10\r10\r10\r10\r16\r16\r16",
         u"20 10 10 10 10 10 16 16 16 ",
         "image"},
        {"Annuler in edit mode stays in edit mode",
         {choix(2, u"25"), ok, modifier},
         [this] { Annule(); },
         "liste, [OK], défaut OK",
         defaut,
         tagsDefaut,
         "image"},
        {"Escape closes without committing and keeps the working values",
         {choix(2, u"25"), ok},
         [this] { Tape(Touche(vk::Escape)); },
         "fermé",
         u"\r10\r25\r10\r10\r10\r10\r16\r16\r16",
         tagsDefaut,
         nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.regle);
        // From the defaults, committed, in view mode.
        Ouvre();
        // The window is shared by the cases, and some leave other numbers in the tags, such as 20
        // for activity 1. Committing the defaults first keeps them out of the next case, and "Par
        // défaut" needs view mode, hence the opening just before.
        F.NbqCommand2.Click();
        Quitte();
        Ouvre();
        ASSERT_TRUE(VueDeConsultation());
        for (const Pas& pas : c.avant) pas();
        c.bouton();
        EXPECT_EQ(Vue(), c.vue);
        EXPECT_EQ(F.NbQLabel2.Caption(), c.valeurs) << "the working values";
        EXPECT_EQ(Tags(), c.tags) << "the committed values";
        if (c.focus != nullptr) {
            EXPECT_EQ(Focus(), c.focus);
        }
        // The next case opens the panel itself. The test on PicNbQ matters because Escape without
        // the panel would end the program.
        if (F.PicNbQ.IsShown()) Tape(Touche(vk::Escape));
    }
}

// The real keys: Ctrl+P, the new value typed into the box, Enter for "OK" and then for
// "Quitter", the default button of each mode.
TEST_F(Panneau, WithTheKeyboardTheValueIsTypedAndEnterPressesTheDefaultButton)
{
    // Keys sent to the native window travel through Qt to the control that holds the focus,
    // whereas Tape calls the form's KeyUp directly and would never type into the box.
    QWindow* fenetre = F.Surface().Widget()->windowHandle();
    QTest::keyClick(fenetre, Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(F.PicNbQ.IsShown());
    F.NbqCommand3.Click();
    F.NbqCombo1.Choose(1);
    ASSERT_TRUE(ValeurAuFocus());
    // Two presses remove the two digits of the 10 that the choice loaded.
    QTest::keyClick(fenetre, Qt::Key_Backspace);
    QTest::keyClick(fenetre, Qt::Key_Backspace);
    QTest::keyClick(fenetre, Qt::Key_0);  // a leading zero is dropped at once
    QTest::keyClick(fenetre, Qt::Key_8);
    EXPECT_EQ(F.NbqText1.Text(), u"8");
    EXPECT_EQ(F.Activite, -1);  // the digits typed started nothing
    QTest::keyClick(fenetre, Qt::Key_Return);
    EXPECT_TRUE(F.NbqCommand3.Caption() == u"Modifier");
    EXPECT_EQ(F.BonnesParActivite[1], 8);
    // After "OK" the default button is "Quitter", so the same key now commits the 8 to the tag and
    // closes the panel.
    QTest::keyClick(fenetre, Qt::Key_Return);
    EXPECT_FALSE(F.PicNbQ.IsShown());
    EXPECT_EQ(F.EtiMenu[1].Tag(), u"8");
    EXPECT_TRUE(F.Menu.IsShown());
    EXPECT_EQ(F.Activite, -1);
}

}  // namespace
