// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Control.h"

namespace toolkit {

// A rounded rectangle drawn under the other controls: a border of some width, and a
// filling or none.
class RoundedShape final : public Control {
public:
    explicit RoundedShape(Container& parent);

    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int pixels);
    Rgb BorderColor() const { return borderColour_; }
    void SetBorderColor(Rgb colour);
    bool IsFilled() const { return filled_; }
    // The filling uses the back colour.
    void SetFilled(bool on);

private:
    int borderWidth_ = 1;
    Rgb borderColour_{0, 0, 0};
    bool filled_ = false;
};

}  // namespace toolkit
