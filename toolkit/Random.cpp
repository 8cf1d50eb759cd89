// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Random.h"

#include <bit>
#include <stdexcept>

namespace toolkit {

float SeededRandom::Next()
{
    // 24 random bits give every float of the form k / 2^24 exactly, all below 1.
    return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

void SeededRandom::Reseed(double seed)
{
    const auto bits = std::bit_cast<std::uint64_t>(seed);
    std::seed_seq sequence{static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32)};
    engine_.seed(sequence);
}

float ScriptedRandom::Next()
{
    if (next_ >= values_.size()) throw std::out_of_range("scripted random values exhausted");
    return values_[next_++];
}

}  // namespace toolkit
