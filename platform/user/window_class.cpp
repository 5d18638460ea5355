// RegisterClassA and UnregisterClassA: a small fixed table of window classes.
#include "platform/user/window_store.h"

#include <cstring>

namespace {

// RegisterClassA copies the name with strcpy, so this length test is the only bound on that copy.
bool nameFits(LPCSTR name) {
    return name != nullptr && name[0] != '\0' && std::strlen(name) <= maxClassNameLength;
}

// A destroyed window's record keeps its old classIndex, so only records still marked used count.
bool classInUse(int classIndex) {
    for (const UserWindow& window : userWindows) {
        if (window.used && window.classIndex == classIndex) {
            return true;
        }
    }
    return false;
}

} // namespace

ATOM RegisterClassA(const WNDCLASSA* windowClass) {
    if (windowClass == nullptr || windowClass->lpfnWndProc == nullptr ||
        !nameFits(windowClass->lpszClassName) || findWindowClass(windowClass->lpszClassName) >= 0) {
        return 0;
    }
    for (int i = 0; i < maxWindowClasses; ++i) {
        UserWindowClass& entry = userClasses[i];
        if (entry.used) {
            continue;
        }
        // Clears what an unregistered class left in the slot, such as drawnByPresenter, which is
        // not set below.
        entry = UserWindowClass{};
        entry.used = true;
        std::strcpy(entry.name, windowClass->lpszClassName);
        entry.style = windowClass->style;
        entry.procedure = windowClass->lpfnWndProc;
        entry.instance = windowClass->hInstance;
        entry.background = windowClass->hbrBackground;
        entry.cursor = windowClass->hCursor;
        entry.icon = windowClass->hIcon;
        // Atoms of registered classes lie in 0xC000..0xFFFF.
        return static_cast<ATOM>(0xC000 + i);
    }
    return 0;
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE) {
    int index = findWindowClass(className);
    // Windows refer to their class by index: freeing a slot in use would let a later registration
    // put another class under them.
    if (index < 0 || classInUse(index)) {
        return FALSE;
    }
    // The slot and its atom are free for reuse: the next class to take slot 2 gets 0xC002 again.
    userClasses[index].used = false;
    return TRUE;
}
