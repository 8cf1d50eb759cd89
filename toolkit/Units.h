// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace toolkit {

// Every length the programs use is in twips; the screen has 15 twips per logical pixel.
inline constexpr float TwipsPerPixel = 15.0f;

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Font {
    std::u16string name = u"Arial";
    float size = 8.25f;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const Font&, const Font&) = default;
};

enum class Alignment { Left, Right, Center };

enum class PenStyle { Solid, Dotted };

enum class WindowState { Normal, Minimized, Maximized };

}  // namespace toolkit
