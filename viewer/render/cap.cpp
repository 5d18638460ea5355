#include "viewer/render/cap.h"

#include "viewer/render/layout_slots.h"
#include "viewer/render/paint_support.h"

namespace {

// Every contour with its closing point: 45 outline points and one closing
// point for each of 13 contours.
constexpr int maxCapPoints = maxPoints + maxContours;

struct CapOutline {
    POINT points[maxCapPoints];
    INT counts[maxContours];
    int pointCount;
    int contourCount;
};

// The cap's contours as closed point lists. The loader gives every contour a
// range within the slot's points; a contour whose range is not, or that
// would no longer fit the fixed lists, is left out of both the fill and the
// outline rather than read or written past the tables.
void collectContours(int slot, int offset, CapOutline& cap) {
    const int n = scene.pointCount[slot];
    const int contours = usableContourCount(slot);
    cap.pointCount = 0;
    cap.contourCount = 0;
    for (int c = 1; c <= contours; ++c) {
        const int first = scene.contourFirst[slot][c];
        const int last = scene.contourLast[slot][c];
        if (first < 1 || last > n || first > last ||
            cap.pointCount + (last - first + 2) > maxCapPoints) {
            continue;
        }
        for (int j = first; j <= last; ++j) {
            cap.points[cap.pointCount++] = {scene.screenX[slot][j + offset],
                                            scene.screenY[slot][j + offset]};
        }
        cap.points[cap.pointCount++] = {scene.screenX[slot][first + offset],
                                        scene.screenY[slot][first + offset]};
        cap.counts[cap.contourCount++] = last - first + 2;
    }
}

void fillCap(HDC memoryDC, const CapOutline& cap, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    HGDIOBJ previousBrush = SelectObject(memoryDC, brush);
    HRGN region = CreatePolyPolygonRgn(cap.points, cap.counts, cap.contourCount, ALTERNATE);
    PaintRgn(memoryDC, region);
    DeleteObject(region);
    SelectObject(memoryDC, previousBrush);
    DeleteObject(brush);
}

// Each contour is drawn from its first point through the others and back to
// the first, which is the closing point of the list.
void outlineCap(HDC memoryDC, const CapOutline& cap) {
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    HGDIOBJ previousPen = SelectObject(memoryDC, pen);
    int start = 0;
    for (int c = 0; c < cap.contourCount; ++c) {
        MoveToEx(memoryDC, cap.points[start].x, cap.points[start].y, nullptr);
        for (int i = 1; i < cap.counts[c]; ++i) {
            LineTo(memoryDC, cap.points[start + i].x, cap.points[start + i].y);
        }
        start += cap.counts[c];
    }
    SelectObject(memoryDC, previousPen);
    DeleteObject(pen);
}

} // namespace

void paintCap(HWND, HDC, HDC memoryDC, HBITMAP) {
    const int slot = scene.currentSlot;
    if (!slotIsDrawn(slot)) {
        return;
    }
    // The front cap wins when both face the viewer; neither facing (seen
    // edge-on) draws nothing and creates no drawing object.
    int offset = 0;
    COLORREF colour = 0;
    if (scene.faceVisible[slot][0] > 0) {
        colour = colourValue(scene.frontColour[slot]);
    } else if (scene.faceVisible[slot][1] > 0) {
        offset = scene.pointCount[slot];
        colour = colourValue(scene.backColour[slot]);
    } else {
        return;
    }
    CapOutline cap;
    collectContours(slot, offset, cap);
    fillCap(memoryDC, cap, colour);
    outlineCap(memoryDC, cap);
}
