// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's options panel: the number of good answers each activity asks for.

#include <string_view>
#include <vector>

#include "common/Entiers.h"
#include "shell/Form1.h"

namespace Tobrel {

using toolkit::Alignment;
using toolkit::Font;

namespace {

constexpr std::array<int, 9> BonnesParDefaut{10, 10, 10, 10, 10, 10, 16, 16, 16};
constexpr int BonnesMini = 8;
constexpr int BonnesMaxi = 40;
constexpr std::u16string_view TexteDuChoix = u"... choisis l'activité ...";

// The names in the left column of the panel, shorter than those of the menu.
constexpr std::array<std::u16string_view, 9> NomsCourts = {
    u"(1) Somme de deux décimaux",   u"(2) Tables de multiplication", u"(3) Multiplications à trous …",
    u"(4) Produit de deux décimaux", u"(5) Multiplications par 10 …", u"(6) Produits en ligne",
    u"(7) Ecritures décimales",      u"(8) Addition des relatifs",    u"(9) Calculs numériques",
};

constexpr toolkit::Rgb Blanc{255, 255, 255};

}  // namespace

// The panel as it is designed: unscaled, hidden, in view mode.
void Form1::ConstruitPanneauNbq()
{
    const auto libelle = [](toolkit::Label& l, std::u16string caption, float gauche, float haut, float largeur,
                            float hauteur) {
        l.SetFont(Font{u"Comic Sans MS", 8.25f});
        l.SetForeColor(Couleur::Marine);
        l.SetCaption(std::move(caption));
        l.Move(gauche, haut, largeur, hauteur);
    };
    const auto bouton = [](toolkit::Button& b, std::u16string caption, float haut) {
        b.SetCaption(std::move(caption));
        b.Move(3990, haut, 1980, 405);
    };

    PicNbQ.SetBackColor(Couleur::Gris);
    PicNbQ.SetBorder(true);
    PicNbQ.Move(30, 30, 6240, 2700);
    PicNbQ.Hide();

    libelle(NbqLabel0, u"Nombre de bonnes réponses demandées", 120, 75, 3600, 285);
    NbqLabel0.SetAlignment(Alignment::Center);
    NbqLabel0.SetFontBold(true);

    libelle(NbQLabel1, u"", 120, 420, 3600, 2130);
    NbQLabel1.SetTransparent(false);
    NbQLabel1.SetBackColor(Blanc);
    NbQLabel1.SetBorder(true);
    // The numbers face the names, inside the same frame.
    libelle(NbQLabel2, u"Label2", 3120, 420, 480, 2130);
    NbQLabel2.SetAlignment(Alignment::Right);

    bouton(NbqCommand2, u"Par défaut", 420);
    NbqCommand2.OnClick([this] { ClicNbqCommand2(); });
    bouton(NbqCommand3, u"Modifier", 1020);
    NbqCommand3.OnClick([this] { ClicNbqCommand3(); });
    bouton(NbqCommand1[0], u"Annuler", 1620);
    bouton(NbqCommand1[1], u"Quitter", 2145);
    for (int i = 0; i < 2; ++i) NbqCommand1[i].OnClick([this, i] { ClicNbqCommand1(i); });
    NbqCommand1[1].SetDefault(true);

    NbqCombo1.SetFixedList(true);
    NbqCombo1.Move(120, 45, 3600, 330);
    // A teacher who listens hears each entry with the activity's name.
    for (int i = 1; i <= 9; ++i)
        NbqCombo1.AddItem(u"Activité (" + EntierSansBlanc(i) + u")", std::u16string(NomsCourts[i - 1]));
    NbqCombo1.SetAccessibleName(u"Activité");
    NbqCombo1.SetText(std::u16string(TexteDuChoix));
    NbqCombo1.OnClick([this] { ClicNbqCombo1(); });
    NbqCombo1.Hide();

    // Mini, Maxi and the new value stand where "Par défaut" stands in view mode.
    const std::u16string_view titres[5] = {u"Mini", u"Maxi", u"MM", u"MM", u"Nouvelle"};
    const float gauches[5] = {3900, 4620, 3900, 4620, 5340};
    const float hauts[5] = {420, 420, 690, 690, 420};
    for (int i = 0; i < 5; ++i) {
        libelle(NbqLabel3[i], std::u16string(titres[i]), gauches[i], hauts[i], i == 4 ? 780 : 660, 255);
        NbqLabel3[i].SetAlignment(Alignment::Center);
        NbqLabel3[i].Hide();
    }
    NbqText1.SetFont(Font{u"Comic Sans MS", 8.25f});
    NbqText1.SetBackColor(Blanc);
    NbqText1.SetForeColor(Couleur::Marine);
    NbqText1.SetAlignment(Alignment::Center);
    NbqText1.SetMaxLength(2);
    NbqText1.SetText(u"10");
    NbqText1.Move(5400, 660, 660, 330);
    NbqText1.OnChange([this] { ChangeNbqText1(); });
    NbqText1.SetAccessibleName(u"Nouvelle valeur");
    NbqText1.Hide();

    NbQPicture1.SetBackColor(Couleur::Gris);
    NbQPicture1.Move(0, 0, 15, 15);
}

// At load: the place of the panel, its names and the working values from the menu's tags.
void Form1::ChargePanneauNbq()
{
    PicNbQ.Move(30, 30);
    std::u16string noms;
    for (std::u16string_view nom : NomsCourts) noms += u"\r\u00A0 " + std::u16string(nom);
    NbQLabel1.SetCaption(noms);
    AfficheNbqt();
}

void Form1::AfficheNbqt()
{
    std::u16string nombres;
    for (int n : BonnesParActivite) nombres += u"\r" + EntierSansBlanc(n);
    NbQLabel2.SetCaption(nombres);
}

// Ctrl+P on the menu: the panel opens as at first, in view mode with no activity chosen;
// the working values are those left at its last closing.
void Form1::OuvrePanneauNbq()
{
    NbqCombo1.Hide();
    for (toolkit::Label& l : NbqLabel3) l.Hide();
    NbqText1.Hide();
    NbqCombo1.SetText(std::u16string(TexteDuChoix));
    ActiviteChoisie = 0;
    NbqLabel0.Show();
    NbqCommand2.Show();
    NbqCommand3.SetCaption(u"Modifier");
    NbqCommand1[1].SetDefault(true);
    AfficheNbqt();
    PicNbQ.BringToFront();
    PicNbQ.Show();
    AnnonceValeursNbq({NbqLabel0.Caption()});
}

// What a teacher who listens hears of the panel: what happened, then the number each
// activity asks for.
void Form1::AnnonceValeursNbq(std::vector<std::u16string> phrases)
{
    for (std::size_t i = 0; i < NomsCourts.size(); ++i)
        phrases.push_back(std::u16string(NomsCourts[i]) + u" : " + EntierSansBlanc(BonnesParActivite[i]));
    // The focus stays out of the buttons, where it was; two places let the same one be
    // announced twice in a row.
    Announce({&NbQPicture1, &NbQLabel1}, phrases);
}

// A key closes the panel without committing: the menu keeps the numbers of the last "Quitter".
void Form1::FermePanneauNbq()
{
    PicNbQ.Hide();
    AnnonceMenu(0);
}

void Form1::ClicNbqCommand3()
{
    if (NbqCommand3.Caption() == u"Modifier") {
        NbqLabel0.Hide();
        NbqCommand2.Hide();
        NbqCommand3.SetDefault(true);
        NbqCommand3.SetCaption(u"OK");
        NbqCombo1.Show();
    } else {
        const auto avant = BonnesParActivite;
        ClicNbqCombo1();
        const bool change = BonnesParActivite != avant;
        for (toolkit::Label& l : NbqLabel3) l.Hide();
        NbqText1.Hide();
        NbqCombo1.Hide();
        NbqLabel0.Show();
        NbqCommand1[1].SetDefault(true);
        NbqCommand2.Show();
        NbqCommand3.SetCaption(u"Modifier");
        AnnonceValeursNbq({change ? u"Enregistré" : u"Aucun changement"});
        return;
    }
    Announce({&NbQPicture1, &NbQLabel1}, {u"Modification : choisis l'activité dans la liste, puis écris sa nouvelle valeur"});
}

void Form1::ClicNbqCombo1()
{
    if (NbqText1.IsShown()) {
        const int valeur = ValeurEntiere(NbqText1.Text());
        const bool dansLesLimites =
            valeur >= ValeurEntiere(NbqLabel3[2].Caption()) && valeur <= ValeurEntiere(NbqLabel3[3].Caption());
        if (dansLesLimites && ActiviteChoisie >= 1 && ActiviteChoisie <= 9)
            BonnesParActivite[static_cast<std::size_t>(ActiviteChoisie - 1)] = valeur;
        AfficheNbqt();
    }

    // Any text but the first eight entries, the invitation included, is the last activity.
    ActiviteChoisie = 9;
    const std::u16string texte = NbqCombo1.Text();
    for (int i = 1; i <= 8; ++i)
        if (texte == u"Activité (" + EntierSansBlanc(i) + u")") ActiviteChoisie = i;

    NbqLabel3[2].SetCaption(EntierSansBlanc(BonnesMini));
    NbqLabel3[3].SetCaption(EntierSansBlanc(BonnesMaxi));
    NbqText1.SetText(EntierSansBlanc(BonnesParActivite[static_cast<std::size_t>(ActiviteChoisie - 1)]));
    for (toolkit::Label& l : NbqLabel3) l.Show();
    NbqText1.Show();
    NbqText1.SetFocus();
    // The value box is named by the activity chosen, its value and the limits
    // (its value is in the name too: Orca reads a box's text by the character at its caret).
    NbqText1.SetAccessibleName(std::u16string(NomsCourts[static_cast<std::size_t>(ActiviteChoisie - 1)]) +
                               u", valeur " + NbqText1.Text() + u", nouvelle valeur entre " + NbqLabel3[2].Caption() +
                               u" et " + NbqLabel3[3].Caption());
}

// Only digits, without a leading zero, in one pass: "05" gives "5", "00" the empty text.
void Form1::ChangeNbqText1()
{
    const std::u16string texte = NbqText1.Text();
    if (texte.empty()) return;
    std::u16string chiffres;
    for (char16_t c : texte)
        if (c >= u'0' && c <= u'9' && !(c == u'0' && chiffres.empty())) chiffres += c;
    if (chiffres != texte) NbqText1.SetText(chiffres);
}

void Form1::ClicNbqCommand2()
{
    BonnesParActivite = BonnesParDefaut;
    AfficheNbqt();
    AnnonceValeursNbq({u"Valeurs par défaut"});
}

void Form1::ClicNbqCommand1(int Index)
{
    if (Index == 1) {
        for (int i = 0; i < 9; ++i) EtiMenu[i].SetTag(EntierSansBlanc(BonnesParActivite[static_cast<std::size_t>(i)]));
        PicNbQ.Hide();
        AnnonceMenu(0);
    } else if (Index == 0) {
        for (int i = 0; i < 9; ++i) BonnesParActivite[static_cast<std::size_t>(i)] = ValeurEntiere(EtiMenu[i].Tag());
        AfficheNbqt();
        // The value box shows the value it would store, so that a later "OK" cannot bring
        // back a value from before.
        if (NbqText1.IsShown() && ActiviteChoisie >= 1 && ActiviteChoisie <= 9)
            NbqText1.SetText(EntierSansBlanc(BonnesParActivite[static_cast<std::size_t>(ActiviteChoisie - 1)]));
        AnnonceValeursNbq({u"Annulé"});
    }
}

}  // namespace Tobrel
