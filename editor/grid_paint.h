// The grid's picture: white, with a line every 10 units (every 100, 1000,
// ... when the grid shows more), a finer one every 5, the axes and the
// character's cell of 100 units dashed; the faces of the outer figures with
// their windows cut out, tinted in their colours; every figure's line and
// points, the selected point ringed, the point under the mouse ringed as
// far as a press reaches, the point numbers; a point dragged where it goes;
// the grid's notice in a red band across the top of the part shown.
#pragma once

#include "editor/grid_view.h"
#include "platform/win32.h"

// Draws the part of the grid's drawing whose top left is (left, top) onto
// `dc` at (0, 0).
void paintGrid(HDC dc, const GridView& view, int left, int top, int width, int height);
