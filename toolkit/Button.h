// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Control.h"

namespace toolkit {

class Button final : public Control {
public:
    explicit Button(Container& parent, std::u16string caption = u"");
    ~Button() override;

    const std::u16string& Caption() const { return caption_; }
    void SetCaption(std::u16string caption);
    // The caption without the mark of its access key.
    std::u16string ShownText() const override;
    // The default button is the one Enter presses, wherever the focus is in the window; a
    // window has one at most, so making a button the default takes it from the previous one.
    void SetDefault(bool on);
    bool IsDefault() const;

private:
    std::u16string caption_;
};

}  // namespace toolkit
