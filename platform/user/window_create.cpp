// Window creation and destruction, visibility.
#include "platform/user/window_buffer.h"
#include "platform/user/window_geometry.h"

namespace {

constexpr int defaultWidth = 640;
constexpr int defaultHeight = 480;

UserWindow* newRecord() {
    for (UserWindow& record : userWindows) {
        if (record.used) {
            continue;
        }
        unsigned generation = record.generation % 0xFFFFu + 1; // never 0
        record = UserWindow{};
        record.used = true;
        record.generation = generation;
        return &record;
    }
    return nullptr;
}

// Windows gives every overlapped (not pop-up) window a caption and border.
DWORD effectiveStyle(DWORD style) {
    if ((style & static_cast<DWORD>(WS_POPUP)) == 0) {
        style |= WS_CAPTION;
    }
    return style & ~static_cast<DWORD>(WS_VISIBLE);
}

void freeRecord(UserWindow& record) {
    HWND handle = windowHandle(record);
    releaseWindowDCs(handle);
    releaseBackBuffer(record);
    record.used = false;
}

} // namespace

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param) {
    int classIndex = findWindowClass(className);
    if (classIndex < 0) {
        return nullptr;
    }
    UserWindow* record = newRecord();
    if (record == nullptr) {
        return nullptr;
    }
    record->classIndex = classIndex;
    record->procedure = userClasses[classIndex].procedure;
    record->style = effectiveStyle(style);
    record->exStyle = exStyle;
    record->menu = menu;
    if (x == static_cast<int>(CW_USEDEFAULT)) {
        x = 0;
        y = 0;
    }
    if (width == static_cast<int>(CW_USEDEFAULT)) {
        width = defaultWidth;
        height = defaultHeight;
    }
    placeWindow(*record, x, y, width, height);
    HWND handle = windowHandle(*record);

    CREATESTRUCTA create{
        param,      instance,  menu,   parent, height, width, y, x, static_cast<LONG>(style),
        windowName, className, exStyle};
    LPARAM createParam = reinterpret_cast<LPARAM>(&create);
    if (!SendMessageA(handle, WM_NCCREATE, 0, createParam)) {
        DestroyWindow(handle);
        return nullptr;
    }
    if (SendMessageA(handle, WM_CREATE, 0, createParam) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    // After WM_CREATE, the size and place the window ended up with.
    reportPlacement(handle, true, true);
    if (findWindow(handle) == nullptr) {
        return nullptr;
    }
    if (style & WS_VISIBLE) {
        ShowWindow(handle, SW_SHOW);
    }
    return handle;
}

BOOL DestroyWindow(HWND handle) {
    UserWindow* window = findWindow(handle);
    if (window == nullptr || window->destroying) {
        return FALSE;
    }
    window->destroying = true;
    window->visible = false;
    SendMessageA(handle, WM_DESTROY, 0, 0);
    SendMessageA(handle, WM_NCDESTROY, 0, 0);
    window = findWindow(handle);
    if (window != nullptr) {
        freeRecord(*window);
    }
    return TRUE;
}

BOOL IsWindow(HWND handle) {
    return findWindow(handle) != nullptr ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND handle) {
    const UserWindow* window = findWindow(handle);
    return window != nullptr && window->visible ? TRUE : FALSE;
}

BOOL ShowWindow(HWND handle, int command) {
    UserWindow* window = findWindow(handle);
    if (window == nullptr) {
        return FALSE;
    }
    bool wasVisible = window->visible;
    bool show = command != SW_HIDE;
    if (show != wasVisible) {
        window->visible = show;
        SendMessageA(handle, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
        if (show) {
            InvalidateRect(handle, nullptr, TRUE);
        }
    }
    return wasVisible ? TRUE : FALSE;
}
