// Window creation and destruction, visibility. Top-level windows and their
// children are shown by the presenter; a dialog's controls by the presenter
// of their dialog (dialog_presenter.h).
#include "platform/user/control_store.h"
#include "platform/user/dialog_presenter.h"
#include "platform/user/dialog_store.h"
#include "platform/user/focus.h"
#include "platform/user/message_queue.h"
#include "platform/user/mouse_tracking.h"
#include "platform/user/presenter.h"
#include "platform/user/record_handles.h"
#include "platform/user/system_classes.h"
#include "platform/user/system_menu.h"
#include "platform/user/timers.h"
#include "platform/user/window_buffer.h"
#include "platform/user/window_geometry.h"

namespace {

constexpr int defaultWidth = 640;
constexpr int defaultHeight = 480;

unsigned windowsMade = 0;

UserWindow* newRecord() {
    for (UserWindow& record : userWindows) {
        if (record.used) {
            continue;
        }
        unsigned generation = nextGeneration(record.generation);
        record = UserWindow{};
        record.used = true;
        record.generation = generation;
        record.made = ++windowsMade;
        return &record;
    }
    return nullptr;
}

// Windows gives every overlapped window (neither pop-up nor child) a caption
// and border, and every top-level window WS_CLIPSIBLINGS; a dialog's
// controls keep the style they were made with.
DWORD effectiveStyle(DWORD style) {
    if ((style & static_cast<DWORD>(WS_POPUP | WS_CHILD)) == 0) {
        style |= WS_CAPTION;
    }
    if ((style & WS_CHILD) == 0) {
        style |= WS_CLIPSIBLINGS;
    }
    return style & ~static_cast<DWORD>(WS_VISIBLE);
}

// As in Windows: a window takes its timers, its posted messages, its menus
// and the focus with it.
void freeRecord(UserWindow& record) {
    HWND handle = windowHandle(record);
    killWindowTimers(handle);
    dropWindowMessages(handle);
    DestroyMenu(record.menu);
    record.menu = nullptr;
    dropSystemMenu(record);
    releaseWindowDCs(handle);
    releaseBackBuffer(record);
    releaseControlState(record);
    releaseDialogState(handle);
    forgetFocusOf(handle);
    forgetMouseOf(handle);
    record.caption.clear();
    record.used = false;
}

// Destroys every child of `parent`, in creation order.
void destroyChildren(HWND parent) {
    for (HWND child : childWindowsOf(parent)) {
        DestroyWindow(child);
    }
}

// The top-level window a window lies in.
HWND topLevelOf(HWND window) {
    for (int depth = 0; depth < maxWindows; ++depth) {
        const UserWindow* record = findWindow(window);
        if (record == nullptr || !isChildWindow(*record)) {
            return window;
        }
        window = record->parent;
    }
    return nullptr;
}

// A child window needs a live parent; it takes its id from the menu
// parameter, as in Windows, and has no menu bar. A top-level window made
// with a parent is owned by that parent's top-level window.
bool attachToParent(UserWindow& record, DWORD style, HWND parent, HMENU menu) {
    if ((style & WS_CHILD) == 0) {
        record.menu = menu;
        record.owner = findWindow(parent) != nullptr ? topLevelOf(parent) : nullptr;
        return true;
    }
    const UserWindow* parentRecord = findWindow(parent);
    if (parentRecord == nullptr || parentRecord->destroying) {
        return false;
    }
    record.parent = parent;
    record.id = static_cast<int>(reinterpret_cast<intptr_t>(menu));
    return true;
}

bool minimizes(int command) {
    return command == SW_MINIMIZE || command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE;
}

bool restores(int command) {
    return command == SW_RESTORE || command == SW_SHOWNORMAL || command == SW_SHOWDEFAULT;
}

// Without a window system a maximised window covers the screen with its
// client area and caption, its sizing frame just outside the screen's edges.
void maximizeHeadless(HWND handle, UserWindow& window) {
    window.normalRect = window.windowRect;
    MINMAXINFO info = windowMinMaxInfo(handle);
    MoveWindow(handle, info.ptMaxPosition.x, info.ptMaxPosition.y, info.ptMaxSize.x,
               info.ptMaxSize.y, FALSE);
}

void restoreHeadless(HWND handle, const UserWindow& window) {
    const RECT& normal = window.normalRect;
    MoveWindow(handle, normal.left, normal.top, normal.right - normal.left,
               normal.bottom - normal.top, FALSE);
}

// The new minimised and maximised state for a show command.
void changeState(HWND handle, UserWindow& window, int command) {
    const bool headless = userPresenter() == nullptr;
    if (minimizes(command)) {
        window.minimized = true;
        return;
    }
    bool wasMinimized = window.minimized;
    window.minimized = false;
    if (command == SW_MAXIMIZE && !window.maximized) {
        window.maximized = true;
        if (headless) {
            maximizeHeadless(handle, window);
        }
    } else if (restores(command) && window.maximized && !wasMinimized) {
        window.maximized = false;
        if (headless) {
            restoreHeadless(handle, window);
        }
    }
    if (wasMinimized) {
        InvalidateRect(handle, nullptr, TRUE);
    }
}

} // namespace

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param) {
    registerSystemClasses();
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
    // The system's controls are drawn by the presenter, but for a button
    // that its parent draws.
    record->ownSurface = (style & WS_CHILD) == 0 || !userClasses[classIndex].drawnByPresenter ||
                         (lstrcmpiA(userClasses[classIndex].name, buttonClassName) == 0 &&
                          (style & BS_TYPEMASK) == BS_OWNERDRAW);
    record->exStyle = exStyle;
    if (!attachToParent(*record, style, parent, menu)) {
        record->used = false;
        return nullptr;
    }
    // A resource number (an icon static's, from a template) is no text.
    record->caption = windowName != nullptr && !IS_INTRESOURCE(windowName) ? windowName : "";
    if (x == static_cast<int>(CW_USEDEFAULT)) {
        x = 0;
        y = 0;
    }
    if (width == static_cast<int>(CW_USEDEFAULT)) {
        width = defaultWidth;
        height = defaultHeight;
    }
    HWND handle = windowHandle(*record);
    // As in Windows: the procedure hears WM_GETMINMAXINFO before any other
    // message, and the window starts within its tracking sizes.
    keepWithinTrackingSizes(handle, width, height);
    record = findWindow(handle);
    if (record == nullptr) {
        return nullptr;
    }
    placeWindow(*record, x, y, width, height);
    record->normalRect = record->windowRect;
    const UserPresenter* presenter = userPresenter();
    if (presenter != nullptr && !isChildWindow(*record)) {
        // The window system may tell its real frame here: the client area
        // follows it before the procedure sees its first message.
        presenter->windowCreated(handle);
        placeWindow(*record, x, y, width, height);
        presenter->windowPlaced(handle);
    }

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
    record = findWindow(handle);
    if (record == nullptr) {
        return nullptr;
    }
    if (isChildWindow(*record) && presentsChild(*record) && presenter->childCreated != nullptr) {
        presenter->childCreated(handle);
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
    const UserPresenter* presenter = userPresenter();
    if (presenter != nullptr && !isChildWindow(*window)) {
        presenter->windowDestroyed(handle);
    } else if (presentsChild(*window) && presenter->childDestroyed != nullptr) {
        presenter->childDestroyed(handle);
    }
    // As in Windows: the window hears of its end before its children do.
    SendMessageA(handle, WM_DESTROY, 0, 0);
    destroyChildren(handle);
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
    bool wasMinimized = window->minimized;
    if (show != wasVisible) {
        window->visible = show;
        SendMessageA(handle, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
        window = findWindow(handle);
        if (window == nullptr) {
            return wasVisible ? TRUE : FALSE;
        }
        if (show) {
            InvalidateRect(handle, nullptr, TRUE);
        }
    }
    if (isChildWindow(*window)) {
        presentControlChange(handle);
        return wasVisible ? TRUE : FALSE;
    }
    if (show) {
        changeState(handle, *window, command);
    }
    if (const UserPresenter* presenter = userPresenter()) {
        presenter->windowShown(handle, command);
    }
    window = findWindow(handle);
    // Maximising and restoring move the window, which reports its new size;
    // minimising and coming back change no rectangle and are told here.
    if (window != nullptr && window->minimized != wasMinimized) {
        reportPlacement(handle, true, false);
    }
    return wasVisible ? TRUE : FALSE;
}
