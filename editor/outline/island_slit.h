// Figures standing in a window, like the centre of "回" or "国": the viewer
// draws no outer figure inside another's window. The window is opened
// instead: a slit one unit wide is cut through the thinnest wall between
// the window and the outside, straight across, on whole coordinates, so
// that outer figure and window become one outline that reaches round the
// figures inside, which then stand on their own. The shape loses the
// slit's area and keeps the rest.
#pragma once

#include "editor/outline/outline.h"

#include <vector>

// The rings with every window that holds a figure opened where a slit can
// be cut (a window whose walls give no straight way out keeps its figures
// inside). An opened window's ring is left empty, its outer figure's ring
// becomes the joined outline.
std::vector<Ring> openIslandWindows(std::vector<Ring> rings);
