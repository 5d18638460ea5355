/*
 * Runs the viewer's steps by giving runSteps hooks for the platform layer's tick counter and
 * drawing trace, and copies a window's back buffer into an Image. runRender can be called
 * repeatedly in one process, as the resources are registered on the first call only.
 */
#include "tools/glyphix-render/render_session.h"

#include "platform/gdi/surface.h"
#include "platform/gdi/trace.h"
#include "platform/kernel/clock.h"
#include "platform/user/window_surface.h"
#include "viewer/render/scene.h"
#include "viewer/resources/resources.h"

#include <cstring>

namespace {

void registerResourcesOnce() {
    static bool registered = false;
    if (!registered) {
        registerViewerResources();
        registered = true;
    }
}

// The trace names the paint and every tick, and the snapshot's context as
// the source of its copies.
void markTrace(const char* step) {
    gdiTraceMark(step);
}

// runSteps calls this after the window's creation and before the paint, so copies made by the
// paint already carry the name; forgetSnapshot clears it just before DestroyWindow.
void nameSnapshot(HWND) {
    gdiTraceNameSource(scene.snapshotDC, "snapshot");
}

void forgetSnapshot(HWND) {
    gdiTraceNameSource(scene.snapshotDC, nullptr);
}

} // namespace

bool runRender(const RenderRun& run, FrameHandler onFrame, void* context) {
    registerResourcesOnce();
    const RunHooks hooks{setTickCount, markTrace, nameSnapshot, forgetSnapshot};
    return runSteps(run, hooks, onFrame, context);
}

Image windowImage(HWND window) {
    Image image;
    RECT client{};
    GdiPixels buffer{};
    if (!GetClientRect(window, &client) ||
        !gdiBitmapPixels(userWindowBackBuffer(window), &buffer)) {
        return image;
    }
    image.width = client.right;
    image.height = client.bottom;
    if (image.width < 1 || image.height < 1) {
        return image; // an empty client area has no pixels to copy
    }
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    // Copied row by row because the buffer may be wider than the client area: with a buffer 700
    // wide and a client 640 wide, row 2 starts at pixel 1400 in one and 1280 in the other.
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(image.pixels.data() + static_cast<size_t>(y) * image.width,
                    buffer.pixels + static_cast<size_t>(y) * buffer.width,
                    static_cast<size_t>(image.width) * sizeof(uint32_t));
    }
    return image;
}
