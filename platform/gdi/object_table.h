// The records behind GDI handles: fixed tables of device contexts and of
// drawing objects (bitmaps, brushes, pens, regions). A handle carries a kind,
// a table index and the slot's generation; decoding checks all three, so a
// stale handle or a handle of another kind is refused and never dereferenced.
//
// Deleting an object that is still selected into a device context is
// deferred: DeleteObject succeeds and the handle goes stale at once, but the
// record (and a bitmap's pixel memory) lives on until the last device context
// lets go of it, so no device context ever draws with freed memory.
#pragma once

#include "platform/win32.h"

#include <cstdint>
#include <string>
#include <vector>

enum class GdiKind : uint8_t { Free = 0, Bitmap, Brush, Pen, Region, MemoryDC, WindowDC, Font };

// A region's points and per-contour counts. Regions as large as the
// viewer's largest cap (58 points in 13 contours) are kept in the record
// itself, so a frame that creates one per cap allocates nothing; larger ones
// take heap memory.
struct RegionContours {
    static constexpr int inlinePoints = 64;
    static constexpr int inlineContours = 16;

    // False when the heap memory for a large region cannot be had.
    bool assign(const POINT* newPoints, int64_t newPointCount, const INT* newCounts,
                int newContourCount);
    const POINT* points() const { return heapPoints.empty() ? fixedPoints : heapPoints.data(); }
    const INT* counts() const { return heapCounts.empty() ? fixedCounts : heapCounts.data(); }

    int64_t pointCount = 0;
    int contourCount = 0;

  private:
    POINT fixedPoints[inlinePoints];
    INT fixedCounts[inlineContours];
    std::vector<POINT> heapPoints;
    std::vector<INT> heapCounts;
};

struct GdiObject {
    uint32_t generation = 1;
    GdiKind kind = GdiKind::Free;
    bool stock = false;         // never freed; DeleteObject leaves it alone
    bool deletePending = false; // deleted while selected: freed at the last release
    int32_t selections = 0;     // device contexts that hold this object

    // Brushes and pens.
    bool paintsNothing = false; // NULL_BRUSH, NULL_PEN
    COLORREF colour = 0;
    uint32_t pixel = 0; // the colour as a 0x00RRGGBB pixel

    // Bitmaps. Their memory is freed with delete[], or given back through
    // releasePixels when it came from elsewhere (surface.h). It holds the
    // bitmap's pixels only once they are settled: drawing may still be
    // recorded for it, and a new bitmap's memory is not yet cleared
    // (pending_drawing.h, whose calls every reader and writer goes through).
    uint32_t* memory = nullptr;
    void (*releasePixels)(uint32_t* pixels) = nullptr;
    bool blank = false;     // black, its memory not yet cleared
    bool exposed = false;   // its memory is held elsewhere: drawn at once, never recorded
    bool untouched = false; // black as made: never drawn on, its memory never handed out
    int32_t width = 0;
    int32_t height = 0;
    std::string traceLines; // recorded drawing, written when the bitmap is shown
    // A bitmap filled whole out of a window context (filled_from.h): the
    // bitmap it came from, that one's generation then, and where this one's
    // (0, 0) lay in it; -1 once anything else has drawn here.
    int32_t filledFrom = -1;
    uint32_t filledFromGeneration = 0;
    int64_t filledAtX = 0;
    int64_t filledAtY = 0;

    // Regions: the contours as created, which both the fill and the recorder use.
    RegionContours region;
    int regionMode = ALTERNATE;

    // Fonts: the font as the program asked for it.
    LOGFONTA font{};
};

struct GdiDeviceContext {
    uint32_t generation = 1;
    GdiKind kind = GdiKind::Free; // MemoryDC or WindowDC while in use
    int32_t bitmap = -1;          // selected bitmap, or the window's target bitmap
    int32_t brush = -1;
    int32_t pen = -1;
    int32_t font = -1;
    int fillMode = ALTERNATE;
    // Text: its colour, the colour and mode of the cell behind it, and where
    // TextOutA's point lies on the text.
    COLORREF textColour = RGB(0, 0, 0);
    COLORREF backgroundColour = RGB(255, 255, 255);
    int backgroundMode = OPAQUE;
    UINT textAlign = TA_LEFT | TA_TOP;
    int64_t originX = 0; // where the context's (0, 0) lies in the bitmap
    int64_t originY = 0;
    POINT current = {0, 0};
    char traceName[32] = {};
    // Window contexts: the part of the target bitmap drawn since the bounds
    // were last taken, [left, right) x [top, bottom), empty when left >= right.
    int64_t drawnLeft = 0;
    int64_t drawnTop = 0;
    int64_t drawnRight = 0;
    int64_t drawnBottom = 0;
    // Recorded drawing on the shared 1 x 1 bitmap, which every fresh memory
    // context holds: kept with the context, since the bitmap is everyone's.
    std::string traceLines;
};

constexpr int gdiObjectCapacity = 4096;
constexpr int gdiDeviceContextCapacity = 512;

// Stock objects occupy the first slots, in GetStockObject's index order (the
// numbers Windows gives no object of ours stay free), and the 1 x 1 bitmap
// every fresh memory context holds follows them.
constexpr int gdiStockCount = DEFAULT_GUI_FONT + 1;
constexpr int gdiDefaultBitmapIndex = gdiStockCount;

GdiObject& gdiObjectAt(int index);
GdiDeviceContext& gdiDeviceContextAt(int index);

// Index of the live object the handle names when it is of `kind`, else -1.
int gdiFindObject(HGDIOBJ handle, GdiKind kind);
// The kind of the live object a handle names (Free when none).
GdiKind gdiObjectKind(HGDIOBJ handle);
HGDIOBJ gdiObjectHandle(int index);

// A free object slot made live with `kind`, or -1 when the table is full.
int gdiAllocateObject(GdiKind kind);
// Ends an object's life now or, while it is selected, at its last release.
void gdiDeleteObjectAt(int index);
void gdiRetainObject(int index);
void gdiReleaseObject(int index);

// Index of the live device context the handle names, else -1.
int gdiFindDeviceContext(HDC dc);
HDC gdiDeviceContextHandle(int index);
int gdiAllocateDeviceContext(GdiKind kind);
// Releases everything the context holds and frees its slot.
void gdiFreeDeviceContext(int index);
