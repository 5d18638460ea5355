#include "tools/glyphix-render/render_steps.h"

#include "tools/glyphix-render/render_window.h"
#include "viewer/settings/settings.h"
#include "viewer/shell/shell_state.h"

#include <cstdio>

namespace {

// START + n x STEP on the 32-bit millisecond counter, which wraps.
DWORD tickTime(uint32_t start, uint32_t step, uint32_t n) {
    return static_cast<DWORD>(uint64_t{start} + uint64_t{step} * n);
}

void mark(const RunHooks& hooks, const char* step) {
    if (hooks.mark != nullptr) {
        hooks.mark(step);
    }
}

bool runTicks(const RenderRun& run, const RunHooks& hooks, HWND window, FrameHandler onFrame,
              void* context) {
    // The file's interval as the 32-bit value the viewer's timer would use.
    uint32_t step = run.clockGiven ? run.clockStep : static_cast<uint32_t>(settings.timerInterval);
    for (uint32_t n = 1; n <= run.frames; ++n) {
        hooks.setClock(tickTime(run.clockStart, step, n));
        char name[24];
        std::snprintf(name, sizeof name, "tick %u", n);
        mark(hooks, name);
        SendMessageA(window, WM_TIMER, frameTimerId, 0);
        if (!onFrame(static_cast<int>(n), window, context)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool runSteps(const RenderRun& run, const RunHooks& hooks, FrameHandler onFrame, void* context) {
    // Every run is a fresh start of the program: all keys are read.
    startupLoadDone = false;
    hooks.setClock(run.clockStart);
    HWND window = createRenderWindow(run.width, run.height);
    if (window == nullptr) {
        return false;
    }
    if (hooks.created != nullptr) {
        hooks.created(window);
    }
    ShowWindow(window, SW_SHOW);
    mark(hooks, "paint");
    UpdateWindow(window);
    bool completed = onFrame(0, window, context) && runTicks(run, hooks, window, onFrame, context);
    if (hooks.ending != nullptr) {
        hooks.ending(window);
    }
    DestroyWindow(window);
    return completed;
}
