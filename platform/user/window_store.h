// The user layer's window and class records. A window is a record (class,
// procedure, rectangles, menu, back buffer, visibility); the handle handed out
// encodes the record's place and a generation count, so a stale or foreign
// handle decodes to nothing instead of to another window.
#pragma once

#include "platform/win32.h"

constexpr int maxWindowClasses = 16;
constexpr int maxWindows = 32;
constexpr int maxClassNameLength = 255;

struct UserWindowClass {
    bool used;
    char name[maxClassNameLength + 1];
    UINT style;
    WNDPROC procedure;
    HINSTANCE instance;
    HBRUSH background;
};

struct UserWindow {
    bool used;
    bool destroying;
    unsigned generation;
    int classIndex;
    WNDPROC procedure;
    DWORD style;
    DWORD exStyle;
    HMENU menu;
    bool visible;
    RECT windowRect; // outer rectangle, screen coordinates
    RECT clientRect; // client area, screen coordinates
    HBITMAP backBuffer;
    // Pending paint: the part of the client area (client coordinates) that
    // the next WM_PAINT covers, and whether its background is to be erased.
    bool paintPending;
    bool erasePending;
    RECT updateRect;
};

extern UserWindowClass userClasses[maxWindowClasses];
extern UserWindow userWindows[maxWindows];

// The record behind a live handle, or nullptr.
UserWindow* findWindow(HWND window);
HWND windowHandle(const UserWindow& record);
// The registered class of that name (compared without regard to ASCII case), or -1.
int findWindowClass(LPCSTR name);
