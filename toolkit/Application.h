#pragma once

#include <memory>

class QApplication;

namespace toolkit {

// The font names the programs ask for, matched to the free fonts installed with them.
void RegisterFontSubstitutions();

// The platform's application object, set up as the programs expect: fonts measured at 96
// dots per inch, so that point sizes and twips agree, and the font substitutions.
class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the event loop until the last window closes or the program ends itself.
    int Run();

private:
    std::unique_ptr<QApplication> app_;
};

}  // namespace toolkit
