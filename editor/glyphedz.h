// GLYPHEDZ, the restrictions window "制限": the rules for figures, with the
// diagram of the figures "Ａ" to "Ｈ" and the four "追加" option buttons in
// their colours.
#pragma once

#include "platform/win32.h"

inline constexpr char glyphedzClassName[] = "GLYPHEDZ";
inline constexpr char diagramClassName[] = "GLYPHEDZ-DIAGRAM";

namespace glyphedzId {
constexpr int limit = 601;   // the limit of points, and the shape's own count
constexpr int diagram = 602; // "ＯＫ" is IDOK
constexpr int add1 = 611;    // to add4 = 614: the option buttons, shown only
} // namespace glyphedzId

void registerGlyphedzClasses(HINSTANCE instance);

// Runs the window modal to `owner`. `pointCount`: the points of the shape
// on the grid, shown with the limit.
void showRestrictions(HWND owner, int pointCount);
