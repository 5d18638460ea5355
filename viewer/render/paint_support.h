// What the painters and the frame tick share: which slots they draw, their
// colours and the solid fill of a four-cornered polygon.
#pragma once

#include "platform/win32.h"
#include "viewer/render/layout_slots.h"
#include "viewer/render/scene.h"

// A slot is drawn when its shape has at least three points and fits the fixed
// tables. A slot with fewer points encloses no area and has no cap test (that
// reads points 1 to 3): the shape loader's empty slots (no points, no
// contours) and any slot of one or two points are drawn as nothing and take
// no part in the frame's extent. More than 45 points cannot come from the
// loader; such a slot is not drawn rather than read past the tables.
inline bool slotIsDrawn(int slot) {
    if (slot < 1 || slot > maxSlots) {
        return false;
    }
    return usablePointCount(slot) >= 3;
}

// The platform's colour value of an R, G, B triple; only the low 8 bits of
// each component count.
inline COLORREF colourValue(const RgbColour& colour) {
    return RGB(colour.red & 0xFF, colour.green & 0xFF, colour.blue & 0xFF);
}

// Fills a four-cornered polygon in a solid colour, winding rule, bordered by
// the context's own pen; the context's brush is given back afterwards.
inline void fillQuad(HDC dc, const POINT (&corners)[4], COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    HGDIOBJ previous = SelectObject(dc, brush);
    SetPolyFillMode(dc, WINDING);
    Polygon(dc, corners, 4);
    SelectObject(dc, previous);
    DeleteObject(brush);
}
