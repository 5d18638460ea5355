#include "viewer/shell/window_steps.h"

#include "viewer/render/frame_tick.h"
#include "viewer/render/layout.h"
#include "viewer/render/scene.h"
#include "viewer/settings/settings.h"
#include "viewer/shapes/shapes.h"

namespace {

// The desktop as it looks before the window appears, as large as the screen:
// snapshot pixel (0, 0) is the screen pixel behind the client origin of the
// still hidden window at its creation place. It is read through the screen's
// own context at that point rather than through the hidden window's context:
// a system that composes the screen from window surfaces gives a hidden
// window's context nothing of the desktop to read, while the screen's context
// reads it everywhere, with the same alignment. windowDC is still obtained
// here and held until destruction. `from` is the screen point that becomes
// snapshot pixel (0, 0).
void takeDesktopSnapshot(HWND window, POINT from) {
    scene.windowDC = GetDC(window);
    scene.clientWidth = GetDeviceCaps(scene.windowDC, HORZRES);
    scene.clientHeight = GetDeviceCaps(scene.windowDC, VERTRES);
    scene.snapshotBitmap =
        CreateCompatibleBitmap(scene.windowDC, scene.clientWidth, scene.clientHeight);
    scene.snapshotDC = CreateCompatibleDC(scene.windowDC);
    // The bitmap stays selected for the window's whole life.
    SelectObject(scene.snapshotDC, scene.snapshotBitmap);
    HDC screen = GetDC(nullptr);
    BitBlt(scene.snapshotDC, 0, 0, scene.clientWidth, scene.clientHeight, screen, from.x, from.y,
           SRCCOPY);
    ReleaseDC(nullptr, screen);
}

void readClientSize(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    scene.clientWidth = client.right - client.left;
    scene.clientHeight = client.bottom - client.top;
}

void fillBlack(HDC dc, int width, int height) {
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 0));
    HGDIOBJ previous = SelectObject(dc, brush);
    SetPolyFillMode(dc, WINDING);
    POINT corners[4] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    Polygon(dc, corners, 4);
    SelectObject(dc, previous);
    DeleteObject(brush);
}

// Black, or the part of the snapshot that lay behind the client area.
void paintBackground(HWND window, const RECT& windowRect) {
    RECT client{};
    GetClientRect(window, &client);
    HDC dc = GetDC(window);
    if (settings.blackBackground == 1) {
        fillBlack(dc, client.right, client.bottom);
    } else {
        BitBlt(dc, 0, 0, client.right, client.bottom, scene.snapshotDC, windowRect.left,
               windowRect.top + scene.menuBarAdjust - scene.frameAdjust, SRCCOPY);
    }
    ReleaseDC(window, dc);
}

} // namespace

void createMainWindowSteps(HWND window) {
    loadKeyNames();
    loadSettings();
    loadSlotShapes();
    POINT clientOrigin{0, 0};
    ClientToScreen(window, &clientOrigin);
    takeDesktopSnapshot(window, clientOrigin);
    MoveWindow(window, settings.windowLeft, settings.windowTop, settings.windowWidth,
               settings.windowHeight, FALSE);
    readClientSize(window);
    layoutScene();
    startupLoadDone = true;
}

// The screensaver's window stays where it is made and has no frame: its
// window rectangle, from which the paint and the frames take the snapshot,
// is its client area's place on the screen, so the snapshot is the screen
// itself from its origin.
void createSaverWindowSteps(HWND window) {
    loadKeyNames();
    loadSettings();
    loadSlotShapes();
    takeDesktopSnapshot(window, POINT{0, 0});
    readClientSize(window);
    layoutScene();
    startupLoadDone = true;
}

void paintMainWindowSteps(HWND window) {
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    RECT windowRect{};
    GetWindowRect(window, &windowRect);
    settings.windowTop = windowRect.top;
    settings.windowLeft = windowRect.left;
    settings.windowHeight = windowRect.bottom - windowRect.top;
    settings.windowWidth = windowRect.right - windowRect.left;
    paintBackground(window, windowRect);
    readClientSize(window);
    loadSettings();
    loadSlotShapes();
    layoutScene();
    EndPaint(window, &paint);
}

void releaseMainWindowSurfaces(HWND window) {
    ReleaseDC(window, scene.windowDC);
    DeleteDC(scene.snapshotDC);
    DeleteObject(scene.snapshotBitmap);
    scene.windowDC = nullptr;
    scene.snapshotDC = nullptr;
    scene.snapshotBitmap = nullptr;
}

LRESULT CALLBACK mainWindowStepsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        createMainWindowSteps(window);
        return 0;
    case WM_PAINT:
        paintMainWindowSteps(window);
        return 0;
    case WM_DESTROY:
        releaseMainWindowSurfaces(window);
        return 0;
    case WM_ERASEBKGND:
        return 0;
    case WM_TIMER:
        frameTick(window);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}
