#include "tools/glyphix-render/render_session.h"
#include "tools/glyphix-render/render_window.h"

#include "platform/gdi/surface.h"
#include "platform/gdi/trace.h"
#include "platform/kernel/clock.h"
#include "platform/user/window_surface.h"
#include "viewer/render/scene.h"
#include "viewer/resources/resources.h"
#include "viewer/settings/settings.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr WPARAM frameTimerId = 100;

void registerResourcesOnce() {
    static bool registered = false;
    if (!registered) {
        registerViewerResources();
        registered = true;
    }
}

// START + n x STEP on the 32-bit millisecond counter, which wraps.
DWORD tickTime(uint32_t start, uint32_t step, uint32_t n) {
    return static_cast<DWORD>(uint64_t{start} + uint64_t{step} * n);
}

bool runTicks(const RenderRun& run, HWND window, FrameHandler onFrame, void* context) {
    // The file's interval as the 32-bit value the viewer's timer would use.
    uint32_t step = run.clockGiven ? run.clockStep : static_cast<uint32_t>(settings.timerInterval);
    for (uint32_t n = 1; n <= run.frames; ++n) {
        setTickCount(tickTime(run.clockStart, step, n));
        char mark[24];
        std::snprintf(mark, sizeof mark, "tick %u", n);
        gdiTraceMark(mark);
        SendMessageA(window, WM_TIMER, frameTimerId, 0);
        if (!onFrame(static_cast<int>(n), window, context)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool runRender(const RenderRun& run, FrameHandler onFrame, void* context) {
    registerResourcesOnce();
    // Every run is a fresh start of the program: all keys are read.
    startupLoadDone = false;
    setTickCount(run.clockStart);
    HWND window = createRenderWindow(run.width, run.height);
    if (window == nullptr) {
        return false;
    }
    gdiTraceNameSource(scene.snapshotDC, "snapshot");
    ShowWindow(window, SW_SHOW);
    gdiTraceMark("paint");
    UpdateWindow(window);
    bool completed = onFrame(0, window, context) && runTicks(run, window, onFrame, context);
    gdiTraceNameSource(scene.snapshotDC, nullptr);
    DestroyWindow(window);
    return completed;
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
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(image.pixels.data() + static_cast<size_t>(y) * image.width,
                    buffer.pixels + static_cast<size_t>(y) * buffer.width,
                    static_cast<size_t>(image.width) * sizeof(uint32_t));
    }
    return image;
}
