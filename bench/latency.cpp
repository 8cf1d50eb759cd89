// SPDX-License-Identifier: GPL-3.0-or-later
// Latency from a key to its painted frame, in one process, with the real main window on the X
// server and the system clock, against a bare QLineEdit that receives a digit and repaints.
//   bench_latency [--cycles N] [--keys N] [--resizes N] [--csv FILE]
// A goal out of reach is printed as OVER; the exit status tells only whether the run worked.
//
// A key goes in as the window system hands it over (through QWindowSystemInterface, as
// QTest does for a window); the frame is the first damage the X server reports on the
// window after the program has painted for that key. Every activity the main window has
// registered is played: digits, Return giving the praise or a worked correction, space to the
// next question, the digit of the menu that starts it; then resizes of the window, made from
// outside the program as the pupil's window manager would make them.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QScreen>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "activities/Catalogue.h"
#include "shell/Form1.h"
#include "toolkit/Application.h"
#include "toolkit/Clock.h"
#include "toolkit/Random.h"

namespace {

using Horloge = std::chrono::steady_clock;

// Tells when the X server has received pixels for a window, once the program has painted.
class Temoin final : public QObject {
public:
    explicit Temoin(QWidget& fenetre) : fenetre_(fenetre)
    {
        x_ = xcb_connect(nullptr, nullptr);
        const xcb_query_extension_reply_t* ext = xcb_get_extension_data(x_, &xcb_damage_id);
        if (xcb_connection_has_error(x_) || ext == nullptr || !ext->present) {
            std::fprintf(stderr, "the X server has no DAMAGE extension\n");
            std::exit(2);
        }
        premierEvenement_ = ext->first_event;
        std::free(xcb_damage_query_version_reply(x_, xcb_damage_query_version(x_, 1, 1), nullptr));
        degat_ = xcb_generate_id(x_);
        xcb_damage_create(x_, degat_, static_cast<xcb_window_t>(fenetre.winId()), XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(x_);
        notifier_ = new QSocketNotifier(xcb_get_file_descriptor(x_), QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &Temoin::Lit);
        qApp->installEventFilter(this);
    }
    ~Temoin() override
    {
        qApp->removeEventFilter(this);
        delete notifier_;
        xcb_disconnect(x_);
    }

    void Arme()
    {
        Lit();
        peint_ = false;
        attendu_ = true;
        debut_ = Horloge::now();
    }
    bool Attend() const { return attendu_; }
    double Millisecondes() const { return std::chrono::duration<double, std::milli>(fin_ - debut_).count(); }

    bool eventFilter(QObject* objet, QEvent* event) override
    {
        // Damage the server makes on its own (a resize keeps the old pixels) is not a frame.
        if (attendu_ && event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(objet);
            if (widget != nullptr && widget->window() == &fenetre_) peint_ = true;
        }
        return false;
    }

private:
    void Lit()
    {
        while (xcb_generic_event_t* e = xcb_poll_for_event(x_)) {
            if ((e->response_type & 0x7f) == premierEvenement_ + XCB_DAMAGE_NOTIFY) {
                xcb_damage_subtract(x_, degat_, XCB_NONE, XCB_NONE);
                xcb_flush(x_);
                if (attendu_ && peint_) {
                    fin_ = Horloge::now();
                    attendu_ = false;
                }
            }
            std::free(e);
        }
    }

    QWidget& fenetre_;
    xcb_connection_t* x_ = nullptr;
    xcb_damage_damage_t degat_ = 0;
    uint8_t premierEvenement_ = 0;
    QSocketNotifier* notifier_ = nullptr;
    bool attendu_ = false;
    bool peint_ = false;
    Horloge::time_point debut_, fin_;
};

// Lets the event loop run, asleep between events, until the condition holds.
template <class Condition>
bool Patiente(Condition condition, int ms)
{
    QDeadlineTimer limite(ms);
    QTimer reveil;
    reveil.start(5);
    while (!condition()) {
        if (limite.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

struct Mesures {
    std::map<std::string, std::vector<double>> parGenre;
    std::vector<std::string> ordre;
    void Ajoute(const std::string& genre, double ms)
    {
        if (!parGenre.contains(genre)) ordre.push_back(genre);
        parGenre[genre].push_back(ms);
    }
};

// The name padded to a column of `largeur` characters, however many bytes its accents take.
std::string Colonne(const std::string& nom, std::size_t largeur)
{
    const auto caracteres = static_cast<std::size_t>(
        std::count_if(nom.begin(), nom.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
    return nom + std::string(largeur > caracteres ? largeur - caracteres : 0, ' ');
}

double Rang(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(std::max(1.0, std::ceil(q * static_cast<double>(v.size())))) - 1;
    return v[std::min(i, v.size() - 1)];
}

// One key stroke, down then up, and the time to its frame; a negative time when none came
// within a second.
double Frappe(QWidget& fenetre, Temoin& temoin, Qt::Key touche, const QString& texte = {})
{
    QWindow* w = fenetre.windowHandle();
    temoin.Arme();
    QTest::sendKeyEvent(QTest::Press, w, touche, texte, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, w, touche, texte, Qt::NoModifier);
    if (!Patiente([&] { return !temoin.Attend(); }, 1000)) return -1;
    return temoin.Millisecondes();
}

QString Texte(Qt::Key touche)
{
    if (touche >= Qt::Key_0 && touche <= Qt::Key_9) return QString(QChar(u'0' + (touche - Qt::Key_0)));
    return {};
}

// The bare line edit, as large as the programs' windows so that a frame of either brings
// the same number of pixels to the screen: a digit, its frame, again; cleared now and then.
std::vector<double> Etalon(int frappes)
{
    QLineEdit ligne;
    const QSize ecran = QGuiApplication::primaryScreen()->geometry().size();
    ligne.resize(ecran.width(), ecran.height() - 1);
    ligne.show();
    if (!QTest::qWaitForWindowExposed(&ligne)) return {};
    ligne.setFocus();
    Temoin temoin(ligne);
    std::vector<double> v;
    for (int i = 0; i < frappes; ++i) {
        if (i % 10 == 9) ligne.clear();
        const double ms = Frappe(ligne, temoin, Qt::Key_5, QStringLiteral("5"));
        if (ms >= 0) v.push_back(ms);
    }
    return v;
}

enum class Etat { Attente, Menu, Exemple, Question, Suite, Bilan };

Etat Lit(Tobrel::Form1& F)
{
    if (F.IsWaiting()) return Etat::Attente;
    if (F.Fin.IsShown() && F.Label2.IsShown()) return Etat::Bilan;
    // The worked example opening an activity hides the question's wording, as the menu does.
    if (F.Nb[5].IsShown() && F.Nb[5].Caption() == u"Exemple") return Etat::Exemple;
    if (F.Menu.IsShown() && !F.LblEnonceQuestion.IsShown()) return Etat::Menu;
    if (F.ReponseBox.IsShown() && F.ReponseBox.IsEnabled()) return Etat::Question;
    if (F.Vu.IsShown() && F.Label2.IsShown()) return Etat::Suite;
    return Etat::Attente;
}

Etat Stable(Tobrel::Form1& F)
{
    Patiente([&] { return Lit(F) != Etat::Attente; }, 10000);
    return Lit(F);
}

std::pair<Qt::Key, QString> ToucheDe(char16_t c)
{
    if (c >= u'0' && c <= u'9') return {static_cast<Qt::Key>(Qt::Key_0 + (c - u'0')), QString(QChar(c))};
    if (c == u',' || c == u'.') return {Qt::Key_Comma, QStringLiteral(",")};
    if (c == u'–' || c == u'-') return {Qt::Key_Minus, QStringLiteral("-")};
    if (c == u'(') return {Qt::Key_ParenLeft, QStringLiteral("(")};
    if (c == u')') return {Qt::Key_ParenRight, QStringLiteral(")")};
    return {Qt::Key_unknown, {}};
}

// False when the play lost its way: an activity that did not come back to the menu.
bool JoueActivites(Tobrel::Form1& F, QWidget& fenetre, Temoin& temoin, Mesures& m, int cycles)
{
    for (int a = 0; a < 9; ++a) {
        if (Stable(F) != Etat::Menu) {
            std::fprintf(stderr, "activity %d did not come back to the menu\n", a);
            return false;
        }
        const auto chiffre = static_cast<Qt::Key>(Qt::Key_1 + a);
        const double menu = Frappe(fenetre, temoin, chiffre, Texte(chiffre));
        // A digit whose activity is not registered leaves the menu as it was.
        if (F.Menu.IsShown()) continue;
        if (menu >= 0) m.Ajoute("digit on the menu", menu);
        const std::string correction = "Enter, correction (activity " + std::to_string(a + 1) + ")";
        for (int c = 0; c < 2 * cycles;) {
            switch (Stable(F)) {
            case Etat::Exemple: {
                const double ms = Frappe(fenetre, temoin, Qt::Key_Space, QStringLiteral(" "));
                if (ms >= 0) m.Ajoute("space, end of the example", ms);
                break;
            }
            case Etat::Suite: {
                const double ms = Frappe(fenetre, temoin, Qt::Key_Space, QStringLiteral(" "));
                if (ms >= 0) m.Ajoute("space, next question", ms);
                break;
            }
            case Etat::Bilan:
                Frappe(fenetre, temoin, Qt::Key_R, QStringLiteral("r"));
                if (Stable(F) == Etat::Menu) {
                    const double ms = Frappe(fenetre, temoin, chiffre, Texte(chiffre));
                    if (ms >= 0) m.Ajoute("digit on the menu", ms);
                }
                break;
            case Etat::Question: {
                // Every other question is answered wrong, the others right, as the answer is
                // read; an answer with no key to type it is given up with End, since Return on
                // an empty answer paints nothing.
                const std::u16string reponse = c % 2 == 0 ? u"9" : F.AttendueLue;
                bool tape = false;
                for (char16_t ch : reponse) {
                    const auto [touche, texte] = ToucheDe(ch);
                    if (touche == Qt::Key_unknown) continue;
                    const double ms = Frappe(fenetre, temoin, touche, texte);
                    if (ms >= 0 && ch >= u'0' && ch <= u'9') m.Ajoute("digit typed", ms);
                    tape = true;
                }
                const double ms = tape ? Frappe(fenetre, temoin, Qt::Key_Return, QStringLiteral("\r"))
                                       : Frappe(fenetre, temoin, Qt::Key_End);
                if (ms >= 0) {
                    if (F.Faux.IsShown()) {
                        m.Ajoute(correction, ms);
                    } else if (F.Fin.IsShown()) {
                        m.Ajoute("Enter, assessment", ms);
                    } else {
                        m.Ajoute("Enter, praise", ms);
                    }
                }
                ++c;
                break;
            }
            case Etat::Menu:
            case Etat::Attente: c = 2 * cycles; break;
            }
        }
        // Back to the menu: Escape leaves a question; an example or a correction goes on to
        // the next question first, with space.
        for (int essai = 0; essai < 4 && Stable(F) != Etat::Menu; ++essai) {
            const Etat e = Lit(F);
            if (e == Etat::Exemple || e == Etat::Suite) {
                Frappe(fenetre, temoin, Qt::Key_Space, QStringLiteral(" "));
            } else {
                Frappe(fenetre, temoin, Qt::Key_Escape);
            }
        }
    }
    return Stable(F) == Etat::Menu;
}

// The pupil drags the window's corner: each step is a size the window has not had yet, as
// the window system sends them in while the mouse moves; then back to where it was.
void Redimensionne(QWidget& fenetre, Temoin& temoin, Mesures& m, int fois)
{
    const QSize grande = fenetre.size();
    for (int i = 0; i < fois; ++i) {
        const int pas = i < (fois + 1) / 2 ? i + 1 : fois - 1 - i;
        temoin.Arme();
        fenetre.windowHandle()->resize(grande - QSize(4, 3) * pas);
        if (Patiente([&] { return !temoin.Attend(); }, 2000)) m.Ajoute("resize", temoin.Millisecondes());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // A wrong answer's correction holds the next question for four seconds: three cycles of
    // each of the nine activities take about two minutes and a half.
    int cycles = 3;
    int frappes = 300;
    int redimensionnements = 60;
    std::string csv;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--cycles") == 0) cycles = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--keys") == 0) frappes = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--resizes") == 0) redimensionnements = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--csv") == 0) csv = argv[i + 1];
    }
    toolkit::Application app(argc, argv);
    // A blinking caret would paint frames of its own between the keys.
    QApplication::setCursorFlashTime(0);

    // Half of the yardstick's keys before the window, half after it: a machine that grows busier
    // or quieter in the meantime weighs on both sides alike.
    std::vector<double> etalon = Etalon(frappes - frappes / 2);
    if (etalon.empty()) {
        std::fprintf(stderr, "the line edit painted no frame\n");
        return 1;
    }

    toolkit::SystemClock horloge;
    toolkit::SeededRandom hasard(horloge.Now());
    Tobrel::Form1 F(horloge, hasard);
    Tobrel::MonteFenetre(F);
    F.Load();
    F.Show();
    QWidget& fenetre = *F.Surface().Widget();
    if (!QTest::qWaitForWindowExposed(&fenetre)) return 1;
    Temoin temoin(fenetre);
    Mesures m;
    if (!JoueActivites(F, fenetre, temoin, m, cycles)) return 1;
    Redimensionne(fenetre, temoin, m, redimensionnements);
    F.Surface().Widget()->hide();
    const std::vector<double> apres = Etalon(frappes / 2);
    etalon.insert(etalon.end(), apres.begin(), apres.end());
    const double etalonMedian = Rang(etalon, 0.5);
    const double etalonP99 = Rang(etalon, 0.99);

    // The goal: the 99th percentile at most 3 times the line edit's, and within a 60 Hz frame.
    constexpr double UneImage = 1000.0 / 60;
    std::FILE* sortie = csv.empty() ? nullptr : std::fopen(csv.c_str(), "w");
    if (sortie) std::fprintf(sortie, "kind,n,median_ms,p99_ms,yardstick_p99_ms,ratio,goal_met\n");
    std::printf("%-40s %5s %9s %9s %12s %8s\n", "key", "n", "median", "p99", "QLineEdit p99", "ratio");
    std::printf("%-40s %5zu %7.2fms %7.2fms %10.2fms %7.2fx\n", "QLineEdit, digit (yardstick)", etalon.size(),
                etalonMedian, etalonP99, etalonP99, 1.0);
    for (const std::string& genre : m.ordre) {
        const std::vector<double>& v = m.parGenre[genre];
        const double p99 = Rang(v, 0.99);
        const bool ok = p99 <= 3 * etalonP99 && p99 <= UneImage;
        std::printf("%s %5zu %7.2fms %7.2fms %10.2fms %7.2fx %s\n", Colonne(genre, 40).c_str(), v.size(), Rang(v, 0.5),
                    p99, etalonP99, p99 / etalonP99, ok ? "" : "OVER");
        if (sortie)
            std::fprintf(sortie, "\"%s\",%zu,%.3f,%.3f,%.3f,%.3f,%s\n", genre.c_str(), v.size(), Rang(v, 0.5), p99,
                         etalonP99, p99 / etalonP99, ok ? "yes" : "no");
    }
    if (sortie) std::fclose(sortie);
    return 0;
}
