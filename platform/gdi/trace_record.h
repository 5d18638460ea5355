// The drawing calls' side of the recorder (see trace.h): each drawing
// operation reports itself here when gdiTraceOn() says the recorder is on.
// Device contexts are named by their table index.
#pragma once

#include "platform/win32.h"

extern bool gdiTraceActive;

inline bool gdiTraceOn() {
    return gdiTraceActive;
}

void gdiTracePolygon(int dc, COLORREF brush, const POINT* points, int count);
void gdiTraceRegion(int dc, COLORREF brush, int region);
void gdiTraceLine(int dc, POINT from, POINT to);
void gdiTraceCopy(int dest, int x, int y, int width, int height, int source, int sourceX,
                  int sourceY);
