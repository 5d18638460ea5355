// The editor's live preview drawn by the viewer itself: one character, the
// shape on the grid, spinning in place as a solid prism, rendered by the
// viewer's scene layout and frame tick on a hidden window of the platform
// layer, whose back buffer the preview shows. The viewer's records
// (settings, scene) are process-wide; this unit is the editor's only user of
// them.
#pragma once

#include "viewer/shapes/shape_record.h"

#include <cstdint>

struct PreviewPixels {
    const uint32_t* pixels; // 0x00RRGGBB, rows top-down, `width` pixels a row
    int width;
    int height;
};

// Opens the preview's window of width x height pixels with the settings of
// the user's file (colours, thickness, step) for one character spinning in
// place over black. False when the window cannot be made.
bool openPreview(int width, int height);
void closePreview();

// Shows `shape` from now on, at the angle the preview has reached; a record
// that does not fit the shape model (a line still being drawn) shows as an
// empty slot. The character is scaled so that coordinates up to `extent`
// fit the window.
void showPreviewShape(const ShapeRecord& shape, int extent);

// One frame: the angle advances by the preview's step.
void tickPreview();

// The window's pixels as the last frame left them; valid until the next
// call of this unit.
PreviewPixels previewPixels();
