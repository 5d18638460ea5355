// The live preview beside the grid, a child of the main window of the class
// "GLYPHED-PREVIEW": the shape on the grid turning as a solid prism, as the
// viewer draws it (preview_renderer.h), one frame every 50 ms.
#pragma once

#include "platform/win32.h"
#include "viewer/shapes/shape_record.h"

inline constexpr char previewClassName[] = "GLYPHED-PREVIEW";

void registerPreviewClass(HINSTANCE instance);

// The shape the preview shows from now on; coordinates up to `extent` fit.
void setPreviewShape(const ShapeRecord& shape, int extent);
