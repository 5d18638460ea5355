#include "editor/preview_renderer.h"

#include "platform/win32.h"
#include "viewer/render/frame_tick.h"
#include "viewer/render/layout.h"
#include "viewer/render/scene.h"
#include "viewer/settings/settings.h"

#include <algorithm>
#include <cstring>

namespace {

// Degrees a frame: a turn in about three seconds at the preview's pace.
constexpr int32_t previewAngleStep = 6;

HWND previewWindow = nullptr;

// The user's own look (colour, thickness), one character spinning in place
// over black, without trails.
void loadPreviewSettings() {
    loadKeyNames();
    loadSettings();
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
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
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

void openPreview(HWND window) {
    previewWindow = window;
    loadPreviewSettings();
    RECT client{};
    GetClientRect(previewWindow, &client);
    scene.clientWidth = client.right;
    scene.clientHeight = client.bottom;
    fillWindowBlack();
}

void closePreview() {
    previewWindow = nullptr;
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

void blackenPreview() {
    if (previewWindow != nullptr) {
        fillWindowBlack();
    }
}
