#include "viewer/render/frame_tick_background.h"

#include "viewer/render/frame_tick_int.h"
#include "viewer/render/paint_support.h"
#include "viewer/render/scene.h"
#include "viewer/settings/settings.h"

namespace {

// The snapshot holds the whole screen: the frame's place on it is the
// window's screen position plus the frame's place in the client area, with
// the same alignment that the window's paint uses.
void copySnapshot(HWND window, HDC memoryDC, const FrameGeometry& frame) {
    RECT rect = {0, 0, 0, 0};
    GetWindowRect(window, &rect);
    const int64_t sourceX = static_cast<int64_t>(rect.left) + scene.centreX - frame.offX;
    const int64_t sourceY = static_cast<int64_t>(rect.top) + scene.menuBarAdjust -
                            scene.frameAdjust + scene.centreY - frame.offY;
    BitBlt(memoryDC, 0, 0, saturate32(frame.width), saturate32(frame.height), scene.snapshotDC,
           saturate32(sourceX), saturate32(sourceY), SRCCOPY);
}

void fillBlack(HDC memoryDC, const FrameGeometry& frame) {
    const int32_t width = saturate32(frame.width);
    const int32_t height = saturate32(frame.height);
    const POINT corners[4] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    fillQuad(memoryDC, corners, RGB(0, 0, 0));
}

// The window's own pixels at the frame's place, earlier frames included.
void copyWindow(HDC windowDC, HDC memoryDC, const FrameGeometry& frame) {
    BitBlt(memoryDC, 0, 0, saturate32(frame.width), saturate32(frame.height), windowDC,
           saturate32(scene.centreX - frame.offX), saturate32(scene.centreY - frame.offY), SRCCOPY);
}

} // namespace

// A blackBackground other than 0 and 1, which the menu never sets, takes the
// window's own pixels like the after-image mode.
void paintBackground(HWND window, HDC windowDC, HDC memoryDC, const FrameGeometry& frame) {
    if (settings.afterImage == 0 && settings.blackBackground == 0) {
        copySnapshot(window, memoryDC, frame);
    } else if (settings.afterImage == 0 && settings.blackBackground == 1) {
        fillBlack(memoryDC, frame);
    } else {
        copyWindow(windowDC, memoryDC, frame);
    }
}
