// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>

class QApplication;

namespace toolkit {

// The font names the programs ask for, matched to the free fonts installed with them.
void RegisterFontSubstitutions();

// What a program says of itself on its command line.
struct ProgramInfo {
    const char* name;     // "Tobrel5"
    const char* summary;  // one line saying what it is
};

// Answers --help and --version as command-line programs do, on standard output. Returns the
// exit status when the program has nothing more to do, nothing when it should open its window.
std::optional<int> AnswerCommandLine(int argc, char** argv, const ProgramInfo& info);

// The platform's application object, set up as the programs expect: fonts measured at 96
// dots per inch, so that point sizes and twips agree, and the font substitutions. Without a
// display to open windows on, it prints one line saying so and ends the process with status 1.
class Application {
public:
    Application(int& argc, char** argv, const char* programName = "");
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the event loop until the last window closes or the program ends itself.
    int Run();

private:
    std::unique_ptr<QApplication> app_;
};

}  // namespace toolkit
