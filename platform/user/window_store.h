// The user layer's window and class records. A window is a record (class,
// procedure, rectangles, menu, back buffer, visibility); the handle handed out
// encodes the record's place and a generation count, so a stale or foreign
// handle decodes to nothing instead of to another window. A child window (a
// dialog's control) has a parent and an id, no back buffer of its own (the
// presenter draws controls itself), and its rectangles in the parent's
// client coordinates.
#pragma once

#include "platform/user/window_metrics.h"
#include "platform/win32.h"

#include <string>
#include <vector>

constexpr int maxWindowClasses = 32;
// A dialog brings a record for each of its controls.
constexpr int maxWindows = 256;
constexpr int maxClassNameLength = 255;

struct UserWindowClass {
    bool used;
    char name[maxClassNameLength + 1];
    UINT style;
    WNDPROC procedure;
    HINSTANCE instance;
    HBRUSH background;
    HCURSOR cursor;
    HICON icon;
    // The system's controls, which the presenter draws from their records.
    bool drawnByPresenter;
};

struct UserWindow {
    bool used;
    bool destroying;
    unsigned generation;
    int classIndex;
    WNDPROC procedure;
    DWORD style; // WS_DISABLED is the window's disabled state, as in Windows
    DWORD exStyle;
    HWND parent;         // the parent of a child window (WS_CHILD), else nullptr
    HWND owner;          // the top-level window that owns a top-level window, or nullptr
    int id;              // a child window's control id
    unsigned made;       // counts up with every window made: siblings' creation order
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
    RECT windowRect; // outer rectangle, screen coordinates (a child's: its parent's client's)
    RECT clientRect; // client area, screen coordinates (a child's: its parent's client's)
    bool ownSurface; // a top-level window, or a child that draws itself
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
// The record's place in userWindows, for tables kept beside it.
int windowIndex(const UserWindow& record);
bool isChildWindow(const UserWindow& record);
// Whether the window and every window above it are shown.
bool shownWithParents(const UserWindow& record);
// The child windows of `parent` in the order they were made (for a dialog:
// template order).
std::vector<HWND> childWindowsOf(HWND parent);
// The top-level windows in the order they were made.
std::vector<HWND> topLevelWindows();
// The registered class of that name (compared without regard to ASCII case), or -1.
int findWindowClass(LPCSTR name);
