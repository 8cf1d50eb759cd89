#pragma once

#include "common/Tirage.h"
#include "toolkit/DrawingBox.h"
#include "toolkit/Form.h"

namespace Tobrel {

// The main window of the suite.
class Form1 : public toolkit::Form {
public:
    Form1(toolkit::Clock& horloge, toolkit::Random& hasard);

    // Sets the window up and makes it as large as the screen.
    void Load();

    float Echelle = 1;
    float TaillePolice = 8.1f;

    toolkit::DrawingBox PictLogo;

private:
    void Redimensionne();
    Tirage tirage_;
};

}  // namespace Tobrel
