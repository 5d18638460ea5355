// A window's back buffer: one client-sized bitmap that the window's device
// contexts draw on and that a presenter shows.
#include "platform/user/window_buffer.h"
#include "platform/gdi/surface.h"
#include "platform/user/presenter.h"
#include "platform/user/window_geometry.h"

#include <algorithm>
#include <cstring>

namespace {

// A buffer nothing has drawn on is black, as a new one is: nothing to copy
// (a window made at one size and placed at another before its first paint
// touches no memory for it).
void copyOverlap(HBITMAP from, HBITMAP to) {
    if (gdiBitmapUntouched(from)) {
        return;
    }
    GdiPixels source{};
    GdiPixels target{};
    if (!gdiBitmapPixels(from, &source) || !gdiBitmapPixels(to, &target)) {
        return;
    }
    int width = std::min(source.width, target.width);
    int height = std::min(source.height, target.height);
    for (int y = 0; y < height; ++y) {
        std::memcpy(target.pixels + static_cast<size_t>(y) * target.width,
                    source.pixels + static_cast<size_t>(y) * source.width,
                    static_cast<size_t>(width) * sizeof(uint32_t));
    }
}

bool bufferFits(const UserWindow& window) {
    int width = 0, height = 0;
    if (!gdiBitmapSize(window.backBuffer, &width, &height)) {
        return false;
    }
    return width == std::max(1, clientWidth(window)) && height == std::max(1, clientHeight(window));
}

// In the presenter's shared memory where it has some, else plain memory.
HBITMAP createBackBuffer(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    const UserPresenter* presenter = userPresenter();
    GdiPixelMemory memory{};
    if (presenter != nullptr && presenter->backBufferMemory != nullptr &&
        presenter->backBufferMemory(width, height, &memory)) {
        // When no bitmap can be made over the presenter's memory, the plain one below is used.
        if (HBITMAP bitmap = gdiCreateBitmapOver(memory, width, height)) {
            return bitmap;
        }
    }
    return createPlainBitmap(width, height);
}

} // namespace

HBITMAP createPlainBitmap(int width, int height) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, width < 1 ? 1 : width, height < 1 ? 1 : height);
    DeleteDC(dc);
    return bitmap;
}

// Called for each placement of a top-level window. A mere move leaves the client size alone and
// returns early with the same bitmap.
void fitBackBuffer(UserWindow& window) {
    if (bufferFits(window)) {
        return;
    }
    HBITMAP fresh = createBackBuffer(clientWidth(window), clientHeight(window));
    if (window.backBuffer != nullptr) {
        // The pixels must be copied before the old bitmap is deleted.
        copyOverlap(window.backBuffer, fresh);
        DeleteObject(window.backBuffer);
    }
    window.backBuffer = fresh;
}

void releaseBackBuffer(UserWindow& window) {
    DeleteObject(window.backBuffer);
    window.backBuffer = nullptr;
}
