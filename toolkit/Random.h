// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace toolkit {

// A uniform source of single-precision values in [0, 1).
class Random {
public:
    virtual ~Random() = default;
    virtual float Next() = 0;
    virtual void Reseed(double seed) = 0;
};

class SeededRandom final : public Random {
public:
    explicit SeededRandom(double seed = 0.0) { Reseed(seed); }
    float Next() override;
    void Reseed(double seed) override;

private:
    std::mt19937 engine_;
};

// Replays a fixed list of values, for tests that need to know which question is drawn.
// Running past the end of the list is a fault of the test and throws std::out_of_range.
class ScriptedRandom final : public Random {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<float> values) : values_(std::move(values)) {}
    float Next() override;
    void Reseed(double) override { ++reseeds_; }

    void Append(std::initializer_list<float> values) { values_.insert(values_.end(), values); }
    std::size_t Remaining() const { return values_.size() - next_; }
    int Reseeds() const { return reseeds_; }

private:
    std::vector<float> values_;
    std::size_t next_ = 0;
    int reseeds_ = 0;
};

// Rounds to the nearest integer, a half going to the even neighbour (2.5 gives 2, 3.5 gives 4).
template <typename Real>
int nearest(Real x)
{
    return static_cast<int>(std::nearbyint(x));
}

}  // namespace toolkit
