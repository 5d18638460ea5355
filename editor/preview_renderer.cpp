/*
 * Draws one spinning shape with the viewer's own layout and frame code in a borderless window,
 * whose back buffer can be read as pixels. openPreview must succeed first: it loads the settings
 * and records the client size that showPreviewShape scales by. showPreviewShape puts the shape
 * into slot 1 and lays out the scene, then each tickPreview runs a frame. The functions share one
 * window handle and the global `settings` and `scene`, so there is one preview at a time; without
 * a window, showing and ticking do nothing.
 */
#include "editor/preview_renderer.h"

#include "platform/gdi/surface.h"
#include "platform/user/window_surface.h"
#include "platform/win32.h"
#include "viewer/render/frame_tick.h"
#include "viewer/render/layout.h"
#include "viewer/render/scene.h"
#include "viewer/resources/resources.h"
#include "viewer/settings/settings.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char previewClassName[] = "GLYPHED-PREVIEW";
// Degrees a frame: a turn in about three seconds at the preview's pace.
constexpr int32_t previewAngleStep = 6;

HWND previewWindow = nullptr;

LRESULT CALLBACK previewWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Reports the background as already erased, which leaves the clearing to fillWindowBlack.
    if (message == WM_ERASEBKGND) {
        return 1;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

bool registerPreviewClass() {
    // A class name can be registered only once, so success is remembered; after a failure the next
    // call tries again.
    static bool registered = false;
    if (!registered) {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = previewWindowProc;
        windowClass.lpszClassName = previewClassName;
        registered = RegisterClassA(&windowClass) != 0;
    }
    return registered;
}

// The user's own look (colour, thickness), one character spinning in place
// over black, without trails.
void loadPreviewSettings() {
    registerViewerResources();
    loadKeyNames();
    loadSettings();
    // These come after loadSettings so that they win over the loaded values.
    settings.slotCount = 1;
    settings.motionMode = 0;
    settings.angleStep = previewAngleStep;
    settings.blackBackground = 1;
    settings.afterImage = 0;
    settings.viewTilt = 0;
    settings.perSlotColours = 0;
}

void fillWindowBlack() {
    RECT client{};
    GetClientRect(previewWindow, &client);
    HDC dc = GetDC(previewWindow);
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 0));
    HGDIOBJ previous = SelectObject(dc, brush);
    // The far corners lie just past the last pixel, so the fill reaches the right and bottom
    // edges.
    POINT corners[4] = {
        {0, 0}, {client.right, 0}, {client.right, client.bottom}, {0, client.bottom}};
    Polygon(dc, corners, 4);
    // The brush has to be out of the device context before it is deleted.
    SelectObject(dc, previous);
    DeleteObject(brush);
    ReleaseDC(previewWindow, dc);
}

// Fills slot 1, counting contours and points from 1. A shape that does not fit the model is stored
// as an empty one. All entries are written, so nothing of a longer earlier shape remains: with 5
// points, those from 6 on become 0.
void storeSlotShape(const ShapeRecord& shape) {
    bool fits = shapeFitsModel(shape);
    scene.pointCount[1] = fits ? shape.pointCount : 0;
    for (int i = 0; i < 6; ++i) {
        scene.shapeHeader[1][i] = fits ? shape.header[i] : 0;
    }
    for (int c = 1; c <= maxContours; ++c) {
        scene.contourFirst[1][c] = fits ? shape.contourFirst[c] : 0;
        scene.contourLast[1][c] = fits ? shape.contourLast[c] : 0;
    }
    for (int k = 1; k <= maxPoints; ++k) {
        scene.outlineX[1][k] = fits && k <= shape.pointCount ? shape.x[k] : 0;
        scene.outlineY[1][k] = fits && k <= shape.pointCount ? shape.y[k] : 0;
    }
}

} // namespace

bool openPreview(int width, int height) {
    // Opening again replaces the window.
    closePreview();
    if (!registerPreviewClass()) {
        return false;
    }
    loadPreviewSettings();
    previewWindow = CreateWindowExA(0, previewClassName, "", WS_POPUP, 0, 0, width, height, nullptr,
                                    nullptr, GetModuleHandleA(nullptr), nullptr);
    if (previewWindow == nullptr) {
        return false;
    }
    // A shown window draws into its own back buffer.
    ShowWindow(previewWindow, SW_SHOW);
    RECT client{};
    GetClientRect(previewWindow, &client);
    scene.clientWidth = client.right;
    scene.clientHeight = client.bottom;
    fillWindowBlack();
    return true;
}

void closePreview() {
    if (previewWindow != nullptr) {
        DestroyWindow(previewWindow);
        // The null handle is what the other functions test, and it makes a second close harmless.
        previewWindow = nullptr;
    }
}

void showPreviewShape(const ShapeRecord& shape, int extent) {
    if (previewWindow == nullptr) {
        return;
    }
    // Coordinates up to `extent` take 35 % of the smaller side, with room
    // for the perspective of the near edge.
    int side = std::min(scene.clientWidth, scene.clientHeight);
    // Side 200 and extent 35 give 200 * 35 / 10 = 700, then 700 / 35 = 20. Dividing last keeps the
    // integer rounding small, and the floor of 10 rules out a division by zero.
    int32_t size = std::clamp(side * 35 / 10 / std::max(extent, 10), 1, 40);
    settings.verticalSize = size;
    settings.horizontalSize = size;
    storeSlotShape(shape);
    // The angle is carried over the layout, so the spin goes on from where it was when the shape
    // changes.
    int32_t angle = scene.angle;
    layoutScene();
    scene.angle = angle;
    // The layout starts the dirty box afresh: the last shape's pixels go.
    fillWindowBlack();
}

void tickPreview() {
    if (previewWindow != nullptr) {
        frameTick(previewWindow);
    }
}

PreviewPixels previewPixels() {
    GdiPixels buffer{};
    // Without a window the buffer is not asked for. Either failure gives null pixels and zero
    // sizes, so the caller has to test the pointer.
    if (previewWindow == nullptr ||
        !gdiBitmapPixels(userWindowBackBuffer(previewWindow), &buffer)) {
        return {nullptr, 0, 0};
    }
    return {buffer.pixels, buffer.width, buffer.height};
}
