// The editor's live preview drawn by the viewer itself: one character, the
// shape on the grid, spinning in place as a solid prism, rendered by the
// viewer's scene layout and frame tick into the preview's window. The
// viewer's records (settings, scene) are process-wide; this unit is the
// editor's only user of them.
#pragma once

#include "platform/win32.h"
#include "viewer/shapes/shape_record.h"

// Renders into `window` from now on, with the settings of the user's file
// (colours, thickness) for one character spinning in place over black.
void openPreview(HWND window);
void closePreview();

// Shows `shape` from now on, at the angle the preview has reached; a record
// that does not fit the shape model (a line still being drawn) shows as an
// empty slot. The character is scaled so that coordinates up to `extent`
// fit the window.
void showPreviewShape(const ShapeRecord& shape, int extent);

// One frame: the angle advances by the preview's step.
void tickPreview();

// The window black again, as after it was uncovered: the next frame draws
// the character on it.
void blackenPreview();
