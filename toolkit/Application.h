// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

class QApplication;

namespace toolkit {

namespace detail {
// An argument as it is named in a message: valid UTF-8 of printable characters as it is,
// every other byte (controls, invalid sequences) and the backslash escaped (\xHH, \\), at
// most `limit` characters or escapes, then "…".
std::string PrintableArgument(const char* argument, std::size_t limit = 60);
}  // namespace detail

// The font names the programs ask for, matched to the free fonts installed with them.
void RegisterFontSubstitutions();

// What a program says of itself on its command line.
struct ProgramInfo {
    const char* name;     // "Tobrel5"
    const char* summary;  // one line saying what it is
};

// Answers --help and --version as command-line programs do, on standard output (status 1,
// with one line on standard error, when the text could not be written); refuses any other
// argument, Qt's own options included, with one line on standard error naming it and status
// 2. Returns the exit status when the program has nothing more to do, nothing when it should
// open its window.
std::optional<int> AnswerCommandLine(int argc, char** argv, const ProgramInfo& info);

// Tests and tools: the offscreen platform, with the screen that `screenConfiguration` describes
// (a Qt offscreen configuration file, or none), unless QT_QPA_PLATFORM already names one.
// Called before the application object exists.
void UseOffscreenPlatformUnlessTold(const char* screenConfiguration = nullptr);

// The platform's application object, set up as the programs expect: fonts measured at 96
// dots per inch, so that point sizes and twips agree, and the font substitutions. Qt is given
// no command-line option (only the program's name); the platform is still chosen through
// QT_QPA_PLATFORM. Without a display to open windows on, or on a screen nothing can be drawn
// on (fewer than 15 bits per pixel), it prints one line saying so and ends the process with
// status 1. Without a session bus it starts none, and a bus that does not answer counts as none,
// with one line saying so (see detail/Session.h).
class Application {
public:
    Application(int& argc, char** argv, const char* programName = "");
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the event loop until the last window closes or the program ends itself.
    int Run();

private:
    int qtArgumentCount_ = 1;
    std::array<char*, 2> qtArguments_{};
    std::unique_ptr<QApplication> app_;
};

}  // namespace toolkit
