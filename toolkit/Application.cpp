// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Application.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/detail/Accessibility.h"
#include "toolkit/detail/Platform.h"
#include "toolkit/detail/QtBridge.h"

#ifndef TOBREL_VERSION
#define TOBREL_VERSION "0"
#endif

namespace toolkit {

namespace {

// While the platform starts, its messages are held: if it cannot start, the user reads one
// clear line instead of the platform's advice; if it can, the messages are passed on.
struct StartupMessages {
    QtMessageHandler previous = nullptr;
    std::vector<std::pair<QtMsgType, std::string>> held;
    const char* program = "";
    QMessageLogContext context;
};
StartupMessages startup;

// Qt's application, whose keys the platform sees first, before any event filter, Qt's own
// accessibility bridge among them: a screen reader may have to hear them before the program.
class ProgramApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && event->spontaneous() &&
            detail::Platform::Current().HoldsKey(receiver, *static_cast<QKeyEvent*>(event))) {
            return true;
        }
        return QApplication::notify(receiver, event);
    }
};

void HoldOrGiveUp(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s : impossible d'ouvrir une fenêtre : aucun écran n'est disponible (vérifie DISPLAY).\n",
                     startup.program);
        std::fflush(stderr);
        std::_Exit(1);
    }
    startup.held.emplace_back(type, message.toStdString());
}

// Qt paints a window through an image in the screen's format; on a screen whose format it
// has none for (fewer than 15 bits per pixel: 8-bit palettes, grey levels), every painter
// stays inactive and the controls' painting crashes. Such a screen is refused like no screen.
std::optional<std::string> WhyNothingCanBeDrawn()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return std::string("le système de fenêtres n'annonce aucun écran.");
    if (screen->depth() < 15) {
        return "l'écran n'a que " + std::to_string(screen->depth()) +
               " bits par pixel, il en faut au moins 15 (vérifie la profondeur de l'écran).";
    }
    // A pixmap takes the screen's own format, as a window's picture does.
    if (QPixmap(1, 1).isNull()) return std::string("le format des couleurs de l'écran n'est pas pris en charge.");
    return std::nullopt;
}

// Whether the text given to standard output reached it: a closed output, a full disk or a
// broken pipe must not look like a success.
bool Written(int printed) { return printed >= 0 && std::fflush(stdout) == 0 && std::ferror(stdout) == 0; }

}  // namespace

namespace detail {

namespace {

// Whether a character shows as itself. Not: controls, the characters that only format the
// text (the marks and embeddings that turn its direction, U+061C among them, the soft
// hyphen, the joiners, the byte order mark), surrogates, private and unassigned ones, the
// line and paragraph separators, which would break, hide or reorder the line; nor the other
// characters Unicode lets a text show as nothing (the variation selectors, the Hangul
// fillers, the combining grapheme joiner).
bool Visible(char32_t code)
{
    switch (QChar::category(code)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return false;
    default: break;
    }
    const std::pair<char32_t, char32_t> shownAsNothing[] = {
        {0x034f, 0x034f}, {0x115f, 0x1160}, {0x17b4, 0x17b5}, {0x180b, 0x180f},   {0x3164, 0x3164},
        {0xfe00, 0xfe0f}, {0xffa0, 0xffa0}, {0xe0100, 0xe01ef},
    };
    for (const auto& [first, last] : shownAsNothing)
        if (code >= first && code <= last) return false;
    return true;
}

}  // namespace

std::string PrintableArgument(const char* argument, std::size_t limit)
{
    static const char digits[] = "0123456789ABCDEF";
    const auto* bytes = reinterpret_cast<const unsigned char*>(argument);
    const std::size_t size = std::strlen(argument);
    std::string line;
    std::size_t shown = 0;
    std::size_t i = 0;
    while (i < size) {
        if (shown == limit) return line + "…";
        // The length of a well-formed UTF-8 sequence of a printable character starting here,
        // or 0: control characters (C0, DEL, C1), overlong forms, surrogates and bytes that
        // start nothing are written as \xHH, so that the line stays one valid line.
        std::size_t length = 0;
        const unsigned char b = bytes[i];
        if (b >= 0x20 && b < 0x7f) {
            length = 1;
        } else if (b >= 0xc2 && b <= 0xf4) {
            const std::size_t need = b < 0xe0 ? 2 : b < 0xf0 ? 3 : 4;
            std::uint32_t code = b & (need == 2 ? 0x1f : need == 3 ? 0x0f : 0x07);
            std::size_t k = 1;
            for (; k < need && i + k < size && (bytes[i + k] & 0xc0) == 0x80; ++k)
                code = code << 6 | (bytes[i + k] & 0x3f);
            const std::uint32_t least = need == 2 ? 0x80 : need == 3 ? 0x800 : 0x10000;
            if (k == need && code >= least && code <= 0x10ffff && Visible(code)) length = need;
        }
        if (length == 0) {
            line += "\\x";
            line += digits[b >> 4];
            line += digits[b & 15];
            ++i;
        } else if (b == '\\') {
            line += "\\\\";
            ++i;
        } else {
            line.append(argument + i, length);
            i += length;
        }
        ++shown;
    }
    return line;
}

}  // namespace detail

void RegisterFontSubstitutions()
{
    for (const detail::FontSubstitution& s : detail::FontSubstitutions())
        QFont::insertSubstitution(detail::ToQString(s.asked), detail::ToQString(s.installed));
}

std::optional<int> AnswerCommandLine(int argc, char** argv, const ProgramInfo& info)
{
    bool help = false;
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0) {
            help = true;
        } else if (std::strcmp(argument, "--version") == 0) {
            version = true;
        } else {
            // Nothing else reaches the program, Qt's own options (-reverse, -platform, ...)
            // included: the platform is chosen through QT_QPA_PLATFORM.
            const bool option = argument[0] == '-' && argument[1] != '\0';
            std::fprintf(stderr, "%s : %s « %s » (%s --help donne la liste des options)\n", info.name,
                         option ? "option inconnue" : "argument en trop", detail::PrintableArgument(argument).c_str(),
                         info.name);
            return 2;
        }
    }
    if (help || version) {
        const int printed = help ? std::printf(
                                       "Usage : %s [--help] [--version]\n%s\n\n"
                                       "  -h, --help     affiche cette aide\n"
                                       "      --version  affiche la version\n",
                                       info.name, info.summary)
                                 : std::printf("%s %s\n", info.name, TOBREL_VERSION);
        if (Written(printed)) return 0;
        std::fprintf(stderr, "%s : impossible d'écrire %s sur la sortie standard.\n", info.name,
                     help ? "l'aide" : "la version");
        return 1;
    }
    return std::nullopt;
}

Application::Application(int& argc, char** argv, const char* programName)
{
    if (const std::optional<std::string> note = detail::Platform::PrepareBeforeApplication()) {
        std::fprintf(stderr, "%s : %s\n", programName, note->c_str());
        std::fflush(stderr);
    }
    startup.program = programName;
    startup.previous = qInstallMessageHandler(HoldOrGiveUp);
    // Qt reads its own options from the command line it is given: it is given none.
    qtArguments_ = {argc > 0 ? argv[0] : const_cast<char*>(programName), nullptr};
    app_ = std::make_unique<ProgramApplication>(qtArgumentCount_, qtArguments_.data());
    qInstallMessageHandler(startup.previous);
    for (const auto& [type, text] : std::exchange(startup.held, {})) {
        if (startup.previous != nullptr) {
            startup.previous(type, startup.context, QString::fromStdString(text));
        } else {
            std::fprintf(stderr, "%s\n", text.c_str());
        }
    }
    if (const std::optional<std::string> reason = WhyNothingCanBeDrawn()) {
        std::fprintf(stderr, "%s : impossible d'ouvrir une fenêtre : %s\n", programName, reason->c_str());
        std::fflush(stderr);
        app_.reset();
        std::exit(1);
    }
    RegisterFontSubstitutions();
    detail::InstallAccessibility();
}

Application::~Application() = default;

void UseOffscreenPlatformUnlessTold(const char* screenConfiguration)
{
    detail::UseOffscreenPlatformUnlessTold(screenConfiguration);
}

int Application::Run() { return QApplication::exec(); }

}  // namespace toolkit
