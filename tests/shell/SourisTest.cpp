// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <functional>
#include <vector>

#include "tests/shell/Fenetre.h"
#include "tests/support/Couleurs.h"

using essai::Fenetre;
using essai::Touche;
namespace vk = toolkit::vk;
namespace Couleur = essai::couleur;

namespace {

// A move of the real mouse over a control, as the window system delivers it.
void Survole(toolkit::Control& c, float x = 30, float y = 30)
{
    QWidget* w = c.Widget();
    // Positions are given in twips, 15 to a pixel, while Qt events use pixels: the default 30, 30
    // is pixel 2, 2 and 3000, 150 is pixel 200, 10.
    const QPointF ou(x / 15, y / 15);
    QMouseEvent move(QEvent::MouseMove, ou, w->mapToGlobal(ou), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent runs the handlers before it returns, so a test can check the result on its next
    // line. It does not take ownership, which is why the event can live on the stack.
    QApplication::sendEvent(w, &move);
}

// The two functions below turn colours into a string, so one comparison checks a whole group of
// labels and a failure shows which one differs.
class Souris : public testing::Test, protected Fenetre {
protected:
    // S for the highlight, B for the band colour: Options, Rapide(0), Rapide(1).
    std::string Liens() const
    {
        const auto lettre = [](const toolkit::Control& c) {
            // The '?' stands in no expected string, so a link with a third colour makes the
            // comparison fail.
            return c.BackColor() == Couleur::Surbrillance ? 'S' : c.BackColor() == Couleur::Bandeau ? 'B' : '?';
        };
        return {lettre(F.Options), lettre(F.Rapide[0]), lettre(F.Rapide[1])};
    }
    // The menu labels: b for blue, r at rest.
    std::string Menu() const
    {
        // Position i in the string is EtiMenu[i], so "rrrbrrrrr" means that only EtiMenu[3] is
        // blue.
        std::string s;
        for (int i = 0; i < 9; ++i)
            s += F.EtiMenu[i].ForeColor() == Couleur::Bleu          ? 'b'
                 : F.EtiMenu[i].ForeColor() == Couleur::MenuAuRepos ? 'r'
                                                                    : '?';
        return s;
    }
};

TEST_F(Souris, TheLinksOfTheTopBandLightUpUnderTheMouse)
{
    struct Cas {
        const char* avant;
        const char* apres;
        const char* liens;
    };
    // Turns a name from the table into a mouse move. A name missing from this list would move
    // nothing, so a new row must use one of these seven.
    const auto bouge = [this](const char* ou) {
        const std::string o = ou;
        if (o == "Options") Survole(F.Options);
        if (o == "Rapide0") Survole(F.Rapide[0]);
        if (o == "Rapide1") Survole(F.Rapide[1]);
        if (o == "Rapide2") Survole(F.Rapide[2]);
        if (o == "Bandeau0") Survole(F.Bandeau[0], 3000, 150);
        if (o == "Bandeau1") Survole(F.Bandeau[1], 3000, 150);
        if (o == "fenetre") Survole(F.Surface(), 90, 1500);
    };
    // Rapide[2] behaves unlike the other links: moving on to it leaves the previous link lit, as
    // in "Rapide0" then "Rapide2", which stays "BSB". The band and the bare window put all three
    // back to "BBB".
    const Cas cas[] = {
        {"fenetre", "Options", "SBB"},  {"Options", "Rapide0", "BSB"},  {"Rapide0", "Rapide1", "BBS"},
        {"Rapide1", "Rapide0", "BSB"},  {"Rapide0", "Rapide2", "BSB"},  {"Options", "Rapide2", "SBB"},
        {"Options", "Bandeau1", "BBB"}, {"Rapide1", "Bandeau0", "BBB"}, {"Rapide0", "fenetre", "BBB"},
        {"Options", "fenetre", "BBB"},
    };
    // All rows share one window, so each starts with the colours left by the row before. The first
    // move of the row sets the state that the second one is tested against.
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.avant) + " then " + c.apres);
        bouge(c.avant);
        bouge(c.apres);
        EXPECT_EQ(Liens(), c.liens);
    }
}

TEST_F(Souris, AMenuLabelTurnsBlueUnderTheMouseAndStaysSo)
{
    Survole(F.EtiMenu[3]);
    EXPECT_EQ(Menu(), "rrrbrrrrr");
    Survole(F.EtiMenu[3], 600, 60);  // further moves over it: the menu behind does not undo it
    EXPECT_EQ(Menu(), "rrrbrrrrr");
    // Entering another label must both light it and put the former one back, so at most one is
    // blue.
    Survole(F.EtiMenu[5]);
    EXPECT_EQ(Menu(), "rrrrrbrrr");
    Survole(F.Menu, 30, F.EtiMenu[0].Top() + 30);
    EXPECT_EQ(Menu(), "rrrrrrrrr");
}

TEST_F(Souris, TheLabelOfTheActivityJustPlayedStaysBlueUntilTheMouseMovesOverTheMenu)
{
    // Starts the first activity and leaves it at once. Its label is EtiMenu[0], hence the "b" in
    // first place.
    Tape(Touche(49));
    Tape(Touche(vk::Escape));
    ASSERT_TRUE(F.Menu.IsShown());
    EXPECT_EQ(Menu(), "brrrrrrrr");
    Survole(F.EtiMenu[0]);
    EXPECT_EQ(Menu(), "brrrrrrrr");
    // The band is not part of the menu, so passing over it keeps the blue label. Another label
    // takes the blue over, as the last move shows.
    Survole(F.Bandeau[1], 3000, 150);
    EXPECT_EQ(Menu(), "brrrrrrrr");
    Survole(F.EtiMenu[1]);
    EXPECT_EQ(Menu(), "rbrrrrrrr");
}

TEST_F(Souris, MovingDownOverTheMenuClosesTheSizePanelButNotOverTheBand)
{
    F.ClicOptions();
    Survole(F.Bandeau[1], 3000, 150);
    EXPECT_TRUE(F.PictZoom.IsShown());
    Survole(F.Menu, 30, F.EtiMenu[0].Top() - 30);  // above the first label
    EXPECT_TRUE(F.PictZoom.IsShown());
    // The limit is the top of the first label, and that height itself counts: 30 twips higher the
    // panel stayed open, here it closes.
    Survole(F.Menu, 30, F.EtiMenu[0].Top());
    EXPECT_FALSE(F.PictZoom.IsShown());
}

TEST_F(Souris, TheBandShowsTheOptionsLinkAgainOnlyOnTheMenu)
{
    F.Options.Hide();
    Survole(F.Bandeau[0], 3000, 150);
    EXPECT_TRUE(F.Options.IsShown());
    // Starting an activity hides the link, which the ASSERT confirms first. The same kind of move
    // that brought the link back on the menu must now leave it hidden.
    Tape(Touche(49));
    ASSERT_FALSE(F.Options.IsShown());
    Survole(F.Bandeau[1], 3000, 150);
    Survole(F.Surface(), 90, 1500);
    EXPECT_FALSE(F.Options.IsShown());
}

class FenetreHorsEcran : public Souris {
protected:
    void SetUp() override
    {
        // The screen size is read when the test runs, so the positions below hold on whatever
        // screen the tests use.
        largeur = toolkit::Form::ScreenWidth();
        hauteur = toolkit::Form::ScreenHeight();
        // A window smaller than the screen, so that it can be moved partly off it.
        F.SetWidth(largeur - 3000);
        F.SetHeight(hauteur - 3000);
    }
    float largeur = 0, hauteur = 0;
};

// One correction per mouse move, in this order: the right edge (and nothing else at that
// move), the bottom edge less 15 twips, the left edge, the top edge. A window exactly at an
// edge stays.
TEST_F(FenetreHorsEcran, OffTwoEdgesItComesBackOneEdgeAtATimeInItsOrder)
{
    const float w = F.Width(), h = F.Height();
    // The furthest left and top at which the window may stay. If it keeps the size asked for in
    // SetUp, these are 3000 and 2985. The size is read back from the window, so the expected
    // values follow the one it really has.
    const float droite = largeur - w, bas = hauteur - h - 15;
    struct Position {
        float left, top;
    };
    struct Cas {
        const char* regle;
        Position depart;
        // Needs at least one entry, because the check after the loop reads the last one.
        std::vector<Position> apres;  // after each move
    };
    // With droite at 3000 and bas at 2985, the first row starts at 4500, 4485. One move gives
    // 3000, 4485 and the next 3000, 2985. In the row one pixel past the bottom, the window ends
    // exactly at the screen's edge and still moves up by 15.
    const Cas cas[] = {
        {"right and bottom: the right edge first", {droite + 1500, bas + 1500}, {{droite, bas + 1500}, {droite, bas}}},
        {"right and top: the right edge first", {droite + 1500, -900}, {{droite, -900}, {droite, 0}}},
        {"bottom and left: the bottom first", {-1500, bas + 1500}, {{-1500, bas}, {0, bas}}},
        {"left and top: the left edge first", {-1500, -900}, {{0, -900}, {0, 0}}},
        {"exactly at the right and bottom edges: no move", {droite, bas}, {{droite, bas}}},
        {"one pixel past the bottom edge", {300, bas + 15}, {{300, bas}}},
        {"one pixel past the right edge", {droite + 15, 600}, {{droite, 600}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.regle);
        // Both coordinates are set for every row, since the window is still where the previous row
        // left it.
        F.SetLeft(c.depart.left);
        F.SetTop(c.depart.top);
        for (std::size_t i = 0; i < c.apres.size(); ++i) {
            Survole(F.Surface(), 90, 1500);
            EXPECT_EQ(F.Left(), c.apres[i].left) << "left after move " << i + 1;
            EXPECT_EQ(F.Top(), c.apres[i].top) << "top after move " << i + 1;
        }
        // One move more than the row lists: the window must have settled and not drift any
        // further.
        Survole(F.Surface(), 90, 1500);
        EXPECT_EQ(F.Left(), c.apres.back().left) << "inside the screen, it stays";
        EXPECT_EQ(F.Top(), c.apres.back().top) << "inside the screen, it stays";
    }
}

TEST_F(FenetreHorsEcran, OffTheRightEdgeItComesBackAtTheFirstMove)
{
    // The window is 3000 twips narrower than the screen, so a left of 4500 puts it about 1500 past
    // the right edge, while a top of 600 needs no correction.
    F.SetLeft(4500);
    F.SetTop(600);
    Survole(F.Surface(), 90, 1500);
    EXPECT_EQ(F.Left(), largeur - F.Width());
    EXPECT_EQ(F.Top(), 600);
}

TEST_F(FenetreHorsEcran, OffTheBottomAndTheLeftItNeedsTwoMoves)
{
    F.SetLeft(-1500);
    F.SetTop(4500);
    Survole(F.Surface(), 90, 1500);
    EXPECT_EQ(F.Top(), hauteur - F.Height() - 15);
    EXPECT_EQ(F.Left(), -1500);
    Survole(F.Surface(), 90, 1500);
    EXPECT_EQ(F.Left(), 0);
    // A third move with nothing left to correct must change neither coordinate.
    Survole(F.Surface(), 90, 1500);
    EXPECT_EQ(F.Left(), 0);
    EXPECT_EQ(F.Top(), hauteur - F.Height() - 15);
}

TEST_F(FenetreHorsEcran, AboveTheTopItComesDown)
{
    // 300 is within the screen's width, so only the top is corrected and one move is enough.
    F.SetLeft(300);
    F.SetTop(-900);
    Survole(F.Surface(), 90, 1500);
    EXPECT_EQ(F.Top(), 0);
    EXPECT_EQ(F.Left(), 300);
}

}  // namespace
