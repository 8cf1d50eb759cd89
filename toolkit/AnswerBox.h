// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Control.h"

namespace toolkit {

// A one-line text box that shows a text and its caret but takes no typing: the program
// builds the text key by key and writes it here.
class AnswerBox final : public Control {
public:
    explicit AnswerBox(Container& parent);

    std::u16string Text() const;
    void SetText(const std::u16string& text);
    std::u16string ShownText() const override { return Text(); }

    // Caret position: 0 is before the first character.
    int SelStart() const;
    void SetSelStart(int position);
    int SelLength() const;
    void SetSelLength(int length);
    std::u16string SelText() const;

    // The longest text the program lets the pupil build; writing a text is never cut.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length) { maxLength_ = length; }

    void SetBackColor(Rgb colour) override;
    void SetForeColor(Rgb colour) override;
    void SetBorder(bool on);

    // The width of a text in the box's font, in twips.
    float TextWidth(std::u16string_view text) const;

protected:
    // The box is one line high in its font, so that a larger font is never clipped.
    void FontChanged() override;

private:
    void ApplyColours();
    int maxLength_ = 0;
};

}  // namespace toolkit
