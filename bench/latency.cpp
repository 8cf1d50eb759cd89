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

using SteadyClock = std::chrono::steady_clock;

// Tells when the X server has received pixels for a window, once the program has painted.
class FrameWatch final : public QObject {
public:
    explicit FrameWatch(QWidget& window) : window_(window)
    {
        x_ = xcb_connect(nullptr, nullptr);
        const xcb_query_extension_reply_t* ext = xcb_get_extension_data(x_, &xcb_damage_id);
        if (xcb_connection_has_error(x_) || ext == nullptr || !ext->present) {
            std::fprintf(stderr, "the X server has no DAMAGE extension\n");
            std::exit(2);
        }
        firstEvent_ = ext->first_event;
        std::free(xcb_damage_query_version_reply(x_, xcb_damage_query_version(x_, 1, 1), nullptr));
        damage_ = xcb_generate_id(x_);
        xcb_damage_create(x_, damage_, static_cast<xcb_window_t>(window.winId()), XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(x_);
        notifier_ = new QSocketNotifier(xcb_get_file_descriptor(x_), QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &FrameWatch::Read);
        qApp->installEventFilter(this);
    }
    ~FrameWatch() override
    {
        qApp->removeEventFilter(this);
        delete notifier_;
        xcb_disconnect(x_);
    }

    void Arm()
    {
        Read();
        painted_ = false;
        waiting_ = true;
        start_ = SteadyClock::now();
    }
    bool Waiting() const { return waiting_; }
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(end_ - start_).count(); }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Damage the server makes on its own (a resize keeps the old pixels) is not a frame.
        if (waiting_ && event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(object);
            if (widget != nullptr && widget->window() == &window_) painted_ = true;
        }
        return false;
    }

private:
    void Read()
    {
        while (xcb_generic_event_t* e = xcb_poll_for_event(x_)) {
            if ((e->response_type & 0x7f) == firstEvent_ + XCB_DAMAGE_NOTIFY) {
                xcb_damage_subtract(x_, damage_, XCB_NONE, XCB_NONE);
                xcb_flush(x_);
                if (waiting_ && painted_) {
                    end_ = SteadyClock::now();
                    waiting_ = false;
                }
            }
            std::free(e);
        }
    }

    QWidget& window_;
    xcb_connection_t* x_ = nullptr;
    xcb_damage_damage_t damage_ = 0;
    uint8_t firstEvent_ = 0;
    QSocketNotifier* notifier_ = nullptr;
    bool waiting_ = false;
    bool painted_ = false;
    SteadyClock::time_point start_, end_;
};

// Lets the event loop run, asleep between events, until the condition holds.
template <class Condition>
bool WaitUntil(Condition condition, int ms)
{
    QDeadlineTimer deadline(ms);
    QTimer wakeUp;
    wakeUp.start(5);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

struct Measures {
    std::map<std::string, std::vector<double>> byKind;
    std::vector<std::string> order;
    void Add(const std::string& kind, double ms)
    {
        if (!byKind.contains(kind)) order.push_back(kind);
        byKind[kind].push_back(ms);
    }
};

// The name padded to a column of `width` characters, however many bytes its accents take.
std::string Column(const std::string& name, std::size_t width)
{
    const auto characters = static_cast<std::size_t>(
        std::count_if(name.begin(), name.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
    return name + std::string(width > characters ? width - characters : 0, ' ');
}

double Rank(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(std::max(1.0, std::ceil(q * static_cast<double>(v.size())))) - 1;
    return v[std::min(i, v.size() - 1)];
}

// One key stroke, down then up, and the time to its frame; a negative time when none came
// within a second.
double Stroke(QWidget& window, FrameWatch& watch, Qt::Key key, const QString& text = {})
{
    QWindow* w = window.windowHandle();
    watch.Arm();
    QTest::sendKeyEvent(QTest::Press, w, key, text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, w, key, text, Qt::NoModifier);
    if (!WaitUntil([&] { return !watch.Waiting(); }, 1000)) return -1;
    return watch.Milliseconds();
}

QString TextOf(Qt::Key key)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return QString(QChar(u'0' + (key - Qt::Key_0)));
    return {};
}

// The bare line edit, as large as the programs' windows so that a frame of either brings
// the same number of pixels to the screen: a digit, its frame, again; cleared now and then.
std::vector<double> Yardstick(int keys)
{
    QLineEdit edit;
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    edit.resize(screen.width(), screen.height() - 1);
    edit.show();
    if (!QTest::qWaitForWindowExposed(&edit)) return {};
    edit.setFocus();
    FrameWatch watch(edit);
    std::vector<double> v;
    for (int i = 0; i < keys; ++i) {
        if (i % 10 == 9) edit.clear();
        const double ms = Stroke(edit, watch, Qt::Key_5, QStringLiteral("5"));
        if (ms >= 0) v.push_back(ms);
    }
    return v;
}

enum class State { Busy, Menu, Example, Question, Feedback, Assessment };

State StateOf(Tobrel::Form1& F)
{
    if (F.IsWaiting()) return State::Busy;
    if (F.Fin.IsShown() && F.Label2.IsShown()) return State::Assessment;
    // The worked example opening an activity hides the question's wording, as the menu does.
    if (F.Nb[5].IsShown() && F.Nb[5].Caption() == u"Exemple") return State::Example;
    if (F.Menu.IsShown() && !F.LblEnonceQuestion.IsShown()) return State::Menu;
    if (F.ReponseBox.IsShown() && F.ReponseBox.IsEnabled()) return State::Question;
    if (F.Vu.IsShown() && F.Label2.IsShown()) return State::Feedback;
    return State::Busy;
}

State Settled(Tobrel::Form1& F)
{
    WaitUntil([&] { return StateOf(F) != State::Busy; }, 10000);
    return StateOf(F);
}

std::pair<Qt::Key, QString> KeyFor(char16_t c)
{
    if (c >= u'0' && c <= u'9') return {static_cast<Qt::Key>(Qt::Key_0 + (c - u'0')), QString(QChar(c))};
    if (c == u',' || c == u'.') return {Qt::Key_Comma, QStringLiteral(",")};
    if (c == u'–' || c == u'-') return {Qt::Key_Minus, QStringLiteral("-")};
    if (c == u'(') return {Qt::Key_ParenLeft, QStringLiteral("(")};
    if (c == u')') return {Qt::Key_ParenRight, QStringLiteral(")")};
    return {Qt::Key_unknown, {}};
}

// False when the play lost its way: an activity that did not come back to the menu.
bool PlayActivities(Tobrel::Form1& F, QWidget& window, FrameWatch& watch, Measures& m, int cycles)
{
    for (int a = 0; a < 9; ++a) {
        if (Settled(F) != State::Menu) {
            std::fprintf(stderr, "activity %d did not come back to the menu\n", a);
            return false;
        }
        const auto digit = static_cast<Qt::Key>(Qt::Key_1 + a);
        const double menu = Stroke(window, watch, digit, TextOf(digit));
        // A digit whose activity is not registered leaves the menu as it was.
        if (F.Menu.IsShown()) continue;
        if (menu >= 0) m.Add("digit on the menu", menu);
        const std::string correction = "Enter, correction (activity " + std::to_string(a + 1) + ")";
        for (int c = 0; c < 2 * cycles;) {
            switch (Settled(F)) {
            case State::Example: {
                const double ms = Stroke(window, watch, Qt::Key_Space, QStringLiteral(" "));
                if (ms >= 0) m.Add("space, end of the example", ms);
                break;
            }
            case State::Feedback: {
                const double ms = Stroke(window, watch, Qt::Key_Space, QStringLiteral(" "));
                if (ms >= 0) m.Add("space, next question", ms);
                break;
            }
            case State::Assessment:
                Stroke(window, watch, Qt::Key_R, QStringLiteral("r"));
                if (Settled(F) == State::Menu) {
                    const double ms = Stroke(window, watch, digit, TextOf(digit));
                    if (ms >= 0) m.Add("digit on the menu", ms);
                }
                break;
            case State::Question: {
                // Every other question is answered wrong, the others right, as the answer is
                // read; an answer with no key to type it is given up with End, since Return on
                // an empty answer paints nothing.
                const std::u16string answer = c % 2 == 0 ? u"9" : F.AttendueLue;
                bool typed = false;
                for (char16_t ch : answer) {
                    const auto [key, text] = KeyFor(ch);
                    if (key == Qt::Key_unknown) continue;
                    const double ms = Stroke(window, watch, key, text);
                    if (ms >= 0 && ch >= u'0' && ch <= u'9') m.Add("digit typed", ms);
                    typed = true;
                }
                const double ms = typed ? Stroke(window, watch, Qt::Key_Return, QStringLiteral("\r"))
                                        : Stroke(window, watch, Qt::Key_End);
                if (ms >= 0) {
                    if (F.Faux.IsShown()) {
                        m.Add(correction, ms);
                    } else if (F.Fin.IsShown()) {
                        m.Add("Enter, assessment", ms);
                    } else {
                        m.Add("Enter, praise", ms);
                    }
                }
                ++c;
                break;
            }
            case State::Menu:
            case State::Busy: c = 2 * cycles; break;
            }
        }
        // Back to the menu: Escape leaves a question; an example or a correction goes on to
        // the next question first, with space.
        for (int attempt = 0; attempt < 4 && Settled(F) != State::Menu; ++attempt) {
            const State e = StateOf(F);
            if (e == State::Example || e == State::Feedback) {
                Stroke(window, watch, Qt::Key_Space, QStringLiteral(" "));
            } else {
                Stroke(window, watch, Qt::Key_Escape);
            }
        }
    }
    return Settled(F) == State::Menu;
}

// The pupil drags the window's corner: each step is a size the window has not had yet, as
// the window system sends them in while the mouse moves; then back to where it was.
void Resize(QWidget& window, FrameWatch& watch, Measures& m, int times)
{
    const QSize large = window.size();
    for (int i = 0; i < times; ++i) {
        const int step = i < (times + 1) / 2 ? i + 1 : times - 1 - i;
        watch.Arm();
        window.windowHandle()->resize(large - QSize(4, 3) * step);
        if (WaitUntil([&] { return !watch.Waiting(); }, 2000)) m.Add("resize", watch.Milliseconds());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // A wrong answer's correction holds the next question for four seconds: three cycles of
    // each of the nine activities take about two minutes and a half.
    int cycles = 3;
    int keys = 300;
    int resizes = 60;
    std::string csv;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--cycles") == 0) cycles = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--keys") == 0) keys = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--resizes") == 0) resizes = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--csv") == 0) csv = argv[i + 1];
    }
    toolkit::Application app(argc, argv);
    // A blinking caret would paint frames of its own between the keys.
    QApplication::setCursorFlashTime(0);

    // Half of the yardstick's keys before the window, half after it: a machine that grows busier
    // or quieter in the meantime weighs on both sides alike.
    std::vector<double> yardstick = Yardstick(keys - keys / 2);
    if (yardstick.empty()) {
        std::fprintf(stderr, "the line edit painted no frame\n");
        return 1;
    }

    toolkit::SystemClock clock;
    toolkit::SeededRandom random(clock.Now());
    Tobrel::Form1 F(clock, random);
    Tobrel::MonteFenetre(F);
    F.Load();
    F.Show();
    QWidget& window = *F.Surface().Widget();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    FrameWatch watch(window);
    Measures m;
    if (!PlayActivities(F, window, watch, m, cycles)) return 1;
    Resize(window, watch, m, resizes);
    F.Surface().Widget()->hide();
    const std::vector<double> after = Yardstick(keys / 2);
    yardstick.insert(yardstick.end(), after.begin(), after.end());
    const double yardstickMedian = Rank(yardstick, 0.5);
    const double yardstickP99 = Rank(yardstick, 0.99);

    // The goal: the 99th percentile at most 3 times the line edit's, and within a 60 Hz frame.
    constexpr double OneFrame = 1000.0 / 60;
    std::FILE* out = csv.empty() ? nullptr : std::fopen(csv.c_str(), "w");
    if (out) std::fprintf(out, "kind,n,median_ms,p99_ms,yardstick_p99_ms,ratio,goal_met\n");
    std::printf("%-40s %5s %9s %9s %12s %8s\n", "key", "n", "median", "p99", "QLineEdit p99", "ratio");
    std::printf("%-40s %5zu %7.2fms %7.2fms %10.2fms %7.2fx\n", "QLineEdit, digit (yardstick)", yardstick.size(),
                yardstickMedian, yardstickP99, yardstickP99, 1.0);
    for (const std::string& kind : m.order) {
        const std::vector<double>& v = m.byKind[kind];
        const double p99 = Rank(v, 0.99);
        const bool ok = p99 <= 3 * yardstickP99 && p99 <= OneFrame;
        std::printf("%s %5zu %7.2fms %7.2fms %10.2fms %7.2fx %s\n", Column(kind, 40).c_str(), v.size(), Rank(v, 0.5),
                    p99, yardstickP99, p99 / yardstickP99, ok ? "" : "OVER");
        if (out)
            std::fprintf(out, "\"%s\",%zu,%.3f,%.3f,%.3f,%.3f,%s\n", kind.c_str(), v.size(), Rank(v, 0.5), p99,
                         yardstickP99, p99 / yardstickP99, ok ? "yes" : "no");
    }
    if (out) std::fclose(out);
    return 0;
}
