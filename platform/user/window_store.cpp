/*
 * Keeps the window and class records in two fixed arrays and answers questions about them: which
 * record a handle means, whether a window is shown, which windows are children or top-level. Other
 * code holds handles and turns them into records when needed, looking them up again after a
 * message that may have destroyed the window. Both window lists come from one scan that filters
 * the records in use and sorts them by creation number.
 */
#include "platform/user/window_store.h"
#include "platform/user/record_handles.h"

#include <algorithm>

UserWindowClass userClasses[maxWindowClasses];
UserWindow userWindows[maxWindows];

int windowIndex(const UserWindow& record) {
    // The record must be an element of userWindows itself; the index of a copy would be
    // meaningless.
    return static_cast<int>(&record - userWindows);
}

bool isChildWindow(const UserWindow& record) {
    return (record.style & WS_CHILD) != 0;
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
    // Also reached when a parent's handle finds no record, so such a child counts as not shown.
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

namespace {

// The live records that `belongs` accepts, in the order they were made.
template <typename Accept> std::vector<HWND> windowsInOrder(Accept belongs) {
    std::vector<const UserWindow*> children;
    for (const UserWindow& record : userWindows) {
        // A window being destroyed is still listed while its record is in use; FindWindowA skips
        // those itself.
        if (record.used && belongs(record)) {
            children.push_back(&record);
        }
    }
    // A record's place in the array need not follow its age, so the creation number decides.
    std::sort(children.begin(), children.end(),
              [](const UserWindow* a, const UserWindow* b) { return a->made < b->made; });
    std::vector<HWND> handles;
    for (const UserWindow* child : children) {
        handles.push_back(windowHandle(*child));
    }
    return handles;
}

} // namespace

std::vector<HWND> childWindowsOf(HWND parent) {
    return windowsInOrder([parent](const UserWindow& record) {
        return isChildWindow(record) && record.parent == parent;
    });
}

std::vector<HWND> topLevelWindows() {
    return windowsInOrder([](const UserWindow& record) { return !isChildWindow(record); });
}
