// Text through Qt: the fonts of the raster surface's text and of the
// controls, and the text backend that draws TextOutA's text into bitmaps
// (platform/gdi/text_backend.h).
#pragma once

#include "platform/win32.h"

#include <QColor>
#include <QFont>

// The Qt font for a font as a program asked for it: its face (Windows' own
// Japanese faces as the dialog font's families), its height in pixels (a
// negative height the characters', a positive one the cell's), weight,
// italic and underline. Characters the face lacks come from other fonts.
QFont qtFontOf(const LOGFONTA& font);

QColor colourOf(COLORREF colour);

// Installs the text backend into the raster surface.
void installQtTextBackend();
