// GetWindow and FindWindowA: windows found by their relations, class and
// caption.
#include "platform/user/window_store.h"

#include <algorithm>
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
