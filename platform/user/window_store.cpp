#include "platform/user/window_store.h"
#include "platform/user/record_handles.h"

#include <algorithm>

UserWindowClass userClasses[maxWindowClasses];
UserWindow userWindows[maxWindows];

int windowIndex(const UserWindow& record) {
    return static_cast<int>(&record - userWindows);
}

bool isChildWindow(const UserWindow& record) {
    return (record.style & WS_CHILD) != 0;
}

bool hasOwnSurface(const UserWindow& record) {
    return !isChildWindow(record) || !userClasses[record.classIndex].systemClass;
}

POINT screenClientOrigin(const UserWindow& record) {
    POINT origin{record.clientRect.left, record.clientRect.top};
    const UserWindow* window = &record;
    // The chain is bounded: a parent always exists before its children.
    for (int depth = 0; isChildWindow(*window) && depth < maxWindows; ++depth) {
        window = findWindow(window->parent);
        if (window == nullptr) {
            break;
        }
        origin.x += window->clientRect.left;
        origin.y += window->clientRect.top;
    }
    return origin;
}

bool shownWithParents(const UserWindow& record) {
    const UserWindow* window = &record;
    // The chain is bounded: a parent always exists before its children.
    for (int depth = 0; window != nullptr && depth < maxWindows; ++depth) {
        if (!window->visible) {
            return false;
        }
        if (!isChildWindow(*window)) {
            return true;
        }
        window = findWindow(window->parent);
    }
    return false;
}

HWND windowHandle(const UserWindow& record) {
    return recordHandle<HWND>(userWindows, record);
}

UserWindow* findWindow(HWND window) {
    return findRecord(userWindows, window);
}

int findWindowClass(LPCSTR name) {
    if (name == nullptr) {
        return -1;
    }
    for (int i = 0; i < maxWindowClasses; ++i) {
        if (userClasses[i].used && lstrcmpiA(userClasses[i].name, name) == 0) {
            return i;
        }
    }
    return -1;
}

std::vector<HWND> childWindowsOf(HWND parent) {
    std::vector<const UserWindow*> children;
    for (const UserWindow& record : userWindows) {
        if (record.used && isChildWindow(record) && record.parent == parent) {
            children.push_back(&record);
        }
    }
    std::sort(children.begin(), children.end(),
              [](const UserWindow* a, const UserWindow* b) { return a->made < b->made; });
    std::vector<HWND> handles;
    for (const UserWindow* child : children) {
        handles.push_back(windowHandle(*child));
    }
    return handles;
}
