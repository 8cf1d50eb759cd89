// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "common/Tirage.h"
#include "shell/Activite.h"
#include "toolkit/AnswerBox.h"
#include "toolkit/Button.h"
#include "toolkit/ComboBox.h"
#include "toolkit/ControlArray.h"
#include "toolkit/DrawingBox.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/TextBox.h"
#include "toolkit/Timer.h"

namespace Tobrel {

// Colours of the main window.
namespace Couleur {
inline constexpr toolkit::Rgb Fond{255, 251, 240};
inline constexpr toolkit::Rgb Bandeau{200, 204, 255};
inline constexpr toolkit::Rgb Surbrillance{149, 157, 255};
inline constexpr toolkit::Rgb BleuFonce{0, 0, 192};
inline constexpr toolkit::Rgb Bleu{0, 0, 255};
inline constexpr toolkit::Rgb Marine{0, 0, 128};
inline constexpr toolkit::Rgb MenuAuRepos{0, 0, 64};
inline constexpr toolkit::Rgb TexteCorrection{0, 0, 64};
inline constexpr toolkit::Rgb RougeFonce{128, 0, 0};
inline constexpr toolkit::Rgb RougeReponse{192, 0, 0};
inline constexpr toolkit::Rgb Rouge{255, 0, 0};
inline constexpr toolkit::Rgb Vert{0, 255, 0};
inline constexpr toolkit::Rgb VertBravo{0, 128, 0};
inline constexpr toolkit::Rgb VertCadre{0, 192, 0};
inline constexpr toolkit::Rgb VertFin{0, 64, 0};
inline constexpr toolkit::Rgb Gris{224, 224, 224};
inline constexpr toolkit::Rgb GrisFonce{64, 64, 64};
inline constexpr toolkit::Rgb Noir{0, 0, 0};
}  // namespace Couleur

// What the window says below a correction until space is pressed.
inline constexpr std::u16string_view TexteEspacePourSuivante =
    u"Tape la barre d'espace pour passer à la question suivante";

// Flags hold -1 for true and 0 for false.
inline constexpr int VRAI = -1;
inline constexpr int FAUX = 0;

// Which screen the window is on, told by the controls it shows. The panels open over the
// menu; the others follow one another in the question cycle.
enum class EtatFenetre {
    Menu,               // the menu of the activities
    PanneauDesTailles,  // the size panel, over the menu
    PanneauDesBonnes,   // the teacher's panel of the good answers asked, over the menu
    Exemple,            // the worked example that opens the products in line, until space
    Question,           // a question waits for its answer
    Verification,       // the answer sent: the praise or the note, until the next question
    Correction,         // a wrong answer and its correction, before the pupil may go on
    CorrectionLue,      // the same, with the invitation to press space for the next question
    Bilan,              // the assessment that ends the activity, until R
};

// The menu with or without a panel over it.
constexpr bool AuMenu(EtatFenetre etat)
{
    return etat == EtatFenetre::Menu || etat == EtatFenetre::PanneauDesTailles ||
           etat == EtatFenetre::PanneauDesBonnes;
}

// The main window: its module state, its controls, the menu, the question cycle, the keys,
// the clock and the assessment. Activities and the layout plug in through the interfaces of
// Activite.h and read and write the state below.
class Form1 : public toolkit::Form {
public:
    Form1(toolkit::Clock& horloge, toolkit::Random& hasard);
    ~Form1() override;

    // Activity n of the menu is Activite = n - 1; an entry without its unit starts nothing.
    void InscritActivite(int Index, std::unique_ptr<Tobrel::Activite> activite);
    void InscritMiseEnPage(std::unique_ptr<MiseEnPage> miseEnPage);

    // Loading of the window: state, hidden controls, size from the screen.
    void Load();
    void AfficheMenu();
    void AnnonceMenu(int Index);
    void NouvelleQuestion();
    void VerifieReponse();

    // Event handlers, also run by the keys and by tests.
    void ClicQuitter();
    void ClicEtiMenu(int Index);
    void ClicEntreeReponse();
    void ClicRapide(int Index);
    void ClicOptions();
    std::u16string TailleCourante() const;
    std::u16string FormatCourant() const;
    void AnnonceTailles(const std::vector<std::u16string>& phrases);
    void AnnonceChoixDeTaille(bool zoom, int index);
    bool FocusDansLesTailles() const;
    void ToucheRelachee(const toolkit::KeyEvent& touche);
    void TopHorloge();
    void DeplacementSouris(float x, float y);
    EtatFenetre Etat() const;

    // The options panel (Ctrl+P on the menu): the good answers each activity asks for.
    void AfficheNbqt();
    void ClicNbqCommand1(int Index);
    void ClicNbqCommand2();
    void ClicNbqCommand3();
    void ClicNbqCombo1();
    void ChangeNbqText1();

    // The mouse moving over the links of the top band, the bands, the menu and its labels.
    void SourisSurOptions();
    void SourisSurRapide(int Index);
    void SourisSurBandeau(int Index);
    void SourisSurEtiMenu(int Index);
    void SourisSurMenu(float x, float y);

    // A fresh uniform random number in [0, 1).
    float r() { return tirage_.r(); }
    // Starts the random draws again from this time of day, as each question does.
    void Reinitialise(double maintenant) { tirage_.Reinitialise(maintenant); }
    // The memory of recent questions: is the key free, and record it for the question being
    // drawn, clearing the old slots once more than `seuil` are set.
    bool CleLibre(int cle) const;
    void EnregistreCle(int cle, int seuil, int fenetre);

    // Module state.
    int FormPrete = 0;
    std::u16string Saisie;
    std::u16string Attendue;
    int TempsEcoule = 0;
    int PauseFaite = 0;
    std::u16string SaisieLue;
    std::u16string AttendueLue;
    int Rapidite = 5;
    int BonnesDemandees = 0;
    int NbQuestions = 0;
    int NbBonnes = 0;
    float Echelle = 1;
    float TaillePolice = 8.1f;
    int ActiviteChoisie = 0;
    std::array<int, 9> BonnesParActivite{};
    int Activite = -1;
    float Nombre1 = 0;
    float Nombre2 = 0;
    int Precedent1 = 0;
    int Precedent2 = 0;
    double DureeQuestion = 1;
    double DebutQuestion = 0;
    int EnAttente = 0;
    float Taille = 1;
    float Format = 1;
    int Redimensionne = 0;
    std::array<int, 100> Historique{};
    float LargeurSauvee = 0;
    float HauteurSauvee = 0;
    float GaucheSauvee = 0;
    float HautSauve = 0;

    // Controls. Containers come before what they hold.
    toolkit::ControlArray<toolkit::DrawingBox, 2> Bandeau;  // (0) bottom band, (1) top band
    toolkit::Label LabelTitreExo;
    toolkit::Label Options;
    toolkit::ControlArray<toolkit::Label, 3> Rapide;
    toolkit::ControlArray<toolkit::Label, 3> EtiBarre;
    toolkit::ControlArray<toolkit::DrawingBox, 3> Barre;
    toolkit::DrawingBox Progression;
    toolkit::DrawingBox Temps;
    toolkit::DrawingBox Score;
    toolkit::DrawingBox Menu;
    toolkit::ControlArray<toolkit::Label, 9> EtiMenu;
    toolkit::Label TitreMenu;
    toolkit::Label LblEnonceQuestion;
    toolkit::DrawingBox Commentaire;
    toolkit::DrawingBox Dessin;
    toolkit::ControlArray<toolkit::Label, 6> Nb;
    toolkit::AnswerBox ReponseBox;
    toolkit::Label Label1;
    toolkit::Label Label2;
    toolkit::Label Faux;
    toolkit::Label BonneReponse;
    toolkit::Label Bravo;
    toolkit::DrawingBox Fin;
    toolkit::Button Quitter;
    toolkit::Button Vu;
    toolkit::Button EntreeReponse;
    toolkit::DrawingBox PictZoom;
    toolkit::ControlArray<toolkit::Label, 11> LblZoom;
    toolkit::ControlArray<toolkit::Label, 4> LblForme;
    toolkit::DrawingBox PictLogo;
    toolkit::DrawingBox PicNbQ;
    toolkit::Label NbqLabel0;
    toolkit::Label NbQLabel1;
    toolkit::Label NbQLabel2;
    toolkit::Button NbqCommand2;
    toolkit::Button NbqCommand3;
    toolkit::ComboBox NbqCombo1;
    toolkit::ControlArray<toolkit::Label, 5> NbqLabel3;
    toolkit::TextBox NbqText1;
    toolkit::ControlArray<toolkit::Button, 2> NbqCommand1;
    toolkit::DrawingBox NbQPicture1;
    toolkit::Timer Timer1;

private:
    void ConstruitControles();
    void ConstruitPanneauNbq();
    void ChargePanneauNbq();
    void OuvrePanneauNbq();
    void AnnonceValeursNbq(std::vector<std::u16string> phrases);
    void FermePanneauNbq();
    void BrancheSouris();
    void PauseDeDeuxSecondes(int intervalle);
    void ReponseJuste();
    void MauvaiseReponse();
    void FinExercice();
    void NoteDeSimplification();
    void MontreExemple();
    void ToucheDeSaisie(const toolkit::KeyEvent& touche);
    void Insere(char16_t k);
    void Efface();
    void Supprime();
    void FinDeTouche();
    std::u16string QuestionLue(bool avecReponse) const;
    Tobrel::Activite* ActiviteEnCours() const;

    Tirage tirage_;
    int p_ = 0;  // caret of the answer box while a key is handled
    bool panneauDeTailleAjuste_ = false;
    std::array<std::unique_ptr<Tobrel::Activite>, 9> activites_;
    std::unique_ptr<MiseEnPage> miseEnPage_;
};

}  // namespace Tobrel
