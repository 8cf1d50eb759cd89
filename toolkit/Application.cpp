// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Application.h"

#include <QApplication>
#include <QFont>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/detail/Accessibility.h"
#include "toolkit/detail/FontSet.h"
#include "toolkit/detail/QtBridge.h"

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

}  // namespace

void RegisterFontSubstitutions()
{
    for (const detail::FontSubstitution& s : detail::FontSubstitutions())
        QFont::insertSubstitution(detail::ToQString(s.asked), detail::ToQString(s.installed));
}

std::optional<int> AnswerCommandLine(int argc, char** argv, const ProgramInfo& info)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf(
                "Usage : %s [--help] [--version]\n%s\n\n"
                "  -h, --help     affiche cette aide\n"
                "      --version  affiche la version\n",
                info.name, info.summary);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s %s\n", info.name, TOBREL_VERSION);
            return 0;
        }
    }
    return std::nullopt;
}

Application::Application(int& argc, char** argv, const char* programName)
{
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI")) qputenv("QT_FONT_DPI", "96");
    detail::UseFontSet(detail::ProgramFontSet());
    demarrage.programme = programName;
    demarrage.precedent = qInstallMessageHandler(RetientOuAbandonne);
    app_ = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(demarrage.precedent);
    for (const auto& [type, texte] : std::exchange(demarrage.retenus, {})) {
        if (demarrage.precedent != nullptr) {
            demarrage.precedent(type, demarrage.contexte, QString::fromStdString(texte));
        } else {
            std::fprintf(stderr, "%s\n", texte.c_str());
        }
    }
    RegisterFontSubstitutions();
    detail::InstallAccessibility();
}

Application::~Application() = default;

int Application::Run() { return QApplication::exec(); }

}  // namespace toolkit
