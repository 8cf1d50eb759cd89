// SPDX-License-Identifier: GPL-3.0-or-later
// A screen that the window system reports as 0 x 0 (an X output left without a mode): the
// programs lay their windows out for a usable size instead, whole and visible. These tests
// run on a test screen of that size.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <memory>
#include <ostream>

#include "drills/Form1.h"
#include "drills/series/Series.h"
#include "layout/Disposition.h"
#include "shell/Form1.h"
#include "toolkit/Clock.h"
#include "toolkit/Random.h"
#include "toolkit/Units.h"
#include "toolkit/detail/Screen.h"

// Found by GoogleTest next to QSize, for readable messages.
QT_BEGIN_NAMESPACE
void PrintTo(const QSize& size, std::ostream* os) { *os << size.width() << " x " << size.height(); }
QT_END_NAMESPACE

namespace {

using toolkit::Form;
using toolkit::TwipsPerPixel;
using toolkit::detail::ChooseScreenSize;

class EcranSansTaille : public testing::Test {
protected:
    void SetUp() override
    {
        // Without this, the checks below would only test an ordinary screen.
        ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
        ASSERT_TRUE(QGuiApplication::primaryScreen()->size().isEmpty())
            << "the test screen is " << QGuiApplication::primaryScreen()->size().width() << " x "
            << QGuiApplication::primaryScreen()->size().height();
    }
};

// The control lies inside the window's client area.
void ExpectDedans(const Form& fenetre, const toolkit::Control& c, const char* nom)
{
    SCOPED_TRACE(nom);
    EXPECT_GE(c.Left(), 0);
    EXPECT_GE(c.Top(), 0);
    EXPECT_GT(c.Width(), 0);
    EXPECT_GT(c.Height(), 0);
    EXPECT_LE(c.Left() + c.Width(), fenetre.InnerWidth() + 1);
    EXPECT_LE(c.Top() + c.Height(), fenetre.InnerHeight() + 1);
}

TEST_F(EcranSansTaille, LaTailleRetenueEstCelleDUnEcranDe640Sur480)
{
    // Off X11 there is no root window to ask: the size the programs are drawn for.
    EXPECT_EQ(Form::ScreenWidth(), 640 * TwipsPerPixel);
    EXPECT_EQ(Form::ScreenHeight(), 480 * TwipsPerPixel);
}

TEST_F(EcranSansTaille, LaFenetreDeTobrelEstEntiere)
{
    toolkit::ManualClock horloge;
    toolkit::ScriptedRandom hasard;
    Tobrel::Form1 F(horloge, hasard);
    F.InscritMiseEnPage(std::make_unique<Tobrel::Disposition>());
    F.Load();
    F.Show();

    EXPECT_EQ(F.Width(), 640 * TwipsPerPixel);
    EXPECT_EQ(F.Height(), 480 * TwipsPerPixel - 15);
    EXPECT_EQ(F.HostWidget()->size(), QSize(640, 479));
    EXPECT_FLOAT_EQ(F.Echelle, 1.0f);
    ExpectDedans(F, F.Bandeau[0], "bandeau du bas");
    ExpectDedans(F, F.Bandeau[1], "bandeau du haut");
    ExpectDedans(F, F.Menu, "menu");
    ExpectDedans(F, F.Options, "Options");
    for (const toolkit::Label& l : F.EtiMenu) {
        EXPECT_TRUE(l.IsShown());
        EXPECT_LE(F.Menu.Left() + l.Left() + l.Width(), F.InnerWidth());
        EXPECT_LE(F.Menu.Top() + l.Top() + l.Height(), F.InnerHeight());
    }

    // A size chosen in the panel is a share of that screen too.
    F.LblZoom[1].Click();
    EXPECT_EQ(F.Width(), 640 * TwipsPerPixel);
    EXPECT_EQ(F.Height(), 480 * TwipsPerPixel - 15);
}

TEST_F(EcranSansTaille, LaFenetreDUnExerciceEstEntiere)
{
    toolkit::ManualClock horloge;
    Pivra::Form1 F(horloge, Pivra::Pivra5_05::Reglages);
    F.Load();
    F.Show();

    EXPECT_EQ(F.Width(), 640 * TwipsPerPixel);
    EXPECT_EQ(F.Height(), 480 * TwipsPerPixel - 15);
    EXPECT_EQ(F.HostWidget()->size(), QSize(640, 479));
    ExpectDedans(F, F.Picture1, "zone de la question");
}

TEST(TailleDEcran, UneTailleVideOuAbsurdeEstRemplaceeParCelleDeLaFenetreRacine)
{
    const struct {
        QSize annoncee, racine, retenue;
    } cas[] = {
        {{1024, 768}, {1920, 1080}, {1024, 768}},  // a screen's own size wins
        {{1, 1}, {1024, 768}, {1, 1}},             // a tiny screen is still a screen
        {{32767, 32767}, {}, {32767, 32767}},      // the largest X allows
        {{0, 0}, {1024, 768}, {1024, 768}},        // an output without a mode
        {{1024, 0}, {1024, 768}, {1024, 768}},
        {{-1, -1}, {800, 600}, {800, 600}},
        {{32768, 768}, {1366, 768}, {1366, 768}},  // larger than X's coordinates
        {{0, 0}, {}, {640, 480}},                  // no root window to ask
        {{0, 0}, {0, 768}, {640, 480}},
        {{0, 0}, {100000, 100000}, {640, 480}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.annoncee.width() << " x " << c.annoncee.height() << ", racine "
                                        << c.racine.width() << " x " << c.racine.height());
        EXPECT_EQ(ChooseScreenSize(c.annoncee, c.racine), c.retenue);
    }
}

}  // namespace
