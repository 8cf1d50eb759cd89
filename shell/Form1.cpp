// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Form1.h"

#include <algorithm>
#include <string_view>

#include "common/Duree.h"
#include "common/Entiers.h"
#include "common/Nombres.h"

namespace Tobrel {

using toolkit::Alignment;
using toolkit::Font;
using toolkit::KeyEvent;
using toolkit::Rgb;
using toolkit::WindowState;

namespace {

// Two no-break spaces that end a caption, so that the text of `Options` and the first caption of
// `Rapide[2]` keep a margin on their right.
constexpr std::u16string_view DeuxEspacesInsecables = u"\u00A0\u00A0";

// Entry n - 1 is the activity numbered n, and that index is also the value of `Activite`. Each
// text must open with exactly four characters, such as "(6) ", because `ClicEtiMenu` cuts them off
// to make the title of the exercise.
const std::u16string LibellesMenu[9] = {
    u"(1) Somme de deux nombres décimaux",
    u"(2) Tables de multiplication",
    u"(3) Multiplications à trous (nombres entiers)",
    u"(4) Produit de deux nombres décimaux",
    u"(5) Multiplication par 10, 100 ou 1000 ou par 0,1 ; 0,01 ou 0,001",
    u"(6) Produits en ligne",
    u"(7) Écritures décimales",
    u"(8) Addition des relatifs",
    u"(9) Calculs numériques",
};

// One label of the size panel. `index` is both its place in `LblZoom` or `LblForme` and the number
// handed to the layout when it is clicked; index 0 is the title of its group, not a choice.
struct ChoixDeTaille {
    int index;
    std::u16string_view libelle;
    float gauche, haut;
};

// The size panel: sizes on two rows, the shapes on a third; the index of a size is not in
// the order of its value.
constexpr ChoixDeTaille ChoixZoom[11] = {
    {0, u"Taille", 135, 150}, {1, u"100%", 645, 60},  {2, u"90%", 1140, 60},   {3, u"80%", 1620, 60},
    {4, u"70%", 2115, 60},    {5, u"60%", 2595, 60},  {6, u"75%", 1620, 360},  {7, u"85%", 1170, 360},
    {8, u"95%", 660, 360},    {9, u"65%", 2115, 360}, {10, u"50%", 2580, 360},
};
// The indices are also the values of `Format`: `FormatCourant` uses that field to pick the
// caption, so 2 must stay "4/3" and 3 must stay "16/9".
constexpr ChoixDeTaille ChoixForme[4] = {
    {0, u"Format", 135, 675}, {1, u"Ecran", 2400, 675}, {2, u"4/3", 810, 675}, {3, u"16/9", 1515, 675}};

}  // namespace

// Members are built in the order of their declaration in the class, whatever the order written
// here. A container such as `Bandeau` or `PictZoom` must therefore stay declared before the
// controls that take it as their parent. No activity and no layout is registered yet at this
// point.
Form1::Form1(toolkit::Clock& horloge, toolkit::Random& hasard)
    : toolkit::Form(horloge), Bandeau(*this), LabelTitreExo(Bandeau[1]), Options(Bandeau[1]), Rapide(Bandeau[1]),
      EtiBarre(Bandeau[0]), Barre(Bandeau[0]), Progression(Barre[0]), Temps(Barre[1]), Score(Barre[2]), Menu(*this),
      EtiMenu(Menu), TitreMenu(Menu), LblEnonceQuestion(*this), Commentaire(*this), Dessin(*this), Nb(*this),
      ReponseBox(*this), Label1(*this), Label2(*this), Faux(*this), BonneReponse(*this), Bravo(*this), Fin(*this),
      Quitter(*this), Vu(*this), EntreeReponse(*this), PictZoom(*this), LblZoom(PictZoom), LblForme(PictZoom),
      PictLogo(*this), PicNbQ(*this), NbqLabel0(PicNbQ), NbQLabel1(PicNbQ), NbQLabel2(PicNbQ), NbqCommand2(PicNbQ),
      NbqCommand3(PicNbQ), NbqCombo1(PicNbQ), NbqLabel3(PicNbQ), NbqText1(PicNbQ), NbqCommand1(PicNbQ),
      NbQPicture1(PicNbQ), Timer1(*this), tirage_(hasard)
{
    ConstruitControles();
}

Form1::~Form1() = default;

// Takes ownership of the unit and replaces the one already at that place, if there was one. An
// index outside 0 to 8 throws `std::out_of_range`, a negative one included, since the cast makes
// it huge. The interface is written `Tobrel::Activite` because the field `Activite` hides its name
// inside the class.
void Form1::InscritActivite(int Index, std::unique_ptr<Tobrel::Activite> activite)
{
    activites_.at(static_cast<std::size_t>(Index)) = std::move(activite);
}

// Takes ownership of the layout. Until this is called, the resize handler and the choices of the
// size panel skip the layout pass.
void Form1::InscritMiseEnPage(std::unique_ptr<MiseEnPage> miseEnPage) { miseEnPage_ = std::move(miseEnPage); }

// Null while the menu is shown, when `Activite` is -1, and null too for an entry that has no
// registered unit. The window keeps ownership of what is returned.
Tobrel::Activite* Form1::ActiviteEnCours() const
{
    if (Activite < 0 || Activite > 8) return nullptr;
    return activites_[static_cast<std::size_t>(Activite)].get();
}

// The window as it is designed, before loading: texts, colours, fonts, what is hidden.
void Form1::ConstruitControles()
{
    // The resize pass fits the labels it places, at their scaled sizes; measuring them here
    // too would only load fonts at sizes never shown.
    const auto texte = [](toolkit::Label& l, std::u16string caption, Rgb couleur, float taille) {
        l.SetFont(Font{u"Comic Sans MS", taille});
        l.SetForeColor(couleur);
        l.SetCaption(std::move(caption));
    };

    SetCaption(u"Tobrel 5e");
    SetBackColor(Couleur::Fond);

    for (toolkit::DrawingBox& b : Bandeau) b.SetBackColor(Couleur::Bandeau);
    Bandeau[1].Move(0, 0, 9600, 315);
    // These are positions for a design size of 9600 by 7200: the bottom band is 360 high, so its
    // top is at 6840.
    Bandeau[0].Move(0, 7200 - 360, 9600, 360);

    texte(LabelTitreExo, u" Au menu ...", Couleur::BleuFonce, 9.75f);
    texte(Options, u" Options" + std::u16string(DeuxEspacesInsecables), Couleur::BleuFonce, 6);
    Options.SetTransparent(false);
    Options.SetBackColor(Couleur::Bandeau);
    Options.OnClick([this] { ClicOptions(); });
    // A pupil who listens reaches the size panel by Tab and opens it by the keyboard.
    Options.SetAccessibleRole(toolkit::AccessibleRole::Button);
    Options.SetAccessibleName(u"Options, taille de la fenêtre");
    const std::u16string captionsRapide[3] = {u" » ", u" « ", u"Rapidité : 5" + std::u16string(DeuxEspacesInsecables)};
    const std::u16string bullesRapide[3] = {u"Clique ici pour avoir à répondre plus vite",
                                            u"Clique ici pour avoir plus de temps pour répondre",
                                            u"Clique sur + ou - pour modifier la rapidité"};
    for (int i = 0; i < 3; ++i) {
        texte(Rapide[i], captionsRapide[i], Couleur::BleuFonce, 9.75f);
        Rapide[i].SetTransparent(false);
        Rapide[i].SetBackColor(Couleur::Bandeau);
        Rapide[i].SetToolTip(bullesRapide[i]);
        Rapide[i].OnClick([this, i] { ClicRapide(i); });
    }

    const std::u16string captionsBarres[3] = {u"Progression", u"Temps restant", u"Réussite"};
    const Rgb fondsBarres[3] = {Couleur::Bandeau, Couleur::Vert, Couleur::Rouge};
    // Each bar is a ground with a fill laid over it, starting at width 0. As its fill widens, the
    // time bar goes from green to red and the score bar from red to green.
    toolkit::DrawingBox* remplissages[3] = {&Progression, &Temps, &Score};
    const Rgb couleursRemplissage[3] = {Couleur::Vert, Couleur::Rouge, Couleur::Vert};
    for (int i = 0; i < 3; ++i) {
        texte(EtiBarre[i], captionsBarres[i], Couleur::BleuFonce, 6.75f);
        EtiBarre[i].Hide();
        Barre[i].SetBorder(true);
        Barre[i].SetBackColor(fondsBarres[i]);
        Barre[i].Hide();
        remplissages[i]->SetBackColor(couleursRemplissage[i]);
        remplissages[i]->Move(0, 0, 0, 150);
    }

    Menu.SetBackColor(Couleur::Fond);
    // The menu is the list of the activities, each item read with its key and its title.
    Menu.SetAccessibleRole(toolkit::AccessibleRole::List);
    Menu.SetAccessibleName(u"Choisis une activité ou tape Echap pour quitter");
    for (int i = 0; i < 9; ++i) {
        EtiMenu[i].SetAccessibleRole(toolkit::AccessibleRole::ListItem);
        texte(EtiMenu[i], LibellesMenu[i], Couleur::MenuAuRepos, 9.75f);
        // The number of good answers asked for, kept as text on the menu item itself. `Load`
        // copies it into `BonnesParActivite`, and `ClicEtiMenu` reads it again at each start.
        EtiMenu[i].SetTag(i < 6 ? u"10" : u"16");
        EtiMenu[i].OnClick([this, i] { ClicEtiMenu(i); });
    }
    texte(TitreMenu, u"Choisis une activité ou tape Echap pour quitter", Couleur::Bleu, 9.75f);

    texte(LblEnonceQuestion, u"", Couleur::Marine, 9.75f);
    LblEnonceQuestion.Hide();
    // The question parts, the good answer and the answer box are "Arial", sized to their
    // text; they get their sizes when an activity starts and the layout scales the box, so
    // nothing is measured before then.
    for (toolkit::Label& n : Nb) {
        n.SetForeColor(Couleur::Noir);
        n.Hide();
    }
    // The answer's place in the question line.
    ReponseBox.SetAccessibleName(u"réponse");
    ReponseBox.SetBorder(false);
    ReponseBox.SetBackColor(Couleur::Fond);
    ReponseBox.SetForeColor(Couleur::Marine);
    ReponseBox.Hide();
    // With nothing typed, even `EntreeReponse` is refused the focus, so an empty answer cannot be
    // sent by moving to that button. Once the box is hidden, `Etat` no longer gives `Question` and
    // the focus may go elsewhere.
    ReponseBox.OnLostFocus([this](toolkit::Control* suivant) {
        // The answer box keeps the focus while a question waits, except for the hidden
        // button that sends the answer.
        if (Etat() == EtatFenetre::Question && (Saisie.empty() || suivant != &EntreeReponse)) ReponseBox.SetFocus();
    });

    Dessin.SetBackColor(Couleur::Fond);
    Dessin.SetForeColor(Couleur::TexteCorrection);
    Dessin.Hide();
    texte(Label1, u"Donne ta réponse, puis tape Entrée", Couleur::BleuFonce, 9.75f);
    Label1.SetAlignment(Alignment::Center);
    Label1.Hide();
    texte(Label2, u"Tape la barre d'espace pour continuer", Couleur::BleuFonce, 9.75f);
    Label2.SetAlignment(Alignment::Center);
    Label2.Hide();
    texte(Faux, u"", Couleur::RougeFonce, 9.75f);
    Faux.Hide();
    BonneReponse.SetForeColor(Couleur::RougeReponse);
    BonneReponse.Hide();
    texte(Bravo, u"Très Bien. C'est juste, on continue !", Couleur::VertBravo, 9.75f);
    Bravo.SetAlignment(Alignment::Center);
    Bravo.Hide();
    Commentaire.SetBackColor(Couleur::Fond);
    Commentaire.SetForeColor(Couleur::TexteCorrection);
    Commentaire.SetFont(Font{u"Comic Sans MS", 9.75f});
    Commentaire.Hide();
    Fin.SetBackColor(Couleur::Fond);
    Fin.SetForeColor(Couleur::VertFin);
    Fin.SetFont(Font{u"Comic Sans MS", 9.75f});
    Fin.Hide();

    Quitter.SetCaption(u"(Quitter)");
    Quitter.OnClick([this] { ClicQuitter(); });
    Vu.SetCaption(u"&Vu");
    EntreeReponse.SetCaption(u"(Entrée)");
    EntreeReponse.OnClick([this] { ClicEntreeReponse(); });

    PictZoom.SetBackColor(Couleur::Gris);
    PictZoom.Move(0, 0, 3210, 1080);
    PictZoom.Hide();
    using Clic = void (MiseEnPage::*)(Form1&, int);
    // Sets up one label of the size panel. The click handler outlives this function, so it copies
    // the index and the method pointer instead of referring to `c` and `clic`.
    const auto choix = [&](toolkit::Label& l, const ChoixDeTaille& c, Clic clic) {
        const Rgb couleur = c.index == 0   ? Couleur::MenuAuRepos
                            : c.index == 1 ? Couleur::BleuFonce
                                           : Couleur::GrisFonce;
        texte(l, std::u16string(c.libelle), couleur, 8.25f);
        l.Move(c.gauche, c.haut);
        l.OnClick([this, i = c.index, clic] {
            // The layout acts first, because the announcement that follows compares the choice
            // with the size or shape the window has ended up with. Titles, at index 0, are passed
            // to the layout too but are not announced.
            if (miseEnPage_) (miseEnPage_.get()->*clic)(*this, i);
            if (i != 0) AnnonceChoixDeTaille(clic == &MiseEnPage::ClicZoom, i);
        });
    };
    for (const ChoixDeTaille& c : ChoixZoom)
        choix(LblZoom[static_cast<std::size_t>(c.index)], c, &MiseEnPage::ClicZoom);
    for (const ChoixDeTaille& c : ChoixForme)
        choix(LblForme[static_cast<std::size_t>(c.index)], c, &MiseEnPage::ClicForme);
    // Each choice is a button for a pupil who listens, who hears the size or the shape chosen.
    const auto bouton = [](toolkit::Label& l, std::u16string_view nom) {
        l.SetAccessibleRole(toolkit::AccessibleRole::Button);
        l.SetAccessibleName(std::u16string(nom) + l.Caption());
    };
    // This has to come after the captions are set, since the accessible name is built from them:
    // `LblZoom[6]` becomes "Taille 75%". Both loops start at 1 to leave the titles out.
    for (int i = 1; i <= 10; ++i) bouton(LblZoom[static_cast<std::size_t>(i)], u"Taille ");
    for (int i = 1; i <= 3; ++i) bouton(LblForme[static_cast<std::size_t>(i)], u"Format ");

    PictLogo.SetBackColor(Couleur::Fond);
    PictLogo.SetForeColor(Couleur::Surbrillance);
    PictLogo.SetFontName(u"Comic Sans MS");

    Timer1.SetEnabled(false);
    Timer1.OnTimer([this] { TopHorloge(); });
    OnKeyUp([this](const KeyEvent& touche) { ToucheRelachee(touche); });
    // The window can change size before a layout is registered, hence the test.
    OnResize([this] {
        if (miseEnPage_) miseEnPage_->Redimensionne(*this);
    });
    ConstruitPanneauNbq();
    BrancheSouris();
}

// Register the layout before calling this: the size set below reaches it only through the resize
// handler. The menu is announced last, once the window has its size.
void Form1::Load()
{
    // These three buttons are moved past the top or left edge instead of being hidden. A button
    // 600 wide, for instance, gets its left at -615.
    Quitter.SetTop(-2 * Quitter.Height());
    Vu.SetLeft(-(Vu.Width() + 15));
    EntreeReponse.SetLeft(-(EntreeReponse.Width() + 15));

    Temps.SetWidth(0);
    for (int i = 0; i < 9; ++i) BonnesParActivite[static_cast<std::size_t>(i)] = ValeurEntiere(EtiMenu[i].Tag());
    ChargePanneauNbq();

    SetTop(0);
    SetLeft(0);
    // `Format` 1 is the index of "Ecran" in `LblForme`, and `Taille` 1 stands for 100 %.
    Format = 1;
    Taille = 1;
    FormPrete = 0;
    DureeQuestion = 1;
    Activite = -1;
    Rapidite = 5;

    // Sizes too small for the screen cannot be chosen.
    const float largeurEcran = ScreenWidth();
    const float hauteurEcran = ScreenHeight();
    // A size is offered only if the scaled screen is at least 6000 by 4500. On a screen of 9600 by
    // 7200, 60 % gives 5760 by 4320 and is disabled, while 65 % gives 6240 by 4680 and stays.
    const auto tient = [&](float f) { return largeurEcran * f >= 6000 && hauteurEcran * f >= 4500; };
    LblZoom[10].SetEnabled(tient(0.5f));
    LblZoom[5].SetEnabled(tient(0.6f));
    LblZoom[9].SetEnabled(tient(0.65f));
    LblZoom[4].SetEnabled(tient(0.7f));
    // Sizes from 75 % up are not tested one by one: if 75 % fits, the larger ones do too. If it
    // does not fit, the link that opens the panel is disabled as a whole.
    if (!tient(0.75f)) Options.SetEnabled(false);

    // The flag covers both size changes, and `FormPrete` becomes 1 only after them, so code that
    // reads these fields can tell the loading from a later resize.
    Redimensionne = VRAI;
    SetWidth(largeurEcran);
    SetHeight(hauteurEcran - 15);
    // This size, the size panel's 100 %, is the whole screen.
    SetFillsScreen(true);
    FormPrete = 1;
    Redimensionne = FAUX;
    AnnonceMenu(0);
}

// The menu for a pupil who listens: the activity `Index` is the item that has the focus.
void Form1::AnnonceMenu(int Index)
{
    // The clamp turns the -1 of "no activity" into the first item. Nothing is said when the menu
    // is not on screen, so the menu must be shown before this is called.
    if (AuMenu(Etat())) Announce(EtiMenu[std::clamp(Index, 0, 8)]);
}

// Brings the window back to the menu from another screen and clears the counts of the activity.
// `BonnesParActivite`, `Rapidite` and the chosen size are left as they are.
void Form1::AfficheMenu()
{
    // The clock is stopped before the question's controls go away, so that no tick falls on a
    // half-cleared screen.
    Timer1.SetEnabled(false);
    Timer1.SetInterval(0);
    for (toolkit::Control* c :
         std::initializer_list<toolkit::Control*>{&Vu, &ReponseBox, &Faux, &Commentaire, &Fin, &LblEnonceQuestion,
                                                  &EntreeReponse, &Label1, &Dessin, &BonneReponse, &Label2})
        c->Hide();
    for (toolkit::Label& n : Nb) n.Hide();
    ReponseBox.SetText(u"");
    for (int i = 0; i < 3; ++i) {
        Barre[i].Hide();
        EtiBarre[i].Hide();
    }
    Rapide[2].SetToolTip(u"");
    NbQuestions = 0;
    NbBonnes = 0;
    PauseFaite = 0;
    LabelTitreExo.SetCaption(u" Au menu ...");
    LabelTitreExo.SetToolTip(u"");
    Label2.SetCaption(std::u16string(TexteEspacePourSuivante));
    DureeQuestion = 1;
    EnAttente = 0;
    // Kept before the reset so that the announcement can put the pupil back on the item just
    // played.
    const int joue = Activite;
    Activite = -1;
    Menu.Show();
    // The link to the size panel comes back only in a window of normal state, not in a maximised
    // or minimised one.
    if (State() == WindowState::Normal) Options.Show();
    if (FormPrete != 0) {
        AnnonceMenu(joue);
        // Pending events run inside this call, so other handlers of the window may act before it
        // returns. `Activite` and the counts are already reset by then.
        DoEvents();
        Temps.SetWidth(0);
    }
}

// What quitting does depends on the screen. Over the menu it closes the panel of good answers and
// nothing else. During a correction it is ignored, so the pupil cannot skip it. From the example,
// a question, its verification or the assessment, it goes back to the menu.
void Form1::ClicQuitter()
{
    const EtatFenetre etat = Etat();
    if (etat == EtatFenetre::PanneauDesBonnes) {
        PicNbQ.Hide();
        return;
    }
    if (etat != EtatFenetre::Correction && etat != EtatFenetre::CorrectionLue && !AuMenu(etat)) AfficheMenu();
}

// Starts an activity: clears what the last one left, sets the fonts from the current scale, places
// the controls as fractions of the window's inner size, then asks the first question. The
// activity's own unit draws that question; only the settings that differ from one activity to
// another are chosen here.
void Form1::ClicEtiMenu(int Index)
{
    // The bounds are tested before the array is read, so an index out of range does nothing, like
    // an entry without a unit.
    if (Etat() == EtatFenetre::PanneauDesBonnes || Index < 0 || Index > 8 || activites_[static_cast<std::size_t>(Index)] == nullptr) return;

    Menu.Hide();
    Options.Hide();
    PictZoom.Hide();
    NbQuestions = 0;
    NbBonnes = 0;
    for (toolkit::Control* c :
         std::initializer_list<toolkit::Control*>{&Barre[0], &Barre[2], &Progression, &Score, &Commentaire, &Dessin})
        c->Hide();
    // The scaled size is cut to a whole number before the factor is applied, so fonts move in
    // steps of 0.75. At scale 1 this gives 24; at scale 0.7, 22.4 becomes 22 and gives 16.5.
    const float tailleQuestion = PartieEntiere(32 * Echelle) * 0.75f;
    for (toolkit::Label& n : Nb) {
        n.Hide();
        n.SetCaption(u"");
        n.SetFontSize(tailleQuestion);
        n.SetAutoSize(true);
    }

    // From here on `ActiviteEnCours` gives this activity's unit, so this must come before
    // `NouvelleQuestion`.
    Activite = Index;
    Bandeau[0].SetFontSize(tailleQuestion);
    Bandeau[0].Show();
    Bandeau[1].Show();
    Nb[0].SetTag(u"");
    BonneReponse.SetFontSize(PartieEntiere(26 * Echelle) * 0.75f);
    BonneReponse.SetAutoSize(true);

    // Drops the "(n) " in front: "(6) Produits en ligne" becomes "Produits en ligne".
    LabelTitreExo.SetCaption(EtiMenu[Index].Caption().substr(4));
    LabelTitreExo.Fit();
    LabelTitreExo.Show();
    BonnesDemandees = ValeurEntiere(EtiMenu[Index].Tag());
    LabelTitreExo.SetToolTip(u"Tu as " + EntierSansBlanc(BonnesDemandees) + u" bonnes réponses à donner");

    Rapide[2].SetToolTip(u"Une pause est possible (touche Pause)");
    PauseFaite = 0;
    Label2.SetCaption(std::u16string(TexteEspacePourSuivante));

    const float largeur = InnerWidth();
    const float hauteur = InnerHeight();
    LblEnonceQuestion.Move(0.2f * largeur, 0.15f * hauteur);
    ReponseBox.SetWidth(1800 * Echelle);
    Nb[0].SetTop(0.225f * hauteur);
    Label1.SetCaption(u"Donne ta réponse puis tape la touche Entrée");
    Commentaire.SetForeColor(Couleur::TexteCorrection);
    Commentaire.SetFontSize(TaillePolice);
    // The parts of the question share one line. This comes before the switch because the products
    // in line then move `Nb[5]` up to the height of the statement.
    for (int i = 1; i < 6; ++i) Nb[i].SetTop(Nb[0].Top());

    // `NbQuestions` starts again from 0, while old slots hold the higher numbers of the last
    // activity. Without this reset, `EnregistreCle` would take them for recent questions and keep
    // them.
    Historique.fill(0);

    std::u16string enonce;
    // The most characters the answer box accepts, unless a case below lowers it: 2 for a missing
    // factor, 5 for products in line.
    int longueurMax = 6;
    switch (Index) {
    case 0:
        enonce = u"Calcule la somme de ces deux nombres décimaux :";
        Nb[0].SetLeft(0.27f * largeur);
        break;
    case 1:
    case 3:
    case 4:
        enonce = u"Complète :";
        Nb[0].SetLeft(0.3f * largeur);
        break;
    case 2:
        enonce = u"Indique le facteur manquant dans ce produit :";
        LblEnonceQuestion.SetLeft(0.24f * largeur);
        Nb[0].SetLeft(0.3f * largeur);
        longueurMax = 2;
        break;
    case 5:
        // This activity gives no fixed statement. `Nb[5]`, in the smaller base font, stands at the
        // height of the statement instead.
        LblEnonceQuestion.SetLeft(0.24f * largeur);
        Nb[0].SetLeft(0.27f * largeur);
        Nb[0].SetTag(u"?");
        Nb[5].SetFontSize(TaillePolice);
        Nb[5].Move(0.25f * largeur, LblEnonceQuestion.Top());
        longueurMax = 5;
        break;
    case 6:
        enonce = u"Complète par un nombre décimal :";
        Nb[1].SetLeft(0.3f * largeur);
        Nb[4].SetTag(u"1°");
        break;
    case 7:
        enonce = u"Calcule la somme de ces deux nombres relatifs :";
        Nb[0].SetLeft(0.27f * largeur);
        Dessin.SetFontSize(PartieEntiere(12 * Echelle) * 0.75f);
        break;
    case 8:
        enonce = u"Calcule directement (sans justifier) :";
        Nb[0].SetLeft(0.25f * largeur);
        break;
    }
    LblEnonceQuestion.SetCaption(enonce);
    ReponseBox.SetMaxLength(longueurMax);

    // Placed after the switch, since some cases move the left edge of the statement, which this
    // note follows.
    Faux.Move(LblEnonceQuestion.Left(), 0.36f * hauteur);
    BonneReponse.Move(Nb[0].Left(), 0.42f * hauteur);
    // The height is ten lines of the font set above; measured before `SetFontSize`, it would be
    // wrong at another scale.
    Commentaire.Move(Nb[0].Left(), 0.51f * hauteur, 0.57f * largeur, 10 * Commentaire.TextHeight(u"o"));
    // Measured up from the bottom: the label rests above the lower band, with a gap that follows
    // the scale.
    Label2.SetTop(hauteur - Bandeau[0].Height() - Label2.Height() - 270 * Echelle);
    LblEnonceQuestion.Fit();
    LblEnonceQuestion.Show();
    ReponseBox.SetTop(Nb[0].Top());

    Repaint();
    // Comes last among the settings, because the question is drawn with the positions, fonts and
    // cleared history prepared above.
    NouvelleQuestion();
    EtiMenu[Index].SetForeColor(Couleur::Bleu);
}

// Index 0 raises the speed, 1 lowers it, and 2, the caption between them, changes nothing. The
// speed stays between 1 and 10.
void Form1::ClicRapide(int Index)
{
    if (Index == 0 && Rapidite < 10) ++Rapidite;
    if (Index == 1 && Rapidite > 1) --Rapidite;
    if (Index == 0 || Index == 1) Rapide[2].SetCaption(u"Rapidité :" + EntierAvecBlanc(Rapidite));
    // At either end, the arrow that would go further is hidden. One step back, from 10 to 9 for
    // instance, shows both again.
    if (Rapidite == 10) {
        Rapide[0].Hide();
    } else if (Rapidite == 1) {
        Rapide[1].Hide();
    } else {
        Rapide[0].Show();
        Rapide[1].Show();
    }
}

void Form1::ClicOptions()
{
    // The size panel is not scaled: its labels are fitted once, the first time it opens.
    if (!panneauDeTailleAjuste_) {
        for (toolkit::Label& l : LblZoom) l.Fit();
        for (toolkit::Label& l : LblForme) l.Fit();
        panneauDeTailleAjuste_ = true;
    }
    // Shown before the announcement, which sends the focus to labels inside this panel. `Etat` now
    // gives `PanneauDesTailles`.
    PictZoom.Show();
    AnnonceTailles({u"Taille de la fenêtre : " + TailleCourante(), u"Format : " + FormatCourant(),
                    u"Tape Tab pour aller d'un choix à l'autre, Entrée pour choisir, Echap pour fermer"});
}

// Finds the size by reading the captions, since the index does not follow the value: 0.75 is found
// at index 6. The result is empty when the window has a size that is not in the list.
std::u16string Form1::TailleCourante() const
{
    for (int i = 1; i <= 10; ++i) {
        const toolkit::Label& l = LblZoom[static_cast<std::size_t>(i)];
        // `Taille` is a float, and 100 times it may fall just beside the whole number, so it is
        // rounded before the comparison.
        if (ValeurEntiere(l.Caption()) == nearest(Taille * 100)) return l.Caption();
    }
    return u"";
}

// Gives an empty text for a value outside 1 to 3, which also keeps the title at index 0 from being
// returned.
std::u16string Form1::FormatCourant() const
{
    return Format >= 1 && Format <= 3 ? LblForme[static_cast<std::size_t>(Format)].Caption() : u"";
}

// The size panel for a pupil who listens: on its titles, the focus going from one to the
// other so that each announcement is heard; on the link when the panel went away.
void Form1::AnnonceTailles(const std::vector<std::u16string>& phrases)
{
    Announce({&LblZoom[0], &LblForme[0], &Options}, phrases);
}

// After a choice in the size panel: the size or the shape the window now has.
void Form1::AnnonceChoixDeTaille(bool zoom, int index)
{
    const std::u16string choisi = zoom ? LblZoom[static_cast<std::size_t>(index)].Caption()
                                       : LblForme[static_cast<std::size_t>(index)].Caption();
    // Speaks only if the window really has the size or shape chosen. When the layout kept another
    // one, nothing is announced.
    if (zoom ? TailleCourante() != choisi : FormatCourant() != choisi) return;
    AnnonceTailles({(zoom ? u"Taille de la fenêtre : " : u"Format : ") + choisi});
}

// The titles at index 0 count too, because `AnnonceTailles` sends the focus to them.
bool Form1::FocusDansLesTailles() const
{
    for (std::size_t i = 0; i < 11; ++i)
        if (LblZoom[i].HasFocus()) return true;
    for (std::size_t i = 0; i < 4; ++i)
        if (LblForme[i].HasFocus()) return true;
    return false;
}

// The panels first, since they open over the menu; then the question cycle, the answer box
// standing only while a question waits, the statement hidden only by the worked example.
EtatFenetre Form1::Etat() const
{
    if (PicNbQ.IsShown()) return EtatFenetre::PanneauDesBonnes;
    if (PictZoom.IsShown()) return EtatFenetre::PanneauDesTailles;
    if (Menu.IsShown()) return EtatFenetre::Menu;
    // The box is tested before the notes and the assessment, so a waiting question wins over
    // whatever else is still displayed.
    if (ReponseBox.IsShown()) return EtatFenetre::Question;
    if (Fin.IsShown()) return EtatFenetre::Bilan;
    if (Faux.IsShown()) return Label2.IsShown() ? EtatFenetre::CorrectionLue : EtatFenetre::Correction;
    // The statement is hidden on the menu as well, so this test means "worked example" only
    // because the menu was ruled out above.
    if (!LblEnonceQuestion.IsShown()) return EtatFenetre::Exemple;
    // What remains: the statement is shown, but no answer box, no assessment and no note of a
    // wrong answer.
    return EtatFenetre::Verification;
}

// A slot at 0 is free. A key outside 0 to 99 is reported as not free, and `EnregistreCle` ignores
// it.
bool Form1::CleLibre(int cle) const { return cle >= 0 && cle < 100 && Historique[static_cast<std::size_t>(cle)] == 0; }

void Form1::EnregistreCle(int cle, int seuil, int fenetre)
{
    if (cle < 0 || cle >= 100) return;
    // Holds the question's number plus one, so that a key used while `NbQuestions` is still 0 does
    // not look free.
    Historique[static_cast<std::size_t>(cle)] = NbQuestions + 1;
    const auto occupes = std::count_if(Historique.begin(), Historique.end(), [](int v) { return v != 0; });
    // The count includes the key just recorded. With `NbQuestions` at 12, `seuil` 3 and `fenetre`
    // 5, a fourth occupied slot triggers the clearing: slots below 7 are freed, while 7 and above
    // stay, among them the new one at 13.
    if (occupes > seuil)
        for (int& v : Historique)
            if (v < NbQuestions - fenetre) v = 0;
}

}  // namespace Tobrel
