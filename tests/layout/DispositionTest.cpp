// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/Tirage.h"
#include "layout/Disposition.h"
#include "shell/Form1.h"
#include "tests/support/Couleurs.h"
#include "toolkit/Clock.h"
#include "toolkit/Random.h"

namespace {

using Tobrel::Form1;
using toolkit::Form;
using toolkit::Rgb;
using toolkit::WindowState;
namespace Couleur = essai::couleur;

// The real main window with its layout, loaded and shown on a screen of the given size, or
// on the test platform's own 1024 x 768 screen, which alone maximises a window as a window
// system does.
struct Fenetre {
    // The size is given in pixels and handed to Form in twips, 15 to the pixel: 1024 x 768 becomes
    // 15360 x 11520. It must be set before Charge(), since the first layout pass sizes the window
    // from the screen.
    Fenetre(int largeurPixels, int hauteurPixels)
    {
        Form::SetScreenSizeForTesting(largeurPixels * toolkit::TwipsPerPixel, hauteurPixels * toolkit::TwipsPerPixel);
        Charge();
    }
    // Leaves the screen size alone, for the tests that maximise and restore the window.
    Fenetre() { Charge(); }
    void Charge()
    {
        // The layout is registered before Load(), so that the pass made while loading already goes
        // through it.
        F.InscritMiseEnPage(std::make_unique<Tobrel::Disposition>());
        F.Load();
        F.Show();
    }
    // The screen size is static and outlives the window, so it is put back to 0 x 0; otherwise the
    // next test would inherit this one's screen.
    ~Fenetre() { Form::SetScreenSizeForTesting(0, 0); }
    Fenetre(const Fenetre&) = delete;
    Fenetre& operator=(const Fenetre&) = delete;

    // F is built from the clock and the random source, so both are declared before it. Members are
    // destroyed in reverse order, so the window also goes before what it refers to.
    toolkit::ManualClock horloge;
    toolkit::ScriptedRandom hasard;
    Form1 F{horloge, hasard};
};

// Scale 1 is a 9600 x 7200 twip window, and the tighter side decides. The 15 twips are those the
// window's height lacks: at 15360 x 11505, 11520 / 7200 and 15360 / 9600 both give 1.6.
float EchelleAttendue(const Form1& F) { return std::min((F.Height() + 15) / 7200, F.Width() / 9600); }

// The window system answers a change of state later; a few rounds of events let it finish.
void LaisseFinir(Form1& F)
{
    // Needed after SetWindowState() before reading the state or the size, which may not have
    // changed yet.
    for (int i = 0; i < 10; ++i) F.DoEvents();
}

// The width a label takes when fitted to this caption in its own font.
float LargeurAjustee(Form1& F, const toolkit::Label& modele, const std::u16string& caption)
{
    // A temporary label on the same window is measured, so the model keeps its own width. The
    // caption is a parameter because a label may be fitted to another text than the one it shows.
    toolkit::Label temoin(F, caption);
    temoin.SetFont(modele.GetFont());
    temoin.Fit();
    return temoin.Width();
}

std::vector<Rgb> CouleursDesChoix(Form1& F)
{
    // Index 0 is left out of both arrays: those labels are titles, not choices.
    std::vector<Rgb> couleurs;
    for (int i = 1; i <= 10; ++i) couleurs.push_back(F.LblZoom[i].ForeColor());
    for (int i = 1; i <= 3; ++i) couleurs.push_back(F.LblForme[i].ForeColor());
    return couleurs;
}

bool AucunChoixEnBleu(Form1& F)
{
    const std::vector<Rgb> couleurs = CouleursDesChoix(F);
    return std::all_of(couleurs.begin(), couleurs.end(), [](Rgb c) { return c == Couleur::GrisFonce; });
}

// ---------------------------------------------------------------------------------------
// Size from the screen and from the size panel

struct Demarrage {
    // A screen, then the scale and text size the first pass must find on it.
    int largeurPixels, hauteurPixels;
    float echelle, taillePolice;
};

TEST(DispositionTaille, AuDemarrageLaFenetreOccupeLEcranSaufQuinzeTwips)
{
    // The text size moves in steps of 0.15: at scale 1.6, 1.6 * 54 = 86.4 is cut to 86, and 86 *
    // 0.15 = 12.9. Scale 1.5 gives 81 steps, 12.15, and scale 1 gives 54, 8.1.
    const Demarrage cas[] = {{1024, 768, 1.6f, 12.9f}, {960, 720, 1.5f, 12.15f}, {640, 480, 1.0f, 8.1f}};
    for (const Demarrage& c : cas) {
        SCOPED_TRACE(std::to_string(c.largeurPixels) + "x" + std::to_string(c.hauteurPixels));
        Fenetre w(c.largeurPixels, c.hauteurPixels);
        Form1& F = w.F;
        EXPECT_EQ(F.Width(), Form::ScreenWidth());
        EXPECT_EQ(F.Height(), Form::ScreenHeight() - 15);
        EXPECT_FLOAT_EQ(F.Echelle, c.echelle);
        EXPECT_FLOAT_EQ(F.TaillePolice, c.taillePolice);
        // The first pass is not a choice of the panel: 100 % and "Ecran" are not shown in blue.
        EXPECT_TRUE(AucunChoixEnBleu(F));

        // Choosing 100 % gives the size the window already has, so the blue label is what shows
        // that the click was taken as a choice.
        F.LblZoom[1].Click();
        EXPECT_EQ(F.Width(), Form::ScreenWidth());
        EXPECT_EQ(F.Height(), Form::ScreenHeight() - 15);
        EXPECT_FLOAT_EQ(F.Echelle, c.echelle);
        EXPECT_EQ(F.LblZoom[1].ForeColor(), Couleur::BleuFonce);
    }
}

struct Choix {
    // The two indices are clicked in turn, zoom first; the sizes are in twips, the height already
    // less its 15.
    const char* nom;
    int largeurPixels, hauteurPixels;
    int zoom;   // index of LblZoom
    int forme;  // index of LblForme
    float largeur, hauteur;
};

TEST(DispositionTaille, LesChoixDonnentLaTailleEtLaFormeDemandees)
{
    // Screens: 1024 x 768 is 15360 x 11520 twips (4/3), 960 x 540 is 14400 x 8100 (16/9),
    // 1200 x 540 is 18000 x 8100 (wider than 16/9).
    const Choix cas[] = {
        {"80 % Ecran", 1024, 768, 3, 1, 0.8f * 15360, 0.8f * 11520 - 15},
        {"4/3 sur un ecran 16/9 garde la hauteur", 960, 540, 1, 2, 8100.0f * 4 / 3, 8100 - 15},
        {"4/3 sur un ecran 4/3 comme Ecran", 1024, 768, 1, 2, 15360, 11520 - 15},
        {"16/9 sur un ecran 16/9", 960, 540, 1, 3, 8100.0f * 16 / 9, 8100 - 15},
        {"16/9 sur un ecran plus large", 1200, 540, 1, 3, 8100.0f * 16 / 9, 8100 - 15},
        {"16/9 sur un ecran plus etroit", 1024, 768, 1, 3, 15360, 15360.0f * 9 / 16 - 15},
        {"90 % 16/9 sur un ecran plus etroit", 1024, 768, 2, 3, 0.9f * 15360, 0.9f * 15360 * 9 / 16 - 15},
        {"50 % 16/9 : la hauteur minimale l'emporte", 1024, 768, 10, 3, 7680, 4485},
    };
    // In the last case half of 15360 is 7680, and 16/9 would give 7680 * 9 / 16 - 15 = 4305. That
    // is under the smallest height, so 4485 is kept and the shape is no longer quite 16/9. On the
    // 1200 x 540 screen the height rules instead: 8100 * 16 / 9 = 14400 out of 18000.
    for (const Choix& c : cas) {
        SCOPED_TRACE(c.nom);
        Fenetre w(c.largeurPixels, c.hauteurPixels);
        Form1& F = w.F;
        // Each click applies both settings in force, so the size checked below combines the two.
        F.LblZoom[c.zoom].Click();
        F.LblForme[c.forme].Click();
        EXPECT_FLOAT_EQ(F.Width(), c.largeur);
        EXPECT_FLOAT_EQ(F.Height(), c.hauteur);
        EXPECT_EQ(F.Left(), 0);
        EXPECT_EQ(F.Top(), 0);
        EXPECT_FLOAT_EQ(F.Echelle, EchelleAttendue(F));
        // Same steps of 0.15 as at start-up, here from the scale the choice led to.
        EXPECT_FLOAT_EQ(F.TaillePolice, PartieEntiere(F.Echelle * 54) * 0.15f);
        // The flag must be down again once the click returns, whatever passes the choice caused.
        EXPECT_EQ(F.Redimensionne, Tobrel::FAUX);
        for (int i = 1; i <= 10; ++i)
            EXPECT_EQ(F.LblZoom[i].ForeColor(), i == c.zoom ? Couleur::BleuFonce : Couleur::GrisFonce) << i;
        // Shape 1 is in force from the start, so clicking it does nothing and tells nothing about
        // the colours; the next test covers that click.
        if (c.forme != 1) {
            for (int i = 1; i <= 3; ++i)
                EXPECT_EQ(F.LblForme[i].ForeColor(), i == c.forme ? Couleur::BleuFonce : Couleur::GrisFonce) << i;
        }
    }
}

TEST(DispositionTaille, LaFormeEnVigueurNeFaitRienLaTailleEnVigueurSApplique)
{
    Fenetre w(1024, 768);
    Form1& F = w.F;
    // The limit comes from 12000 * 3 / 4 - 15 = 8985; a change of width alone therefore moves the
    // height too.
    F.SetWidth(12000);  // by the user: the height follows the 4/3 limit
    ASSERT_EQ(F.Height(), 8985);

    // A click that applied the shape again would bring the width back to 15360.
    F.LblForme[1].Click();  // "Ecran" is in force
    EXPECT_EQ(F.Width(), 12000);
    EXPECT_EQ(F.Height(), 8985);
    EXPECT_EQ(F.LblForme[1].ForeColor(), Couleur::GrisFonce);

    F.LblZoom[1].Click();  // 100 % is in force too, and is applied again
    EXPECT_EQ(F.Width(), 15360);
    EXPECT_EQ(F.Height(), 11520 - 15);
    EXPECT_EQ(F.LblZoom[1].ForeColor(), Couleur::BleuFonce);
}

TEST(DispositionTaille, UnChoixDesactiveOuUnTitreNeFontRien)
{
    Fenetre w(640, 480);  // 50 % of 9600 twips is under 6000
    Form1& F = w.F;
    ASSERT_FALSE(F.LblZoom[10].IsEnabled());
    // The disabled 50 % choice and the two titles at index 0. Taille and Format are checked
    // besides the size, so that a click cannot change a setting that would show up at the next
    // pass.
    for (toolkit::Label* l : {&F.LblZoom[10], &F.LblZoom[0], &F.LblForme[0]}) {
        l->Click();
        EXPECT_EQ(F.Width(), 9600);
        EXPECT_EQ(F.Height(), 7185);
        EXPECT_EQ(F.Taille, 1);
        EXPECT_EQ(F.Format, 1);
        EXPECT_TRUE(AucunChoixEnBleu(F));
    }
}

TEST(DispositionTaille, ApresUnRedimensionnementParLUtilisateurAucunChoixNEstBleu)
{
    Fenetre w(1024, 768);
    Form1& F = w.F;
    // 80 % in 16/9 is 12288 x 6897 twips, with both choices in blue before the user's resize.
    F.LblZoom[3].Click();
    F.LblForme[3].Click();
    ASSERT_EQ(F.LblZoom[3].ForeColor(), Couleur::BleuFonce);
    ASSERT_EQ(F.LblForme[3].ForeColor(), Couleur::BleuFonce);
    // The new height, 7047, lies between the 16/9 limit of 6897 and the 4/3 limit of 9201, so no
    // correction is needed and the loss of blue comes from the resize itself.
    F.SetHeight(F.Height() + 150);
    EXPECT_TRUE(AucunChoixEnBleu(F));
}

// ---------------------------------------------------------------------------------------
// Limits, each corrected by its own nested pass

struct Limite {
    // A window is brought to the "avant" size, then one side is set to valeur: the width if
    // surLaLargeur, else the height. The last two fields are the size expected after the
    // corrections.
    const char* nom;
    float largeurAvant, hauteurAvant;
    bool surLaLargeur;
    float valeur;
    float largeur, hauteur;
};

TEST(DispositionLimites, ChaqueRegleEnfreinteEstCorrigee)
{
    // On a 1024 x 768 screen: 15360 x 11520 twips.
    const Limite cas[] = {
        {"trop etroite, puis trop haute pour 4/3", 12000, 8985, true, 5000, 6000, 6000.0f * 3 / 4 - 15},
        {"trop basse, puis trop large pour 16/9", 12000, 8985, false, 4000, (4485 + 15) * 16.0f / 9, 4485},
        {"plus haute que l'ecran", 15360, 11505, false, 12000, 15360, 11520 - 15},
        {"plus large que l'ecran", 15360, 11505, true, 16000, 15360, 11505},
        {"plus haute que 4/3", 12000, 8985, false, 9500, 12000, 12000.0f * 3 / 4 - 15},
        {"plus large que 16/9", 15360, 11505, false, 6000, (6000 + 15) * 16.0f / 9, 6000},
        {"exactement 4/3", 15360, 8985, true, 12000, 12000, 8985},
        {"exactement 16/9", 15360, 11505, false, 8625, 15360, 8625},
        // The width computed for this height misses 16/9 by a rounding: it must be kept.
        {"16/9 a un arrondi pres", 15360, 11505, false, 4596.1f, (4596.1f + 15) * 16 / 9, 4596.1f},
    };
    // Correcting one side may break a rule on the other. A width of 5000 is raised to 6000, and
    // 8985 is then too high for 4/3, so the height falls to 4485. A height of 4000 is raised to
    // 4485, and 12000 is then too wide for 16/9, so the width falls to 4500 * 16 / 9 = 8000.
    for (const Limite& c : cas) {
        SCOPED_TRACE(c.nom);
        Fenetre w(1024, 768);
        Form1& F = w.F;
        // Width first, then height: each set is itself subject to the limits, so the asserts below
        // make sure the case starts from the size it names.
        F.SetWidth(c.largeurAvant);
        F.SetHeight(c.hauteurAvant);
        ASSERT_EQ(F.Width(), c.largeurAvant);
        ASSERT_EQ(F.Height(), c.hauteurAvant);

        if (c.surLaLargeur) {
            F.SetWidth(c.valeur);
        } else {
            F.SetHeight(c.valeur);
        }
        EXPECT_FLOAT_EQ(F.Width(), c.largeur);
        EXPECT_FLOAT_EQ(F.Height(), c.hauteur);
        // The saved size must be the corrected one, compared exactly, as it is what a resize
        // during an activity goes back to.
        EXPECT_EQ(F.LargeurSauvee, F.Width());
        EXPECT_EQ(F.HauteurSauvee, F.Height());
        EXPECT_FLOAT_EQ(F.Echelle, EchelleAttendue(F));
        // The band has to span the final width, which shows that the controls were placed for the
        // last correction and not for the size first asked.
        EXPECT_EQ(F.Bandeau[0].Width(), F.InnerWidth());
    }
}

// ---------------------------------------------------------------------------------------
// During an activity the size does not change

TEST(DispositionActivite, UnRedimensionnementEstDefaitALaTailleEtALaPlaceSauvees)
{
    // The platform's own screen, because the end of this test maximises the window.
    Fenetre w;
    Form1& F = w.F;
    F.LblZoom[3].Click();
    F.SetLeft(600);
    F.SetTop(300);
    // The width does not change, yet setting it runs a pass; SetLeft() and SetTop() are followed
    // by this one so that the place is recorded.
    F.SetWidth(F.Width());  // a pass on the menu saves the new place
    const float largeur = F.Width(), hauteur = F.Height(), echelle = F.Echelle;
    ASSERT_EQ(F.GaucheSauvee, 600);
    ASSERT_EQ(F.HautSauve, 300);

    F.Menu.Hide();  // an activity runs
    // The move alone is not undone at once. The pass started by SetWidth() below brings back the
    // place together with the size.
    F.SetLeft(900);
    F.SetTop(450);
    F.SetWidth(10000);
    // Exact comparison: the saved values themselves come back, not values computed again.
    EXPECT_EQ(F.Width(), largeur);
    EXPECT_EQ(F.Height(), hauteur);
    EXPECT_EQ(F.Left(), 600);
    EXPECT_EQ(F.Top(), 300);

    F.SetWindowState(WindowState::Maximized);
    // The window system first has to maximise the window, and then to answer the return to the
    // normal state.
    LaisseFinir(F);
    EXPECT_EQ(F.State(), WindowState::Normal);
    EXPECT_EQ(F.Width(), largeur);
    EXPECT_EQ(F.Height(), hauteur);
    EXPECT_EQ(F.Echelle, echelle);
    // The tag reads "2" once the window is maximised on the menu, so an empty one shows that this
    // attempt left no trace.
    EXPECT_EQ(F.PictZoom.Tag(), u"");
}

// Goes through a file because SavePicture() writes one. The image is read into memory before the
// temporary directory is removed on return. A failed save gives a null image, which the size check
// of the caller catches.
QImage ImageDeLaFenetre(Form1& F)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("fenetre.png"));
    if (!F.Surface().SavePicture(chemin.toStdU16String())) return {};
    return QImage(chemin);
}

TEST(DispositionActivite, UnRedimensionnementDefaitLaisseToutLeCadre)
{
    Fenetre w;
    Form1& F = w.F;
    const QImage avant = ImageDeLaFenetre(F);
    // One pixel less than the screen's 768, the 15 twips left free at the bottom.
    ASSERT_EQ(avant.size(), QSize(1024, 767));
    // The frame's right side, half-way down.
    ASSERT_EQ(avant.pixelColor(1021, 400), QColor(200, 204, 255));

    F.Menu.Hide();  // an activity runs
    // Each side is set in a separate call, so the resize is undone twice, and the drawing has to
    // survive both.
    F.SetWidth(800 * toolkit::TwipsPerPixel);
    F.SetHeight(600 * toolkit::TwipsPerPixel);
    ASSERT_EQ(F.Width(), 1024 * toolkit::TwipsPerPixel);
    // The whole picture is compared, so a part of the frame lost while the window was briefly
    // smaller would show.
    EXPECT_EQ(ImageDeLaFenetre(F), avant);
    // And so it is painted.
    EXPECT_EQ(F.Surface().Widget()->grab().toImage().pixelColor(1021, 400), QColor(200, 204, 255));
}

TEST(DispositionActivite, AgrandieAuMenuPuisRestaureePendantUneActivite)
{
    Fenetre w;
    Form1& F = w.F;
    F.LblZoom[3].Click();
    const float largeur = F.Width(), hauteur = F.Height();
    // The size panel is opened first, so that its disappearance on maximising is a real change.
    F.ClicOptions();
    ASSERT_TRUE(F.PictZoom.IsShown());

    F.SetWindowState(WindowState::Maximized);
    LaisseFinir(F);
    ASSERT_EQ(F.State(), WindowState::Maximized);
    // The maximised state is recorded in this tag, and the link and the panel go away with it, as
    // their choices concern a normal window.
    EXPECT_EQ(F.PictZoom.Tag(), u"2");
    EXPECT_FALSE(F.Options.IsShown());
    EXPECT_FALSE(F.PictZoom.IsShown());
    EXPECT_FLOAT_EQ(F.Echelle, EchelleAttendue(F));
    // The maximised width is not saved over the normal one, which is needed for the return below.
    EXPECT_EQ(F.LargeurSauvee, largeur);
    EXPECT_EQ(F.Menu.Left(), (F.InnerWidth() - F.Menu.Width()) / 2);

    F.Menu.Hide();  // an activity begins in the maximised window
    // A width the layout would not give: at the restored scale of 1.28 its own would be 1800 *
    // 1.28 = 2304. If 2345 is still there after the return, the pass has left the box alone.
    F.ReponseBox.SetWidth(2345);
    // Leaving the maximised state is accepted during an activity and the controls are placed
    // again, whereas a resize of a normal window is undone.
    F.SetWindowState(WindowState::Normal);
    LaisseFinir(F);
    EXPECT_EQ(F.State(), WindowState::Normal);
    EXPECT_EQ(F.Width(), largeur);
    EXPECT_EQ(F.Height(), hauteur);
    EXPECT_EQ(F.PictZoom.Tag(), u"");
    EXPECT_FLOAT_EQ(F.Echelle, EchelleAttendue(F));
    EXPECT_EQ(F.Menu.Left(), (F.InnerWidth() - F.Menu.Width()) / 2);
    // The activity keeps its answer box and no link to the size panel.
    EXPECT_EQ(F.ReponseBox.Width(), 2345);
    EXPECT_FALSE(F.Options.IsShown());
}

TEST(DispositionActivite, LesBarresGardentLeurPartQuandLaFenetreEstRestauree)
{
    Fenetre w;
    Form1& F = w.F;
    F.LblZoom[3].Click();
    F.SetWindowState(WindowState::Maximized);
    LaisseFinir(F);
    F.Menu.Hide();  // an activity begins in the maximised window, a good answer given
    // One full bar and one half bar, each set against its own frame, to check the share at two
    // different values.
    F.Score.SetWidth(F.Barre[2].InnerWidth());
    F.Progression.SetWidth(F.Barre[0].InnerWidth() / 2);
    const float avant = F.Barre[2].InnerWidth();

    F.SetWindowState(WindowState::Normal);
    LaisseFinir(F);
    // Without a real shrink of the frames, the two checks below would pass on bars nobody had
    // touched.
    ASSERT_LT(F.Barre[2].InnerWidth(), avant);
    // The share is worked out in floats, hence a tolerance of a hundredth of a twip.
    EXPECT_NEAR(F.Score.Width(), F.Barre[2].InnerWidth(), 0.01);
    EXPECT_NEAR(F.Progression.Width(), F.Barre[0].InnerWidth() / 2, 0.01);
}

// ---------------------------------------------------------------------------------------
// Placement of the fixed controls, at several scales

struct Echelles {
    // Sizes found at each scale are written out where a plain product would be wrong: the answer
    // box has 24 at scale 1 but 38.25 at 1.6, not 38.4, as text sizes are cut to a step.
    int largeurPixels, hauteurPixels;
    float echelle;
    float petitePolice;   // speed labels and bar captions
    float policeReponse;  // answer box
    float bandeauHaut, bandeauBas;
    int plume;  // border, in pixels
};

// GoogleTest finds this by its name and uses it to print the parameter; otherwise a failure would
// show the raw bytes of the struct.
void PrintTo(const Echelles& e, std::ostream* os) { *os << e.largeurPixels << "x" << e.hauteurPixels; }

class DispositionPlacement : public testing::TestWithParam<Echelles> {
protected:
    DispositionPlacement() : w(GetParam().largeurPixels, GetParam().hauteurPixels) {}
    // The window comes first because F, SW and SH below are initialised from it, in the order of
    // declaration. Each test gets a window of its own, already laid out when SW and SH are read.
    Fenetre w;
    Form1& F = w.F;
    const float E = GetParam().echelle;
    const float SW = F.InnerWidth();
    const float SH = F.InnerHeight();
};

TEST_P(DispositionPlacement, PolicesEtBandeaux)
{
    // An assertion, since nearly all the expected sizes are multiples of E and would fail with it.
    ASSERT_FLOAT_EQ(F.Echelle, E);
    const float TP = F.TaillePolice;
    for (toolkit::Label& l : F.Rapide) EXPECT_FLOAT_EQ(l.FontSize(), GetParam().petitePolice);
    for (toolkit::Label& l : F.EtiBarre) EXPECT_FLOAT_EQ(l.FontSize(), GetParam().petitePolice);
    EXPECT_FLOAT_EQ(F.Options.FontSize(), GetParam().petitePolice);
    EXPECT_FLOAT_EQ(F.ReponseBox.FontSize(), GetParam().policeReponse);
    EXPECT_FLOAT_EQ(F.ReponseBox.Width(), 1800 * E);
    EXPECT_FLOAT_EQ(F.LabelTitreExo.FontSize(), TP);
    for (toolkit::Control* c : std::initializer_list<toolkit::Control*>{&F.Fin, &F.TitreMenu, &F.Label1, &F.Label2,
                                                                        &F.LblEnonceQuestion, &F.Bravo, &F.Faux})
        EXPECT_FLOAT_EQ(c->FontSize(), TP);
    for (toolkit::Label& l : F.EtiMenu) EXPECT_FLOAT_EQ(l.FontSize(), TP);
    // The drawing's text has its own step of 0.75: at scale 1.6, 19.2 is cut to 19, which gives
    // 14.25.
    EXPECT_FLOAT_EQ(F.Dessin.FontSize(), PartieEntiere(E * 12) * 0.75f);

    EXPECT_FLOAT_EQ(F.Bandeau[1].Height(), GetParam().bandeauHaut);
    EXPECT_EQ(F.Bandeau[1].Top(), 0);
    EXPECT_EQ(F.Bandeau[1].Width(), SW);
    EXPECT_FLOAT_EQ(F.Bandeau[0].Height(), GetParam().bandeauBas);
    // The bottom band must end exactly on the inner edge, without the gap of a rounding, while the
    // top one starts at 0.
    EXPECT_EQ(F.Bandeau[0].Top() + F.Bandeau[0].Height(), SH);
    EXPECT_EQ(F.Bandeau[0].Width(), SW);
}

TEST_P(DispositionPlacement, BandeauDuHautAligneADroite)
{
    const float dedans = F.Bandeau[1].InnerHeight();
    EXPECT_FLOAT_EQ(F.LabelTitreExo.Left(), 60 * E);
    EXPECT_FLOAT_EQ(F.LabelTitreExo.Width(), SW * 0.4f);
    EXPECT_FLOAT_EQ(F.LabelTitreExo.Top(), (dedans - F.LabelTitreExo.Height()) / 2);
    for (toolkit::Label& l : F.Rapide) EXPECT_FLOAT_EQ(l.Top(), (dedans - l.Height()) / 2);
    // The chain starts from the right: this label leaves one of its own widths free beside the
    // edge, and each next one is placed from the left side of the one before. On screen the order
    // from the left is Options, Rapide[1], Rapide[2], Rapide[0].
    EXPECT_FLOAT_EQ(F.Rapide[0].Left(), F.Bandeau[1].InnerWidth() - 2 * F.Rapide[0].Width());
    EXPECT_FLOAT_EQ(F.Rapide[2].Left(), F.Rapide[0].Left() - F.Rapide[2].Width() - 15 * E);
    EXPECT_FLOAT_EQ(F.Rapide[1].Left(), F.Rapide[2].Left() - F.Rapide[1].Width() - 15 * E);
    EXPECT_EQ(F.Rapide[2].Caption(), u"Rapidité : 5");
    EXPECT_EQ(F.Rapide[2].GetAlignment(), toolkit::Alignment::Center);
    EXPECT_EQ(F.Options.Top(), F.Rapide[2].Top());
    EXPECT_FLOAT_EQ(F.Options.Left(), F.Rapide[1].Left() - F.Options.Width() - 60 * E);
    // A width fitted to the caption in the current font; one kept from another scale would put the
    // link out of line.
    EXPECT_EQ(F.Options.Width(), LargeurAjustee(F, F.Options, F.Options.Caption()));
}

TEST_P(DispositionPlacement, BarresDuBandeauDuBas)
{
    const toolkit::DrawingBox& bandeau = F.Bandeau[0];
    // The order matters: each filling is paired with the frame and label of the same index.
    toolkit::DrawingBox* remplissages[3] = {&F.Progression, &F.Temps, &F.Score};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The bars start at a quarter, a half and three quarters of the inner width.
        EXPECT_FLOAT_EQ(F.Barre[i].Left(), SW * (i + 1) * 0.25f);
        EXPECT_FLOAT_EQ(F.Barre[i].Width(), bandeau.InnerWidth() / 10);
        EXPECT_FLOAT_EQ(F.Barre[i].Height(), bandeau.InnerHeight() / 2);
        // A third of the free height goes above, so the bar sits a little higher than the middle:
        // with a height of half the band, its top is at one sixth.
        EXPECT_FLOAT_EQ(F.Barre[i].Top(), (bandeau.InnerHeight() - F.Barre[i].Height()) / 3);
        EXPECT_FLOAT_EQ(F.EtiBarre[i].Top(), (bandeau.InnerHeight() - F.EtiBarre[i].Height()) / 3);
        // The label is right-aligned against its bar by position, with a gap as wide as Rapide[0].
        EXPECT_FLOAT_EQ(F.EtiBarre[i].Left() + F.EtiBarre[i].Width() + F.Rapide[0].Width(), F.Barre[i].Left());
        EXPECT_EQ(remplissages[i]->Height(), F.EtiBarre[i].Height());
    }
}

TEST_P(DispositionPlacement, MenuCentreSurUnBordCommun)
{
    EXPECT_FLOAT_EQ(F.Menu.Width(), 7260 * E);
    EXPECT_FLOAT_EQ(F.Menu.Height(), 5475 * E);
    EXPECT_FLOAT_EQ(F.Menu.Top(), 615 * E);
    EXPECT_FLOAT_EQ(F.Menu.Left(), (SW - F.Menu.Width()) / 2);
    EXPECT_FLOAT_EQ(F.TitreMenu.Left(), 1740 * E);
    EXPECT_FLOAT_EQ(F.TitreMenu.Top(), 5130 * E);

    // The widest label is centred in the menu and the others share its left edge. The maximum must
    // therefore be known before any position is checked.
    float plusLarge = 0;
    for (toolkit::Label& l : F.EtiMenu) plusLarge = std::max(plusLarge, l.Width());
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        // The lines are 495 twips apart at scale 1, from 450 for the first to 495 * 8 + 450 = 4410
        // for the ninth.
        EXPECT_FLOAT_EQ(F.EtiMenu[i].Top(), (495 * i + 450) * E);
        EXPECT_EQ(F.EtiMenu[i].Width(), LargeurAjustee(F, F.EtiMenu[i], F.EtiMenu[i].Caption()));
        EXPECT_FLOAT_EQ(F.EtiMenu[i].Left(), (F.Menu.InnerWidth() - plusLarge) / 2);
    }
}

TEST_P(DispositionPlacement, TextesCentres)
{
    // The answer hint is centred on the outer width, the others on the inner one.
    EXPECT_FLOAT_EQ(F.Label1.Left() + F.Label1.Width() / 2, F.Width() / 2);
    EXPECT_FLOAT_EQ(F.Label1.Width(), SW * 0.6f);
    EXPECT_FLOAT_EQ(F.Label1.Height(), 255 * E);
    // The place is counted from the bottom, so the height of the lower band and that of Label2
    // both move it.
    EXPECT_FLOAT_EQ(F.Label1.Top(), SH - F.Bandeau[0].Height() - F.Label2.Height() - 270 * E);
    EXPECT_FLOAT_EQ(F.Label2.Left() + F.Label2.Width() / 2, SW / 2);
    EXPECT_FLOAT_EQ(F.Label2.Width(), 5670 * E);
    EXPECT_FLOAT_EQ(F.Label2.Height(), 315 * E);
    EXPECT_FLOAT_EQ(F.Bravo.Left() + F.Bravo.Width() / 2, SW / 2);
    EXPECT_FLOAT_EQ(F.Bravo.Width(), SW * 0.5f);
    EXPECT_FLOAT_EQ(F.Bravo.Top(), 4605 * E);
    for (toolkit::Label* l : {&F.Label1, &F.Label2, &F.Bravo}) EXPECT_EQ(l->GetAlignment(), toolkit::Alignment::Center);

    EXPECT_FLOAT_EQ(F.Faux.Width(), 5175 * E);
    EXPECT_FLOAT_EQ(F.Faux.Height(), 345 * E);
    EXPECT_FLOAT_EQ(F.Fin.Left(), 2430 * E);
    EXPECT_FLOAT_EQ(F.Fin.Top(), 3795 * E);
    EXPECT_FLOAT_EQ(F.Fin.Width(), 5280 * E);
    EXPECT_FLOAT_EQ(F.Fin.Height(), 1785 * E);
}

TEST_P(DispositionPlacement, LogoEtDessinAuCoinDroit)
{
    // The 15 twips do not follow the scale: one pixel is added at each size, which makes 831 at
    // scale 1.6.
    EXPECT_FLOAT_EQ(F.PictLogo.Width(), 510 * E + 15);
    EXPECT_FLOAT_EQ(F.PictLogo.Top(), F.Bandeau[0].Top() - F.PictLogo.Height() - 90 * E);
    // The logo and the drawing share the same right margin of 180 twips at scale 1.
    EXPECT_FLOAT_EQ(F.PictLogo.Left(), SW - F.PictLogo.Width() - 180 * E);
    EXPECT_FLOAT_EQ(F.Dessin.Height(), 4065 * E);
    EXPECT_FLOAT_EQ(F.Dessin.Width(), 1815 * E);
    EXPECT_FLOAT_EQ(F.Dessin.Top(), (SH - F.Dessin.Height()) / 2);
    EXPECT_FLOAT_EQ(F.Dessin.Left(), SW - F.Dessin.Width() - 180 * E);
}

TEST_P(DispositionPlacement, CadreADeuxCouleurs)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("cadre.png"));
    ASSERT_TRUE(F.Surface().SavePicture(chemin.toStdU16String()));
    const QImage image(chemin);
    ASSERT_FALSE(image.isNull());

    // Down the middle column: the frame's two sides, each as many pixels as the pen is wide,
    // with the thin line in their middle.
    const int x = image.width() / 2;
    int lavande = 0;
    std::vector<int> fines;
    for (int y = 0; y < image.height(); ++y) {
        const QColor c = image.pixelColor(x, y);
        const Rgb rgb{c.red(), c.green(), c.blue()};
        if (rgb == Couleur::Bandeau) ++lavande;
        if (rgb == Couleur::Surbrillance) fines.push_back(y);
    }
    // The thin line is drawn over the thick one, so its pixels are part of the pen's width: for a
    // pen of 5 the two sides make 10 pixels, 8 in lavender and 2 in the highlight colour.
    EXPECT_EQ(lavande + static_cast<int>(fines.size()), 2 * GetParam().plume);
    ASSERT_EQ(fines.size(), 2u);
    // The line lies one pixel below the band: at scale 1.6, (504 + 15) / 15 = 34.6. One pixel of
    // tolerance covers the rounding to a whole line.
    EXPECT_NEAR(fines[0], (F.Bandeau[1].Height() + 15) / toolkit::TwipsPerPixel, 1);
    EXPECT_NEAR(fines[1], (SH - F.Bandeau[0].Height() - 30) / toolkit::TwipsPerPixel, 1);
    // The frame's thick pen must not stay set, or later drawing on the window would be as thick.
    EXPECT_EQ(F.Surface().PenWidth(), 1);
}

// The three screens are 4/3, so width and height give the same scale. The names are built from
// digits and an x because GoogleTest refuses other characters than letters, digits and the
// underscore.
INSTANTIATE_TEST_SUITE_P(Ecrans, DispositionPlacement,
                         testing::Values(Echelles{1024, 768, 1.6f, 10.8f, 38.25f, 504, 576, 5},
                                         Echelles{960, 720, 1.5f, 10.125f, 36, 472.5f, 540, 4},
                                         Echelles{640, 480, 1.0f, 6.75f, 24, 315, 360, 3}),
                         [](const testing::TestParamInfo<Echelles>& info) {
                             return std::to_string(info.param.largeurPixels) + "x" +
                                    std::to_string(info.param.hauteurPixels);
                         });

TEST(DispositionPlacement, LaRapiditeEstAjusteeAvecDeuxEspacesSousDix)
{
    Fenetre w(1024, 768);
    Form1& F = w.F;
    struct Cas {
        int rapidite;
        std::u16string caption;
        std::u16string ajustement;
    };
    // The two spaces make up for the missing digit, so that the label hardly changes width between
    // 9 and 10. They serve for the fitting alone and must not appear in the caption.
    const Cas cas[] = {{1, u"Rapidité : 1", u"Rapidité : 1  "},
                       {5, u"Rapidité : 5", u"Rapidité : 5  "},
                       {9, u"Rapidité : 9", u"Rapidité : 9  "},
                       {10, u"Rapidité : 10", u"Rapidité : 10"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.rapidite);
        F.Rapidite = c.rapidite;
        // Setting the width it already has runs a pass, which writes the caption again from
        // Rapidite.
        F.SetWidth(F.Width());
        EXPECT_EQ(F.Rapide[2].Caption(), c.caption);
        EXPECT_EQ(F.Rapide[2].Width(), LargeurAjustee(F, F.Rapide[2], c.ajustement));
    }
}

TEST(DispositionPlacement, LePanneauDesTaillesNeCommenceJamaisADroiteDOptions)
{
    struct Cas {
        int largeurPixels, hauteurPixels;
        bool deplace;
    };
    // The panel keeps its size while the top band grows with the scale: only a large window
    // leaves it room right of the link.
    const Cas cas[] = {{640, 480, false}, {1024, 768, false}, {1280, 960, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.largeurPixels);
        Fenetre w(c.largeurPixels, c.hauteurPixels);
        Form1& F = w.F;
        // Where the panel would stand against the right edge, with a margin that grows with the
        // scale while the panel's width stays at 3210.
        const float aDroite = F.InnerWidth() - F.PictZoom.Width() - 30 * F.Echelle;
        // Checks the case itself: the screen must really be on the expected side of the rule, or
        // the last check would prove nothing.
        EXPECT_EQ(aDroite > F.Options.Left(), c.deplace);
        EXPECT_EQ(F.PictZoom.Width(), 3210);
        EXPECT_EQ(F.PictZoom.Top(), 0);
        // If the right edge would put the panel beyond the start of the link, it starts 30 twips
        // before the link instead; this margin is not scaled.
        EXPECT_FLOAT_EQ(F.PictZoom.Left(), c.deplace ? F.Options.Left() - 30 : aDroite);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Any screen: the pass ends, and the window stays on the screen as far as the limits allow

TEST(DispositionEcrans, LaPasseSeTermineSurToutEcran)
{
    // The smallest window, 6000 twips by 4485 + 15, is 400 x 300 pixels, hence the screens of 399,
    // 400, 299 and 300, just on either side of it. The others are tiny, ordinary, or very long in
    // one direction.
    const struct {
        int largeur, hauteur;
    } ecrans[] = {{1, 1},     {2, 2},      {100, 100},  {399, 300},  {399, 768},  {400, 299},  {400, 300},
                  {640, 480}, {1024, 768}, {1366, 768}, {7680, 100}, {100, 4320}, {7680, 4320}};
    for (const auto& e : ecrans) {
        SCOPED_TRACE(testing::Message() << e.largeur << " x " << e.hauteur);
        // Reaching the next line is already part of the test: corrections that kept undoing each
        // other would not return from here.
        Fenetre w(e.largeur, e.hauteur);
        Form1& F = w.F;
        const float largeurEcran = e.largeur * toolkit::TwipsPerPixel;
        const float hauteurEcran = e.hauteur * toolkit::TwipsPerPixel;
        // The screen wins over the smallest size: on 100 x 100 pixels the width is at most 1500
        // twips, not 6000.
        EXPECT_LE(F.Width(), largeurEcran);
        // One pixel of screen less 15 twips leaves nothing, so a height of 15 is allowed there.
        EXPECT_LE(F.Height(), std::max(hauteurEcran - 15, 15.0f));
        // Zero would make the sizes derived from the scale vanish on the smallest screens.
        EXPECT_GT(F.Echelle, 0);
        // Every size the pupil or the panel may ask for ends too.
        for (float demande : {1.0f, 15.0f, 3000.0f, 6000.0f, 9000.0f, 20000.0f, 200000.0f}) {
            // The same number is asked of both sides, from 1 twip, less than a pixel, to 200000,
            // wider than the largest screen here at 115200. On small screens the limits then
            // contradict each other, which is where a loop could start.
            F.SetWidth(demande);
            F.SetHeight(demande);
            EXPECT_LE(F.Width(), std::max(largeurEcran, 15.0f));
        }
        // The choices are clicked without a look at which are enabled; a disabled one does
        // nothing, so the loop suits any screen.
        for (int i = 1; i <= 10; ++i) F.LblZoom[i].Click();
        for (int i = 1; i <= 3; ++i) F.LblForme[i].Click();
        EXPECT_LE(F.Width(), std::max(largeurEcran, 15.0f));
    }
}
