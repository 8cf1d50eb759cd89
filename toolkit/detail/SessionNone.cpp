// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/detail/Session.h"

namespace toolkit::detail {

// On Windows and in a web page there is no runtime directory for Qt to look in and no
// session bus to autolaunch: there is nothing to name before the platform starts.
struct SessionPreparation::State {};
SessionPreparation::SessionPreparation(std::chrono::milliseconds) {}
SessionPreparation::~SessionPreparation() = default;
std::optional<std::string> SessionPreparation::Finish() { return std::nullopt; }
std::optional<std::string> PrepareSession(std::chrono::milliseconds) { return std::nullopt; }

}  // namespace toolkit::detail
