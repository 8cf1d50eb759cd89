// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace toolkit {
class DrawingBox;
}

// Draws the logo into its box at scale k; c shortens the box's height (15 in the main
// program, 14 in the drills). The box takes the logo's size; the caller places it.
void DessineLogo(toolkit::DrawingBox& PictLogo, float k, float c);
