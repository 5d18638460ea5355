// GetWindow and FindWindowA: windows found by their relations, class and
// caption; GetClassNameA, GetWindowLongA and MapWindowPoints: what a window
// is and where.
#include "platform/user/window_store.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// The siblings of a window in their stacking order, the first made on top.
std::vector<HWND> siblingsOf(const UserWindow& window) {
    if (isChildWindow(window)) {
        return childWindowsOf(window.parent);
    }
    return topLevelWindows();
}

} // namespace

HWND GetWindow(HWND handle, UINT relation) {
    const UserWindow* window = findWindow(handle);
    if (window == nullptr) {
        return nullptr;
    }
    switch (relation) {
    case GW_OWNER:
        return findWindow(window->owner) != nullptr ? window->owner : nullptr;
    case GW_CHILD: {
        std::vector<HWND> children = childWindowsOf(handle);
        return children.empty() ? nullptr : children.front();
    }
    case GW_HWNDNEXT: {
        std::vector<HWND> siblings = siblingsOf(*window);
        auto at = std::find(siblings.begin(), siblings.end(), handle);
        return at != siblings.end() && at + 1 != siblings.end() ? *(at + 1) : nullptr;
    }
    default:
        return nullptr;
    }
}

// As in Windows: a top-level window of that class (any, for nullptr) and
// that caption (any, for nullptr); class names compare without regard to
// case, captions exactly.
HWND FindWindowA(LPCSTR className, LPCSTR windowName) {
    for (HWND handle : topLevelWindows()) {
        const UserWindow* window = findWindow(handle);
        if (window->destroying) {
            continue;
        }
        bool classMatches =
            className == nullptr || lstrcmpiA(userClasses[window->classIndex].name, className) == 0;
        bool captionMatches = windowName == nullptr || window->caption == windowName;
        if (classMatches && captionMatches) {
            return handle;
        }
    }
    return nullptr;
}

int GetClassNameA(HWND handle, LPSTR name, int size) {
    const UserWindow* window = findWindow(handle);
    if (window == nullptr || name == nullptr || size <= 0) {
        return 0;
    }
    const char* registered = userClasses[window->classIndex].name;
    int length = std::min(static_cast<int>(std::strlen(registered)), size - 1);
    std::memcpy(name, registered, static_cast<size_t>(length));
    name[length] = '\0';
    return length;
}

LONG GetWindowLongA(HWND handle, int index) {
    const UserWindow* window = findWindow(handle);
    if (window == nullptr) {
        return 0;
    }
    switch (index) {
    case GWL_STYLE: {
        // The states the record keeps beside its style, as Windows keeps
        // them in it.
        DWORD style = window->style & ~static_cast<DWORD>(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
        style |= (window->visible ? WS_VISIBLE : 0) | (window->minimized ? WS_MINIMIZE : 0) |
                 (window->maximized ? WS_MAXIMIZE : 0);
        return static_cast<LONG>(style);
    }
    case GWL_EXSTYLE:
        return static_cast<LONG>(window->exStyle);
    case GWL_ID:
        return isChildWindow(*window) ? window->id : 0;
    default:
        return 0;
    }
}

int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    POINT origin{0, 0};
    if (from != nullptr && !ClientToScreen(from, &origin)) {
        return 0;
    }
    POINT target{0, 0};
    if (to != nullptr && !ClientToScreen(to, &target)) {
        return 0;
    }
    int dx = origin.x - target.x;
    int dy = origin.y - target.y;
    for (UINT i = 0; points != nullptr && i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    return static_cast<int>(MAKELONG(static_cast<WORD>(static_cast<int16_t>(dx)),
                                     static_cast<WORD>(static_cast<int16_t>(dy))));
}
