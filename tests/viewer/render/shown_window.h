// A shown pop-up window and a screen-sized desktop snapshot selected into a
// memory context, for the frame tick's tests and benchmark. The caller hands
// snapshotDC() to the scene after laying it out, since a fresh scene record
// holds no snapshot.
#pragma once

#include "platform/win32.h"

class ShownWindow {
  public:
    ShownWindow(int x, int y, int width, int height) {
        static const bool registered = registerClass();
        (void)registered;
        window_ = CreateWindowExA(0, className, "", WS_POPUP, x, y, width, height, nullptr, nullptr,
                                  nullptr, nullptr);
        ShowWindow(window_, SW_SHOW);
        snapshotBitmap_ = CreateCompatibleBitmap(nullptr, 1920, 1080);
        snapshotDC_ = CreateCompatibleDC(nullptr);
        previousBitmap_ = SelectObject(snapshotDC_, snapshotBitmap_);
    }
    ~ShownWindow() {
        SelectObject(snapshotDC_, previousBitmap_);
        DeleteDC(snapshotDC_);
        DeleteObject(snapshotBitmap_);
        DestroyWindow(window_);
    }
    ShownWindow(const ShownWindow&) = delete;
    ShownWindow& operator=(const ShownWindow&) = delete;

    HWND window() const { return window_; }
    HDC snapshotDC() const { return snapshotDC_; }

  private:
    static constexpr const char* className = "GLYPHIXSHOWNWINDOW";

    static bool registerClass() {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.lpszClassName = className;
        return RegisterClassA(&windowClass) != 0;
    }

    HWND window_ = nullptr;
    HBITMAP snapshotBitmap_ = nullptr;
    HDC snapshotDC_ = nullptr;
    HGDIOBJ previousBitmap_ = nullptr;
};
