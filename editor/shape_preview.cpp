/*
 * Drives the preview renderer from a window's messages: creation opens it and starts a timer,
 * timer ticks draw frames, and destruction stops the timer before closing the renderer.
 */
#include "editor/shape_preview.h"

#include "editor/editor_classes.h"
#include "editor/preview_renderer.h"

namespace {

constexpr UINT_PTR frameTimer = 1;
constexpr UINT frameMilliseconds = 50;

LRESULT CALLBACK previewWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        openPreview(window);
        SetTimer(window, frameTimer, frameMilliseconds, nullptr);
        return 0;
    case WM_DESTROY:
        KillTimer(window, frameTimer);
        closePreview();
        return 0;
    case WM_TIMER:
        tickPreview();
        return 0;
    // Claims the background as erased, so the system does not paint it between frames.
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        // What was uncovered is black; the next frame draws the character.
        PAINTSTRUCT paint;
        // This pair validates the uncovered area; without it WM_PAINT would keep coming.
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        blackenPreview();
        return 0;
    }
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace

void registerPreviewClass(HINSTANCE instance) {
    registerWindowClass(instance, previewClassName, previewWindowProc);
}

void setPreviewShape(const ShapeRecord& shape, int extent) {
    showPreviewShape(shape, extent);
    // Draws at once instead of waiting up to 50 ms for the timer, which also turns the shape one
    // extra step.
    tickPreview();
}
