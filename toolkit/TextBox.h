// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "toolkit/Control.h"

namespace toolkit {

// A one-line text box that takes the user's typing, within a maximum length. Its change
// handler runs after every change of the text, typed or written by the program; a text
// written by the handler itself does not run it again.
class TextBox final : public Control {
public:
    explicit TextBox(Container& parent);

    std::u16string Text() const;
    void SetText(const std::u16string& text);

    // 0: no limit.
    int MaxLength() const;
    void SetMaxLength(int length);

    void SetAlignment(Alignment alignment);
    Alignment GetAlignment() const { return alignment_; }

    void SetBackColor(Rgb colour) override;
    void SetForeColor(Rgb colour) override;

    void OnChange(std::function<void()> handler) { change_ = std::move(handler); }

private:
    void ApplyColours();
    void TextChanged();
    Alignment alignment_ = Alignment::Left;
    std::function<void()> change_;
    bool changing_ = false;
};

}  // namespace toolkit
