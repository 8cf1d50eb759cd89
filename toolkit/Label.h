// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Control.h"

namespace toolkit {

// A caption on one or more lines (a carriage return starts a new one), opaque or
// transparent, that may size itself to its caption.
class Label final : public Control {
public:
    explicit Label(Container& parent, std::u16string caption = u"");

    const std::u16string& Caption() const { return caption_; }
    void SetCaption(std::u16string caption);
    std::u16string ShownText() const override { return caption_; }

    // While on, the label takes the size of its caption after every change of caption or font.
    void SetAutoSize(bool on);
    bool AutoSize() const { return autoSize_; }
    // Sizes the label to its caption once, then leaves it at that size.
    void Fit();

    void SetAlignment(Alignment alignment);
    Alignment GetAlignment() const { return alignment_; }
    void SetTransparent(bool on);
    bool IsTransparent() const { return transparent_; }
    // A thin frame along the label's edges.
    void SetBorder(bool on);
    bool HasBorder() const { return border_; }

    // The width and height of a text in the label's font, in twips.
    float TextWidth(std::u16string_view text) const;
    float TextHeight(std::u16string_view text) const;

protected:
    void FontChanged() override;

private:
    void SizeToCaption();
    std::u16string caption_;
    bool autoSize_ = false;
    bool transparent_ = true;
    bool border_ = false;
    Alignment alignment_ = Alignment::Left;
};

}  // namespace toolkit
