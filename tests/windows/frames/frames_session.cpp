// glyphix-render's run (render_session.h) on a real window of the system:
// the same steps (render_steps.cpp) and window procedure (render_window.cpp)
// with the clock set as the run says, but the system's own USER and GDI
// draw, on a window shown on the screen, and the frames are read back from
// the window's client area.
#include "tools/glyphix-render/render_session.h"

#include "tests/windows/frames/run_clock.h"

#include <cstring>

bool runRender(const RenderRun& run, FrameHandler onFrame, void* context) {
    const RunHooks hooks{setRunClock, nullptr, nullptr, nullptr};
    return runSteps(run, hooks, onFrame, context);
}

// A top-down 32-bit section as large as the client area, filled from the
// window's device context.
Image windowImage(HWND window) {
    Image image;
    RECT client{};
    if (!GetClientRect(window, &client) || client.right < 1 || client.bottom < 1) {
        return image;
    }
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = client.right;
    format.bmiHeader.biHeight = -client.bottom; // rows from the top
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    HDC windowDC = GetDC(window);
    HDC copyDC = CreateCompatibleDC(windowDC);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(copyDC, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (section != nullptr) {
        HGDIOBJ previous = SelectObject(copyDC, section);
        BitBlt(copyDC, 0, 0, client.right, client.bottom, windowDC, 0, 0, SRCCOPY);
        GdiFlush();
        image.width = client.right;
        image.height = client.bottom;
        image.pixels.resize(static_cast<size_t>(image.width) * image.height);
        std::memcpy(image.pixels.data(), bits, image.pixels.size() * sizeof(uint32_t));
        for (uint32_t& pixel : image.pixels) {
            pixel &= 0xFFFFFF; // the fourth byte of a screen pixel means nothing
        }
        SelectObject(copyDC, previous);
        DeleteObject(section);
    }
    DeleteDC(copyDC);
    ReleaseDC(window, windowDC);
    return image;
}
