// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace toolkit {
class DrawingBox;
}

namespace Pivra {

// An entry of a series is written in a small markup: "$R" opens the red answer region, any
// other "$" closes it, "-" is drawn as an en dash, "*" as a multiplication sign and "x" as a
// serif missing term.

// The text the entry shows, marks removed and signs replaced: what is measured to fit and
// centre it.
std::u16string TexteMesure(std::u16string_view entree);

// The text of the entry's red region, as shown; empty when it has none.
std::u16string TexteEnRouge(std::u16string_view entree);

// Draws the entry on one line, centred in the area, at the largest size that fits from
// `taille` points down in steps of 0.75 point.
void DessineEntree(toolkit::DrawingBox& zone, std::u16string_view entree, float taille);

}  // namespace Pivra
