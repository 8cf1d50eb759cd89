// SPDX-License-Identifier: GPL-3.0-or-later
// Every question that each activity can draw (a seeded sample of activity 9's), played to its
// correction in the real window, and whole activities played with seeded draws: no number
// the pupil reads may show the marks of a single-precision value written as it is (a plain
// form's point, a value just beside a whole or a short decimal).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <ostream>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QString>

#include "activities/CalculsNumeriques.h"
#include "common/Nombres.h"
#include "shell/Form1.h"
#include "tests/support/FenetreActivite.h"
#include "toolkit/Random.h"

namespace {

using Texte = std::u16string;

std::string Utf8(const Texte& texte) { return QString::fromStdU16String(texte).toStdString(); }

bool EstChiffre(char16_t c) { return c >= u'0' && c <= u'9'; }

// The numbers of a text that no whole number or short decimal of these activities is written
// as: a point between digits (a plain form, or a value just beside a whole), more than three
// decimals, four 9s in a row, or four 0s in a row before another digit.
std::vector<Texte> NombresDouteux(std::u16string_view texte)
{
    std::vector<Texte> trouves;
    const std::size_t n = texte.size();
    std::size_t i = 0;
    while (i < n) {
        if (!EstChiffre(texte[i])) {
            ++i;
            continue;
        }
        std::size_t fin = i;
        while (fin < n && (EstChiffre(texte[fin]) ||
                           ((texte[fin] == u'.' || texte[fin] == u',') && fin + 1 < n && EstChiffre(texte[fin + 1]))))
            ++fin;
        const Texte nombre(texte.substr(i, fin - i));
        Texte chiffres;
        for (char16_t c : nombre)
            if (EstChiffre(c)) chiffres += c;
        const auto virgule = nombre.find(u',');
        const auto zeros = chiffres.find(u"0000");
        const bool douteux = nombre.find(u'.') != Texte::npos ||
                             (virgule != Texte::npos && nombre.size() - virgule - 1 > 3) ||
                             chiffres.find(u"9999") != Texte::npos ||
                             (zeros != Texte::npos && chiffres.find_first_not_of(u'0', zeros) != Texte::npos);
        if (douteux) trouves.push_back(nombre);
        i = fin;
    }
    return trouves;
}

TEST(NombresDouteux, FindsThePointsAndTheRunsThatAWholeOrAShortDecimalWouldNotHave)
{
    struct Cas {
        std::u16string_view texte;
        std::vector<Texte> douteux;
    };
    const Cas cas[] = {
        {u"2,3 + 0,17 = 2,47", {}},
        {u"     “230 centièmes” + “17 centièmes” = “247 centièmes”", {}},
        {u"• Tu dois placer trois \"zéros\" à la fin : tu obtiens 98000", {}},
        {u"• Tu dois avoir trois décimales : tu obtiens 56,000", {}},
        {u"47 × 0,001 = 0,047 et – 5 °C.", {}},
        {u"“22 centièmes” + “70 centièmes” = “91.99999 centièmes”", {u"91.99999"}},
        {u"= “82.00001 centièmes”", {u"82.00001"}},
        {u"tu obtiens 0,7000001 puis 4,6999998", {u"0,7000001", u"4,6999998"}},
        {u"4699999 et 100001 mais 10000", {u"4699999", u"100001"}},
        {u"tu réponds 0,0001", {u"0,0001"}},
        {u"2.47", {u"2.47"}},
    };
    for (const Cas& c : cas) EXPECT_EQ(NombresDouteux(c.texte), c.douteux) << Utf8(Texte(c.texte));
}

// Every text the pupil reads once the correction is on show (or the worked example).
std::vector<Texte> TextesLus(const Tobrel::Form1& F)
{
    std::vector<Texte> textes;
    for (int i = 0; i < 6; ++i)
        if (F.Nb[i].IsShown()) textes.push_back(F.Nb[i].Caption());
    if (F.BonneReponse.IsShown()) textes.push_back(F.BonneReponse.Caption());
    textes.push_back(F.Attendue);
    if (F.Commentaire.IsShown())
        for (const Texte& ligne : F.Commentaire.PrintedLines()) textes.push_back(ligne);
    // The picture's labels stand apart, each where its arrow is.
    if (F.Dessin.IsShown())
        for (const auto& run : F.Dessin.PrintedRuns()) textes.push_back(run.text);
    if (F.Fin.IsShown())
        for (const Texte& ligne : F.Fin.PrintedLines()) textes.push_back(ligne);
    textes.push_back(F.LabelTitreExo.ToolTip());
    return textes;
}

// The random value for which nearest(n × r + depart) is v, and the one for which
// floor(n × r + depart) is v.
float PourArrondi(int v, int n, int depart = 0)
{
    return std::min(static_cast<float>(v - depart) / static_cast<float>(n), 0.9999f);
}
float PourPartieEntiere(int v, int n, int depart = 0)
{
    return (static_cast<float>(v - depart) + 0.5f) / static_cast<float>(n);
}

// A whole count written with `decimales` decimals in display form: (17, 2) is 0,17.
Texte Ecriture(int n, int decimales)
{
    std::string chiffres = std::to_string(n);
    if (decimales > 0) {
        while (static_cast<int>(chiffres.size()) <= decimales) chiffres.insert(0, 1, '0');
        chiffres.insert(chiffres.size() - static_cast<std::size_t>(decimales), 1, ',');
    }
    return {chiffres.begin(), chiffres.end()};
}

Texte En(int n) { return Ecriture(n, 0); }

// One question: the random values that draw it, the state of the window it is drawn in, and
// captions of the question line by which it is recognised.
struct Question {
    std::vector<float> r;
    std::vector<std::pair<int, Texte>> legendes;
    std::function<void(Tobrel::Form1&)> etat;
};

struct Constat {
    int questions = 0;
    std::set<Texte> distinctes;
    std::vector<Texte> fautes;
};

std::string Legendes(const Question& q)
{
    Texte texte;
    for (const auto& [i, legende] : q.legendes) texte += u"Nb(" + En(i) + u") " + legende + u"; ";
    return Utf8(texte);
}

// A fresh memory, so that the values given draw the question at the first attempt.
void SansMemoire(Tobrel::Form1& F)
{
    F.Historique.fill(0);
    F.Precedent1 = 0;
    F.Precedent2 = 0;
}

// Plays every question of menu entry `menu`: each drawn by its values, recognised, then
// corrected after the End key. The activity starts on the question that `lancement` draws
// when it is given (the state of a start is not the one of every question); for activity 6
// that is its worked example, which is looked at too.
Constat Balaye(int menu, const std::vector<Question>& questions, const std::vector<float>& lancement, bool exemple)
{
    toolkit::ScriptedRandom hasard;
    essai::FenetreActivite fenetre{hasard};
    Tobrel::Form1& F = fenetre.F;
    Constat constat;
    const auto examine = [&](const Texte& question) {
        for (const Texte& texte : TextesLus(F))
            for (const Texte& nombre : NombresDouteux(texte))
                constat.fautes.push_back(question + u"  →  " + nombre + u"  in  " + texte);
    };

    if (!lancement.empty()) {
        for (float v : lancement) hasard.Append({v});
        fenetre.Tape(essai::touche::Menu(menu));
        EXPECT_EQ(hasard.Remaining(), 0u);
        if (exemple) {
            EXPECT_EQ(F.Nb[5].Caption(), u"Exemple");
            EXPECT_FALSE(F.Commentaire.PrintedLines().empty());
            examine(u"the example " + fenetre.Question());
        } else {
            fenetre.DemandeLeCorrige();
        }
    }
    bool premiere = true;
    for (const Question& q : questions) {
        SansMemoire(F);
        if (q.etat) q.etat(F);
        for (float v : q.r) hasard.Append({v});
        // Values that do not draw the question run out: the question is named.
        try {
            if (premiere && lancement.empty())
                fenetre.Tape(essai::touche::Menu(menu));
            else if (premiere && exemple)
                fenetre.Tape(essai::touche::Espace);
            else
                fenetre.Continue();
        } catch (const std::out_of_range&) {
            ADD_FAILURE() << "the values of question " << constat.questions << " (" << Legendes(q)
                          << ") do not draw it";
            return constat;
        }
        premiere = false;

        const Texte question = fenetre.Question();
        bool reconnue = hasard.Remaining() == 0 && F.ReponseBox.IsShown();
        for (const auto& [i, legende] : q.legendes) reconnue = reconnue && F.Nb[i].Caption() == legende;
        if (!reconnue) {
            ADD_FAILURE() << "drew " << Utf8(question) << " instead of " << Legendes(q);
            return constat;
        }
        ++constat.questions;
        constat.distinctes.insert(question);

        fenetre.DemandeLeCorrige();
        if (!F.Faux.IsShown() || !F.BonneReponse.IsShown()) {
            ADD_FAILURE() << "no correction for " << Utf8(question);
            return constat;
        }
        examine(question);
    }
    return constat;
}

// One fault a line.
std::string Liste(const std::vector<Texte>& fautes)
{
    Texte tout;
    for (const Texte& f : fautes) tout += f + u"\n";
    return Utf8(tout);
}

// ---- Activity 1: a + b with one or two decimals ----

std::vector<Question> QuestionsActivite1()
{
    std::vector<Question> questions;
    for (int b = 15; b <= 22; ++b) {
        if (b % 10 == 0) continue;
        // From 20 on, the second whole number brings a first one of 5 to 12.
        const int premier = b < 20 ? 12 : 5;
        const int dernier = b < 20 ? 39 : 12;
        for (int a = premier; a <= dernier; ++a) {
            if (a % 10 == 0) continue;
            for (const bool echange : {false, true}) {
                for (int k = 1; k <= 3; ++k) {
                    Question q;
                    if (b < 20) {
                        q.r.push_back(PourArrondi(a - 12, 27));
                        if (a % 10 <= 4) q.r.push_back(PourArrondi(a - 12, 27));
                    } else {
                        q.r.push_back(PourArrondi(15 - 12, 27));
                    }
                    q.r.push_back(PourPartieEntiere(b - 15, 8));
                    if (b >= 20) q.r.push_back(PourPartieEntiere(a - 5, 8));
                    q.r.push_back(echange ? 0.25f : 0.75f);
                    q.r.push_back(PourArrondi(k - 1, 3));
                    const int x = echange ? b : a;
                    const int y = echange ? a : b;
                    q.legendes = {{0, Ecriture(x, k == 2 ? 2 : 1)}, {2, Ecriture(y, k == 1 ? 2 : 1)}};
                    questions.push_back(std::move(q));
                }
            }
        }
    }
    return questions;
}

// ---- Activities 2 and 3: the tables, x of 2 to 9 and y of 5 to 8, in either order ----

std::vector<Question> QuestionsDesTables(bool avecTrou)
{
    std::vector<Question> questions;
    for (int x = 2; x <= 9; ++x)
        for (int y = 5; y <= 8; ++y)
            for (const bool echange : {false, true}) {
                Question q;
                q.r = {PourArrondi(x - 2, 7), PourPartieEntiere(y - 5, 4), echange ? 0.25f : 0.75f};
                const int montre = echange ? y : x;
                const int autre = echange ? x : y;
                if (avecTrou)
                    q.legendes = {{0, En(montre)}, {4, En(x * y)}};
                else
                    q.legendes = {{0, En(montre)}, {2, En(autre)}};
                questions.push_back(std::move(q));
            }
    return questions;
}

// ---- Activity 4: a × b of the tables, in one of six pairs of scales ----

std::vector<Question> QuestionsActivite4()
{
    // For each type: the decimals of a and of b, and b's multiplier when it has none.
    struct Type {
        int decimalesA;
        int decimalesB;
        int fois;
    };
    const Type types[] = {{1, 1, 1}, {2, 0, 1}, {1, 0, 100}, {2, 0, 10}, {2, 1, 1}, {3, 0, 10}};
    std::vector<Question> questions;
    for (int a = 2; a <= 9; ++a)
        for (int b = 5; b <= 8; ++b) {
            if (a * b % 10 == 0) continue;
            for (int k = 1; k <= 6; ++k) {
                const Type& t = types[k - 1];
                Question q;
                q.r = {PourArrondi(a - 2, 7), PourPartieEntiere(b - 5, 4), PourArrondi(k - 1, 5)};
                q.legendes = {{0, Ecriture(a, t.decimalesA)}, {2, Ecriture(b * t.fois, t.decimalesB)}};
                questions.push_back(std::move(q));
            }
        }
    return questions;
}

// ---- Activity 5: a two-digit number scaled, times a power of ten ----

std::vector<Question> QuestionsActivite5()
{
    struct Type {
        int decimales;  // of the number; -1 for the number times ten
        const char16_t* multiplicateur;
    };
    const Type types[] = {{1, u"1000"}, {1, u"100"},   {1, u"0,1"},  {1, u"0,01"}, {2, u"10"},
                          {0, u"0,01"}, {0, u"0,001"}, {-1, u"0,1"}, {-1, u"0,01"}};
    std::vector<Question> questions;
    for (int n = 12; n <= 98; ++n) {
        if (n % 10 == 0 || n / 10 == n % 10) continue;
        for (int k = 1; k <= 9; ++k) {
            const Type& t = types[k - 1];
            Question q;
            q.r = {PourArrondi(n - 12, 86), PourArrondi(k - 1, 8)};
            q.legendes = {{0, t.decimales < 0 ? En(10 * n) : Ecriture(n, t.decimales)}, {2, t.multiplicateur}};
            questions.push_back(std::move(q));
        }
    }
    return questions;
}

// ---- Activity 6: f × htu, three different digits, a carry from the units ----

std::vector<Question> QuestionsActivite6()
{
    std::vector<Question> questions;
    for (int h = 2; h <= 9; ++h)
        for (int t = 0; t <= 9; ++t) {
            if (t == h) continue;
            for (int u = 1; u <= 9; ++u) {
                if (u == t || u == h) continue;
                const int N = 100 * h + 10 * t + u;
                for (int f = 2; f <= 9; ++f) {
                    if (N * f % 100 == 0 || u * f < 10) continue;
                    Question q;
                    q.r = {PourArrondi(h - 2, 7), PourArrondi(t, 9), PourArrondi(u - 1, 8), PourArrondi(f - 2, 7)};
                    q.legendes = {{0, En(f)}, {2, En(N)}};
                    questions.push_back(std::move(q));
                }
            }
        }
    return questions;
}

// ---- Activity 7: decimal fractions, quotients, percentages ----

// The level and the kind of percentage follow the share of the good answers given.
std::function<void(Tobrel::Form1&)> Avancement(int bonnes, int demandees, int questions = 0)
{
    return [=](Tobrel::Form1& F) {
        F.NbBonnes = bonnes;
        F.BonnesDemandees = demandees;
        F.NbQuestions = questions;
        F.Nombre1 = 0;
        F.Nombre2 = 0;
    };
}

std::vector<Question> QuestionsActivite7()
{
    std::vector<Question> questions;
    const auto fraction = [&](int sorte, int n, int d, std::vector<float> numerateur) {
        Question q;
        q.r = {PourArrondi(sorte, 3)};
        q.r.insert(q.r.end(), numerateur.begin(), numerateur.end());
        q.legendes = {{0, En(n)}, {2, En(d)}};
        q.etat = Avancement(0, 10);
        questions.push_back(std::move(q));
    };
    // Level 1: tenths, hundredths, then thousandths and hundredths of one to three figures.
    for (int n = 1; n <= 9; ++n) fraction(0, n, 10, {PourArrondi(n - 1, 8)});
    for (int n = 1; n <= 98; ++n) fraction(1, n, 100, {PourArrondi(n - 1, 97)});
    for (const auto& [sorte, d] : {std::pair{2, 1000}, std::pair{3, 100}}) {
        for (int n = 1; n <= 8; ++n) fraction(sorte, n, d, {PourArrondi(1, 2, 1), PourPartieEntiere(n - 1, 8)});
        for (int dz = 1; dz <= 9; ++dz)
            for (int u = 1; u <= 9; ++u)
                fraction(sorte, 10 * dz + u, d, {PourArrondi(2, 2, 1), PourArrondi(dz - 1, 8), PourArrondi(u - 1, 8)});
        for (int c = 1; c <= 9; ++c)
            for (int dz = 0; dz <= 9; ++dz)
                for (int u = 1; u <= 9; ++u)
                    fraction(sorte, 100 * c + 10 * dz + u, d,
                             {PourArrondi(3, 2, 1), PourArrondi(c - 1, 8), PourArrondi(dz, 9), PourArrondi(u - 1, 8)});
    }

    // Level 2: the eight kinds of quotient, n = multiple × m, without the numerators each
    // kind leaves out.
    struct Sorte {
        int multiple, etendue, depart, denominateur;
        bool (*exclu)(int);
    };
    const Sorte sortes[] = {
        {2, 8, 1, 20, [](int n) { return n % 10 == 0 || n == 4; }},
        {5, 8, 1, 500, [](int n) { return n % 10 == 0; }},
        {3, 8, 1, 0, [](int) { return false; }},
        {1, 49, 1, 50, [](int n) { return n % 5 == 0; }},
        {4, 7, 2, 16, [](int n) { return n % 8 == 0; }},
        {2, 47, 2, 200, [](int n) { return n % 10 == 0; }},
        {1, 18, 1, 5, [](int n) { return n % 5 == 0; }},
        {1, 7, 2, 4, [](int n) { return n % 2 == 0; }},
    };
    for (int k = 0; k < 8; ++k) {
        const Sorte& s = sortes[k];
        for (int m = s.depart; m <= s.depart + s.etendue; ++m) {
            const int n = s.multiple * m;
            if (s.exclu(n)) continue;
            Question q;
            q.r = {PourArrondi(m, s.etendue, s.depart)};
            q.legendes = {{0, En(n)}, {2, En(s.denominateur == 0 ? 2 * n : s.denominateur)}};
            const auto avance = Avancement(5, 10);
            q.etat = [avance, k](Tobrel::Form1& F) {
                avance(F);
                // The kinds come in turn from Precedent2 once the level has begun.
                F.Nb[4].SetTag(u"2°");
                F.Precedent2 = k;
            };
            questions.push_back(std::move(q));
        }
    }

    // Level 3: kind A (11 to 99), B (a digit, or ten times it), C (a hundred times a digit,
    // or a digit and tenths), the even and odd questions apart.
    const auto pourcentage = [&](Texte montre, std::vector<float> r, int bonnes, int demandees, int numero) {
        Question q;
        q.r = std::move(r);
        q.legendes = {{0, std::move(montre)}, {1, u"%"}};
        q.etat = Avancement(bonnes, demandees, numero);
        questions.push_back(std::move(q));
    };
    for (int x = 11; x <= 99; ++x)
        if (x % 10 != 0) pourcentage(En(x), {PourArrondi(x, 88, 11)}, 13, 20, 0);
    for (int c = 2; c <= 9; ++c) {
        pourcentage(En(10 * c), {PourArrondi(c, 7, 2)}, 18, 20, 0);
        pourcentage(En(c), {PourArrondi(c, 7, 2)}, 18, 20, 1);
        pourcentage(En(100 * c), {PourArrondi(c, 7, 2)}, 7, 10, 0);
        for (int j = 1; j <= 9; ++j)
            pourcentage(Ecriture(10 * c + j, 1), {PourArrondi(c, 7, 2), PourArrondi(j, 8, 1)}, 7, 10, 1);
    }
    return questions;
}

// ---- Activity 8: – a + b, – a – b, a – b, a + b with a and b of 1 to 20 ----

std::vector<Question> QuestionsActivite8()
{
    struct Forme {
        float r;
        int signeA, signeB;
        const char16_t* operateur;
    };
    const Forme formes[] = {{0.15f, -1, 1, u"+"}, {0.5f, -1, -1, u"–"}, {0.85f, 1, -1, u"–"}, {0.98f, 1, 1, u"+"}};
    std::vector<Question> questions;
    for (int a = 1; a <= 20; ++a)
        for (int b = 1; b <= 20; ++b)
            for (const Forme& f : formes) {
                if (f.signeA * a + f.signeB * b == 0) continue;
                Question q;
                q.r = {PourPartieEntiere(a - 1, 20), PourPartieEntiere(b - 1, 20), f.r};
                q.legendes = {{0, (f.signeA < 0 ? u"– " : u"") + En(a)}, {1, f.operateur}, {2, En(b)}};
                questions.push_back(std::move(q));
            }
    return questions;
}

// ---- Activity 9: 32 kinds of calculation on three or four whole numbers ----

// Every calculation of every kind, as its correction writes it.
TEST(Balayage, EveryCalculationOfActivity9IsWrittenInWholeNumbers)
{
    std::vector<Texte> fautes;
    for (int k = 0; k <= Tobrel::DerniereSorte; ++k)
        for (int a = 2; a <= 10; ++a)
            for (int b = 2; b <= 10; ++b)
                for (int c = 2; c <= 10; ++c)
                    for (int d = 3; d <= 8; ++d) {
                        const Tobrel::CalculNumerique calcul = Tobrel::CalculDeSorte(k, a, b, c, d);
                        for (const Texte& texte : {calcul.Expression, calcul.PremierCalcul, calcul.SecondCalcul,
                                                   calcul.EtapesCalcul, En(calcul.Resultat)})
                            for (const Texte& nombre : NombresDouteux(texte))
                                fautes.push_back(nombre + u" in " + texte);
                    }
    EXPECT_TRUE(fautes.empty()) << Liste(fautes);
}

// The questions of activity 9 are many (25 200 draws, all in whole numbers): the window
// plays a seeded sample of them.
constexpr std::size_t EchantillonActivite9 = 4000;

std::vector<Question> QuestionsActivite9()
{
    std::vector<Question> questions;
    const auto etat = [](Tobrel::Form1& F) {
        // Numbers up to 10 and every kind, none of them among the last three.
        F.NbBonnes = 9;
        F.BonnesDemandees = 10;
        for (int i = 1; i <= 3; ++i) F.Nb[i].SetTag(u"");
    };
    for (int k = 0; k <= Tobrel::DerniereSorte; ++k)
        for (int a = 2; a <= 10; ++a)
            for (int b = 2; b <= 10; ++b)
                for (int c = 2; c <= 10; ++c) {
                    if (a == b || a == c || b == c) continue;
                    for (int d = 3; d <= 8; ++d) {
                        const bool quatre = Tobrel::AQuatreNombres(k);
                        if (quatre && (d == a || d == b || d == c)) continue;
                        Question q;
                        q.r = {PourArrondi(a - 2, 8), PourArrondi(b - 2, 8), PourArrondi(c - 2, 8),
                               PourArrondi(k, Tobrel::DerniereSorte)};
                        if (quatre) q.r.push_back(PourArrondi(d - 3, 5));
                        q.legendes = {{0, Tobrel::CalculDeSorte(k, a, b, c, d).Expression}};
                        q.etat = etat;
                        questions.push_back(std::move(q));
                        if (!quatre) break;
                    }
                }
    std::mt19937 melange(9);
    std::shuffle(questions.begin(), questions.end(), melange);
    questions.resize(EchantillonActivite9);
    return questions;
}

struct Activite {
    const char* nom;
    int menu;
    std::function<std::vector<Question>()> questions;
    std::vector<float> lancement = {};
    bool exemple = false;
};

// The activity is named in the test's name and its messages.
void PrintTo(const Activite& activite, std::ostream* sortie) { *sortie << activite.nom; }

class Balayage : public testing::TestWithParam<Activite> {};

TEST_P(Balayage, NoNumberThePupilReadsLooksLikeARoundingArtefact)
{
    const std::vector<Question> questions = GetParam().questions();
    const Constat c = Balaye(GetParam().menu, questions, GetParam().lancement, GetParam().exemple);
    EXPECT_EQ(c.questions, static_cast<int>(questions.size()));
    EXPECT_TRUE(c.fautes.empty()) << Liste(c.fautes);
    std::cout << GetParam().nom << ": " << c.questions << " questions, " << c.distinctes.size() << " distinct, "
              << c.fautes.size() << " faults\n";
}

INSTANTIATE_TEST_SUITE_P(ChaqueActivite, Balayage,
                         testing::Values(Activite{"Activite1", 1, QuestionsActivite1},
                                         Activite{"Activite2", 2, [] { return QuestionsDesTables(false); }},
                                         Activite{"Activite3", 3, [] { return QuestionsDesTables(true); }},
                                         Activite{"Activite4", 4, QuestionsActivite4},
                                         Activite{"Activite5", 5, QuestionsActivite5},
                                         Activite{"Activite6", 6, QuestionsActivite6, {0.5f, 0.5f, 0.5f, 0.5f}, true},
                                         Activite{"Activite7", 7, QuestionsActivite7},
                                         Activite{"Activite8", 8, QuestionsActivite8},
                                         Activite{"Activite9", 9, QuestionsActivite9, {0.0f, 0.25f, 0.5f, 0.0f}}),
                         [](const testing::TestParamInfo<Activite>& info) { return std::string(info.param.nom); });

// Whole activities played with seeded draws, from the menu key to the assessment: every
// other question answered right, so that the levels and the kinds that follow the good
// answers come in their own order, the others corrected after the End key.
TEST(Balayage, SeededPlaysOfEveryActivityShowNoRoundingArtefact)
{
    constexpr int Parties = 20;
    for (int menu = 1; menu <= 9; ++menu) {
        for (int partie = 0; partie < Parties; ++partie) {
            SCOPED_TRACE(testing::Message() << "activity " << menu << ", play " << partie);
            toolkit::SeededRandom hasard(100 * menu + partie);
            essai::FenetreActivite fenetre{hasard};
            Tobrel::Form1& F = fenetre.F;
            std::vector<Texte> fautes;
            const auto examine = [&] {
                for (const Texte& texte : TextesLus(F))
                    for (const Texte& nombre : NombresDouteux(texte))
                        fautes.push_back(fenetre.Question() + u"  →  " + nombre + u"  in  " + texte);
            };
            fenetre.Tape(essai::touche::Menu(menu));
            if (F.Nb[5].Caption() == u"Exemple") {
                examine();
                fenetre.Tape(essai::touche::Espace);
            }
            for (int q = 0; q < 200 && !F.Fin.IsShown(); ++q) {
                ASSERT_TRUE(F.ReponseBox.IsShown()) << q;
                examine();
                if (q % 2 == 1) {
                    fenetre.DemandeLeCorrige();
                    examine();
                    fenetre.Continue();
                } else {
                    // The products in line are typed from their units digit.
                    Texte reponse = AfficheReponse(F.AttendueLue);
                    if (menu == 6) std::reverse(reponse.begin(), reponse.end());
                    fenetre.Repond(reponse);
                    if (F.Faux.IsShown()) {
                        examine();
                        fenetre.Continue();
                    }
                }
            }
            fenetre.Attends(5);
            ASSERT_TRUE(F.Fin.IsShown());
            examine();
            EXPECT_TRUE(fautes.empty()) << Liste(fautes);
        }
    }
}

}  // namespace
