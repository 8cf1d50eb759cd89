// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/Disposition.h"

#include <algorithm>
#include <string>

#include "common/Entiers.h"
#include "common/Logo.h"
#include "common/Tirage.h"
#include "shell/Form1.h"

namespace Tobrel {

namespace {

using toolkit::Form;
using toolkit::WindowState;

// The tag of `PictZoom` remembers that the last pass saw the window maximised.
constexpr char16_t MarqueAgrandie[] = u"2";

// Smallest window, in twips; the height stays 15 twips short of the nominal 4/3 shape.
constexpr float LargeurMini = 6000;
constexpr float HauteurMini = 4485;

// The size at which `Echelle` is 1.
constexpr float LargeurDeReference = 9600;
constexpr float HauteurDeReference = 7200;

// Each limit corrected raises one nested pass; six limits need at most six.
constexpr int PassesImbriqueesMax = 12;

std::u16string TexteRapidite(int rapidite) { return u"Rapidité : " + EntierSansBlanc(rapidite); }

// After a resize by the user, no size and no shape is in force any more.
void GriseLesChoix(Form1& F)
{
    for (int i = 1; i <= 10; ++i) F.LblZoom[i].SetForeColor(Couleur::GrisFonce);
    for (int i = 1; i <= 3; ++i) F.LblForme[i].SetForeColor(Couleur::GrisFonce);
}

// Puts back the size and place of the last pass made in the normal state. Each setter raises
// a nested pass that finds the menu hidden and puts back the rest before going any further.
void RemetTailleSauvee(Form1& F)
{
    if (F.Width() != F.LargeurSauvee) F.SetWidth(F.LargeurSauvee);
    if (F.Height() != F.HauteurSauvee) F.SetHeight(F.HauteurSauvee);
    if (F.Left() != F.GaucheSauvee) F.SetLeft(F.GaucheSauvee);
    if (F.Top() != F.HautSauve) F.SetTop(F.HautSauve);
}

// Corrects the first limit the window breaks, if any. The correction is a resize whose
// nested pass checks the limits again, so when the outermost pass goes on, all of them hold.
void CorrigeUneLimite(Form1& F)
{
    const float largeur = F.Width();
    const float hauteur = F.Height();
    const float largeurEcran = Form::ScreenWidth();
    const float hauteurEcran = Form::ScreenHeight();
    // On a screen smaller than the smallest window, the screen wins: the window could not be
    // both on the screen and that large, and each correction would undo the other forever.
    const float largeurMini = std::min(LargeurMini, largeurEcran);
    const float hauteurMini = std::min(HauteurMini, hauteurEcran - 15);
    struct Regle {
        bool enfreinte;
        bool surLaLargeur;
        float correction;
    };
    const Regle regles[] = {
        {largeur < largeurMini, true, largeurMini},
        {hauteur < hauteurMini, false, hauteurMini},
        {hauteur + 15 > hauteurEcran, false, hauteurEcran - 15},
        {largeur > largeurEcran, true, largeurEcran},
        {largeur * 3 / 4 < hauteur + 15, false, largeur * 3 / 4 - 15},
        {largeur * 9 / 16 > hauteur + 15, true, (hauteur + 15) * 16 / 9},
    };
    for (const Regle& regle : regles) {
        if (!regle.enfreinte) continue;
        // A shape computed from a size that is not a whole number can miss its own rule by a
        // rounding; setting the same value again would only raise the same pass forever.
        if (regle.correction == (regle.surLaLargeur ? largeur : hauteur)) continue;
        if (regle.surLaLargeur) {
            F.SetWidth(regle.correction);
        } else {
            F.SetHeight(regle.correction);
        }
        return;
    }
}

void PlaceBandeauDuHaut(Form1& F, float E, float SW)
{
    toolkit::DrawingBox& bandeau = F.Bandeau[1];
    bandeau.Move(0, 0, SW, 315 * E);

    F.LabelTitreExo.SetFontSize(PartieEntiere(E * 54) * 0.15f);
    F.LabelTitreExo.Fit();
    F.LabelTitreExo.SetLeft(60 * E);
    F.LabelTitreExo.SetWidth(SW * 0.4f);
    F.LabelTitreExo.SetTop((bandeau.InnerHeight() - F.LabelTitreExo.Height()) / 2);

    const float taillePetite = E * 45 * 0.15f;
    F.Rapide[0].SetFontSize(taillePetite);
    F.Rapide[1].SetFontSize(taillePetite);
    // Fitted with two spaces more than its caption below 10, the speed label keeps its width
    // when the speed reaches 10.
    F.Rapide[2].SetAlignment(toolkit::Alignment::Left);
    F.Rapide[2].SetFontSize(taillePetite);
    F.Rapide[2].SetCaption(TexteRapidite(F.Rapidite) + (F.Rapidite < 10 ? u"  " : u""));
    for (toolkit::Label& rapide : F.Rapide) {
        rapide.Fit();
        rapide.SetTop((bandeau.InnerHeight() - rapide.Height()) / 2);
    }
    F.Rapide[0].SetLeft(bandeau.InnerWidth() - 2 * F.Rapide[0].Width());
    F.Rapide[2].SetLeft(F.Rapide[0].Left() - F.Rapide[2].Width() - 15 * E);
    F.Rapide[1].SetLeft(F.Rapide[2].Left() - F.Rapide[1].Width() - 15 * E);
    F.Rapide[2].SetCaption(TexteRapidite(F.Rapidite));
    F.Rapide[2].SetAlignment(toolkit::Alignment::Center);

    F.Options.SetFontSize(F.Rapide[2].FontSize());
    F.Options.Fit();
    F.Options.SetTop(F.Rapide[2].Top());
    F.Options.SetLeft(F.Rapide[1].Left() - F.Options.Width() - 60 * E);
}

void PlaceBandeauDuBas(Form1& F, float E, float SW, float SH)
{
    toolkit::DrawingBox& bandeau = F.Bandeau[0];
    const float hauteur = 360 * E;
    bandeau.Move(0, SH - hauteur, SW, hauteur);

    // A bar resized during an activity (the window restored from maximised) goes on showing
    // the share it showed, not its old width.
    toolkit::DrawingBox* remplissages[3] = {&F.Progression, &F.Temps, &F.Score};
    float parts[3];
    for (int i = 0; i < 3; ++i) {
        const float interieur = F.Barre[i].InnerWidth();
        parts[i] = interieur > 0 ? std::clamp(remplissages[i]->Width() / interieur, 0.0f, 1.0f) : 0.0f;
    }

    for (toolkit::Label& etiquette : F.EtiBarre) etiquette.SetFontSize(E * 45 * 0.15f);
    for (int i = 0; i < 3; ++i) {
        F.EtiBarre[i].Fit();
        F.EtiBarre[i].SetTop((bandeau.InnerHeight() - F.EtiBarre[i].Height()) / 3);
        F.Barre[i].SetHeight(bandeau.InnerHeight() / 2);
        F.Barre[i].SetTop((bandeau.InnerHeight() - F.Barre[i].Height()) / 3);
        F.Barre[i].SetWidth(bandeau.InnerWidth() / 10);
    }
    F.Barre[0].SetLeft(SW * 0.25f);
    F.Barre[1].SetLeft(SW * 0.5f);
    F.Barre[2].SetLeft(SW * 0.75f);
    // Each caption ends one speed-button width before its bar.
    for (int i = 0; i < 3; ++i) F.EtiBarre[i].SetLeft(F.Barre[i].Left() - F.Rapide[0].Width() - F.EtiBarre[i].Width());
    F.Progression.SetHeight(F.EtiBarre[0].Height());
    F.Temps.SetHeight(F.EtiBarre[1].Height());
    F.Score.SetHeight(F.EtiBarre[2].Height());
    for (int i = 0; i < 3; ++i) remplissages[i]->SetWidth(parts[i] * F.Barre[i].InnerWidth());
}

void PlaceMenu(Form1& F, float E, float TP, float SW)
{
    F.Menu.Move((SW - 7260 * E) / 2, 615 * E, 7260 * E, 5475 * E);
    F.TitreMenu.SetFontSize(TP);
    F.TitreMenu.Fit();
    F.TitreMenu.Move(1740 * E, 5130 * E);

    float plusLarge = 50;
    for (int i = 0; i < 9; ++i) {
        toolkit::Label& entree = F.EtiMenu[i];
        entree.SetFontSize(TP);
        entree.Fit();
        entree.SetTop((495 * i + 450) * E);
        plusLarge = std::max(plusLarge, entree.Width());
    }
    // One common left edge, which centres the widest entry.
    for (toolkit::Label& entree : F.EtiMenu) entree.SetLeft((F.Menu.InnerWidth() - plusLarge) / 2);
}

void PlaceTextes(Form1& F, float E, float TP, float SW, float SH)
{
    F.Label2.SetFontSize(TP);
    F.Label2.SetWidth(5670 * E);
    F.Label2.SetHeight(315 * E);
    F.Label2.SetLeft(SW / 2 - F.Label2.Width() / 2);
    F.Label2.SetAlignment(toolkit::Alignment::Center);

    F.Label1.SetTop(SH - F.Bandeau[0].Height() - F.Label2.Height() - 270 * E);
    F.Label1.SetWidth(SW * 0.6f);
    F.Label1.SetHeight(255 * E);
    F.Label1.SetFontSize(TP);
    F.Label1.SetLeft(F.Width() / 2 - F.Label1.Width() / 2);
    F.Label1.SetAlignment(toolkit::Alignment::Center);

    F.LblEnonceQuestion.SetFontSize(TP);
    F.LblEnonceQuestion.Fit();

    F.Bravo.SetFontSize(TP);
    F.Bravo.Fit();
    F.Bravo.SetTop(4605 * E);
    F.Bravo.SetAlignment(toolkit::Alignment::Center);
    F.Bravo.SetWidth(SW * 0.5f);
    F.Bravo.SetLeft(SW / 2 - F.Bravo.Width() / 2);

    F.Faux.SetWidth(5175 * E);
    F.Faux.SetHeight(345 * E);
    F.Faux.SetFontSize(TP);

    F.Fin.SetFontSize(TP);
    F.Fin.Move(2430 * E, 3795 * E, 5280 * E, 1785 * E);
    F.Fin.SetBorder(false);
}

void PlaceCoinDroit(Form1& F, float E, float SW, float SH)
{
    // The size panel keeps its designed size; it never starts right of the link that opens it.
    F.PictZoom.SetTop(0);
    F.PictZoom.SetLeft(SW - F.PictZoom.Width() - 30 * E);
    if (F.PictZoom.Left() > F.Options.Left()) F.PictZoom.SetLeft(F.Options.Left() - 30);

    DessineLogo(F.PictLogo, E, 15);
    F.PictLogo.SetTop(F.Bandeau[0].Top() - F.PictLogo.Height() - 90 * E);
    F.PictLogo.SetLeft(SW - F.PictLogo.Width() - 180 * E);

    F.Dessin.SetHeight(4065 * E);
    F.Dessin.SetWidth(1815 * E);
    F.Dessin.SetTop((SH - F.Dessin.Height()) / 2);
    F.Dessin.SetLeft(SW - F.Dessin.Width() - 180 * E);
    F.Dessin.SetFontSize(PartieEntiere(E * 12) * 0.75f);
}

// A lavender frame between the two bands, as wide as the scale, with a thin line along it.
void DessineCadre(Form1& F, float E, float SW, float SH)
{
    toolkit::DrawingBox& fenetre = F.Surface();
    fenetre.SetKeptDrawing(true);
    fenetre.SetPenWidth(nearest(E * 3));
    fenetre.Clear();
    const float haut = F.Bandeau[1].Height() + 15;
    const float bas = SH - F.Bandeau[0].Height() - 30;
    fenetre.DrawRectangle(15, haut, SW - 30, bas, Couleur::Bandeau);
    fenetre.SetPenWidth(1);
    fenetre.DrawRectangle(15, haut, SW - 30, bas, Couleur::Surbrillance);
    fenetre.SetKeptDrawing(false);
}

// Every fixed control, in an order where each step reads only sizes already set.
void PlaceLesControles(Form1& F)
{
    const float E = F.Echelle;
    const float TP = F.TaillePolice;
    const float SW = F.InnerWidth();
    const float SH = F.InnerHeight();

    F.Fin.SetFontSize(TP);
    F.ReponseBox.SetFontSize(PartieEntiere(E * 32) * 0.75f);
    // During an activity the answer box keeps the width its activity gave it.
    if (F.Menu.IsShown()) F.ReponseBox.SetWidth(1800 * E);

    PlaceBandeauDuHaut(F, E, SW);
    PlaceBandeauDuBas(F, E, SW, SH);
    PlaceMenu(F, E, TP, SW);
    PlaceTextes(F, E, TP, SW, SH);
    PlaceCoinDroit(F, E, SW, SH);
    DessineCadre(F, E, SW, SH);
}

}  // namespace

void Disposition::Redimensionne(Form1& F)
{
    if (F.State() == WindowState::Minimized || F.FormPrete == 0) return;

    // The menu is hidden while an activity runs: the window then keeps the size it had.
    if (!F.Menu.IsShown()) {
        if (F.PictZoom.Tag() != MarqueAgrandie || F.State() != WindowState::Normal) {
            if (F.State() == WindowState::Maximized) {
                F.SetWindowState(WindowState::Normal);
            } else {
                RemetTailleSauvee(F);
            }
            return;
        }
        // Restored from a maximised state that began on the menu: back to the size saved
        // then, laid out again.
        RemetTailleSauvee(F);
    }

    // Where the limits cannot all hold (a shape that the smallest size breaks on a tiny
    // screen, a window system that rounds a size back), the corrections stop after a few
    // nested passes and the window is laid out as it is.
    if (F.State() == WindowState::Normal && passesEnCours_ <= PassesImbriqueesMax) {
        const int misesEnPage = misesEnPage_;
        ++passesEnCours_;
        CorrigeUneLimite(F);
        --passesEnCours_;
        // A correction is a resize whose nested pass has laid the window out at the size it
        // now has: laying it out again here would only repeat every step of it.
        if (misesEnPage_ != misesEnPage && F.Width() == largeurMiseEnPage_ && F.Height() == hauteurMiseEnPage_) return;
    }

    if (F.State() == WindowState::Maximized) {
        F.PictZoom.SetTag(MarqueAgrandie);
        F.Options.Hide();
        F.PictZoom.Hide();
    } else {
        if (F.Menu.IsShown()) F.Options.Show();
        F.LargeurSauvee = F.Width();
        F.HauteurSauvee = F.Height();
        F.GaucheSauvee = F.Left();
        F.HautSauve = F.Top();
        if (F.Redimensionne == FAUX) GriseLesChoix(F);
        F.PictZoom.SetTag(u"");
    }

    F.Echelle = (F.Height() + 15) / HauteurDeReference;
    if (F.Width() / LargeurDeReference < F.Echelle) F.Echelle = F.Width() / LargeurDeReference;
    F.TaillePolice = PartieEntiere(F.Echelle * 54) * 0.15f;

    PlaceLesControles(F);
    ++misesEnPage_;
    largeurMiseEnPage_ = F.Width();
    hauteurMiseEnPage_ = F.Height();
}

void Disposition::ClicZoom(Form1& F, int Index)
{
    if (Index == 0 || !F.LblZoom[Index].IsEnabled()) return;
    for (int i = 1; i <= 10; ++i) F.LblZoom[i].SetForeColor(Couleur::GrisFonce);
    F.Redimensionne = VRAI;
    F.LblZoom[Index].SetForeColor(Couleur::BleuFonce);
    F.Taille = ValeurEntiere(F.LblZoom[Index].Caption()) / 100.0f;
    AppliqueTaille(F);
    F.Redimensionne = FAUX;
}

void Disposition::ClicForme(Form1& F, int Index)
{
    if (Index == F.Format || Index == 0) return;
    F.Redimensionne = VRAI;
    for (int i = 1; i <= 3; ++i) F.LblForme[i].SetForeColor(i == Index ? Couleur::BleuFonce : Couleur::GrisFonce);
    F.Format = Index;
    AppliqueTaille(F);
    F.Redimensionne = FAUX;
}

void Disposition::AppliqueTaille(Form1& F)
{
    if (F.State() != WindowState::Normal) return;
    const float SW0 = Form::ScreenWidth();
    const float SH0 = Form::ScreenHeight();

    // Of the two size changes, only the second lays the window out: the first would see a
    // shape halfway between the old and the new one, and correct it. A shape is given as
    // hauteur : largeur of the nominal size, whose height is the outer height + 15.
    auto largeurPuisHauteur = [&](int hauteur, int largeur) {
        F.FormPrete = 0;
        F.SetWidth(F.Taille * SW0);
        F.FormPrete = 1;
        F.SetHeight(F.Width() * hauteur / largeur - 15);
    };
    auto hauteurPuisLargeur = [&](int hauteur, int largeur) {
        F.FormPrete = 0;
        F.SetHeight(F.Taille * SH0 - 15);
        F.FormPrete = 1;
        F.SetWidth((F.Height() + 15) * largeur / hauteur);
    };

    if (F.Format == 1) {
        F.FormPrete = 0;
        F.SetWidth(F.Taille * SW0);
        F.FormPrete = 1;
        F.SetHeight(F.Taille * SH0 - 15);
    } else if (F.Format == 2) {
        const float largeurEn43 = SH0 * 4 / 3;
        if (largeurEn43 > SW0) {
            largeurPuisHauteur(3, 4);
        } else {
            hauteurPuisLargeur(3, 4);
        }
    } else if (F.Format == 3) {
        const float hauteurEn169 = SW0 * 9 / 16;
        if (hauteurEn169 < SH0) {
            largeurPuisHauteur(9, 16);
        } else {
            hauteurPuisLargeur(9, 16);
        }
    }

    Redimensionne(F);
    F.DeplacementSouris(10, 0);
}

}  // namespace Tobrel
