// The FreeType face of the font selected into a device context, opened once
// and kept for the process, and its scale: how many of the font's units a
// pixel of the font's height is.
#pragma once

#include "platform/win32.h"

#include <ft2build.h>
#include FT_FREETYPE_H

struct SelectedFace {
    FT_Face face;
    double scale; // pixels per font unit at the font's height
};

// False for a stale context or when no font can be opened.
bool selectedFace(HDC dc, SelectedFace* out);
