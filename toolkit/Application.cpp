// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Application.h"

#include <QApplication>
#include <QFont>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/detail/Accessibility.h"
#include "toolkit/detail/FontSet.h"
#include "toolkit/detail/QtBridge.h"
#include "toolkit/detail/Session.h"

#ifndef TOBREL_VERSION
#define TOBREL_VERSION "0"
#endif

namespace toolkit {

namespace {

// While the platform starts, its messages are held: if it cannot start, the user reads one
// clear line instead of the platform's advice; if it can, the messages are passed on.
struct MessagesDuDemarrage {
    QtMessageHandler precedent = nullptr;
    std::vector<std::pair<QtMsgType, std::string>> retenus;
    const char* programme = "";
    QMessageLogContext contexte;
};
MessagesDuDemarrage demarrage;

void RetientOuAbandonne(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s : impossible d'ouvrir une fenêtre : aucun écran n'est disponible (vérifie DISPLAY).\n",
                     demarrage.programme);
        std::fflush(stderr);
        std::_Exit(1);
    }
    demarrage.retenus.emplace_back(type, message.toStdString());
}

// An argument as one printable line: a control character would break the message's line.
std::string OneLine(const char* text)
{
    std::string line(text);
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return line;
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

}  // namespace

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
                         option ? "option inconnue" : "argument en trop", OneLine(argument).c_str(), info.name);
            return 2;
        }
    }
    if (help) {
        std::printf(
            "Usage : %s [--help] [--version]\n%s\n\n"
            "  -h, --help     affiche cette aide\n"
            "      --version  affiche la version\n",
            info.name, info.summary);
        return 0;
    }
    if (version) {
        std::printf("%s %s\n", info.name, TOBREL_VERSION);
        return 0;
    }
    return std::nullopt;
}

Application::Application(int& argc, char** argv, const char* programName)
{
#ifndef _WIN32
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI")) qputenv("QT_FONT_DPI", "96");
#endif
    // On Windows, Qt scales the windows by the display's scale (125 %, 150 %: 120 and 144
    // dots per inch), measuring fonts at 96 dots per inch of the scaled pixels; a forced
    // 96 there would also undo the scale, leaving every control the size it has at 100 %.
    detail::UseFontSet(detail::ProgramFontSet());
    detail::PrepareSession();
    demarrage.programme = programName;
    demarrage.precedent = qInstallMessageHandler(RetientOuAbandonne);
    // Qt reads its own options from the command line it is given: it is given none.
    qtArguments_ = {argc > 0 ? argv[0] : const_cast<char*>(programName), nullptr};
    app_ = std::make_unique<QApplication>(qtArgumentCount_, qtArguments_.data());
    qInstallMessageHandler(demarrage.precedent);
    for (const auto& [type, texte] : std::exchange(demarrage.retenus, {})) {
        if (demarrage.precedent != nullptr) {
            demarrage.precedent(type, demarrage.contexte, QString::fromStdString(texte));
        } else {
            std::fprintf(stderr, "%s\n", texte.c_str());
        }
    }
    if (const std::optional<std::string> raison = WhyNothingCanBeDrawn()) {
        std::fprintf(stderr, "%s : impossible d'ouvrir une fenêtre : %s\n", programName, raison->c_str());
        std::fflush(stderr);
        app_.reset();
        std::exit(1);
    }
    RegisterFontSubstitutions();
    detail::InstallAccessibility();
}

Application::~Application() = default;

int Application::Run() { return QApplication::exec(); }

}  // namespace toolkit
