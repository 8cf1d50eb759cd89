// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/Form1.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "common/Duree.h"
#include "common/Entiers.h"
#include "common/Logo.h"
#include "common/Tirage.h"
#include "drills/DessinQuestion.h"

namespace Pivra {

namespace {

constexpr toolkit::Rgb FondFenetre{200, 204, 255};
// The start line's end, after the time and the number of questions: shown before « Clique ici
// pour commencer. », said before the way the pupil presses it.
constexpr std::u16string_view FinDeLaLigneDeDepart = u"de cette série.";
constexpr toolkit::Rgb CouleurLogo{149, 157, 255};
constexpr toolkit::Rgb Marine{0, 0, 128};
constexpr toolkit::Rgb BleuFonce{0, 0, 192};
constexpr toolkit::Rgb BleuClair{128, 128, 255};
constexpr toolkit::Rgb Blanc{255, 255, 255};
constexpr toolkit::Rgb Gris{224, 224, 224};
constexpr toolkit::Rgb Noir{0, 0, 0};
constexpr toolkit::Rgb Vert{0, 128, 0};
constexpr toolkit::Rgb Rouge{255, 0, 0};

constexpr int ToucheC = 67;

// The bar moves by whole seconds. Counting them, rather than dividing two day counts,
// makes a question's full time fill the bar exactly instead of a hair short of it.
double EnSecondes(double jours) { return std::round(jours / UneSeconde); }

void PrepareEtiquette(toolkit::Label& etiquette, std::u16string_view texte, toolkit::Rgb couleur)
{
    etiquette.SetCaption(std::u16string(texte));
    etiquette.SetFont({u"Comic Sans MS", 8.25f});
    etiquette.SetForeColor(couleur);
    etiquette.SetTransparent(true);
}

}  // namespace

Form1::Form1(toolkit::Clock& horloge, const Serie& serie)
    : toolkit::Form(horloge), Label1(*this), Label2(*this), Shape1(*this), Label3(*this), Label4(*this), Shape2(*this),
      Picture1(*this), Label5(*this), Label6(*this), Barre(*this), Temps(static_cast<toolkit::Container&>(Barre)),
      Timer1(*this), PictLogo(*this), serie_(serie)
{
    SetCaption(u"Pivra");
    SetBracketsSaid(serie.ParenthesesDites);
    SetBackColor(FondFenetre);

    PrepareEtiquette(Label1, u"Maths 5e", Marine);
    PrepareEtiquette(Label2, serie.Titre, Marine);
    Label2.SetToolTip(std::u16string(serie.AideInitiale));
    Shape1.Move(15, 15);
    Shape1.SetBorderColor(Blanc);
    Shape1.SetBorderWidth(3);

    PrepareEtiquette(Label3, u"Exemple", BleuFonce);
    PrepareEtiquette(Label4, u"Exemple", BleuClair);
    // The light copy shows up and to the left of the dark heading, which stays in front.
    Label3.BringToFront();
    if (!serie.Consigne.empty()) {
        Label7 = std::make_unique<toolkit::Label>(*this);
        PrepareEtiquette(*Label7, serie.Consigne, Marine);
    }

    Shape2.SetLeft(180);
    Shape2.SetBorderColor(Blanc);
    Shape2.SetBorderWidth(5);
    Shape2.SetBackColor(Gris);
    Shape2.SetFilled(true);
    Picture1.SetBackColor(Gris);
    Picture1.SetForeColor(Noir);
    Picture1.SetFontName(u"Verdana");
    // The area takes the focus back, unless it went out of sight or another control is
    // announced to a pupil who listens.
    if (serie.ZoneGardeLeFocus)
        Picture1.OnLostFocus([this](toolkit::Control* suivant) {
            if (Picture1.IsShown() && (suivant == nullptr || suivant == &Surface())) Picture1.SetFocus();
        });

    PrepareEtiquette(Label5, serie.LigneDepart, Marine);
    PrepareEtiquette(Label6, std::u16string(FinDeLaLigneDeDepart) + u" Clique ici pour commencer.", Marine);
    Label5.OnClick([this] { ClicDepart(); });
    Label6.OnClick([this] { ClicDepart(); });
    // The start text is a button that starts the timed run; its name is the whole text, with
    // the way to press it that the pupil has.
    Label6.SetAccessibleRole(toolkit::AccessibleRole::Button);
    NommeDepart();

    Barre.SetBorder(true);
    Barre.SetBackColor(Vert);
    Barre.Hide();
    Temps.SetBackColor(Rouge);
    Temps.Move(0, 0, 0, 0);
    Temps.Hide();
    Timer1.SetInterval(1000);
    Timer1.OnTimer([this] { TopHorloge(); });

    PictLogo.SetBackColor(FondFenetre);
    PictLogo.SetForeColor(CouleurLogo);
    PictLogo.SetFontName(u"Comic Sans MS");

    OnKeyDown([this](const toolkit::KeyEvent& touche) { ToucheEnfoncee(touche); });
}

void Form1::Load()
{
    SetTop(0);
    SetLeft(0);
    SetWidth(ScreenWidth());
    SetHeight(ScreenHeight() - 15);
    SetFillsScreen(true);
    SetFixedBorder(true);
    Dispose();
    serie_.ProcedureDonnees(*this);
    // The series whose area keeps the focus start with it there.
    if (serie_.ZoneGardeLeFocus) Picture1.SetFocus();
    PourAfficherQuestion(0);
    AnnonceQuestion();
    // Under a window manager the frame is only known once the window is on screen: the
    // window is laid out again for the inner area that the frame leaves.
    OnResize([this] {
        if (disposePour_ == std::array{Width(), Height(), InnerWidth(), InnerHeight()}) return;
        Dispose();
        PourAfficherQuestion(NumQuestion);
    });
}

void Form1::Dispose()
{
    const float W = Width();
    const float H = Height();
    const float SW = InnerWidth();
    const float SH = InnerHeight();
    disposePour_ = {W, H, SW, SH};

    Shape1.SetWidth(SW - 30);
    Shape2.SetWidth(SW - 360);
    const float k = std::min(W, H) / 6400;
    // A size of p points on a window of 6400 twips, scaled and rounded down to 0.15 point.
    const auto F = [k](float p) { return PartieEntiere(k * (p / 0.15f)) * 0.15f; };

    Label1.SetFontSize(F(8));
    Label1.Fit();
    Label2.SetFontSize(F(12));
    Label2.Fit();
    Label2.SetLeft((W - Label2.Width()) / 2);
    Label1.SetLeft(Label1.Width() / 3);
    Label1.SetTop(Label1.Height() / 2);
    Label2.SetTop(Label1.Top());
    Shape1.SetHeight(Label2.Height() + Label2.Top() + Label1.Height() / 2);
    Shape2.SetHeight(SH / 2.25f);

    Label3.SetFontSize(F(24));
    Label4.SetFontSize(Label3.FontSize());
    Label3.Fit();
    Label3.SetLeft(Label1.Left());
    Label3.SetTop(Label7 ? Shape1.Top() + Shape1.Height() + 45 * k : H / 8);
    Label3.SetWidth(W / 2);
    Label4.SetWidth(Label3.Width());
    Label4.SetHeight(Label3.Height());
    Label4.SetTop(Label3.Top() - 30);
    Label4.SetLeft(Label3.Left() - 30);
    Shape2.SetTop((SH - Shape2.Height()) / 2);

    // Laid out again during a question, the bar goes on showing the share of time it showed.
    const float interieurAvant = Barre.InnerWidth();
    const float part = interieurAvant > 0 ? std::clamp(Temps.Width() / interieurAvant, 0.0f, 1.0f) : 0.0f;
    Barre.SetHeight(Label2.Height());
    Barre.SetTop((Shape2.Top() + Shape2.Height() + SH) / 2);
    Barre.SetWidth(SW / 3);
    Barre.SetLeft((SW - Barre.Width()) / 2);
    Temps.SetHeight(Barre.Height());
    Temps.SetWidth(part * Barre.InnerWidth());

    Label5.SetTop(Barre.Top() - 2 * Barre.Height());
    Label5.SetFontSize(Label2.FontSize());
    Label5.Fit();
    Label5.SetLeft((SW - Label5.Width()) / 2);
    Label6.SetFontSize(Label2.FontSize());
    Label6.Fit();
    Label6.SetTop(Label5.Top() + Label5.Height());
    Label6.SetLeft(Label5.Left());
    if (Label7) {
        Label7->SetTop(Label3.Top() + Label3.Height());
        Label7->SetFontSize(Label2.FontSize());
        Label7->Fit();
        Label7->SetLeft(Label4.Left());
    }

    Picture1.Move(Shape2.Left() + 180 * k, Shape2.Top() + 180 * k, Shape2.Width() - 360 * k, Shape2.Height() - 360 * k);
    DessineLogo(PictLogo, k, 14);
    PictLogo.SetTop(SH - PictLogo.Height() - 90 * k);
    PictLogo.SetLeft(SW - PictLogo.Width() - 180 * k);
}

void Form1::PourAfficherQuestion(int Num)
{
    DessineEntree(Picture1, Questions.at(static_cast<std::size_t>(Num)), Label3.FontSize() * serie_.FacteurPolice);
}

// The start text as a pupil who listens hears it: the caption's first sentence, then how to
// press it, which the caption says to one who sees it (« Clique ici »).
void Form1::NommeDepart()
{
    Label6.SetAccessibleName(Label5.Caption() + u" " + std::u16string(FinDeLaLigneDeDepart) + u" " +
                             toolkit::PressSentence(u"commencer"));
}

// What a pupil who listens hears of the entry on show: the example with the series' title, its
// instruction, the start text and the key of the untimed run; a question with its heading
// and instruction; the end mark; each with the hint of the key that goes on.
void Form1::AnnonceQuestion()
{
    const std::u16string entree = TexteMesure(Questions.at(static_cast<std::size_t>(NumQuestion)));
    std::vector<std::u16string> phrases;
    if (NumQuestion == 0) {
        phrases = {Label2.Caption(), Label3.Caption()};
        if (Label7) phrases.push_back(Label7->Caption());
        phrases.push_back(entree);
        if (const std::u16string rouge = TexteEnRouge(Questions.front()); !serie_.SensDuRouge.empty() && !rouge.empty())
            phrases.push_back(std::u16string(serie_.SensDuRouge) + u" " + rouge);
        phrases.push_back(Label6.AccessibleName());
    } else {
        phrases = {Label3.Caption()};
        if (Label7 && Label7->IsShown()) phrases.push_back(Label7->Caption());
        phrases.push_back(entree);
    }
    phrases.push_back(Label2.ToolTip());
    // The example is said on the start text, which a pupil who listens then presses with
    // Enter; the area and the title take turns, so that two questions in a row are both
    // spoken.
    if (NumQuestion == 0) {
        Announce({&Label6, &Picture1, &Label2}, phrases);
    } else {
        Announce({&Picture1, &Label2}, phrases);
    }
}

void Form1::AfficheTitreQuestion(int numero)
{
    Label3.SetCaption(u"Question n°" + EntierSansBlanc(numero));
    Label4.SetCaption(Label3.Caption());
}

void Form1::PourChangerQuestion()
{
    Temps.Hide();
    if (NumQuestion > NbQuestionsSerie) return;
    ++NumQuestion;
    PourAfficherQuestion(NumQuestion);
    if (NumQuestion > NbQuestionsSerie) {
        Label2.SetToolTip(u"Taper C pour faire le corrigé en temps libre");
        Label3.SetCaption(u"");
        Label4.SetCaption(u"");
        if (Label7) Label7->Hide();
        AnnonceQuestion();
        return;
    }
    if (!TempsLibre) {
        Label2.SetToolTip(u"");
    } else if (NumQuestion < NbQuestionsSerie) {
        Label2.SetToolTip(u"Taper C pour passer à la question " + EntierSansBlanc(NumQuestion + 1));
    } else {
        Label2.SetToolTip(u"Taper C pour voir le mot FIN");
    }
    AfficheTitreQuestion(NumQuestion);
    if (Label7) Label7->Show();
    AnnonceQuestion();
}

void Form1::ClicDepart()
{
    Label5.Hide();
    Label6.Hide();
    if (!TempsLibre) Barre.Show();
    PourChangerQuestion();
    DebutQuestion = GetClock().Now();
    if (!TempsLibre) Timer1.SetEnabled(true);
}

void Form1::ToucheEnfoncee(const toolkit::KeyEvent& touche)
{
    if (touche.code != ToucheC) return;
    if (NumQuestion == 0) {
        TempsLibre = true;
        Label5.Hide();
        Label6.Hide();
        PourChangerQuestion();
    } else if (TempsLibre && NumQuestion <= NbQuestionsSerie) {
        PourChangerQuestion();
    } else if (NumQuestion == NbQuestionsSerie + 1) {
        TempsLibre = true;
        NumQuestion = 0;
        PourChangerQuestion();
    }
}

void Form1::TopHorloge()
{
    const double maintenant = GetClock().Now();
    const double ecoule = maintenant - DebutQuestion;
    const float interieur = Barre.InnerWidth();
    const float rempli = Temps.Width();

    if (rempli < interieur && Pause == 0 && !EntreQuestions) {
        // A tick that comes late (the computer was asleep) fills the bar, never more.
        Temps.SetWidth(
            std::min(interieur, static_cast<float>(EnSecondes(ecoule) / EnSecondes(DureeQuestion)) * interieur));
        if (Temps.Width() > 0 && !Temps.IsShown()) Temps.Show();
    } else if (Pause == 0 && !EntreQuestions) {
        // Time is up: the bar was already full when this tick came.
        Temps.SetWidth(1);
        EntreQuestions = true;
        if (NumQuestion < NbQuestionsSerie) {
            AfficheTitreQuestion(NumQuestion + 1);
            Picture1.Hide();
        } else {
            PourChangerQuestion();
            Timer1.SetEnabled(false);
        }
        Barre.Hide();
        Pause = Duree(u"00:00:01");
        DebutQuestion = maintenant;
    } else if (Pause != 0) {
        Pause = 0;
    } else if (NumQuestion < NbQuestionsSerie) {
        // The area is back on screen before the question is announced on it.
        Picture1.Show();
        PourChangerQuestion();
        Barre.Show();
        EntreQuestions = false;
        DebutQuestion = maintenant;
    }
}

}  // namespace Pivra
