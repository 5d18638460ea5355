#include "platform/user/window_store.h"

#include <algorithm>
#include <cstdint>

UserWindowClass userClasses[maxWindowClasses];
UserWindow userWindows[maxWindows];

namespace {

// A handle is (generation << 8) | (index + 1); generations start at 1, so no
// live handle is null and a reused record gets a handle of its own.
constexpr uintptr_t indexBits = 9;
static_assert(maxWindows < (1 << indexBits));
constexpr uintptr_t indexMask = (uintptr_t{1} << indexBits) - 1;

} // namespace

int windowIndex(const UserWindow& record) {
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
    return false;
}

HWND windowHandle(const UserWindow& record) {
    auto index = static_cast<uintptr_t>(windowIndex(record));
    auto value = (static_cast<uintptr_t>(record.generation) << indexBits) | (index + 1);
    return reinterpret_cast<HWND>(value);
}

UserWindow* findWindow(HWND window) {
    auto value = reinterpret_cast<uintptr_t>(window);
    uintptr_t slot = value & indexMask;
    if (slot == 0 || slot > static_cast<uintptr_t>(maxWindows)) {
        return nullptr;
    }
    UserWindow& record = userWindows[slot - 1];
    if (!record.used || (value >> indexBits) != record.generation) {
        return nullptr;
    }
    return &record;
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
