// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "toolkit/Control.h"

namespace toolkit {

// A drop-down list with an editable text; choosing an entry runs the click handler.
// A fixed list takes no typing: its text is the entry chosen, or, before any choice, the
// text the program wrote.
class ComboBox final : public Control {
public:
    explicit ComboBox(Container& parent);

    void SetFixedList(bool on);
    bool IsFixedList() const { return fixed_; }

    std::u16string Text() const;
    void SetText(const std::u16string& text);
    void AddItem(const std::u16string& item);
    // An entry that a screen reader says otherwise than it shows, e.g. with the full name of
    // what it stands for.
    void AddItem(const std::u16string& item, const std::u16string& said);
    // Chooses an entry as the user would, running the click handler.
    void Choose(int index);

private:
    bool fixed_ = false;
};

}  // namespace toolkit
