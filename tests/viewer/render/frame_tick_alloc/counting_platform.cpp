// The drawing and window calls of a frame tick, answered without touching the
// heap: handles are addresses in fixed tables, and nothing is drawn. Every
// creation and deletion is counted, so that a test can see that a tick
// releases all it creates.

#include "counting_platform.h"

#include "platform/win32.h"

namespace {

constexpr int handleCount = 64;
char bitmaps[handleCount];
char memoryContexts[handleCount];
char brushes[handleCount];
char pens[handleCount];
char regions[handleCount];
char windowContext;

// The running count doubles as the table index, so handles repeat after 64 creations while the
// count keeps growing: with created at 64, the result is entry 0 and created becomes 65.
template <typename Handle> Handle nextHandle(char (&table)[handleCount], int& created) {
    return reinterpret_cast<Handle>(&table[created++ % handleCount]);
}

} // namespace

PlatformCounts platformCounts;

HDC CreateCompatibleDC(HDC) {
    return nextHandle<HDC>(memoryContexts, platformCounts.memoryContextsCreated);
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
    // The product is formed in 64 bits because two large int sides would overflow. 8192 x 8192 is
    // exactly 1 << 26 and still succeeds; one more column gives null. A refused bitmap is not
    // counted as created.
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > (1 << 26)) {
        return nullptr;
    }
    return nextHandle<HBITMAP>(bitmaps, platformCounts.bitmapsCreated);
}

HBRUSH CreateSolidBrush(COLORREF) {
    return nextHandle<HBRUSH>(brushes, platformCounts.brushesCreated);
}

HPEN CreatePen(int, int, COLORREF) {
    return nextHandle<HPEN>(pens, platformCounts.pensCreated);
}

HRGN CreatePolyPolygonRgn(const POINT*, const INT*, int, int) {
    return nextHandle<HRGN>(regions, platformCounts.regionsCreated);
}

HGDIOBJ SelectObject(HDC, HGDIOBJ object) {
    // Returns the object just selected, not the previous one. A caller that selects the result
    // back and deletes what comes out therefore still passes a handle of the same kind.
    return object;
}

BOOL DeleteDC(HDC) {
    ++platformCounts.memoryContextsDeleted;
    return TRUE;
}

BOOL DeleteObject(HGDIOBJ object) {
    // A handle carries no type, so its kind is found from the table its address lies in: &pens[3]
    // misses bitmaps and brushes, then counts as a pen. Null lies in no table and counts as
    // nothing, which matches the uncounted refused bitmap.
    const char* p = static_cast<const char*>(object);
    if (p >= bitmaps && p < bitmaps + handleCount) {
        ++platformCounts.bitmapsDeleted;
    } else if (p >= brushes && p < brushes + handleCount) {
        ++platformCounts.brushesDeleted;
    } else if (p >= pens && p < pens + handleCount) {
        ++platformCounts.pensDeleted;
    } else if (p >= regions && p < regions + handleCount) {
        ++platformCounts.regionsDeleted;
    }
    return TRUE;
}

int SetPolyFillMode(HDC, int) {
    return ALTERNATE;
}

BOOL Polygon(HDC, const POINT*, int) {
    ++platformCounts.drawingCalls;
    return TRUE;
}

BOOL PaintRgn(HDC, HRGN) {
    ++platformCounts.drawingCalls;
    return TRUE;
}

BOOL MoveToEx(HDC, int, int, LPPOINT) {
    return TRUE;
}

BOOL LineTo(HDC, int, int) {
    // Each edge counts separately, while MoveToEx adds nothing, so a four-sided outline adds four.
    ++platformCounts.drawingCalls;
    return TRUE;
}

BOOL BitBlt(HDC, int, int, int, int, HDC, int, int, DWORD) {
    return TRUE;
}

HDC GetDC(HWND) {
    ++platformCounts.windowContextsObtained;
    return reinterpret_cast<HDC>(&windowContext);
}

int ReleaseDC(HWND, HDC) {
    ++platformCounts.windowContextsReleased;
    return 1;
}

BOOL GetWindowRect(HWND, LPRECT rect) {
    *rect = {30, 40, 1950, 1120};
    return TRUE;
}
