// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/EtatsTobrel.h"

#include <QString>
#include <optional>
#include <string_view>
#include <vector>

#include "common/Entiers.h"
#include "common/Nombres.h"
#include "shell/Form1.h"

namespace fuzz {

namespace {

// Reads the main window through its controls, names the state it shows and applies the rules of
// that state. VerifieTobrel asks EtatTobrel for the state first, then checks the panels, the bars
// and the counters, and for a question also the typed text and the expected answer. To check the
// answer, captions are parsed into exact decimals or evaluated as whole-number calculations, so no
// floating-point rounding can hide or invent a difference. A caption that cannot be parsed yields
// no value, and the comparison that needed it is skipped.
std::string Utf8(std::u16string_view texte)
{
    return QString(reinterpret_cast<const QChar*>(texte.data()), static_cast<qsizetype>(texte.size())).toStdString();
}

// An exact signed decimal: chiffres / 10^decimales.
struct Exact {
    // 12,5 is held as 125 with decimales 1. Trailing zeros are kept, so 12,50 is 1250 with
    // decimales 2, and equal values can have different fields: compare them with Egaux.
    long long chiffres = 0;
    int decimales = 0;
};

// Only scales up: a number that already has more decimals comes back unchanged, so callers pass
// the larger of the two counts.
Exact AEchelle(Exact x, int decimales)
{
    while (x.decimales < decimales) {
        x.chiffres *= 10;
        ++x.decimales;
    }
    return x;
}

// Brings both numbers to the same scale before comparing digits: 2,5 and 2,50 become 250 and 250.
bool Egaux(Exact a, Exact b)
{
    const int d = std::max(a.decimales, b.decimales);
    return AEchelle(a, d).chiffres == AEchelle(b, d).chiffres;
}

// A number as a caption shows it: "12,5", "– 3", "( + 4,2 )", "1 000" with a blank.
std::optional<Exact> LitCaption(std::u16string_view texte)
{
    Exact x;
    bool negatif = false, chiffre = false, virgule = false, signe = false;
    for (char16_t c : texte) {
        // Blanks and parentheses are skipped wherever they stand, without being paired, so "( +
        // 4,2 )" reads as 42 with one decimal.
        if (c == u' ' || c == u'\u00A0' || c == u'\u202F' || c == u'(' || c == u')') continue;
        // A sign counts only once and before the first digit. Later it falls through to the
        // refusal below, so "3 – 2" is not taken for a number.
        if ((c == u'–' || c == u'-' || c == u'+') && !chiffre && !signe) {
            negatif = c != u'+';
            signe = true;
        } else if ((c == u',' || c == u'.') && !virgule) {
            virgule = true;
        } else if (c >= u'0' && c <= u'9') {
            // Tested before the digit is added: sixteen decimals are accepted and a further digit
            // refuses the caption.
            if (x.decimales > 15) return std::nullopt;
            x.chiffres = 10 * x.chiffres + (c - u'0');
            if (virgule) ++x.decimales;
            chiffre = true;
        } else {
            return std::nullopt;
        }
    }
    // An empty caption or a lone sign is no number. VerifieAttendue relies on this to recognise
    // the gap of a missing factor.
    if (!chiffre) return std::nullopt;
    // The sign is applied last because the digits are accumulated as a positive number.
    if (negatif) x.chiffres = -x.chiffres;
    return x;
}

// A calculation on whole numbers as its caption writes it: "3 × ( 4 + 5 ) – 2", with the
// product first; nothing when the caption holds anything else.
class Calcul {
public:
    // Keeps a view and not a copy, so the text must outlive the object.
    explicit Calcul(std::u16string_view texte) : t_(texte) {}
    // The whole text must be used up: "3 × 4 =" stops at the equals sign and gives nothing. The
    // position is not reset, so an object can be evaluated only once.
    std::optional<long long> Valeur()
    {
        const auto v = Somme();
        Blancs();
        if (!v || i_ != t_.size()) return std::nullopt;
        return v;
    }

private:
    void Blancs()
    {
        while (i_ < t_.size() && (t_[i_] == u' ' || t_[i_] == u'\u00A0' || t_[i_] == u'\u202F')) ++i_;
    }
    // On a mismatch only blanks are consumed, so the caller can go on to try another character at
    // the same place.
    bool Lit(char16_t c)
    {
        Blancs();
        if (i_ < t_.size() && t_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    // Works from left to right, so 10 – 3 – 2 is 5. For "3 × ( 4 + 5 ) – 2", Produit returns 3 × 9
    // = 27 and the loop here takes away 2, leaving 25. The minus is the dash "–"; a plain hyphen
    // ends the sum and makes Valeur give nothing.
    std::optional<long long> Somme()
    {
        auto v = Produit();
        while (v) {
            if (Lit(u'+')) {
                const auto w = Produit();
                if (!w) return std::nullopt;
                *v += *w;
            } else if (Lit(u'–')) {
                const auto w = Produit();
                if (!w) return std::nullopt;
                *v -= *w;
            } else {
                break;
            }
        }
        return v;
    }
    // Takes every factor joined by × before returning to Somme, which is what gives the product
    // its priority.
    std::optional<long long> Produit()
    {
        auto v = Facteur();
        while (v && Lit(u'×')) {
            const auto w = Facteur();
            if (!w) return std::nullopt;
            *v *= *w;
        }
        return v;
    }
    // A factor is a parenthesised sum or a run of digits. There is no leading sign, so "– 3 + 5"
    // gives nothing.
    std::optional<long long> Facteur()
    {
        if (Lit(u'(')) {
            // Calls back into Somme, so parentheses may be nested; a missing closing one gives up
            // the whole calculation.
            const auto v = Somme();
            if (!v || !Lit(u')')) return std::nullopt;
            return v;
        }
        Blancs();
        long long n = 0;
        std::size_t debut = i_;
        while (i_ < t_.size() && t_[i_] >= u'0' && t_[i_] <= u'9') n = 10 * n + (t_[i_++] - u'0');
        // No digit at all, or more than twelve, gives nothing. The digits must also touch: "1 000"
        // reads as 1, and the rest then makes Valeur refuse the text.
        if (i_ == debut || i_ - debut > 12) return std::nullopt;
        return n;
    }

    std::u16string_view t_;
    std::size_t i_ = 0;
};

// The display forms the keys build: an opening parenthesis and its blank, a sign and its
// blank, digits with at most one comma, a closing parenthesis after an opening one. The sign
// goes before the parenthesis when the caret was put in front of it.
std::string VerifieSaisie(const Tobrel::Form1& F)
{
    // Saisie and the text of the box must stay identical, since the rest of the function examines
    // only Saisie.
    const std::u16string& s = F.Saisie;
    if (F.ReponseBox.Text() != s)
        return "la boîte montre « " + Utf8(F.ReponseBox.Text()) + " » pour « " + Utf8(s) + " »";
    // The closing parenthesis of a number may take the answer past the maximum length.
    const std::size_t avantFermante = s.ends_with(u" )") ? s.size() - 2 : s.size();
    if (static_cast<int>(avantFermante) > F.ReponseBox.MaxLength())
        return "réponse « " + Utf8(s) + " » plus longue que " + std::to_string(F.ReponseBox.MaxLength());
    // The text is peeled from the outside in: "– ( 12,5 )" loses the sign, the opening parenthesis
    // and then the closing one, leaving "12,5" for the digit loop.
    std::u16string_view reste = s;
    const bool signeDevant = reste.starts_with(u"– ( ");
    // Four characters are matched but only the sign and its blank are removed, so that the next
    // test still finds the parenthesis.
    if (signeDevant) reste.remove_prefix(2);
    const bool ouvrante = reste.starts_with(u"( ");
    if (ouvrante) reste.remove_prefix(2);
    if (reste.starts_with(u"– ")) {
        if (signeDevant) return "deux signes : « " + Utf8(s) + " »";
        reste.remove_prefix(2);
    }
    const bool fermante = reste.ends_with(u" )");
    if (fermante) reste.remove_suffix(2);
    if (fermante && !ouvrante) return "parenthèse fermante sans ouvrante : « " + Utf8(s) + " »";
    int virgules = 0;
    // Nothing left is accepted, as an answer may be empty or hold only "( – " while it is being
    // typed. A blank between digits is refused.
    for (char16_t c : reste) {
        if (c == u',') {
            ++virgules;
        } else if (c < u'0' || c > u'9') {
            return "réponse mal formée : « " + Utf8(s) + " »";
        }
    }
    if (virgules > 1) return "deux virgules : « " + Utf8(s) + " »";
    // Tables, products with a gap and products in line have whole answers.
    if (virgules == 1 && (F.Activite == 1 || F.Activite == 2 || F.Activite == 5))
        return "virgule dans une réponse entière : « " + Utf8(s) + " »";
    return {};
}

std::string VerifieBarres(const Tobrel::Form1& F)
{
    // The order must follow that of Barre: each fill is measured against the frame of the same
    // index, and a pair with either part hidden is skipped.
    const toolkit::DrawingBox* remplissages[3] = {&F.Progression, &F.Temps, &F.Score};
    for (int i = 0; i < 3; ++i) {
        if (!F.Barre[i].IsShown() || !remplissages[i]->IsShown()) continue;
        const float w = remplissages[i]->Width();
        // A pixel of rounding is allowed.
        if (w < 0 || w > F.Barre[i].InnerWidth() + 15)
            return "barre " + std::to_string(i) + " remplie de " + std::to_string(w) + " pour " +
                   std::to_string(F.Barre[i].InnerWidth());
    }
    return {};
}

}  // namespace

std::string EtatTobrel(const Tobrel::Form1& F, std::string* detail)
{
    const bool minuterie = F.Timer1.IsRunning();
    // Nine activities, 0 to 8; the menu requires -1.
    const bool enActivite = F.Activite >= 0 && F.Activite <= 8;
    const bool question = F.ReponseBox.IsShown();
    const bool faux = F.Faux.IsShown();
    const bool fin = F.Fin.IsShown();
    // The example belongs to activity 5 alone and is recognised by the caption of Nb[5], so
    // changing that text in the window means changing it here.
    const bool exemple = F.Activite == 5 && F.Nb[5].IsShown() && F.Nb[5].Caption() == u"Exemple";
    bool unNb = false;
    for (int i = 0; i < 6; ++i) unNb = unNb || F.Nb[i].IsShown();

    struct Candidat {
        const char* nom;
        bool vrai;
    };
    // Menu separates the first entry from the others, ReponseBox the question, Faux the
    // correction, and Fin tells the assessment from the example. The correction has two forms: a
    // timed wait with Label2 hidden, or a stopped timer with Label2 shown. A new entry must differ
    // from all of these, or no single state can be named.
    const Candidat etats[] = {
        {"menu", F.Menu.IsShown() && F.Activite == -1 && !question && !faux && !fin && !F.LblEnonceQuestion.IsShown() &&
                     !unNb && !F.Commentaire.IsShown() && !F.Bravo.IsShown() && !minuterie && !F.Barre[0].IsShown() &&
                     !F.Barre[1].IsShown() && !F.Barre[2].IsShown()},
        {"question", !F.Menu.IsShown() && enActivite && question && F.Label1.IsShown() && !faux && !fin &&
                         !F.Bravo.IsShown() && !F.Vu.IsShown() && !F.Label2.IsShown() && F.Barre[1].IsShown() &&
                         (minuterie || F.PauseFaite != 0)},
        {"correction", !F.Menu.IsShown() && enActivite && faux && F.BonneReponse.IsShown() && F.Vu.IsShown() &&
                           !question && !fin && !F.Bravo.IsShown() &&
                           ((F.EnAttente != 0 && minuterie && !F.Label2.IsShown()) ||
                            (F.EnAttente == 0 && !minuterie && F.Label2.IsShown()))},
        {"bilan", !F.Menu.IsShown() && enActivite && fin && F.Label2.IsShown() && F.Vu.IsShown() && !question &&
                      !faux && !F.Bravo.IsShown() && !minuterie},
        {"exemple", !F.Menu.IsShown() && exemple && F.Commentaire.IsShown() && F.Label2.IsShown() && !question &&
                        !faux && !fin && !minuterie},
    };
    std::string trouves;
    const char* seul = nullptr;
    int n = 0;
    for (const Candidat& e : etats) {
        if (!e.vrai) continue;
        ++n;
        seul = e.nom;
        trouves += std::string(trouves.empty() ? "" : ", ") + e.nom;
    }
    if (detail != nullptr) *detail = trouves.empty() ? "aucun" : trouves;
    return n == 1 ? std::string(seul) : std::string();
}

std::string VerifieAttendue(const Tobrel::Form1& F)
{
    // The numerical calculations take the answer as typed for the display form once it is
    // given; until then only its plain form is known.
    if (F.Activite != 8 && LitNombre(F.Attendue) != F.AttendueLue)
        return "forme affichée « " + Utf8(F.Attendue) + " » et forme lue « " + Utf8(F.AttendueLue) + " » diffèrent";
    // The five captions are read either as a calculation followed by "=", or as number, operator,
    // number, "=", result.
    std::vector<std::u16string> c;
    for (int i = 0; i <= 4; ++i) c.push_back(F.Nb[i].Caption());
    if (c[1] == u"=" && c[2].empty()) {
        // If the caption gives 25, as "3 × ( 4 + 5 ) – 2" does, then AttendueLue must also be
        // worth 25. When either side cannot be read, nothing is compared.
        const auto attendue = LitCaption(F.AttendueLue);
        const auto valeur = Calcul(c[0]).Valeur();
        if (attendue && valeur && !Egaux(*attendue, Exact{*valeur, 0}))
            return "réponse attendue " + Utf8(F.AttendueLue) + " pour " + Utf8(c[0]) + " = (" +
                   std::to_string(*valeur) + ")";
        return {};
    }
    if (c[3] != u"=") return {};
    const auto attendue = LitCaption(F.AttendueLue);
    if (!attendue) return {};
    const auto a = LitCaption(c[0]);
    const auto b = LitCaption(c[2]);
    const auto resultat = LitCaption(c[4]);
    // Stays empty unless one of the three operations applies. The missing factor is checked on its
    // own by multiplying back, which needs no division: for 7 × … = 56, an expected 8 gives 56.
    std::optional<Exact> juste;
    if (a && b && c[4].empty() && c[1] == u"+") {
        // Both numbers need the same scale before their digits are added: 12,5 + 0,75 becomes 1250
        // + 75 = 1325 with two decimals, or 13,25.
        const int d = std::max(a->decimales, b->decimales);
        juste = Exact{AEchelle(*a, d).chiffres + AEchelle(*b, d).chiffres, d};
    } else if (a && b && c[4].empty() && (c[1] == u"–" || c[1] == u"-")) {
        const int d = std::max(a->decimales, b->decimales);
        juste = Exact{AEchelle(*a, d).chiffres - AEchelle(*b, d).chiffres, d};
    } else if (a && b && c[4].empty() && c[1] == u"×") {
        // A product needs no common scale, as the decimals add up: 1,5 × 0,2 is 30 with two
        // decimals, which Egaux accepts for 0,3.
        juste = Exact{a->chiffres * b->chiffres, a->decimales + b->decimales};
    } else if (a && !b && c[2].empty() && resultat && c[1] == u"×") {
        // The missing factor: it times the shown one gives the product.
        if (!Egaux(Exact{a->chiffres * attendue->chiffres, a->decimales + attendue->decimales}, *resultat))
            return "facteur attendu " + Utf8(F.AttendueLue) + " pour " + Utf8(c[0]) + " × … = " + Utf8(c[4]);
        return {};
    }
    if (juste && !Egaux(*juste, *attendue))
        return "réponse attendue " + Utf8(F.AttendueLue) + " pour " + Utf8(c[0]) + " " + Utf8(c[1]) + " " + Utf8(c[2]) +
               " =";
    return {};
}

std::u16string TouchesDeLaBonneReponse(const Tobrel::Form1& F)
{
    // The numerical calculations know only the plain form of their answer.
    const std::u16string reponse = F.Activite == 8 ? AfficheReponse(F.AttendueLue) : F.Attendue;
    // A product in line is written from its units: the last two digits come first.
    if (F.Activite == 5 && reponse.size() >= 2) {
        // For "1234" the keys are "43" and then "12". A two-digit answer is simply reversed, and a
        // single digit never gets here.
        const std::size_t n = reponse.size();
        return std::u16string{reponse[n - 1], reponse[n - 2]} + reponse.substr(0, n - 2);
    }
    return reponse;
}

std::string VerifieTobrel(const Tobrel::Form1& F)
{
    std::string detail;
    const std::string etat = EtatTobrel(F, &detail);
    // The state must be settled first, because the rules below depend on its name.
    if (etat.empty()) return "la fenêtre montre " + (detail == "aucun" ? "aucun état" : "plusieurs états : " + detail);
    if (F.PictZoom.IsShown() && etat != "menu") return "le panneau de taille est ouvert hors du menu (" + etat + ")";
    if (F.PicNbQ.IsShown() && etat != "menu") return "le panneau des options est ouvert hors du menu (" + etat + ")";
    if (etat == "menu") {
        // What the options panel writes stays within the limits it shows.
        for (int i = 0; i < 9; ++i) {
            // The tag holds the number of good answers asked for, and 8 and 40 are both allowed.
            const int n = ValeurEntiere(F.EtiMenu[i].Tag());
            if (n < 8 || n > 40)
                return "l'activité " + std::to_string(i + 1) + " demande " + Utf8(F.EtiMenu[i].Tag()) +
                       " bonnes réponses";
        }
    }
    if (F.Activite < -1 || F.Activite > 8) return "Activite = " + std::to_string(F.Activite);
    if (std::string e = VerifieBarres(F); !e.empty()) return e;
    if (etat == "question") {
        // The typed text is checked before the expected answer, so when both are wrong the message
        // is about the typing.
        if (std::string e = VerifieSaisie(F); !e.empty()) return e;
        if (std::string e = VerifieAttendue(F); !e.empty()) return e;
    }
    // Good answers can exceed neither the questions nor the number asked for. The menu is left
    // out, so its counters are not constrained here.
    if (etat != "menu" && (F.NbBonnes < 0 || F.NbBonnes > F.BonnesDemandees || F.NbBonnes > F.NbQuestions))
        return "compteurs : " + std::to_string(F.NbBonnes) + " bonnes sur " + std::to_string(F.NbQuestions) +
               " questions, " + std::to_string(F.BonnesDemandees) + " demandées";
    return {};
}

// Does not ask EtatTobrel, because the menu, question, correction and assessment states all
// require Bravo to be hidden. The bars are still checked, as they are between events.
std::string VerifieTobrelEnAttente(const Tobrel::Form1& F)
{
    if (F.EnAttente == 0) return "une attente sans EnAttente";
    if (F.Menu.IsShown() || F.ReponseBox.IsShown()) return "une attente sur le menu ou pendant une question";
    if (!F.Timer1.IsRunning()) return "une attente sans horloge";
    return VerifieBarres(F);
}

}  // namespace fuzz
