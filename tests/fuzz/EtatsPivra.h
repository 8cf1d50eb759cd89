// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a drill window may look like between two events, and what must hold in each state.

#include <string>

namespace Pivra {
class Form1;
}

namespace fuzz {

std::string EtatPivra(const Pivra::Form1& F, std::string* detail = nullptr);
// Every rule that holds between two events; "" when they all hold, else the first broken.
std::string VerifiePivra(const Pivra::Form1& F);

}  // namespace fuzz
