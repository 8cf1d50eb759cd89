#pragma once

#include <vector>

#include "toolkit/Control.h"

namespace toolkit {

// A drop-down list with an editable text; choosing an entry runs the click handler.
class ComboBox final : public Control {
public:
    explicit ComboBox(Container& parent);

    std::u16string Text() const;
    void SetText(const std::u16string& text);
    void AddItem(const std::u16string& item);
    // Chooses an entry as the user would, running the click handler.
    void Choose(int index);
};

}  // namespace toolkit
