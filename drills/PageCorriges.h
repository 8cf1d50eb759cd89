// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "drills/Serie.h"

namespace Pivra {

// A series as its program carries it, under the program's name.
using SerieNommee = std::pair<const char*, const Serie*>;

// How long the timed run of a series lasts, in seconds, from the start to the end mark: the
// real window played on a clock that moves one tick at a time.
int DureeSerieChronometree(const Serie& serie);

// The teacher's answer key of the series, a French HTML page for the guide's folder
// (corriges.html), printable: for each series its title, its instruction, the length of its
// timed run, then its example and each question with the expected answer. Made from the
// series the programs carry, so that it says what they ask. A window is built for each
// series: Qt's application object must exist.
std::string PageCorriges(const std::vector<SerieNommee>& series);

}  // namespace Pivra
