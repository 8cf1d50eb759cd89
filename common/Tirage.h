// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

#include "toolkit/Random.h"

using toolkit::nearest;

// The integer part of x, rounded down (also for negative numbers).
template <typename Real>
int PartieEntiere(Real x)
{
    return static_cast<int>(std::floor(x));
}

// The random draws of the questions: each call of r() is a fresh uniform number in [0, 1).
class Tirage {
public:
    explicit Tirage(toolkit::Random& source) : source_(source) {}
    float r() { return source_.Next(); }
    // Before each question the generator starts again from the time of day.
    void Reinitialise(double maintenant) { source_.Reseed(maintenant); }

private:
    toolkit::Random& source_;
};
