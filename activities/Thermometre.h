// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace toolkit {
class DrawingBox;
}

namespace Tobrel {

// The picture of a sum of relative numbers in `Dessin`: three vertical arrows, from 0 to
// the start value x1, from x1 to x1 + x2, and from 0 to x1 + x2, over dotted level lines,
// each with its signed label, and the same in words as its accessible name. Nothing is
// drawn when x1 or x2 is 0.
void DessineThermometre(toolkit::DrawingBox& Dessin, float x1, float x2);

}  // namespace Tobrel
