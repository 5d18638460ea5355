// The preview of a shape made from a font, a child of the font window of
// the class "GLYPHED-FIT": the font's own glyph in grey and over it the
// shape that will be registered, in its figures' colours as the grid draws
// them, with the character's cell of 100 units dashed.
#pragma once

#include "editor/model/edit_shape.h"
#include "editor/outline/outline.h"
#include "platform/win32.h"

#include <vector>

inline constexpr char fitViewClassName[] = "GLYPHED-FIT";

void registerFitViewClass(HINSTANCE instance);

// Paints the preview into a square of `side` pixels at the context's origin.
void paintGlyphFit(HDC dc, int side, const std::vector<Ring>& glyph, const EditShape& shape);

// What the view shows from now on: an empty shape shows the glyph alone; no
// glyph, the cell alone.
void showGlyphFit(HWND view, std::vector<Ring> glyph, EditShape shape);
