// One frame: project, build the picture of the smallest box that covers the
// last frame and this one off screen, copy it to the window in one block, and
// move on. Only that box is redrawn; the rest of the window keeps what the
// last paint put there.

#include "viewer/render/frame_tick.h"

#include "viewer/render/cap.h"
#include "viewer/render/frame_tick_background.h"
#include "viewer/render/frame_tick_box.h"
#include "viewer/render/frame_tick_int.h"
#include "viewer/render/frame_tick_motion.h"
#include "viewer/render/layout_slots.h"
#include "viewer/render/projection.h"
#include "viewer/render/scene.h"
#include "viewer/render/sidefaces.h"
#include "viewer/settings/settings.h"

namespace {

struct FrameSurfaces {
    HWND window;
    HDC windowDC;
    HDC memoryDC;
    HBITMAP bitmap;
};

// Farther slots first: for angles 0 to 179 the higher slots lie farther away
// when the row turns as a whole, for 180 to 359 the lower ones. All side
// faces of every slot come before any cap.
void paintSlots(const FrameSurfaces& frame) {
    const int slots = activeSlotCount();
    const bool highestFirst = (scene.angle / 180) % 2 == 0;
    const int start = highestFirst ? slots : 1;
    const int step = highestFirst ? -1 : 1;
    for (int i = 0, s = start; i < slots; ++i, s += step) {
        scene.currentSlot = s;
        paintSideFaces(frame.window, frame.windowDC, frame.memoryDC, frame.bitmap);
    }
    for (int i = 0, s = start; i < slots; ++i, s += step) {
        scene.currentSlot = s;
        paintCap(frame.window, frame.windowDC, frame.memoryDC, frame.bitmap);
    }
}

// A frame bitmap too large to create leaves a null handle, which
// SelectObject and DeleteObject refuse harmlessly. As in Windows, the memory
// context then keeps its own 1 x 1 bitmap: the drawing lands there and the
// block copy, clipped to that bitmap, shows its one pixel, so the frame just
// does not show.
void drawFrame(HWND window, const FrameGeometry& geometry) {
    FrameSurfaces frame;
    frame.window = window;
    frame.windowDC = GetDC(window);
    const int32_t width = saturate32(geometry.width);
    const int32_t height = saturate32(geometry.height);
    frame.bitmap = CreateCompatibleBitmap(frame.windowDC, width, height);
    frame.memoryDC = CreateCompatibleDC(frame.windowDC);
    SelectObject(frame.memoryDC, frame.bitmap);
    paintBackground(window, frame.windowDC, frame.memoryDC, geometry);
    paintSlots(frame);
    BitBlt(frame.windowDC, saturate32(scene.centreX - geometry.offX),
           saturate32(scene.centreY - geometry.offY), width, height, frame.memoryDC, 0, 0, SRCCOPY);
    ReleaseDC(window, frame.windowDC);
    DeleteDC(frame.memoryDC);
    DeleteObject(frame.bitmap);
}

} // namespace

void frameTick(HWND window) {
    projectSlots();
    const FrameExtent extent = currentExtent();
    settleBox(extent);
    const FrameGeometry geometry = frameGeometry();
    shiftIntoFrame(geometry);
    drawFrame(window, geometry);
    advanceAngle();
    if (settings.motionMode == 2) {
        travel();
    }
    // The next tick carries this frame's own extent, not the united box.
    scene.boxLeft = extent.minX;
    scene.boxTop = extent.minY;
    scene.boxRight = extent.maxX;
    scene.boxBottom = extent.maxY;
}
