// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the main screens of Tobrel5 to PNG files, for review: the menu, the size panel, a
// question, the praise, a correction and the assessment, for several screens, sizes and
// shapes. The window is the real one, offscreen, with a clock that only moves when told.
//   screens_tobrel OUTPUT_DIR

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/Catalogue.h"
#include "shell/Form1.h"
#include "toolkit/Application.h"
#include "toolkit/Random.h"

namespace {

// A clock for pictures: a wait is where the praise is on show, so it may take a picture first.
class HorlogeDePhoto final : public toolkit::Clock {
public:
    double Now() const override { return maintenant_; }
    void WaitWithoutInput(int ms) override
    {
        if (pendantLAttente) std::exchange(pendantLAttente, nullptr)();
        Avance(ms / 1000.0);
    }
    void Avance(double secondes) { maintenant_ += secondes / 86400; }
    std::function<void()> pendantLAttente;

private:
    double maintenant_ = 46000.5;
};

struct Cas {
    int largeur, hauteur;  // screen, in pixels
    int zoom;              // index of the size choice, 0 for none
    int forme;             // index of the shape choice, 0 for none
    const char* nom;
};

// The real window on a screen of the given size, with a clock for pictures.
struct Studio {
    Studio(float largeurEcran, float hauteurEcran, toolkit::Random& hasard) : F(horloge, hasard)
    {
        toolkit::Form::SetScreenSizeForTesting(largeurEcran, hauteurEcran);
        Tobrel::MonteFenetre(F);
        F.Load();
        F.Show();
    }
    // Paints the window and saves it, printing the file's name.
    void Photo(const QString& fichier)
    {
        F.Repaint();
        F.SaveScreenshot(fichier.toStdU16String());
        std::printf("%s\n", fichier.toUtf8().constData());
    }
    HorlogeDePhoto horloge;
    Tobrel::Form1 F;
};

void Tape(Tobrel::Form1& F, std::u16string_view texte)
{
    for (char16_t c : texte) {
        if (c >= u'0' && c <= u'9') F.KeyUp({48 + (c - u'0'), true, false, false});
        if (c == u',') F.KeyUp({188, false, false, false});
        if (c == u'–') F.KeyUp({54, false, false, false});
    }
    F.KeyUp({13, false, false, false});
}

void Photographie(const QString& dossier, const Cas& cas)
{
    toolkit::SeededRandom hasard(7);
    Studio studio(cas.largeur * 15.0f, cas.hauteur * 15.0f, hasard);
    Tobrel::Form1& F = studio.F;
    HorlogeDePhoto& horloge = studio.horloge;
    const auto photo = [&](const char* etat) {
        studio.Photo(dossier + QStringLiteral("/tobrel-%1-%2.png").arg(cas.nom, etat));
    };

    F.ClicOptions();
    if (cas.forme != 0) F.LblForme[static_cast<std::size_t>(cas.forme)].Click();
    if (cas.zoom != 0) F.LblZoom[static_cast<std::size_t>(cas.zoom)].Click();
    F.PictZoom.Show();
    photo("options");
    F.PictZoom.Hide();
    photo("menu");

    F.EtiMenu[0].SetTag(u"2");
    F.KeyUp({49, false, false, false});
    photo("question");
    horloge.pendantLAttente = [&] { photo("bravo"); };
    Tape(F, F.Attendue);
    Tape(F, F.Attendue + u"9");
    horloge.Avance(4);
    F.Timer1.Fire();
    photo("correction");
    F.KeyUp({32, false, false, false});
    Tape(F, F.Attendue);
    photo("bilan");
}

// Activities 2 to 5, at full size and at half of the screen: a question with its answer
// typed, the praise, and a correction (the first one that needs all five lines when the
// activity has a worked correction).
void PhotographieDesActivites2a5(const QString& dossier, const Cas& cas)
{
    toolkit::SeededRandom hasard(11);
    Studio studio(cas.largeur * 15.0f, cas.hauteur * 15.0f, hasard);
    Tobrel::Form1& F = studio.F;
    HorlogeDePhoto& horloge = studio.horloge;
    if (cas.zoom != 0) {
        F.ClicOptions();
        F.LblZoom[static_cast<std::size_t>(cas.zoom)].Click();
    }
    for (int n = 2; n <= 5; ++n) {
        const auto photo = [&](const char* etat) {
            studio.Photo(dossier + QStringLiteral("/tobrel-%1-activite%2-%3.png").arg(cas.nom).arg(n).arg(etat));
        };
        F.EtiMenu[n - 1].SetTag(u"3");
        F.KeyUp({48 + n, false, false, false});
        const std::u16string attendue = F.Attendue;
        for (char16_t c : attendue) {
            if (c >= u'0' && c <= u'9') F.KeyUp({48 + (c - u'0'), true, false, false});
            if (c == u',') F.KeyUp({188, false, false, false});
        }
        photo("question");
        horloge.pendantLAttente = [&] { photo("bravo"); };
        F.KeyUp({13, false, false, false});
        for (int essai = 0; essai < 30; ++essai) {
            Tape(F, F.Attendue + u"9");
            horloge.Avance(4);
            F.Timer1.Fire();
            if (n <= 3 || F.Commentaire.PrintedLines().size() >= 5) break;
            F.KeyUp({32, false, false, false});
        }
        photo("correction");
        F.AfficheMenu();
    }
}

// Numerical calculations: a question with parentheses, one without, and the correction of
// a calculation of four numbers, each drawn by the random values given here.
void PhotographieCalculs(const QString& dossier)
{
    toolkit::ScriptedRandom hasard({
        0.25f, 0.5f, 0.75f, 0.32f,            // 3 × ( 4 + 5 )
        0.375f, 0.25f, 0.625f, 0.0f,          // 5 + 4 × 7
        0.125f, 0.25f, 0.375f, 0.871f, 0.6f,  // 3 × 4 + 5 × 6
    });
    Studio studio(1024 * 15.0f, 768 * 15.0f, hasard);
    Tobrel::Form1& F = studio.F;
    HorlogeDePhoto& horloge = studio.horloge;
    const auto photo = [&](const char* etat) {
        studio.Photo(dossier + QStringLiteral("/tobrel-calculs-%1.png").arg(etat));
    };

    // Three good answers to give: past the second, the calculations of four numbers can come.
    F.EtiMenu[8].SetTag(u"3");
    F.KeyUp({57, false, false, false});
    photo("parentheses");
    Tape(F, F.AttendueLue);
    photo("sans-parentheses");
    Tape(F, F.AttendueLue);
    photo("quatre-nombres");
    Tape(F, u"41");
    horloge.Avance(4);
    F.Timer1.Fire();
    photo("correction");
}

// Activity 7 through its three levels with three good answers required: a decimal fraction,
// a quotient and its worked correction, a percentage.
void PhotographieEcrituresDecimales(const QString& dossier, const Cas& cas)
{
    toolkit::SeededRandom hasard(7);
    Studio studio(cas.largeur * 15.0f, cas.hauteur * 15.0f, hasard);
    Tobrel::Form1& F = studio.F;
    HorlogeDePhoto& horloge = studio.horloge;
    const auto photo = [&](const char* etat) {
        studio.Photo(dossier + QStringLiteral("/tobrel-%1-ecritures-%2.png").arg(cas.nom, etat));
    };
    if (cas.forme != 0) F.LblForme[static_cast<std::size_t>(cas.forme)].Click();
    if (cas.zoom != 0) F.LblZoom[static_cast<std::size_t>(cas.zoom)].Click();

    F.EtiMenu[6].SetTag(u"3");
    F.KeyUp({55, false, false, false});
    photo("fraction");
    Tape(F, F.Attendue);
    photo("quotient");
    Tape(F, F.Attendue + u"9");
    horloge.Avance(4);
    F.Timer1.Fire();
    photo("quotient-corrige");
    F.KeyUp({32, false, false, false});
    Tape(F, F.Attendue);
    photo("pourcentage");
}

// Random values that draw one question of the products in line (hundreds, tens, units,
// factor) or of the sums of relative numbers (the two sizes, the form).
std::vector<float> ProduitEnLigne(int f, int N)
{
    const auto arrondi = [](int k, int n) { return (static_cast<float>(k) + 0.1f) / static_cast<float>(n); };
    return {arrondi(N / 100 - 2, 7), arrondi(N / 10 % 10, 9), arrondi(N % 10 - 1, 8), arrondi(f - 2, 7)};
}
std::vector<float> SommeDeRelatifs(int a, int b, float forme)
{
    return {(static_cast<float>(a) - 0.5f) / 20, (static_cast<float>(b) - 0.5f) / 20, forme};
}

// The products in line (the example, a question, a correction) and a correction of the sums
// of relative numbers with its picture for each of the four forms.
void PhotographieProduitsEtRelatifs(const QString& dossier, const Cas& cas)
{
    toolkit::ScriptedRandom hasard;
    Studio studio(cas.largeur * 15.0f, cas.hauteur * 15.0f, hasard);
    Tobrel::Form1& F = studio.F;
    const auto photo = [&](const char* etat) {
        studio.Photo(dossier + QStringLiteral("/tobrel-%1-%2.png").arg(cas.nom, etat));
    };
    const auto prevoit = [&](const std::vector<float>& valeurs) {
        for (float v : valeurs) hasard.Append({v});
    };

    F.ClicOptions();
    if (cas.forme != 0) F.LblForme[static_cast<std::size_t>(cas.forme)].Click();
    if (cas.zoom != 0) F.LblZoom[static_cast<std::size_t>(cas.zoom)].Click();
    F.PictZoom.Hide();

    prevoit(ProduitEnLigne(3, 745));
    F.KeyUp({54, false, false, false});
    photo("a6-exemple");
    prevoit(ProduitEnLigne(4, 926));
    F.KeyUp({32, false, false, false});
    photo("a6-question");
    Tape(F, u"3");
    photo("a6-correction");

    struct Forme {
        int a, b;
        float r;
        const char* nom;
    };
    for (const Forme forme : {Forme{5, 12, 0.1f, "a8-moins5plus12"}, Forme{5, 12, 0.5f, "a8-moins5moins12"},
                              Forme{12, 5, 0.85f, "a8-12moins5"}, Forme{5, 12, 0.97f, "a8-5plus12"}}) {
        F.AfficheMenu();
        F.Precedent1 = 0;
        F.Precedent2 = 0;
        prevoit(SommeDeRelatifs(forme.a, forme.b, forme.r));
        F.KeyUp({56, false, false, false});
        F.KeyUp({35, false, false, false});
        photo(forme.nom);
    }
}

// The teacher's options panel in view mode, then in edit mode with an activity chosen, and
// the menu with a label under the mouse, as real moves of the mouse deliver them.
void PhotographieLePanneau(const QString& dossier)
{
    toolkit::SeededRandom hasard(7);
    Studio studio(1024 * 15.0f, 768 * 15.0f, hasard);
    Tobrel::Form1& F = studio.F;
    const auto photo = [&](const char* etat) {
        studio.Photo(dossier + QStringLiteral("/tobrel-1024x768-%1.png").arg(etat));
    };

    F.KeyUp({80, false, true, false});
    photo("panneau-consultation");
    F.NbqCommand3.Click();
    F.NbqCombo1.Choose(1);
    F.NbqText1.SetText(u"8");
    photo("panneau-modification");
    F.NbqCommand1[1].Click();

    const auto bouge = [](QWidget* sous, QPoint ou) {
        QMouseEvent move(QEvent::MouseMove, QPointF(ou), sous->mapToGlobal(QPointF(ou)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(sous, &move);
    };
    bouge(F.EtiMenu[3].Widget(), QPoint(20, 5));
    bouge(F.Options.Widget(), QPoint(5, 3));
    photo("menu-souris");
}

}  // namespace

int main(int argc, char** argv)
{
    // Offscreen, without window frames: the pictures show the window's inner area at its size.
    toolkit::UseOffscreenPlatformUnlessTold(TOBREL_TEST_SCREEN);
    toolkit::Application application(argc, argv);
    const QString dossier = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("build/screens");
    QDir().mkpath(dossier);
    const Cas cas[] = {
        {1024, 768, 0, 0, "1024x768-100-ecran"}, {1024, 768, 10, 0, "1024x768-50-ecran"},
        {1024, 768, 0, 2, "1024x768-100-4sur3"}, {1024, 768, 0, 3, "1024x768-100-16sur9"},
        {1280, 720, 0, 2, "1280x720-100-4sur3"}, {1280, 720, 10, 3, "1280x720-50-16sur9"},
    };
    for (const Cas& c : cas) Photographie(dossier, c);
    for (const Cas& c : {cas[0], cas[1]}) PhotographieDesActivites2a5(dossier, c);
    PhotographieCalculs(dossier);
    PhotographieEcrituresDecimales(dossier, cas[0]);
    PhotographieEcrituresDecimales(dossier, cas[5]);
    for (const Cas& c : {cas[0], cas[1], cas[3]}) PhotographieProduitsEtRelatifs(dossier, c);
    PhotographieLePanneau(dossier);
    return 0;
}
