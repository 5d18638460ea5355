// One run of the viewer on an off-screen window: its window creation, one
// paint, then a number of timer ticks, each with the clock set as the run
// says. The caller chooses the INI file (setProfileLocation), the screen
// (userSetScreen) and the drawing recorder beforehand.
#pragma once

#include "tools/glyphix-render/image.h"
#include "tools/glyphix-render/render_steps.h"

#include "platform/win32.h"

// False when the window could not be made or a handler ended the run.
bool runRender(const RenderRun& run, FrameHandler onFrame, void* context);

// The client area's pixels as the window shows them now.
Image windowImage(HWND window);
