// The user layer's window and class records. A window is a record (class,
// procedure, rectangles, menu, back buffer, visibility); the handle handed out
// encodes the record's place and a generation count, so a stale or foreign
// handle decodes to nothing instead of to another window.
#pragma once

#include "platform/user/window_metrics.h"
#include "platform/win32.h"

#include <string>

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
    HCURSOR cursor;
};

struct UserWindow {
    bool used;
    bool destroying;
    unsigned generation;
    int classIndex;
    WNDPROC procedure;
    DWORD style;
    DWORD exStyle;
    HMENU menu;          // the menu bar, or nullptr
    HMENU systemMenu;    // the window's own copy of the system menu, made on first use
    std::string caption; // as the program gave it: UTF-8 or code page 932 bytes
    bool visible;
    bool minimized;
    bool maximized;
    RECT normalRect; // the outer rectangle to return to from the maximised state
    // The window system's frame around the client area (menu bar excluded),
    // once the presenter has told it; the usual Windows sizes until then.
    bool frameKnown;
    NonClientInsets frame;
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
