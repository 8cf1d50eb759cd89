// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Random.h"

#include <cstring>
#include <stdexcept>

namespace toolkit {

float SeededRandom::Next()
{
    // 24 random bits give every float of the form k / 2^24 exactly, all below 1.
    return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

void SeededRandom::Reseed(double seed)
{
    // The seed's bits, copied rather than cast: the same on every compiler and library.
    static_assert(sizeof(double) == sizeof(std::uint64_t));
    std::uint64_t bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    std::seed_seq sequence{static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32)};
    engine_.seed(sequence);
}

float ScriptedRandom::Next()
{
    if (next_ >= values_.size()) throw std::out_of_range("scripted random values exhausted");
    return values_[next_++];
}

}  // namespace toolkit
