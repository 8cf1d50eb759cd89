// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace toolkit {

// Creates N controls in the same parent at construction and owns them until it is destroyed. Each
// sits behind its own pointer, so ControlType need not be copyable or movable, only constructible
// from a Container&.
class Container;

// N controls of one kind in one container, indexed from 0: EtiMenu[0] .. EtiMenu[8].
template <typename ControlType, std::size_t N>
class ControlArray {
public:
    explicit ControlArray(Container& parent)
    {
        items_.reserve(N);
        for (std::size_t i = 0; i < N; ++i) items_.push_back(std::make_unique<ControlType>(parent));
    }

    // An index of N or more throws std::out_of_range.
    ControlType& operator[](std::size_t index) { return *items_.at(index); }
    const ControlType& operator[](std::size_t index) const { return *items_.at(index); }
    static constexpr std::size_t size() { return N; }

    auto begin() { return Iterator{items_.begin()}; }
    auto end() { return Iterator{items_.end()}; }

private:
    using Items = std::vector<std::unique_ptr<ControlType>>;
    // Dereferences twice, so that a range-based for yields the controls themselves, not the
    // pointers that own them.
    struct Iterator {
        typename Items::iterator it;
        ControlType& operator*() const { return **it; }
        Iterator& operator++()
        {
            ++it;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return it != other.it; }
    };
    Items items_;
};

}  // namespace toolkit
