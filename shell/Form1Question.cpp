// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Form1.h"

#include "common/Duree.h"
#include "common/Entiers.h"
#include "common/Nombres.h"

// The question cycle: a new question, the check of its answer with the praise or the
// correction, the pauses, the clock step, and the assessment at the end of an activity.

namespace Tobrel {

using toolkit::Rgb;

void Form1::NouvelleQuestion()
{
    TempsEcoule = 0;
    SaisieLue = u"F";
    Attendue = u"G";
    Saisie.clear();
    ReponseBox.SetText(u"");

    for (toolkit::Control* c : std::initializer_list<toolkit::Control*>{&Label2, &ReponseBox, &Vu, &Temps, &Bravo,
                                                                        &Faux, &BonneReponse, &Commentaire, &Dessin})
        c->Hide();
    for (toolkit::Label& n : Nb) n.Hide();
    Temps.SetWidth(0);

    tirage_.Reinitialise(GetClock().Now());
    Repaint();
    ReponseBox.SetEnabled(true);

    Tobrel::Activite* activite = ActiviteEnCours();
    if (activite == nullptr) return;
    activite->PrepareQuestion(*this);

    if (!Nb[0].Tag().empty() && Activite == 5) {
        MontreExemple();
        return;
    }
    if (Activite == 5 && !LblEnonceQuestion.IsShown()) {
        LblEnonceQuestion.SetCaption(u"Calcule ce produit en ligne\r(donc en commençant par le chiffre des unités)");
        LblEnonceQuestion.Fit();
        LblEnonceQuestion.SetTop(LblEnonceQuestion.Top() - 0.4f * LblEnonceQuestion.Height());
        LblEnonceQuestion.Show();
        Label2.SetCaption(std::u16string(TexteEspacePourSuivante));
    }

    if (NbQuestions == 0) DureeQuestion += 15 * UneSeconde;
    if (NbQuestions == 1) DureeQuestion += 8 * UneSeconde;
    EtiBarre[1].Show();
    Barre[1].Show();
    ++NbQuestions;

    ReponseBox.Show();
    EntreeReponse.Show();
    Label1.Show();
    Repaint();

    DebutQuestion = GetClock().Now();
    Timer1.SetInterval(200);
    Timer1.SetEnabled(true);
    // The answer box is named by the statement and the question, its place in it said.
    Announce(ReponseBox, {LblEnonceQuestion.Caption(), QuestionLue(true)});
}

// The question line as it reads, left to right: the shown parts in their order, and the
// answer's place where the box stands when `avecReponse`.
std::u16string Form1::QuestionLue(bool avecReponse) const
{
    std::u16string ligne;
    bool placeDite = !avecReponse;
    const auto ajoute = [&ligne](const std::u16string& morceau) {
        if (morceau.empty()) return;
        if (!ligne.empty()) ligne += u' ';
        ligne += morceau;
    };
    for (int i = 0; i <= 4; ++i) {
        const toolkit::Label& n = Nb[i];
        if (!n.IsShown() || n.Caption().empty()) continue;
        if (!placeDite && n.Left() > ReponseBox.Left()) {
            ajoute(u", " + ReponseBox.AccessibleName() + u",");
            placeDite = true;
        }
        ajoute(n.Caption());
    }
    if (!placeDite) ajoute(u", " + ReponseBox.AccessibleName());
    return ligne;
}

// The worked example that opens the products in line: the product is on show, the activity
// prints its calculation step by step, and the first counted question waits for space.
void Form1::MontreExemple()
{
    LblEnonceQuestion.Hide();
    LabelTitreExo.SetToolTip(u"Tu auras " + EntierSansBlanc(BonnesDemandees - NbBonnes) + u" bonnes réponses à donner");

    Commentaire.SetKeptDrawing(true);
    Commentaire.Clear();
    Commentaire.SetForeColor(Couleur::Marine);
    if (Tobrel::Activite* activite = ActiviteEnCours()) activite->EcritExemple(*this);
    Commentaire.SetKeptDrawing(false);
    Commentaire.SetForeColor(Couleur::TexteCorrection);

    Nb[0].SetTag(u"");
    Nb[4].SetCaption(u". . . .");
    Nb[4].Show();
    Nb[5].SetCaption(u"Exemple");
    Nb[5].SetLeft(Commentaire.Left());
    Nb[5].Show();
    Commentaire.Show();
    Label2.SetCaption(u"Tape la barre d'espace pour commencer");
    Label2.Show();
    Vu.Show();
    Announce(Commentaire, {Nb[5].Caption(), QuestionLue(false), Commentaire.ReadText(), Label2.Caption()});
}

void Form1::VerifieReponse()
{
    Timer1.SetEnabled(false);
    ReponseBox.Hide();
    ReponseBox.SetEnabled(false);
    // The answer leaves the box once sent (`Saisie` keeps it): the box is empty already when
    // the next question gives it the focus, and no change of its text comes just before that
    // focus, which a screen reader would take for a move of the caret and not announce.
    ReponseBox.SetText(u"");

    if (Saisie == u"Fin") {
        SaisieLue = u"Fin";
        Saisie = u"?";
    } else {
        // A relative number is written in brackets in class, ( – 1 ): the answer is the number
        // they enclose, right when it is, with the note that it could be written without them.
        SaisieLue = NombreEntreParentheses(LitNombre(Saisie));
    }
    Tobrel::Activite* activite = ActiviteEnCours();
    if (activite != nullptr) activite->RecopieReponse(*this);

    if (SaisieLue == AttendueLue && Saisie != Attendue) NoteDeSimplification();

    EtiBarre[0].Show();
    EtiBarre[2].Show();
    Barre[0].Show();
    Barre[2].Show();

    if (SaisieLue == AttendueLue) {
        ReponseJuste();
    } else {
        MauvaiseReponse();
    }
}

// A right answer not written in its simplest form.
void Form1::NoteDeSimplification()
{
    Commentaire.SetKeptDrawing(true);
    Commentaire.Clear();
    Commentaire.SetForeColor(Couleur::TexteCorrection);
    const auto centree = [this](std::u16string_view ligne) {
        Commentaire.SetCurrentX((0.8f * Commentaire.InnerWidth() - Commentaire.TextWidth(ligne)) / 2);
    };
    const std::u16string premiere = u"Ta réponse est juste, mais tu pouvais la simplifier :";
    centree(premiere);
    Commentaire.PrintLine(premiere);
    Commentaire.PrintLine();
    const std::u16string egalite = Saisie + u" = " + Attendue;
    centree(egalite);
    Commentaire.PrintLine(egalite);
    Commentaire.PrintLine();
    if (BonnesDemandees - NbBonnes > 1) {
        const std::u16string suite = u"Prépare-toi pour une nouvelle question ...";
        centree(suite);
        Commentaire.Print(suite);
    }
    Commentaire.SetKeptDrawing(false);
    Commentaire.Show();
}

void Form1::ReponseJuste()
{
    ++NbBonnes;
    Progression.SetWidth(static_cast<float>(NbBonnes) / static_cast<float>(BonnesDemandees) * Barre[0].InnerWidth());
    Progression.Show();
    Score.Show();
    Score.SetWidth(static_cast<float>(NbBonnes) / static_cast<float>(NbQuestions) * Barre[2].InnerWidth());

    if (NbBonnes >= BonnesDemandees) {
        FinExercice();
        return;
    }
    const int reste = BonnesDemandees - NbBonnes;
    LabelTitreExo.SetToolTip(reste == 1 ? u"Il te reste une bonne réponse à donner"
                                        : u"Il te reste" + EntierAvecBlanc(reste) + u" bonnes réponses à donner");
    if (!Commentaire.IsShown()) {
        Bravo.Show();
        Announce(Bravo, {}, Urgency::Urgent);
        Repaint();
    } else {
        Announce(Commentaire, {}, Urgency::Urgent);
        Repaint();
        PauseDeDeuxSecondes(200);
    }
    Repaint();
    PauseDeDeuxSecondes(200);
    NouvelleQuestion();
}

// Two seconds during which the program handles nothing else; the window keeps painting and
// the keys pressed meanwhile are handled afterwards.
void Form1::PauseDeDeuxSecondes(int intervalle)
{
    DebutQuestion = GetClock().Now();
    Timer1.SetInterval(intervalle);
    Timer1.SetEnabled(true);
    EnAttente = VRAI;
    while (EnAttente != 0) {
        WaitWithoutInput(intervalle);
        TopHorloge();
        if (HasEnded()) break;
    }
}

void Form1::MauvaiseReponse()
{
    Vu.Show();
    EtiBarre[2].Show();
    Barre[2].Show();
    if (NbBonnes >= 1)
        Score.SetWidth(static_cast<float>(NbBonnes) / static_cast<float>(NbQuestions) * Barre[2].InnerWidth());
    Score.SetVisible(NbBonnes != 0);

    if (SaisieLue == u"Fin") {
        Faux.SetCaption(u"Tu as demandé le corrigé par la touche Fin.");
    } else if (TempsEcoule == VRAI) {
        Faux.SetCaption(u"Tu n'as pas répondu à temps. Voici la réponse :");
    } else {
        Faux.SetCaption(u"Tu n'as pas donné la bonne réponse :");
    }
    Faux.SetLeft(LblEnonceQuestion.Left());
    Faux.SetForeColor(Couleur::RougeFonce);
    Faux.Show();

    Tobrel::Activite* activite = ActiviteEnCours();
    if (activite != nullptr) activite->MontreBonneReponse(*this);
    BonneReponse.SetForeColor(Couleur::RougeReponse);
    BonneReponse.Show();

    Commentaire.SetKeptDrawing(true);
    Commentaire.SetForeColor(Couleur::TexteCorrection);
    Commentaire.Clear();
    if (activite != nullptr) activite->EcritCorrection(*this);
    Commentaire.SetKeptDrawing(false);
    Commentaire.Show();
    // The verdict, the good answer and the correction are read together as they appear.
    std::vector<std::u16string> phrases{Faux.Caption(), BonneReponse.Caption(), Commentaire.ReadText()};
    // A drawing of the correction is said after it, in the words the activity gave it, unless
    // the correction reads it in its place.
    if (Dessin.IsShown() && !Dessin.AccessibleName().empty() && !Commentaire.ReadsInPlace(Dessin))
        phrases.push_back(Dessin.AccessibleName());
    Announce(Faux, phrases, Urgency::Urgent);
    Repaint();

    DebutQuestion = GetClock().Now();
    Timer1.SetInterval(200);
    Timer1.SetEnabled(true);
    EnAttente = VRAI;
}

void Form1::FinExercice()
{
    Vu.Show();
    if (Commentaire.IsShown()) {
        Announce(Commentaire);
        Repaint();
        PauseDeDeuxSecondes(1000);
    }

    const float reussite = static_cast<float>(NbBonnes) / static_cast<float>(NbQuestions);
    const int pourcentage = nearest(static_cast<float>(NbBonnes * 100) / static_cast<float>(NbQuestions));
    LabelTitreExo.SetToolTip(u"Ta réussite est de " + EntierAvecBlanc(pourcentage) + u" %");
    Rapide[2].SetToolTip(u"");

    const float marge = Commentaire.TextWidth(u"AAAA");
    const float ligne = Commentaire.TextHeight(u"|");
    Fin.SetTop(Commentaire.Top() + ligne);
    Fin.SetKeptDrawing(true);
    Fin.Clear();
    Fin.SetCurrentX(marge);
    Fin.SetCurrentY(0.7f * ligne);
    Fin.PrintLine(u"Tu as maintenant terminé cet exercice.");
    Fin.PrintLine();
    Fin.SetCurrentX(marge);
    std::u16string remarque;
    if (reussite > 0.9f) {
        remarque = u"C'est très bien, tu maîtrises la situation.";
    } else if (reussite > 0.75f) {
        remarque = u" C'est bien, tu as bien su répondre. ";
    } else if (reussite >= 0.6f) {
        remarque = u"Il semble que tu l'as assez bien réussi.";
    } else if (reussite >= 0.45f) {
        remarque = u"Tu devrais encore t'entraîner pour mieux réussir.";
    } else {
        remarque = u"Ne penses-tu pas que tu aurais pu mieux faire ?";
    }
    Fin.Print(remarque);
    Fin.SetWidth(Fin.TextWidth(u"AAAA") + Fin.CurrentX());
    Fin.SetHeight(1.8f * ligne + Fin.CurrentY());
    Fin.SetPenWidth(1);
    Fin.DrawRectangle(0, 0, Fin.InnerWidth() - 15, Fin.InnerHeight() - 15, Couleur::VertCadre);
    Fin.SetLeft((InnerWidth() - Fin.Width()) / 2);
    Fin.Show();
    Fin.SetKeptDrawing(false);

    Label2.SetCaption(u"Tape la touche R pour revenir au menu");
    Label2.Show();
    Announce(Fin, {Fin.ShownText(), LabelTitreExo.ToolTip(), Label2.Caption()});
}

void Form1::TopHorloge()
{
    const double e = GetClock().Now() - DebutQuestion;
    if (EnAttente == VRAI) {
        if (Etat() == EtatFenetre::Correction) {
            if (e >= Duree(u"00:00:04")) {
                EnAttente = 0;
                Timer1.SetEnabled(false);
                Label2.Show();
                Announce(Label2);
            }
        } else if (e >= Duree(u"00:00:02")) {
            EnAttente = 0;
            Timer1.SetEnabled(false);
        }
        return;
    }
    if (e < DureeQuestion) {
        if (TempsEcoule == 0) {
            Temps.Show();
            Temps.SetWidth(static_cast<float>(e / DureeQuestion) * Barre[1].InnerWidth());
        }
    } else if (TempsEcoule == 0) {
        Timer1.SetInterval(0);
        Timer1.SetEnabled(false);
        TempsEcoule = VRAI;
        Temps.SetWidth(Barre[1].InnerWidth());
        ReponseBox.Hide();
        EntreeReponse.Hide();
        Label1.Hide();
        VerifieReponse();
    }
}

}  // namespace Tobrel
