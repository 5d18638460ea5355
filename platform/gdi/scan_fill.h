// Fills polygons and poly-polygons as GDI does: pixel (x, y) is filled when
// the point (x, y) lies inside under the fill mode, a point on an edge
// counting as inside on the left and top edges and outside on the right and
// bottom ones. Each row y meets an edge when y lies in [top, bottom) of the
// edge, and the filled columns run from the ceiling of one crossing up to,
// not including, the ceiling of the next.
#pragma once

#include "platform/gdi/coverage_mask.h"
#include "platform/gdi/raster_target.h"
#include "platform/win32.h"

#include <cstdint>

// Fills the contours (contour c is the closed polygon through its counts[c]
// points, taken one after another from `points`) under ALTERNATE or WINDING.
// Needs no heap for up to gdiFillInlineEdges edges; false when the working
// memory for more cannot be had.
constexpr int gdiFillInlineEdges = 128;
bool gdiFillContours(const RasterTarget& target, const POINT* points, const INT* counts,
                     int contours, int fillMode, uint32_t pixel);

// The same fill of `target` (its size and origin) in rows [rowFirst, rowEnd)
// alone, writing only the pixels that the output's mask has not covered
// yet, where the output puts them, and covering them.
bool gdiFillUncovered(const RasterTarget& target, const MaskedOutput& out, int64_t rowFirst,
                      int64_t rowEnd, const POINT* points, const INT* counts, int contours,
                      int fillMode, uint32_t pixel);
