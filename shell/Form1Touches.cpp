// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Form1.h"

#include <algorithm>
#include <string_view>

// The keys of a question: the answer built in `Saisie` key by key, its caret, and sending it.

namespace Tobrel {

using toolkit::KeyEvent;

namespace {

bool EstChiffre(char16_t c) { return c >= u'0' && c <= u'9'; }

bool Contient(const std::u16string& texte, std::u16string_view morceau)
{
    return texte.find(morceau) != std::u16string::npos;
}

// The bracket that closes a number opened by "( " is never short of room: without it the
// pupil who writes relative numbers in brackets, as in class, could not finish ( – 12 ). It
// may take the answer two characters past the maximum length, which the other keys keep.
bool FermeUnNombre(const std::u16string& texte)
{
    return texte.starts_with(u"( ") && !Contient(texte, u")") && std::any_of(texte.begin(), texte.end(), EstChiffre);
}

}  // namespace

void Form1::ClicEntreeReponse()
{
    if (Saisie != u"Fin" && ReponseBox.Text().empty()) return;
    Timer1.SetInterval(0);
    EntreeReponse.Hide();
    ReponseBox.Hide();
    Label1.Hide();
    Repaint();
    VerifieReponse();
}

void Form1::ToucheRelachee(const KeyEvent& touche)
{
    const int code = touche.code;
    const EtatFenetre etat = Etat();
    if (etat == EtatFenetre::PanneauDesBonnes) {
        // Enter has already pressed the panel's default button; the other keys belong to
        // the panel.
        if (code == toolkit::vk::Escape) FermePanneauNbq();
        return;
    }
    // The size panel reached by a pupil who listens: Escape closes it, and leaves the program
    // running.
    if (etat == EtatFenetre::PanneauDesTailles && code == toolkit::vk::Escape && FocusDansLesTailles() &&
        toolkit::ScreenReaderActive()) {
        PictZoom.Hide();
        AnnonceMenu(0);
        return;
    }
    if (etat == EtatFenetre::Exemple && Nb[5].Caption() == u"Exemple" && Activite == 5 && code == toolkit::vk::Space) {
        Nb[5].SetCaption(u"");
        Nb[5].Hide();
        NouvelleQuestion();
        return;
    }
    // A digit starts an activity from the menu, and again from the worked example.
    if (AuMenu(etat) || etat == EtatFenetre::Exemple) {
        if (code == toolkit::vk::Escape && AuMenu(etat)) {
            End();
            return;
        }
        if (code >= 49 && code <= 57) {
            ClicEtiMenu(code - 49);
            return;
        }
        if (code >= 97 && code <= 105) {
            ClicEtiMenu(code - 97);
            return;
        }
        if (code == toolkit::vk::LetterP && touche.ctrl && !touche.shift && !touche.alt && AuMenu(etat)) {
            OuvrePanneauNbq();
            return;
        }
        // The arrows go from one activity of the menu to the next, for a pupil who listens.
        if ((code == toolkit::vk::Up || code == toolkit::vk::Down) && AuMenu(etat)) {
            int courante = -1;
            for (int i = 0; i < 9; ++i)
                if (EtiMenu[i].HasFocus()) courante = i;
            if (code == toolkit::vk::Down) {
                AnnonceMenu(courante < 0 ? 0 : (courante + 1) % 9);
            } else {
                AnnonceMenu(courante < 0 ? 8 : (courante + 8) % 9);
            }
            return;
        }
    }
    if (etat == EtatFenetre::CorrectionLue && code == toolkit::vk::Space) {
        Faux.Hide();
        BonneReponse.Hide();
        NouvelleQuestion();
        return;
    }
    if (etat == EtatFenetre::Bilan && code == 82) {
        Fin.Hide();
        ClicQuitter();
        return;
    }
    if (etat != EtatFenetre::Question) return;
    ToucheDeSaisie(touche);
}

// A key while a question waits for its answer.
void Form1::ToucheDeSaisie(const KeyEvent& touche)
{
    const int code = touche.code;
    const bool sansCtrlNiAlt = !touche.ctrl && !touche.alt;
    switch (code) {
    case toolkit::vk::Enter: ClicEntreeReponse(); return;
    case toolkit::vk::Escape: AfficheMenu(); return;
    case toolkit::vk::End:
        if (sansCtrlNiAlt) {
            Saisie = u"Fin";
            ClicEntreeReponse();
            return;
        }
        break;
    case toolkit::vk::Pause:
        if (sansCtrlNiAlt && PauseFaite == 0) {
            PauseFaite = VRAI;
            Rapide[2].SetToolTip(u"");
            Timer1.SetEnabled(false);
            return;
        }
        break;
    default: break;
    }

    p_ = ReponseBox.SelStart();
    const int longueur = static_cast<int>(Saisie.size());
    const int maxi = ReponseBox.MaxLength();
    const char16_t c = (Saisie.empty() || p_ == 0) ? u'\0' : Saisie[static_cast<std::size_t>(p_ - 1)];

    if (code == toolkit::vk::Home) {
        p_ = 0;
    } else if (code == toolkit::vk::Left) {
        p_ = std::max(0, p_ - 1);
    } else if (code == toolkit::vk::Right) {
        p_ = std::min(longueur, p_ + 1);
    } else if (code == toolkit::vk::Backspace) {
        Efface();
    } else if (code == toolkit::vk::Delete) {
        Supprime();
    } else if (code >= 96 && code <= 105) {
        Insere(static_cast<char16_t>(u'0' + (code - 96)));
    } else if (code >= 48 && code <= 57 && touche.shift) {
        Insere(static_cast<char16_t>(u'0' + (code - 48)));
    } else if (code == toolkit::vk::KeypadMinus || (code == 54 && !touche.shift)) {
        if (longueur <= maxi - 2) {
            if (p_ == 2 && Saisie.starts_with(u"( ") && !Contient(Saisie, u"–")) {
                Saisie = u"( – " + Saisie.substr(2);
                p_ = 4;
            } else if (p_ == 0 && !Contient(Saisie, u"–")) {
                Saisie = u"– " + Saisie;
                p_ = 2;
            }
        }
    } else if (((code == toolkit::vk::Comma || code == toolkit::vk::KeypadDecimal) && !touche.shift) ||
               (code == toolkit::vk::Period && touche.shift)) {
        if (!Contient(Saisie, u",") && Activite != 1 && Activite != 2 && Activite != 5 && longueur < maxi &&
            EstChiffre(c))
            Insere(u',');
    } else if (code == 53 && !touche.shift) {
        if (!Contient(Saisie, u"(") && longueur <= maxi - 2 && p_ == 0) {
            Saisie = u"( " + Saisie;
            p_ = std::min(3, static_cast<int>(Saisie.size()));
        }
    } else if (code == toolkit::vk::RightParenthesis && !touche.shift) {
        if (Contient(Saisie, u"(") && (longueur <= maxi - 2 || FermeUnNombre(Saisie)) && p_ == longueur)
            Saisie += u" )";
    }
    FinDeTouche();
}

void Form1::Insere(char16_t k)
{
    if (static_cast<int>(Saisie.size()) >= ReponseBox.MaxLength()) return;
    // A click in the box may leave the caret inside the sign or a parenthesis, or outside
    // them: the digit goes between them, where the keys themselves put the caret.
    int debut = Saisie.starts_with(u"( ") ? 2 : 0;
    if (std::u16string_view(Saisie).substr(static_cast<std::size_t>(debut)).starts_with(u"– ")) debut += 2;
    const int fin = static_cast<int>(Saisie.size()) - (Saisie.ends_with(u" )") ? 2 : 0);
    p_ = std::clamp(p_, debut, std::max(debut, fin));
    Saisie.insert(static_cast<std::size_t>(p_), 1, k);
    ++p_;
    // The first two digits of a product in line are written from the units leftwards.
    if (Activite == 5 && (Saisie.size() == 1 || Saisie.size() == 2)) --p_;
}

void Form1::Efface()
{
    if (Saisie.empty() || p_ == 0) return;
    const auto enleveLesDeuxDerniers = [this] { Saisie.erase(Saisie.size() >= 2 ? Saisie.size() - 2 : 0); };
    const auto enleveLaParentheseFermante = [&] {
        if (Contient(Saisie, u")")) enleveLesDeuxDerniers();
    };
    const std::size_t avant = static_cast<std::size_t>(p_ - 1);
    const char16_t c = Saisie[avant];
    if (EstChiffre(c) || c == u',') {
        Saisie.erase(avant, 1);
        --p_;
    } else if (c == u'–') {
        Saisie.erase(avant, 2);
        --p_;
    } else if (c == u'(') {
        Saisie.erase(avant, 2);
        --p_;
        enleveLaParentheseFermante();
    } else if (c == u')') {
        enleveLesDeuxDerniers();
        p_ = static_cast<int>(Saisie.size());
    } else if (p_ == 2) {
        Saisie.erase(0, 2);
        p_ = 0;
        enleveLaParentheseFermante();
    } else if (p_ == 4) {
        Saisie = u"( " + (Saisie.size() > 4 ? Saisie.substr(4) : std::u16string());
        p_ = 2;
    } else {
        enleveLesDeuxDerniers();
        p_ = static_cast<int>(Saisie.size());
    }
}

void Form1::Supprime()
{
    if (p_ == static_cast<int>(Saisie.size()) || Saisie.empty()) return;
    const std::u16string selection = ReponseBox.SelText();
    if (!selection.empty()) {
        if (const auto trouve = Saisie.find(selection); trouve != std::u16string::npos)
            Saisie.erase(trouve, selection.size());
    } else if (p_ < static_cast<int>(ReponseBox.Text().size())) {
        if (p_ == 0) {
            Saisie.erase(0, Saisie.starts_with(u"( ") ? 2 : 1);
        } else {
            const std::size_t apres = static_cast<std::size_t>(p_);
            Saisie.erase(apres, Saisie[apres] == u' ' ? 2 : 1);
        }
    }
    // Put the text back into shape: the sign and the parentheses keep their spaces, and a
    // closing parenthesis never stays without its opening one.
    std::erase(Saisie, u' ');
    if (Contient(Saisie, u"(")) Saisie = u"( " + Saisie.substr(1);
    if (Contient(Saisie, u")")) Saisie = Saisie.substr(0, Saisie.size() - 1) + u" )";
    if (const auto tiret = Saisie.find(u'–'); tiret != std::u16string::npos) Saisie.insert(tiret + 1, 1, u' ');
    if (Contient(Saisie, u")") && !Contient(Saisie, u"(")) Saisie.erase(Saisie.size() >= 2 ? Saisie.size() - 2 : 0);
}

void Form1::FinDeTouche()
{
    ReponseBox.SetText(Saisie);
    ReponseBox.SetSelStart(p_);
    if (Activite == 2) {
        // In the products with a gap the box widens with the answer and pushes the rest of
        // the line along.
        ReponseBox.SetWidth(180 * Echelle + Bandeau[0].TextWidth(Saisie));
        Nb[3].SetLeft(ReponseBox.Left() + ReponseBox.Width());
        Nb[4].SetLeft(Nb[3].Left() + Nb[3].Width() + 240 * Echelle);
        ReponseBox.SetSelStart(0);
        ReponseBox.SetSelStart(p_);
    }
}

}  // namespace Tobrel
