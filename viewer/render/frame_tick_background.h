// The background that a frame bitmap starts from.
#pragma once

#include "platform/win32.h"
#include "viewer/render/frame_tick_box.h"

// Fills the frame from the desktop snapshot, with black, or from what the
// window shows at the frame's place (after-image mode), by blackBackground
// and afterImage.
void paintBackground(HWND window, HDC windowDC, HDC memoryDC, const FrameGeometry& frame);
