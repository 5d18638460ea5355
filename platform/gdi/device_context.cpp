// Memory and window device contexts, their state (fill mode, current
// position) and the device capabilities.
#include "platform/gdi/object_table.h"
#include "platform/gdi/pending_drawing.h"
#include "platform/gdi/surface.h"

namespace {

// The size GetDeviceCaps reports until the user layer sets the real one: the
// default screen of the off-screen tools.
int screenWidth = 1920;
int screenHeight = 1080;
int screenDpi = 96;

// Every context starts with the white brush, the black 1-pixel pen and the
// system font, as GDI's do, and the alternate fill mode.
int makeDeviceContext(GdiKind kind, int bitmap) {
    int index = gdiAllocateDeviceContext(kind);
    if (index < 0)
        return -1;
    GdiDeviceContext& dc = gdiDeviceContextAt(index);
    dc.bitmap = bitmap;
    dc.brush = WHITE_BRUSH;
    dc.pen = BLACK_PEN;
    dc.font = SYSTEM_FONT;
    gdiRetainObject(dc.bitmap);
    gdiRetainObject(dc.brush);
    gdiRetainObject(dc.pen);
    gdiRetainObject(dc.font);
    return index;
}

int findDeviceContextOfKind(HDC dc, GdiKind kind) {
    int index = gdiFindDeviceContext(dc);
    if (index < 0 || gdiDeviceContextAt(index).kind != kind)
        return -1;
    return index;
}

} // namespace

// A null context stands for the screen, as in GDI.
HDC CreateCompatibleDC(HDC dc) {
    if (dc != nullptr && gdiFindDeviceContext(dc) < 0)
        return nullptr;
    int index = makeDeviceContext(GdiKind::MemoryDC, gdiDefaultBitmapIndex);
    return index < 0 ? nullptr : gdiDeviceContextHandle(index);
}

// Window contexts are given back through the user layer (gdiDeleteWindowDC),
// never deleted here, as GDI refuses DeleteDC on a context from GetDC.
BOOL DeleteDC(HDC dc) {
    int index = findDeviceContextOfKind(dc, GdiKind::MemoryDC);
    if (index < 0)
        return FALSE;
    gdiFreeDeviceContext(index);
    return TRUE;
}

HDC gdiCreateWindowDC(HBITMAP target, int originX, int originY) {
    int bitmap = gdiFindObject(target, GdiKind::Bitmap);
    if (bitmap < 0)
        return nullptr;
    // A window context draws at once: its target is never recorded.
    gdiExposeBitmap(bitmap);
    int index = makeDeviceContext(GdiKind::WindowDC, bitmap);
    if (index < 0)
        return nullptr;
    gdiDeviceContextAt(index).originX = originX;
    gdiDeviceContextAt(index).originY = originY;
    return gdiDeviceContextHandle(index);
}

void gdiDeleteWindowDC(HDC dc) {
    int index = findDeviceContextOfKind(dc, GdiKind::WindowDC);
    if (index >= 0)
        gdiFreeDeviceContext(index);
}

void gdiSetScreenSize(int width, int height) {
    screenWidth = width;
    screenHeight = height;
}

void gdiSetScreenDpi(int dpi) {
    screenDpi = dpi;
}

int GetDeviceCaps(HDC dc, int index) {
    if (gdiFindDeviceContext(dc) < 0)
        return 0;
    if (index == HORZRES)
        return screenWidth;
    if (index == VERTRES)
        return screenHeight;
    if (index == LOGPIXELSX || index == LOGPIXELSY)
        return screenDpi;
    return 0;
}

int SetPolyFillMode(HDC dc, int mode) {
    int index = gdiFindDeviceContext(dc);
    if (index < 0 || (mode != ALTERNATE && mode != WINDING))
        return 0;
    int previous = gdiDeviceContextAt(index).fillMode;
    gdiDeviceContextAt(index).fillMode = mode;
    return previous;
}

BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous) {
    int index = gdiFindDeviceContext(dc);
    if (index < 0)
        return FALSE;
    POINT& current = gdiDeviceContextAt(index).current;
    if (previous != nullptr)
        *previous = current;
    current = POINT{x, y};
    return TRUE;
}
