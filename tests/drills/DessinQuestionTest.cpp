// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QWidget>
#include <QtMath>

#include <cmath>
#include <string>
#include <vector>

#include "drills/DessinQuestion.h"
#include "tests/drills/FenetreDeTest.h"
#include "toolkit/DrawingBox.h"

using toolkit::Rgb;

namespace {

// Checks how a question entry becomes coloured text inside the question area of a drill window.
// The tests put an entry in slot 0 of a real window, have it drawn, then read back what the area
// recorded: text, colour, position and font size. TexteMesure gives the same text without its
// marks and is the reference for centring and size. The last test goes down to pixels and compares
// the drawn "x" with one printed by a second box.
constexpr Rgb Noir{0, 0, 0};
constexpr Rgb Rouge{255, 0, 0};

struct Morceau {
    std::u16string texte;
    Rgb couleur;
    friend bool operator==(const Morceau&, const Morceau&) = default;
    // Lets a failed comparison of runs print readable text; GoogleTest finds this operator through
    // the type of the value.
    friend std::ostream& operator<<(std::ostream& out, const Morceau& m)
    {
        return out << '"' << Utf8(m.texte) << "\" (" << m.couleur.red << ',' << m.couleur.green << ',' << m.couleur.blue
                   << ')';
    }
};

// GoogleTest builds a new fixture for each test, and with it a new window, so a colour or font
// left behind by one test can't reach the next.
class DrillMarkup : public testing::Test {
protected:
    DrillMarkup() : test(Pivra::Pivra5_10::Reglages) {}

    // Draws an entry as the window draws the example.
    void Dessine(std::u16string entree)
    {
        test.fenetre.Questions[0] = std::move(entree);
        test.fenetre.PourAfficherQuestion(0);
    }
    toolkit::DrawingBox& zone() { return test.fenetre.Picture1; }
    std::vector<Morceau> Morceaux()
    {
        std::vector<Morceau> morceaux;
        for (const auto& run : zone().PrintedRuns()) morceaux.push_back({run.text, run.colour});
        return morceaux;
    }
    bool Tient(const std::u16string& texte)
    {
        // Both limits are inclusive: text exactly as wide or as high as the inside of the area
        // still fits.
        return zone().TextWidth(texte) <= zone().InnerWidth() && zone().TextHeight(texte) <= zone().InnerHeight();
    }

    FenetreDeTest test;
};

TEST_F(DrillMarkup, MarksBecomeColoursAndSignsBecomeTypography)
{
    struct Cas {
        std::u16string entree;
        std::u16string mesure;
        std::vector<Morceau> morceaux;
    };
    // "$R" opens a red region and the next "$" closes it, so "4$R-7$=-3" gives a black "4", a red
    // "–7" and a black "=–3". Only the R right after the opening "$" belongs to the mark: "$RR$X"
    // keeps a red "R". A lone "$" is not printed but still ends the run, which is why "2$*3"
    // yields two black pieces.
    const Cas cas[] = {
        {u"-3+9=$R?$", u"–3+9=?", {{u"–3+9=", Noir}, {u"?", Rouge}}},
        {u"3+$Rx$=8", u"3+x=8", {{u"3+", Noir}, {u"x", Rouge}, {u"=8", Noir}}},
        {u"4$R-7$=-3", u"4–7=–3", {{u"4", Noir}, {u"–7", Rouge}, {u"=–3", Noir}}},
        {u"(+4)+(-5)=$R4-5$", u"(+4)+(–5)=4–5", {{u"(+4)+(–5)=", Noir}, {u"4–5", Rouge}}},
        {u"  FIN  ", u"  FIN  ", {{u"  FIN  ", Noir}}},
        {u"$", u"", {}},
        {u"2$*3", u"2×3", {{u"2", Noir}, {u"×3", Noir}}},
        {u"$RR$X", u"RX", {{u"R", Rouge}, {u"X", Noir}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf8(c.entree));
        EXPECT_EQ(Pivra::TexteMesure(c.entree), c.mesure);
        Dessine(c.entree);
        EXPECT_EQ(Morceaux(), c.morceaux);
        for (const auto& run : zone().PrintedRuns()) EXPECT_EQ(run.line, 0);
        // None of these entries leaves a region open, so the pen must be black again afterwards.
        EXPECT_EQ(zone().ForeColor(), Noir);
    }
}

TEST_F(DrillMarkup, ARegionLeftOpenColoursTheNextDrawingToo)
{
    Dessine(u"$R?");
    // This entry has no mark of its own and takes the red left by the unclosed "$R". The single
    // expected run also shows that a new drawing replaces the old one.
    Dessine(u"1");
    EXPECT_EQ(Morceaux(), (std::vector<Morceau>{{u"1", Rouge}}));
}

TEST_F(DrillMarkup, TheMeasuredTextIsCentredInTheArea)
{
    for (const std::u16string entree : {u"(+4)+(-5)=$R4-5$", u"3+$Rx$=8", u"  FIN  "}) {
        SCOPED_TRACE(Utf8(entree));
        Dessine(entree);
        const std::u16string T = Pivra::TexteMesure(entree);
        ASSERT_FALSE(zone().PrintedRuns().empty());
        // The first run starts where the whole text starts, so its corner is enough to check the
        // centring. The outer spaces of "  FIN  " count in the width.
        const auto& premier = zone().PrintedRuns().front();
        EXPECT_FLOAT_EQ(premier.left, (zone().InnerWidth() - zone().TextWidth(T)) / 2);
        EXPECT_FLOAT_EQ(premier.top, (zone().InnerHeight() - zone().TextHeight(T)) / 2);
    }
}

TEST_F(DrillMarkup, TheSizeIsTheLargestThatFitsOnTheSteps)
{
    const float depart = test.fenetre.Label3.FontSize() * 4.5f;
    Dessine(u"7-3=$R?$");
    const float courte = zone().FontSize();
    Dessine(u"(-0,5)+(+8)+(-0,5)=$R?$");
    const float longue = zone().FontSize();
    // Rules out that the long text is still at the starting size, where the check one step up
    // could fail to hold.
    EXPECT_LT(longue, courte);

    const std::u16string T = Pivra::TexteMesure(u"(-0,5)+(+8)+(-0,5)=$R?$");
    EXPECT_TRUE(Tient(T));
    // remainder gives the signed distance to the nearest multiple, so a size a hair off a step
    // gives nearly 0 on either side.
    EXPECT_NEAR(std::remainder(depart - longue, 0.75f), 0, 1e-3);
    zone().SetFontSize(longue + 0.75f);
    EXPECT_FALSE(Tient(T));
}

TEST_F(DrillMarkup, AnAreaTooSmallForAnyTextStopsAtTheSmallestSize)
{
    zone().Move(0, 0, 15, 15);
    Dessine(u"(-0,5)+(+8)+(-0,5)=$R?$");
    EXPECT_GE(zone().FontSize(), 0.75f);
    EXPECT_LT(zone().FontSize(), 1.5f);
    EXPECT_EQ(zone().PrintedLines(), std::vector<std::u16string>{u"(–0,5)+(+8)+(–0,5)=?"});
}

QImage Image(const toolkit::DrawingBox& box) { return box.Widget()->grab().toImage(); }

// The missing term is a Times New Roman bold italic "x" at the last 0.75-point step, from the
// question's size, whose capital "A" is still lower than Verdana's.
TEST_F(DrillMarkup, TheMissingTermIsASerifXMatchedToTheText)
{
    Dessine(u"3+$Rx$=8");
    const float taille = zone().FontSize();
    EXPECT_EQ(zone().GetFont(), (toolkit::Font{u"Verdana", taille}));
    const auto& runs = zone().PrintedRuns();
    ASSERT_EQ(runs.size(), 3u);
    // The gap between the starts of two neighbouring runs is the advance width of the "x".
    const float largeurX = runs[2].left - runs[1].left;

    toolkit::DrawingBox sonde(test.fenetre);
    sonde.SetFont({u"Verdana", taille});
    const float hauteurVerdana = sonde.TextHeight(u"A");
    EXPECT_GT(std::abs(largeurX - sonde.TextWidth(u"x")), 15.0f);

    // The size, found from the width of the "x" among the steps.
    sonde.SetFont({u"Times New Roman", taille, true, true});
    std::vector<float> pareilles;
    for (float essai = taille - 0.75f; essai < 2 * taille; essai += 0.75f) {
        sonde.SetFontSize(essai);
        if (std::abs(sonde.TextWidth(u"x") - largeurX) < 0.01f) pareilles.push_back(essai);
    }
    // Exactly one step may match; two would leave the size of the "x" undecided.
    ASSERT_EQ(pareilles.size(), 1u);
    const float assortie = pareilles[0];
    sonde.SetFontSize(assortie);
    EXPECT_LT(sonde.TextHeight(u"A"), hauteurVerdana);
    sonde.SetFontSize(assortie + 0.75f);
    EXPECT_GE(sonde.TextHeight(u"A"), hauteurVerdana);

    // The face, from the pixels of the "x": the same as a bold italic one, not an upright one.
    const QRect caseX(qRound(runs[1].left / 15), qRound(runs[1].top / 15), qFloor(largeurX / 15),
                      qFloor(zone().TextHeight(u"x") / 15));
    // The probe takes the bounds, colours and pen position of the real area, so that the same
    // pixels can be cut from both images.
    const auto xEn = [&](bool italique) {
        sonde.Move(zone().Left(), zone().Top(), zone().Width(), zone().Height());
        sonde.SetBackColor({224, 224, 224});
        sonde.SetForeColor(Rouge);
        sonde.SetFont({u"Times New Roman", assortie, true, italique});
        sonde.SetCurrentX(runs[1].left);
        sonde.SetCurrentY(runs[1].top);
        sonde.Print(u"x");
        return Image(sonde).copy(caseX);
    };
    const QImage dessine = Image(zone()).copy(caseX);
    EXPECT_EQ(dessine, xEn(true));
    EXPECT_NE(dessine, xEn(false));
}

}  // namespace
