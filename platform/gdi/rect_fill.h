// Boxes of whole pixels filled with one colour.
#pragma once

#include "platform/gdi/object_table.h"

#include <cstdint>

// Fills the box [left, right) x [top, bottom) of the context's coordinates,
// clipped to its bitmap, with `pixel`.
void gdiFillBox(const GdiDeviceContext& dc, int64_t left, int64_t top, int64_t right,
                int64_t bottom, uint32_t pixel);
