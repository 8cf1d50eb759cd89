#pragma once

#include "toolkit/DrawingBox.h"
#include "toolkit/Form.h"

namespace Pivra {

// The window of a drill program.
class Form1 : public toolkit::Form {
public:
    explicit Form1(toolkit::Clock& horloge);

    // Lays the window out for the whole screen.
    void Load();

    toolkit::DrawingBox PictLogo;
};

}  // namespace Pivra
