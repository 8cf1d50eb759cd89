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
    toolkit::Form::SetScreenSizeForTesting(cas.largeur * 15.0f, cas.hauteur * 15.0f);
    HorlogeDePhoto horloge;
    toolkit::SeededRandom hasard(7);
    Tobrel::Form1 F(horloge, hasard);
    Tobrel::MonteFenetre(F);
    F.Load();
    F.Show();
    const auto photo = [&](const char* etat) {
        F.Repaint();
        const QString fichier = dossier + QStringLiteral("/tobrel-%1-%2.png").arg(cas.nom, etat);
        F.SaveScreenshot(fichier.toStdU16String());
        std::printf("%s\n", fichier.toUtf8().constData());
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

// The teacher's options panel in view mode, then in edit mode with an activity chosen, and
// the menu with a label under the mouse, as real moves of the mouse deliver them.
void PhotographieLePanneau(const QString& dossier)
{
    toolkit::Form::SetScreenSizeForTesting(1024 * 15.0f, 768 * 15.0f);
    HorlogeDePhoto horloge;
    toolkit::SeededRandom hasard(7);
    Tobrel::Form1 F(horloge, hasard);
    Tobrel::MonteFenetre(F);
    F.Load();
    F.Show();
    const auto photo = [&](const char* etat) {
        F.Repaint();
        const QString fichier = dossier + QStringLiteral("/tobrel-1024x768-%1.png").arg(etat);
        F.SaveScreenshot(fichier.toStdU16String());
        std::printf("%s\n", fichier.toUtf8().constData());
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + TOBREL_TEST_SCREEN);
    toolkit::Application application(argc, argv);
    const QString dossier = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("build/screens");
    QDir().mkpath(dossier);
    const Cas cas[] = {
        {1024, 768, 0, 0, "1024x768-100-ecran"}, {1024, 768, 10, 0, "1024x768-50-ecran"},
        {1024, 768, 0, 2, "1024x768-100-4sur3"}, {1024, 768, 0, 3, "1024x768-100-16sur9"},
        {1280, 720, 0, 2, "1280x720-100-4sur3"}, {1280, 720, 10, 3, "1280x720-50-16sur9"},
    };
    for (const Cas& c : cas) Photographie(dossier, c);
    PhotographieLePanneau(dossier);
    return 0;
}
